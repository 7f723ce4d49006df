// Artwork masks, outline signatures and colour names of item cards.
#include "catalogue/CardPixels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace plk::cards {

namespace {

// Compares item cards by the outlines of their artwork and names the artwork's colours.
// ArtworkMask marks the pixels whose colour is far from the border's, and both PrintOf and
// ColourShares start from that mask. PrintOf uses it only to find the artwork's box, then samples
// the card itself into a small grid of gradient lengths, once for each turn. ArtworkLikeness keeps
// the best match between one card's upright signature and the other's turned and mirrored ones.
// The functions share no changing state, so they can be called in any order.
constexpr int BORDER = 8;   // [px] the ring of the card taken as background
constexpr int LEVELS = 32;  // colour cube cells per channel for the background's colours
// 256 / 32 = 8 levels per cell, so the highest channel value, 255, falls in cell 31, the last one.
constexpr int STEP = 256 / LEVELS;
constexpr int NEAR_CELLS = 2;    // how far (in cells, 16 levels) a colour may be from the background's
constexpr double TURN_STEP = 2;  // [degrees] between the turned signatures of a card
constexpr double MAX_TURN = 30;  // [degrees] the largest turn tried besides the quarter turns

struct Rgb {
  float r, g, b;
};

// `x` and `y` must lie inside the card, as they are not checked here. A pixel takes four bytes;
// the fourth, alpha, is left out.
Rgb At(const Bitmap& card, int x, int y) {
  const uint8_t* p = &card.rgba[(static_cast<size_t>(y) * card.width + x) * 4];
  return {float(p[0]), float(p[1]), float(p[2])};
}

// The colour cube's cells that the background reaches: the border's colours, those colours darkened as
// far as a card's drop shadow darkens them, and every cell near those.
std::vector<bool> BackgroundCells(const Bitmap& card) {
  auto index = [](int r, int g, int b) { return (r * LEVELS + g) * LEVELS + b; };
  std::vector<bool> seen(LEVELS * LEVELS * LEVELS, false);
  // Scales the three channels together in steps of 2%, which darkens a colour without changing its
  // hue. A channel of 200 runs down to about 160 and so marks cells 25 to 20.
  auto mark = [&](Rgb c) {
    for (float k = 1.0f; k >= 0.8f; k -= 0.02f)
      seen[index(int(c.r * k) / STEP, int(c.g * k) / STEP, int(c.b * k) / STEP)] = true;
  };
  for (int y = 0; y < card.height; ++y)
    for (int x = 0; x < card.width; ++x)
      if (x < BORDER || y < BORDER || x >= card.width - BORDER || y >= card.height - BORDER) mark(At(card, x, y));
  // A second cube, so that only cells the border really marked spread. Writing into `seen` would
  // let freshly added cells spread in their turn.
  std::vector<bool> near(seen.size(), false);
  for (int r = 0; r < LEVELS; ++r)
    for (int g = 0; g < LEVELS; ++g)
      for (int b = 0; b < LEVELS; ++b) {
        if (!seen[index(r, g, b)]) continue;
        for (int dr = -NEAR_CELLS; dr <= NEAR_CELLS; ++dr)
          for (int dg = -NEAR_CELLS; dg <= NEAR_CELLS; ++dg)
            for (int db = -NEAR_CELLS; db <= NEAR_CELLS; ++db) {
              int nr = r + dr, ng = g + dg, nb = b + db;
              // Without this check a neighbour outside the cube would land on an unrelated cell,
              // as b = 32 is the index of b = 0 in the next g, or fall outside the vector.
              if (nr >= 0 && ng >= 0 && nb >= 0 && nr < LEVELS && ng < LEVELS && nb < LEVELS)
                near[index(nr, ng, nb)] = true;
            }
      }
  return near;
}

// The middle value of the top and bottom rows, for each channel by itself, so the result may be a
// colour that no pixel has. Artwork touching less than half of those pixels cannot pull it far, as
// it could an average.
Rgb BorderMedian(const Bitmap& card) {
  std::vector<float> ch[3];
  for (int x = 0; x < card.width; ++x)
    for (int y : {0, card.height - 1}) {
      Rgb c = At(card, x, y);
      ch[0].push_back(c.r), ch[1].push_back(c.g), ch[2].push_back(c.b);
    }
  // Only the middle element needs to be in its sorted place, so a full sort is not needed.
  for (auto& v : ch) std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return {ch[0][ch[0].size() / 2], ch[1][ch[1].size() / 2], ch[2][ch[2].size() / 2]};
}

Rgb Sample(const Bitmap& card, double x, double y, Rgb outside) {
  if (x < 0 || y < 0 || x > card.width - 1 || y > card.height - 1) return outside;
  // Stops one short of the last column and row so that x0 + 1 and y0 + 1 exist. At x = width - 1
  // this gives x0 = width - 2 and fx = 1, which is the last column itself. The card must be at
  // least two pixels wide and high.
  int x0 = std::min(int(x), card.width - 2), y0 = std::min(int(y), card.height - 2);
  float fx = float(x - x0), fy = float(y - y0);
  Rgb a = At(card, x0, y0), b = At(card, x0 + 1, y0), c = At(card, x0, y0 + 1), d = At(card, x0 + 1, y0 + 1);
  auto mix = [&](float p, float q, float r, float s) {
    return (p * (1 - fx) + q * fx) * (1 - fy) + (r * (1 - fx) + s * fx) * fy;
  };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b)};
}

