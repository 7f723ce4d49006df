// The interface texts of one language, table by table; every table has the same size in every
// language, which the types enforce.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace plk {

// The entries of each table, named for what they say in English. COUNT is the size of the table.
namespace begin {
inline constexpr size_t NORMAL = 0;
inline constexpr size_t MULTIPLAYER = 1;
inline constexpr size_t OPTION = 2;
inline constexpr size_t CREDITS = 3;
inline constexpr size_t QUIT = 4;
inline constexpr size_t CLASSIC = 5;  // the four sub-modes follow in their order
inline constexpr size_t TIME_ATTACK = 6;
inline constexpr size_t SUDDEN_DEATH = 7;
inline constexpr size_t SUPREM = 8;
inline constexpr size_t LOCAL = 9;
inline constexpr size_t WORLD = 10;
inline constexpr size_t BACK = 11;
inline constexpr size_t REVERSE = 12;
inline constexpr size_t LEVELS = 13;
inline constexpr size_t HOW_TO_WIN_A_TROPHY = 14;
inline constexpr size_t HOW_TO_PLAY = 15;
inline constexpr size_t INFORMATION = 16;
inline constexpr size_t NORMAL_MODE = 17;
inline constexpr size_t REVERSE_MODE = 18;
inline constexpr size_t YOU_ARE_LEVEL = 19;
inline constexpr size_t LEVELS_IN_A_ROW_TO_GO_UP = 20;
inline constexpr size_t YOUR_TROPHIES = 21;
inline constexpr size_t TROPHY = 22;
inline constexpr size_t TRY_REVERSE_MODE = 23;
inline constexpr size_t TITLE = 24;
inline constexpr size_t COUNT = 25;
}  // namespace begin

namespace loose {
inline constexpr size_t WELCOME = 0;
inline constexpr size_t YOU_LOSE = 1;  // no screen shows it
inline constexpr size_t TRY_AGAIN = 2;
inline constexpr size_t ITEMS_FOR_THE_NEXT_GAME = 3;
inline constexpr size_t BACK = 4;
inline constexpr size_t CONTINUE = 5;
inline constexpr size_t PLAY = 6;
inline constexpr size_t RETRY = 7;
inline constexpr size_t SHOP = 8;
inline constexpr size_t RATE_FOR_A_BOOSTER = 9;
inline constexpr size_t YOUR_SCORE = 10;
inline constexpr size_t NEW_RECORD = 11;
inline constexpr size_t CONGRATULATION = 12;
inline constexpr size_t HOW_TO_PLAY = 13;
inline constexpr size_t SEND_US_A_MESSAGE = 14;
inline constexpr size_t COUNT = 15;
}  // namespace loose

namespace tuto {
inline constexpr size_t GAME_RULES = 0;
inline constexpr size_t TOUCHES_ARE_LIMITED = 1;
inline constexpr size_t TIME_IS_LIMITED = 2;
inline constexpr size_t BOOSTERS_GIFT = 3;
inline constexpr size_t LIFE_BOOSTER = 4;  // the four boosters follow in their order
inline constexpr size_t TIME_BOOSTER = 5;
inline constexpr size_t PAUSE_BOOSTER = 6;
inline constexpr size_t NEXT_BOOSTER = 7;
inline constexpr size_t HOW_TO_PLAY = 8;
inline constexpr size_t COUNT = 9;
}  // namespace tuto

namespace bonus {
inline constexpr size_t NEW_BONUS = 0;
inline constexpr size_t THANKS = 1;
inline constexpr size_t NEW_TROPHY = 2;
inline constexpr size_t COUNT = 3;
}  // namespace bonus

namespace multi_loose {
inline constexpr size_t PLAY_AGAIN = 0;
inline constexpr size_t QUIT = 1;
inline constexpr size_t YOU_WIN = 2;
inline constexpr size_t YOU_LOSE = 3;
inline constexpr size_t PAUSE = 4;
inline constexpr size_t CONTINUE = 5;
inline constexpr size_t COUNT = 6;
}  // namespace multi_loose

namespace option {
inline constexpr size_t MUSIC = 0;
inline constexpr size_t SOUND = 1;
inline constexpr size_t VIBRATION = 2;
inline constexpr size_t PLAYER_1_WINS = 3;
inline constexpr size_t PLAYER_2_WINS = 4;
inline constexpr size_t PLAYER_1_TRIES = 5;
inline constexpr size_t PLAYER_2_TRIES = 6;
inline constexpr size_t COUNT = 7;
}  // namespace option

namespace rate {
inline constexpr size_t PLEASE_RATE = 0;
inline constexpr size_t RATE = 1;
inline constexpr size_t REMIND_ME_LATER = 2;
inline constexpr size_t CHOOSE_THE_STARS = 3;
inline constexpr size_t NO_THANKS = 4;
inline constexpr size_t LATER = 5;
inline constexpr size_t COUNT = 6;
}  // namespace rate

namespace rgpd {
inline constexpr size_t CONSENT_QUESTION = 0;
inline constexpr size_t YES_RELEVANT_ADS = 1;
inline constexpr size_t NO_IRRELEVANT_ADS = 2;
// Labels of the links to the privacy policies; the same in every language.
inline constexpr size_t MAKER_LINK = 3;
inline constexpr size_t ANALYTICS_LINK = 4;  // the analytics provider's name, a setting
inline constexpr size_t AD_NETWORK_LINK = 5;
inline constexpr size_t COUNT = 6;
}  // namespace rgpd

