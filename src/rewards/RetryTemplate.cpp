// Template of the screen between games: the result card (title, the booster loader or the score, the
// play buttons), and below it the shop tile and the rating, rules and message buttons.
#include <string>

#include "Retry.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"
#include "menus/MOveDots.h"
#include "menus/NextPLayTuto.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {
namespace {

constexpr float BLOCK_HEIGHT = 1860;  // [canvas units] card and the buttons below it, centred on the screen
constexpr float CARD_TOP = 50;        // [canvas units] from the top of the block
constexpr float CARD_HEIGHT = 1240;   // [canvas units]
constexpr float LINE0_TOP = 170;      // [canvas units] from the top of the card: heading, life and time rows
constexpr float LINE2_TOP = 550;      // [canvas units] pause and next rows
constexpr float ROW_STEP = 160;       // [canvas units]
constexpr float PLUS_X = 370;         // [canvas units] the "+" buttons, from the card's centre

// Where a row's "+" button sits in the screen's own coordinates, for the bubble's path.
Vec2 PlusButtonOnScreen(int kind) {
  const float card_top = BLOCK_HEIGHT / 2 - CARD_TOP;
  const float row_centre = (kind < 2 ? LINE0_TOP + 140 : LINE2_TOP + 80) + ROW_STEP * static_cast<float>(kind % 2);
  return {PLUS_X, card_top - row_centre};
}

Text& TopLabel(Node& parent, const std::string& name, float y, Vec2 size, float font, Color color, bool bold = false) {
  Node& node = parent.AddChild(name);
  node.rect.Place({0.5f, 1}, {0, -y}, size);
  return widgets::Label(node, "", font, color, bold);
}

// One booster row: its picture, what the coming game gets, what is left in the reserve, and "+".
struct Row {
  Image* picture = nullptr;
  Node* counter = nullptr;
  Text* reserve = nullptr;
  Button* plus = nullptr;
  Node* hand = nullptr;
};

Row BoosterRow(Node& line, const std::string& name, float y, const std::string& icon, const std::string& button,
               std::function<void()> on_click) {
  SpriteLibrary& sprites = line.GetScene().GetEngine().GetSprites();
  Row row;
  Node& band = line.AddChild(name);
  band.rect.Place({0.5f, 1}, {0, -y}, {920, 148});
  Image& face = band.AddImage();
  face.sprite = ui::RoundedRect(34);
  face.sliced = true;
  face.color = look::GAME_TOP;
  face.raycast_target = false;
  Node& picture = band.AddChild("Picture");
  picture.rect.Place({0.5f, 0.5f}, {-375, 0}, {112, 112});
  row.picture = &widgets::Picture(picture, sprites.Get(icon));
  row.counter = &band.AddChild("Loaded");
  row.counter->rect.Place({0.5f, 0.5f}, {-150, 0}, {220, 110});
  Node& reserve = band.AddChild("Reserve");
  reserve.rect.Place({0.5f, 0.5f}, {110, 0}, {220, 110});
  row.reserve = &widgets::Label(reserve, "", 54, look::INK_SOFT, true);
  Node& plus = widgets::PillButton(band, button, "+", look::GOOD, std::move(on_click));
  plus.rect.Place({0.5f, 0.5f}, {PLUS_X, 0}, {140, 140});
  plus.Find("Text")->rect.Stretch(0, 6, 0, 6);
  plus.Find("Text")->text()->font_size = 84;
  row.plus = plus.button();
  Node& hand = band.AddChild("Hand");
  hand.rect.Place({0.5f, 0.5f}, {PLUS_X + 70, -70}, {150, 150});
  hand.rotation = 25;
  widgets::Picture(hand, sprites.Get("hand"));
  hand.SetActive(false);
  row.hand = &hand;
  return row;
}

Text& Counter(Row& row) { return widgets::Label(*row.counter, "", 58, look::INK, true); }

Node& WidePill(Node& parent, const std::string& name, Color color, Vec2 at, Vec2 size, Text*& caption,
               std::function<void()> on_click) {
  Node& node = widgets::PillButton(parent, name, "", color, std::move(on_click));
  node.rect.Place({0.5f, 1}, {at.x, -at.y}, size);
  caption = node.Find("Text")->text();
  return node;
}

// The pointer to the next game: a hand at the play button and a hint above it, whose dots appear
// one after the other.
Node& NextGameHint(Node& card, float play_y) {
  SpriteLibrary& sprites = card.GetScene().GetEngine().GetSprites();
  Node& hint = card.AddChild("HandNext");
  hint.rect.Stretch();
  Node& bubble = widgets::Card(hint, "Hint", 36);
  bubble.rect.Place({0.5f, 1}, {-40, -(play_y - 150)}, {820, 120});
  Node& text = bubble.AddChild("NextText");
  text.rect.Stretch(40, 10, 120, 10);
  hint.AddComponent<NextPLayTuto>().NextText = &widgets::Label(text, "", look::TEXT_SMALL, look::INK, true);
  auto& dots = hint.AddComponent<MOveDots>();
  dots.DotStart = 0.3f;
  dots.DotSpeed = 0.4f;
  for (int i = 0; i < 3; ++i) {
    Node& dot = bubble.AddChild("Dot" + std::to_string(i));
    dot.rect.Place({1, 0.5f}, {-95 + 28.0f * i, 0}, {18, 18});
    Image& image = dot.AddImage();
    image.sprite = ui::Circle();
    image.color = look::NORMAL;
    image.raycast_target = false;
    dot.SetActive(false);
    dots.Dots.push_back(&dot);
  }
  Node& hand = hint.AddChild("Hand");
  hand.rect.Place({0.5f, 1}, {380, -(play_y + 70)}, {150, 150});
  hand.rotation = 25;
  widgets::Picture(hand, sprites.Get("hand"));
  hint.SetActive(false);
  return hint;
}

}  // namespace

