// The two small screens laid over others: the rules screen (two pages to choose from) and the
// notice screen (the credits, or the notice that a video is not ready yet).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"

namespace plk {

class HowToPlay : public Behaviour {
 public:
  Text* Title = nullptr;
  Text* Back = nullptr;
  Text* Rules = nullptr;
  Text* Bonus = nullptr;
  bool fromMain = false;  // opened from the main menu: closing shows its side menus again
  Template TutoHowto;

  void Start() override { Translate(); }
  void Translate();
  void LaunchRules() { LaunchTutoInstance(1); }
  void LaunchBonusExplaination() { LaunchTutoInstance(2); }
  void LaunchTutoInstance(int what);
  void BtnBack();
};

class Info : public Behaviour {
 public:
  static constexpr int VIDEO_NOT_READY = 0, CREDITS = 1;  // TxtTopic

  Text* MainTxt = nullptr;
  Text* QuitTxt = nullptr;
  int TxtTopic = VIDEO_NOT_READY;
  bool fromMain = false;
  // A screen to open when the notice closes, for an opener that closed itself (none when empty).
  Template AfterClose;

  void Start() override { translate(); }
  void translate();
  void Quit();
};

void BuildHowToPlay(Node& root);
void BuildInfo(Node& root);

}  // namespace plk
