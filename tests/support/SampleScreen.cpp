// Sample screen logic: counts taps and gives the title a small bounce on each one; see SampleScreen.h.
#include "SampleScreen.h"

#include <string>

#include "engine/Node.h"

namespace plk::test {

void SampleScreen::Start() { Counter->text = "Touch the button"; }

void SampleScreen::BtnTouch() {
  ++Taps;
  Counter->text = Taps == 1 ? "1 touch" : std::to_string(Taps) + " touches";
  StartSequence(Bounce());
}

Sequence SampleScreen::Bounce() {
  for (float s : {1.06f, 1.1f, 1.06f, 1.0f}) {
    TitleNode->scale = {s, s};
    co_await WaitRealtime(0.03);
  }
}

}  // namespace plk::test