// The eight mirrorings and quarter turns of a signature's grid.
Signature Dihedral(const Signature& s, int which) {
  constexpr int N = SIGNATURE_GRID;
  Signature out{};
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      // Bits 1 and 2 mirror, then bit 4 swaps the axes; together they give all eight symmetries of
      // a square. For which = 5, the cell at (0, 0) first gets u = 31, v = 0, then after the swap
      // reads s[31 * 32 + 0].
      int u = x, v = y;
      if (which & 1) u = N - 1 - u;
      if (which & 2) v = N - 1 - v;
      if (which & 4) std::swap(u, v);
      out[y * N + x] = s[v * N + u];
    }
  return out;
}

// Signatures have mean zero and length one, so this sum is their correlation.
double Dot(const Signature& a, const Signature& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += double(a[i]) * b[i];
  return sum;
}

// The outline signature of the artwork whose pixels (or every other one) are `points`, turned by `degrees`.
Signature OutlineSignature(const Bitmap& card, const std::vector<std::pair<int, int>>& points, double degrees) {
  constexpr int N = SIGNATURE_GRID;
  const double turn = degrees * std::numbers::pi / 180, cs = std::cos(turn), sn = std::sin(turn);
  const double cx = card.width / 2.0, cy = card.height / 2.0;
  // The artwork's bounding box in the turned frame.
  double lo_u = 1e9, hi_u = -1e9, lo_v = 1e9, hi_v = -1e9;
  for (auto [x, y] : points) {
    // Turns a pixel into the artwork's frame, about the card's centre. The Sample call below
    // applies the inverse, so the two must change together.
    double u = (x - cx) * cs + (y - cy) * sn, v = -(x - cx) * sn + (y - cy) * cs;
    lo_u = std::min(lo_u, u), hi_u = std::max(hi_u, u), lo_v = std::min(lo_v, v), hi_v = std::max(hi_v, v);
  }
  // With no points the extremes keep their starting values and the differences are negative, so an
  // empty list ends up here too.
  if (hi_u - lo_u < 16 || hi_v - lo_v < 16) lo_u = lo_v = -cx, hi_u = hi_v = cx;  // no artwork found: all of it
  // The longer side makes the box square, and the extra 4% keeps the outline off its edge: a 300 x
  // 200 box gets a side of 312, 6 pixels to spare at each end of the longer one.
  const double side = std::max(hi_u - lo_u, hi_v - lo_v) * 1.04;
  const double mu = (lo_u + hi_u) / 2, mv = (lo_v + hi_v) / 2;
  const Rgb outside = BorderMedian(card);
  // The box's colours on a grid one cell wider on each side, two by two samples per cell.
  constexpr int M = N + 2;
  std::vector<Rgb> grid(M * M);
  for (int j = 0; j < M; ++j)
    for (int i = 0; i < M; ++i) {
      Rgb sum{0, 0, 0};
      for (int sj = 0; sj < 2; ++sj)
        for (int si = 0; si < 2; ++si) {
          // i = 1 is the signature's first column. Its first sample lies at 0.25 / 32 - 0.5, about
          // -0.492 of the side from the middle.
          double u = mu + ((i - 1 + (si + 0.5) / 2) / N - 0.5) * side;
          double v = mv + ((j - 1 + (sj + 0.5) / 2) / N - 0.5) * side;
          Rgb c = Sample(card, cx + u * cs - v * sn, cy + u * sn + v * cs, outside);
          sum.r += c.r / 4, sum.g += c.g / 4, sum.b += c.b / 4;
        }
      grid[j * M + i] = sum;
    }
  Signature s{};
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      // Differences between opposite neighbours, squared, so their sign drops out. A mirrored or
      // quarter-turned card therefore has the same values in other cells, which is what lets
      // Dihedral rearrange a signature instead of sampling again.
      const Rgb &l = grid[(y + 1) * M + x], &r = grid[(y + 1) * M + x + 2];
      const Rgb &t = grid[y * M + x + 1], &b = grid[(y + 2) * M + x + 1];
      float dx2 = (r.r - l.r) * (r.r - l.r) + (r.g - l.g) * (r.g - l.g) + (r.b - l.b) * (r.b - l.b);
      float dy2 = (b.r - t.r) * (b.r - t.r) + (b.g - t.g) * (b.g - t.g) + (b.b - t.b) * (b.b - t.b);
      s[y * N + x] = std::sqrt(dx2 + dy2);
    }
  double mean = 0;
  for (float v : s) mean += v;
  mean /= s.size();
  double norm = 0;
  for (float& v : s) v -= float(mean), norm += double(v) * v;
  norm = std::sqrt(norm);
  // A grid without any differences stays all zeros and scores 0 against everything, instead of
  // being divided by zero.
  if (norm > 0)
    for (float& v : s) v = float(v / norm);
  return s;
}

}  // namespace

