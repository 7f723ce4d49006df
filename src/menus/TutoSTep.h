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
  int TutoType = 0;  // 0..3 a booster kind; 4 a wrong touch in Normal mode, 5 in Reverse mode
  Node* TutoClick = nullptr;  // the booster hint panel
  Text* MsgClick = nullptr;
  Node* TutoBase = nullptr;   // the explanation of a wrong touch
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

// The hint text on the game screen's pointing hand.
class HandTuts : public Behaviour {
 public:
  Text* HandText = nullptr;
  int GameType = 0;
  void Start() override { translateText(); }
  void translateText();
};

// The hint beside the hand that points to the next game, on the end-of-level screen.
class NextPLayTuto : public Behaviour {
 public:
  Text* NextText = nullptr;
  void Start() override { TradText(); }
  void TradText();
};

// Dots that appear one after the other, as if something were being typed.
class MOveDots : public Behaviour {
 public:
  std::vector<Node*> Dots;  // hidden at first, shown in this order
  float DotStart = 1;       // [s] before the first dot
  float DotSpeed = 0.5f;    // [s] between dots
  void Start() override;
  Sequence BlinkDots();
};

void BuildTutoSTep(Node& root);

}  // namespace plk
