// What a program can see of an item card: the artwork apart from its background, how alike two artworks
// are whatever mirroring, turning, zoom or recolouring was done to one of them, and the artwork's main colour.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/Sprite.h"

namespace plk::cards {

// Which pixels of a card belong to the artwork: those whose colour is far from every colour of the card's
// border. Cards have a flat or patterned background that reaches the border, so the border shows every
// colour the background has.
std::vector<bool> ArtworkMask(const Bitmap& card);

// A picture of the artwork's outlines: the artwork's square bounding box, turned about its centre, cut into
// a grid, and each cell's colour gradient (its length, which turning the hue keeps), normalised.
constexpr int SIGNATURE_GRID = 32;
using Signature = std::array<float, SIGNATURE_GRID * SIGNATURE_GRID>;

// A card's outline signatures upright and turned by every few degrees up to a twelfth of a turn.
struct ArtworkPrint {
  std::vector<Signature> turns;  // the first is upright
};
ArtworkPrint PrintOf(const Bitmap& card);

// How alike the artworks of two cards are, from -1 to 1: the best correlation of their outline signatures
// over the eight mirrorings and quarter turns and the small turns. One artwork mirrored, turned, zoomed or
// recoloured scores near 1; two artworks of one item, drawn apart, well below.
double ArtworkLikeness(const ArtworkPrint& a, const ArtworkPrint& b);
double ArtworkLikeness(const Bitmap& a, const Bitmap& b);
constexpr double SAME_ARTWORK = 0.9;  // likeness from which two cards show one artwork

// The colour names the colour categories use, and the name of each artwork pixel.
enum class ColourName { Blue, Red, Green, Orange, Grey, Black, White, Yellow, Brown, Purple, Pink };
const char* NameOf(ColourName c);
ColourName NameColour(uint8_t r, uint8_t g, uint8_t b);

// The share of the artwork's pixels that each colour name has, largest first.
std::vector<std::pair<ColourName, double>> ColourShares(const Bitmap& card);

}  // namespace plk::cards