namespace shop {
inline constexpr size_t FREE_EXTRA_LIFE = 0;
inline constexpr size_t GET_A_LIFE_BOOSTER = 1;
inline constexpr size_t GET_A_TIME_BOOSTER = 2;
inline constexpr size_t GET_A_PAUSE_BOOSTER = 3;
inline constexpr size_t GET_A_NEXT_BOOSTER = 4;
inline constexpr size_t BACK = 5;
inline constexpr size_t SHOP = 6;
inline constexpr size_t COUNT = 7;
}  // namespace shop

namespace info {
inline constexpr size_t VIDEO_NOT_READY = 0;  // "The ad is loading, ..."
inline constexpr size_t CREDITS = 1;
inline constexpr size_t BACK = 2;
inline constexpr size_t COUNT = 3;
}  // namespace info

namespace tuto_steps {
inline constexpr size_t REMEMBER_NORMAL = 0;   // touch the odd picture
inline constexpr size_t REMEMBER_REVERSE = 1;  // touch the two common pictures
inline constexpr size_t BACK = 2;
inline constexpr size_t PRESS_TIME_BOOSTER = 3;
inline constexpr size_t PRESS_LIFE_BOOSTER = 4;
inline constexpr size_t PRESS_NEXT_BOOSTER = 5;
inline constexpr size_t PRESS_PAUSE_BOOSTER = 6;
inline constexpr size_t COUNT = 7;
}  // namespace tuto_steps

namespace how_to {
inline constexpr size_t HOW_TO_PLAY = 0;
inline constexpr size_t BACK = 1;
inline constexpr size_t RULES = 2;
inline constexpr size_t USE_BONUS = 3;
inline constexpr size_t COUNT = 4;
}  // namespace how_to

namespace continue_vids {
inline constexpr size_t CONTINUE_OR_ABANDON = 0;
inline constexpr size_t CONTINUE = 1;
inline constexpr size_t QUIT = 2;
inline constexpr size_t COUNT = 3;
}  // namespace continue_vids

namespace trophy_menu {
inline constexpr size_t BACK = 0;
inline constexpr size_t NORMAL = 1;  // the two modes follow in their order
inline constexpr size_t REVERSE = 2;
inline constexpr size_t CLASSIC = 3;  // the four sub-modes follow in their order
inline constexpr size_t TIME_ATTACK = 4;
inline constexpr size_t SUDDEN_DEATH = 5;
inline constexpr size_t SUPREM = 6;
inline constexpr size_t IN_MODE = 7;
inline constexpr size_t WHEN_PLAYING = 8;
inline constexpr size_t WIN_LEVELS = 9;
inline constexpr size_t COUNT = 10;
}  // namespace trophy_menu

namespace mail {
inline constexpr size_t SUBJECT = 0;
inline constexpr size_t BODY = 1;
inline constexpr size_t COUNT = 2;
}  // namespace mail

struct TextTables {
  std::array<std::string, begin::COUNT> Begin;                 // main menu; reminders use some entries too
  std::array<std::string, loose::COUNT> Loose;                 // end-of-level screen
  std::array<std::string, tuto::COUNT> Tuto;                   // tutorial entry screen
  std::array<std::string, bonus::COUNT> Bonus;                 // bonus strip
  std::array<std::string, multi_loose::COUNT> MultiLoose;      // two-player result, end-of-game captions
  std::array<std::string, option::COUNT> Option;               // options screen
  std::array<std::string, rate::COUNT> Rate;                   // rating prompt
  std::array<std::string, rgpd::COUNT> RGPD;                   // consent screen
  std::array<std::string, shop::COUNT> Shop;                   // rewards shop
  std::array<std::string, info::COUNT> Info;                   // information pop-up
  std::array<std::string, tuto_steps::COUNT> TutoSteps;        // tutorial step and hand
  std::string Next;                                            // next-game hint of the tutorial
  std::array<std::string, how_to::COUNT> HowTo;                // rules screen
  std::array<std::string, continue_vids::COUNT> ContinueVids;  // continue screen
  std::array<std::string, trophy_menu::COUNT> TrophyMenu;      // trophy page
  std::array<std::string, mail::COUNT> Mail;                   // feedback message
};

// Display names of the items, one table per name-table number 0..9, one entry per grid row.
using ItemNameTables = std::array<std::vector<std::string>, 10>;

// Each language lives in its own file. Link labels that are settings (the analytics provider's
// name) are filled in by the text component, not here.
const TextTables& EnglishTexts();
const TextTables& FrenchTexts();
const TextTables& GermanTexts();
const TextTables& SpanishTexts();
const TextTables& ItalianTexts();
const TextTables& PortugueseTexts();
// English with the few differences any other language gets.
const TextTables& FallbackTexts();

const ItemNameTables& EnglishItemNames();
const ItemNameTables& FrenchItemNames();
const ItemNameTables& GermanItemNames();
const ItemNameTables& SpanishItemNames();
const ItemNameTables& ItalianItemNames();
const ItemNameTables& PortugueseItemNames();

// The number of rows of each name table's grids.
inline constexpr std::array<size_t, 10> ITEM_TABLE_ROWS{30, 28, 28, 17, 30, 24, 30, 23, 20, 11};

}  // namespace plk
