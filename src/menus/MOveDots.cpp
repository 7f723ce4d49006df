// The dots' timed sequence.
#include "MOveDots.h"

#include "engine/Node.h"

namespace plk {

// Reveals the dots in list order: the first after `DotStart`, each later one `DotSpeed` after the
// previous.
void MOveDots::Start() {
  Invoke(
      "BlinkDots", [this] { StartSequence(BlinkDots()); }, DotStart);
}

Sequence MOveDots::BlinkDots() {
  for (size_t i = 0; i < Dots.size(); ++i) {
    if (i > 0) co_await WaitGameTime(DotSpeed);
    Dots[i]->SetActive(true);
  }
}

}  // namespace plk
