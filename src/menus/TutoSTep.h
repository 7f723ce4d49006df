// The tutorial step, laid over the game: explains a wrong touch with the level's three pictures and
// what to touch, or points at a booster the player has just received.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalogue/PhotoScreen.h"
#include "engine/Sprite.h"

namespace plk {

class TutoSTep : public PhotoScreen {
 public:
  // What TutoType explains besides the four booster kinds (GameData::LIFE to NEXT): a wrong touch,
  // with the level's pictures and what to touch in that mode.
  static constexpr int WRONG_TOUCH_NORMAL = 4, WRONG_TOUCH_REVERSE = 5;

  int TutoType = 0;           // a booster kind or one of the two above
  Node* TutoClick = nullptr;  // the booster hint panel
  Text* MsgClick = nullptr;
  Node* TutoBase = nullptr;  // the explanation of a wrong touch
  Node* BackBtn = nullptr;
  Text* Message = nullptr;
  Text* Back = nullptr;
  std::array<Image*, 3> TreeImages{};
  std::array<Image*, 3> ImgTics{};
  std::array<SpriteRef, 2> tic;  // 0: a picture to touch; 1: a picture not to touch
  std::array<std::string, 3> ImagesToDisplay{"Img0", "Img1", "Img2"};
  std::array<bool, 3> answer{};

  void Start() override { UpdateUI(); }
  void UpdateUI();
  void DestroyObject();

 protected:
  std::string PhotoNameOf(int slot) const override { return ImagesToDisplay[static_cast<size_t>(slot)]; }
  std::vector<Image*> ImagesOf(int slot) const override { return {TreeImages[static_cast<size_t>(slot)]}; }
};

void BuildTutoSTep(Node& root);

}  // namespace plk
