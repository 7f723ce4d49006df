// The single-player game screen. For now it shows levels of three photographs and draws a new one
// at each touch; the rules of play (judging, lives, clock, boosters) come with the game itself.
#pragma once

#include <array>
#include <string>

#include "catalogue/PhotoScreen.h"
#include "state/GameData.h"

namespace plk {

class GamePlay : public PhotoScreen {
 public:
  GameData* Data = nullptr;
  std::array<std::string, 3> TmpImageName;
  std::array<Image*, 3> TreeImages{};

  void Start() override;
  void BtnPicture(int place);

 protected:
  std::string PhotoNameOf(int slot) const override { return TmpImageName[static_cast<size_t>(slot)]; }
  std::vector<Image*> ImagesOf(int slot) const override { return {TreeImages[static_cast<size_t>(slot)]}; }

 private:
  void ShowLevel();
};

void BuildGamePlay(Node& root);

}  // namespace plk
