// The interface texts of one language, table by table; every table has the same size in every
// language, which the types enforce.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace plk {

struct TextTables {
  std::array<std::string, 25> Begin;          // main menu; reminders use 19, 20, 24
  std::array<std::string, 15> Loose;          // end-of-level screen
  std::array<std::string, 9> Tuto;            // tutorial entry screen
  std::array<std::string, 3> Bonus;           // bonus strip
  std::array<std::string, 6> MultiLoose;      // two-player result, end-of-game captions
  std::array<std::string, 7> Option;          // options screen
  std::array<std::string, 6> Rate;            // rating prompt
  std::array<std::string, 6> RGPD;            // consent screen; 3 to 5 are link labels
  std::array<std::string, 7> Shop;            // rewards shop
  std::array<std::string, 3> Info;            // information pop-up; 1 is the credits line
  std::array<std::string, 7> TutoSteps;       // tutorial step and hand
  std::string Next;                           // next-game hint of the tutorial
  std::array<std::string, 4> HowTo;           // rules screen
  std::array<std::string, 3> ContinueVids;    // continue screen
  std::array<std::string, 10> TrophyMenu;     // trophy page
  std::array<std::string, 2> Mail;            // feedback message: subject, body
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
