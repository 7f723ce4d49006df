// Sprites drawn by code for panels, buttons, cards and badges: crisp at any size, no asset files.
#pragma once

#include "Sprite.h"

namespace plk::ui {

// White rounded rectangle, nine-sliced so the corners keep `radius` canvas units at any size.
SpriteRef RoundedRect(float radius);
// White disc with a soft edge.
SpriteRef Circle();
// Soft drop shadow of a rounded rectangle (black, alpha fading out), nine-sliced.
SpriteRef Shadow(float radius, float blur);
// Vertical gradient from `top` to `bottom`, to stretch over a whole screen.
SpriteRef VerticalGradient(Color top, Color bottom);
// What shows where a picture is missing: a plain light grey rounded card.
SpriteRef NeutralCard();
// A tick and a cross: right and wrong marks that differ in shape, not only in colour.
SpriteRef Tick();
SpriteRef Cross();

}  // namespace plk::ui
