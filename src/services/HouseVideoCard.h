// The sponsor card the house provider of rewarded videos shows over the whole game.
#pragma once

#include "engine/Node.h"

namespace plk {

// The game's name, a countdown ring, confetti and a close button. The provider finds the parts it
// drives by name, so these names are its contract with the card: the text "Panel/Ring/Countdown"
// shows the seconds left, the button "Close" ends the video.
void BuildHouseVideoCard(Node& root);

}  // namespace plk
