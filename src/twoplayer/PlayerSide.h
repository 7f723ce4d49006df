// One player's half of the screen in the two-player game: player 1's is turned through half a turn,
// so two people sitting face to face each see their own half the right way up.
#pragma once

#include <string>

#include "engine/Node.h"

namespace plk {

inline Node& PlayerSide(Node& root, bool player_one) {
  Node& side = root.AddChild(player_one ? "Player1" : "Player2");
  side.rect.anchor_min = {0, player_one ? 0.5f : 0};
  side.rect.anchor_max = {1, player_one ? 1 : 0.5f};
  side.rect.SetOffsetMin({0, 0});
  side.rect.SetOffsetMax({0, 0});
  if (player_one) side.rotation = 180;
  return side;
}

}  // namespace plk