std::vector<bool> ArtworkMask(const Bitmap& card) {
  std::vector<bool> background = BackgroundCells(card);
  std::vector<bool> mask(static_cast<size_t>(card.width) * card.height);
  for (int y = 0; y < card.height; ++y)
    for (int x = 0; x < card.width; ++x) {
      Rgb c = At(card, x, y);
      // Must stay the same formula as `index` in BackgroundCells, or the lookup reads other cells
      // than were marked.
      int cell = (int(c.r) / STEP * LEVELS + int(c.g) / STEP) * LEVELS + int(c.b) / STEP;
      mask[static_cast<size_t>(y) * card.width + x] = !background[cell];
    }
  return mask;
}

ArtworkPrint PrintOf(const Bitmap& card) {
  const std::vector<bool> mask = ArtworkMask(card);
  std::vector<std::pair<int, int>> points;
  for (int y = 0; y < card.height; y += 2)
    for (int x = 0; x < card.width; x += 2)
      if (mask[static_cast<size_t>(y) * card.width + x]) points.emplace_back(x, y);
  ArtworkPrint print;
  print.turns.push_back(OutlineSignature(card, points, 0));
  // Fifteen steps each way, 31 signatures with the upright one. Larger turns are met through
  // Dihedral's quarter turns: 70 degrees is matched as 90 less 20.
  for (double degrees = TURN_STEP; degrees <= MAX_TURN; degrees += TURN_STEP) {
    print.turns.push_back(OutlineSignature(card, points, degrees));
    print.turns.push_back(OutlineSignature(card, points, -degrees));
  }
  return print;
}