void BuildRetry(Node& root) {
  root.rect.Stretch();
  root.tag = tag::RETRY;
  SpriteLibrary& sprites = root.GetScene().GetEngine().GetSprites();
  auto& retry = root.AddComponent<Retry>();
  retry.GamePlay = {tmpl::GAME_PLAY};
  retry.MenuMain = {tmpl::MAIN_MENU};
  retry.ShopMenu = {tmpl::SHOP};
  retry.RateMe = {tmpl::RATE_ME};
  retry.BonusStrip = {tmpl::BONUS_STRIP};
  retry.Bubble = {tmpl::BUBBLE};
  retry.howto = {tmpl::HOW_TO_PLAY};
  retry.Info = {tmpl::INFO};
  retry.ok = sprites.Get("mark_ok");
  retry.Nok = sprites.Get("clock");
  widgets::Veil(root, 0.45f);  // the stopped game stays visible behind

  Node& block = root.AddChild("Block");
  block.rect.Place({0.5f, 0.5f}, {0, 0}, {1080, BLOCK_HEIGHT});
  Node& card = widgets::Card(block, "Card", look::CARD_RADIUS);
  card.rect.Place({0.5f, 1}, {0, -(CARD_TOP + CARD_HEIGHT / 2)}, {1000, CARD_HEIGHT});
  retry.Loose = &TopLabel(card, "Loose", 95, {900, 130}, 84, look::NORMAL, true);

  // The booster loader: what the coming game gets, taken from the reserves.
  Node& line0 = card.AddChild("Line0");
  line0.rect.Place({0.5f, 1}, {0, -(LINE0_TOP + 190)}, {1000, 380});
  retry.ItemText = &TopLabel(line0, "ItemText", 30, {900, 60}, look::TEXT_BODY, look::INK_SOFT);
  Row life = BoosterRow(line0, "RowLife", 140, "booster_life", "Life", [&retry] { retry.BtnLife(); });
  Row time = BoosterRow(line0, "RowTime", 140 + ROW_STEP, "booster_time", "Time", [&retry] { retry.BtnMoreTime(); });
  Node& line2 = card.AddChild("Line2");
  line2.rect.Place({0.5f, 1}, {0, -(LINE2_TOP + 160)}, {1000, 320});
  Row pause = BoosterRow(line2, "RowPause", 80, "booster_pause", "Pause", [&retry] { retry.BtnPause(); });
  Row next = BoosterRow(line2, "RowNext", 80 + ROW_STEP, "booster_next", "Next", [&retry] { retry.BtnNext(); });
  retry.Line0 = &line0;
  retry.Line2 = &line2;
  retry.PlayLife = &Counter(life);
  retry.PlayTime = &widgets::Picture(*time.counter, retry.Nok);
  retry.PlayPause = &Counter(pause);
  retry.PlayNext = &Counter(next);
  retry.ItemLife = life.reserve;
  retry.ItemTime = time.reserve;
  retry.ItemPause = pause.reserve;
  retry.ItemNext = next.reserve;
  retry.Life = life.plus;
  retry.Time = time.plus;
  retry.Pause = pause.plus;
  retry.Next = next.plus;
  const Row* rows[4] = {&life, &time, &pause, &next};
  for (size_t k = 0; k < 4; ++k) {
    retry.Hands[k] = rows[k]->hand;
    retry.BonusStripImages[k] = rows[k]->picture;
  }

  // The score of a special sub-mode, in place of the loader.
  Node& score = card.AddChild("ScoreLine");
  score.rect.Place({0.5f, 1}, {0, -(LINE0_TOP + 350)}, {1000, 700});
  retry.Score = &TopLabel(score, "Score", 200, {900, 140}, 76, look::INK, true);
  Node& record = score.AddChild("NvRecord");
  record.rect.Place({0.5f, 1}, {0, -360}, {600, 130});
  Image& badge = record.AddImage();
  badge.sprite = ui::RoundedRect(65);
  badge.sliced = true;
  badge.color = look::GOOD;
  badge.raycast_target = false;
  Node& record_text = record.AddChild("Text");
  record_text.rect.Stretch(30, 10, 30, 10);
  retry.NewRecord = &widgets::Label(record_text, "", 56, WHITE, true);
  record.SetActive(false);
  retry.NvRecord = &record;
  score.SetActive(false);
  retry.ScoreLine = &score;

  constexpr float PLAY_Y = 960;
  Node& again = WidePill(card, "ButtonRetry", look::GOOD, {0, PLAY_Y}, {820, 160}, retry.RetryTxtBtn,
                         [&retry] { retry.BtnRetry(); });
  Node& begin = WidePill(card, "ButtonBegin", look::GOOD, {0, PLAY_Y}, {820, 160}, retry.BeginText,
                         [&retry] { retry.BtnBegin(); });
  begin.SetActive(false);
  Node& cont = WidePill(card, "ButtonContinue", look::TWO_PLAYER, {-215, 1140}, {400, 140}, retry.continueGame,
                        [&retry] { retry.BtnContinue(); });
  Node& back =
      WidePill(card, "Back", look::NEUTRAL, {215, 1140}, {400, 140}, retry.Back, [&retry] { retry.BtnBackToMain(); });
  retry.ButtonRetry = &again;
  retry.ButtonBegin = &begin;
  retry.ButtonContinue = &cont;
  retry.HandNext = &NextGameHint(card, PLAY_Y);

  // Below the card: the shop, with its marker of a free life waiting, and the other offers.
  constexpr float BELOW = CARD_TOP + CARD_HEIGHT;
  Node& shop = widgets::IconButton(block, "Shop", "icon_shop", "", [&retry] { retry.BtnGoShop(); });
  shop.rect.Place({0.5f, 1}, {-390, -(BELOW + 170)}, {180, 260});
  retry.shop = shop.Find("Text")->text();
  Node& red = shop.Find("Tile")->AddChild("Red");
  red.rect.Place({1, 1}, {-6, -6}, {76, 76});
  Image& dot = red.AddImage();
  dot.sprite = ui::Circle();
  dot.color = look::BAD;
  dot.raycast_target = false;
  Node& free_lives = red.AddChild("BonusShop");
  free_lives.rect.Stretch(6, 6, 6, 6);
  retry.BonusShop = &widgets::Label(free_lives, "", 30, WHITE, true);
  retry.BonusShop->min_font_size = 20;
  red.SetActive(false);
  retry.Red = &red;

  Node& rate = WidePill(block, "ButtonRate", look::TITLE, {110, BELOW + 110}, {740, 150}, retry.Rate,
                        [&retry] { retry.BtnRateMe(); });
  rate.SetActive(false);
  Node& how = WidePill(block, "ButtonHowTo", look::NORMAL, {110, BELOW + 110}, {740, 150}, retry.howtotxt,
                       [&retry] { retry.BtnHowto(); });
  how.SetActive(false);
  Node& mail = WidePill(block, "BtnMail", look::NEUTRAL, {110, BELOW + 280}, {740, 150}, retry.EmailUs,
                        [&retry] { retry.SendEmail(); });
  for (Text* caption : {retry.Rate, retry.howtotxt, retry.EmailUs}) {
    caption->font_size = look::TEXT_BODY;
    caption->min_font_size = look::TEXT_SMALL * 0.6f;
  }
  retry.ButtonRate = &rate;
  retry.ButtonHowTo = &how;
  retry.BtnMail = &mail;

  // The bubble's two ends, in the screen's own coordinates: the strip's picture and the "+" button.
  for (int k = 0; k < 4; ++k) {
    Node& from = root.AddChild("StripPos" + std::to_string(k));
    from.rect.Place({0.5f, 0.5f}, {-110, 140}, {10, 10});
    Node& to = root.AddChild("BtnPos" + std::to_string(k));
    to.rect.Place({0.5f, 0.5f}, PlusButtonOnScreen(k), {10, 10});
    retry.StripPos[static_cast<size_t>(k)] = &from;
    retry.BtnPos[static_cast<size_t>(k)] = &to;
  }

  retry.WholeBtn = {retry.Life,    retry.Time,    retry.Pause,   retry.Next,    again.button(), begin.button(),
                    cont.button(), back.button(), shop.button(), rate.button(), how.button(),   mail.button()};
  // Once the tutorial's life is loaded, only "Play" and "Back" are left, and the hand points at "Play".
  retry.ButtonToLock = {retry.Life,    retry.Time,    retry.Pause,  retry.Next,
                        shop.button(), rate.button(), how.button(), mail.button()};
}

}  // namespace plk
