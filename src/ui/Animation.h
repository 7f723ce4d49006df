// The steps both game screens animate with: the shared step sizes and timing, and awaitable loops.
#pragma once

#include <functional>

#include "engine/Elements.h"
#include "engine/Node.h"
#include "engine/Sequence.h"

namespace plk::animation {

constexpr float TURN_STEP = 0.12f;    // scale change per step of a picture's turn
constexpr double STEP_WAIT = 0.02;    // [s] real time between steps of a turn or a mark
constexpr double PICTURE_WAIT = 0.1;  // [s] real time between two turned pictures
constexpr float TIC_GROW = 0.05f;     // scale change per step while a mark grows
constexpr float TIC_SHRINK = -0.1f;   // ... and while it shrinks
constexpr float PANEL_STEP = 0.12f;   // horizontal scale change of a result panel per frame
// Sums of 0.12 or 0.05 land a hair short of 1 in floating point.
constexpr float SCALE_EPSILON = 1e-4f;

// Widens `panel` by PANEL_STEP each frame, after drawing, until it is full width; ends at scale (1, 1).
Sequence Grow(Node& panel);
// Narrows `panel` by PANEL_STEP each frame, after drawing, until it is gone; it keeps that last scale.
Sequence Disappear(Node& panel);
// Fades `image` down to transparent and up to opaque again, a tenth of alpha every `step_wait` seconds
// of real time, for as long as `go_on(turns)` holds (`turns`: how often it has reached either end);
// then gives it back its colour.
Sequence PingPong(Image& image, double step_wait, std::function<bool(int turns)> go_on);

}  // namespace plk::animation
