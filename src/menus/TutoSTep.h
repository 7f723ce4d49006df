// The tutorial step: explains a wrong touch or a booster over the game. What it shows comes with
// the tutorial; the bonus strip already opens it for a booster's first explanation.
#pragma once

#include <array>
#include <string>

#include "platform/Behaviour.h"

namespace plk {

class TutoSTep : public Behaviour {
 public:
  int TutoType = 0;  // what to explain: a booster kind 0..3, or a wrong touch (4 Normal, 5 Reverse)
  std::array<std::string, 3> ImagesToDisplay;  // the level in which the wrong touch happened
  std::array<bool, 3> answer{};
};

}  // namespace plk