double ArtworkLikeness(const ArtworkPrint& a, const ArtworkPrint& b) {
  double best = -1;
  // Only `b` is turned, as turning one of the two covers the angle between them. Both prints need
  // at least one signature.
  for (const Signature& turned : b.turns)
    for (int which = 0; which < 8; ++which) best = std::max(best, Dot(a.turns.front(), Dihedral(turned, which)));
  return best;
}

double ArtworkLikeness(const Bitmap& a, const Bitmap& b) { return ArtworkLikeness(PrintOf(a), PrintOf(b)); }

const char* NameOf(ColourName c) {
  // Indexed by the enumerator's value, so the order must match ColourName.
  static const char* names[] = {"blue",  "red",    "green", "orange", "grey", "black",
                                "white", "yellow", "brown", "purple", "pink"};
  return names[static_cast<int>(c)];
}

ColourName NameColour(uint8_t r8, uint8_t g8, uint8_t b8) {
  const double r = r8 / 255.0, g = g8 / 255.0, b = b8 / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), chroma = hi - lo;
  const double value = hi, saturation = hi > 0 ? chroma / hi : 0;
  if (value < 0.3) return ColourName::Black;
  // Greys leave here, so chroma is at least 0.12 below and can be divided by.
  if (saturation < 0.12 || chroma < 0.12) return value > 0.84 ? ColourName::White : ColourName::Grey;
  double hue = 0;  // [degrees]
  // Adding 6 before the remainder keeps hues just below red from being negative: (255, 0, 64)
  // gives about 5.75, or 345 degrees, which counts as red.
  if (hi == r)
    hue = 60 * std::fmod((g - b) / chroma + 6, 6.0);
  else if (hi == g)
    hue = 60 * ((b - r) / chroma + 2);
  else
    hue = 60 * ((r - g) / chroma + 4);
  // Red darkened or dulled is brown, lightened is pink; orange darkened or dulled is brown (tan included).
  if (hue >= 340 || hue < 15) {
    if (value < 0.7 && saturation < 0.8) return ColourName::Brown;
    return saturation < 0.65 && value > 0.8 ? ColourName::Pink : ColourName::Red;
  }
  // Must come before orange and yellow, whose ranges it overlaps. (150, 100, 50) has hue 30 and
  // value 0.59, so it is brown; (255, 140, 0) has hue 33 at full value and goes on to orange.
  if (hue < 48 && (value < 0.62 || saturation < 0.6)) return ColourName::Brown;
  if (hue < 42) return ColourName::Orange;
  if (hue < 70) return ColourName::Yellow;
  if (hue < 170) return ColourName::Green;
  if (hue < 258) return ColourName::Blue;
  if (hue < 292) return ColourName::Purple;
  return ColourName::Pink;
}

std::vector<std::pair<ColourName, double>> ColourShares(const Bitmap& card) {
  const std::vector<bool> mask = ArtworkMask(card);
  std::map<ColourName, double> count;
  double total = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    if (!mask[i]) continue;
    const uint8_t* p = &card.rgba[i * 4];
    count[NameColour(p[0], p[1], p[2])] += 1;
    total += 1;
  }
  std::vector<std::pair<ColourName, double>> shares;
  // When nothing stands out from the background, `count` is empty and so is the result; callers
  // must check before taking the first entry.
  for (auto& [name, n] : count) shares.emplace_back(name, n / std::max(total, 1.0));
  std::sort(shares.begin(), shares.end(), [](auto& x, auto& y) { return x.second > y.second; });
  return shares;
}

}  // namespace plk::cards
