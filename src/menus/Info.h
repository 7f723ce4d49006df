// The notice screen laid over others: the credits, or the notice that a video is not ready yet.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"
#include "texts/TextTables.h"

namespace plk {

class Info : public Behaviour {
 public:
  // TxtTopic is the entry of the message in the information texts.
  static constexpr int VIDEO_NOT_READY = info::VIDEO_NOT_READY, CREDITS = info::CREDITS;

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

void BuildInfo(Node& root);

}  // namespace plk
