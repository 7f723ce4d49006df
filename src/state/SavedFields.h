// The one table of the saved progress: per field its name in the file, its field of GameData, its member
// of the save record, its range and its preference key. The file, the mirror and the support view walk it.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <string>
#include <type_traits>

#include "GameData.h"
#include "LoadnSAv.h"

namespace plk {

// A limit of a saved integer: a number, or a tuning value of the record (the two-player bounds).
struct Bound {
  int value = 0;
  int GameData::*tuning = nullptr;

  int Of(const GameData& data) const { return tuning ? data.*tuning : value; }
};

// The values a saved integer may take; one outside is brought to the nearer end. Flags take any value.
struct Range {
  Bound lowest{INT_MIN};
  Bound highest{INT_MAX};
};
inline constexpr Range ANY_VALUE{};
inline constexpr Range COUNT{{0}, {INT_MAX}};  // from zero up; the type is the limit above
inline constexpr Range PLAYER_LEVEL{{0}, {GameData::MAX_PLAYER_LEVEL}};
inline constexpr Range TRIES{{0, &GameData::MinLife}, {0, &GameData::LifeMax}};
inline constexpr Range WINS_TO_REACH{{0, &GameData::WinhMin}, {0, &GameData::WinMax}};

// A field's keys in the preference mirror, which has an order of its own. An array has one key per
// entry: the key followed by the entry's indices ("Records12" is row 1, column 2).
struct MirrorKeys {
  int place = 0;              // 1, 2, ... in the mirror's order; 0: the field has no key
  const char* key = nullptr;  // the file's name unless given
  int entries = INT_MAX;      // how many entries, from the first, have a key (the fourth option has none)
};

template <class T>
struct SavedField {
  const char* name;        // the member's name in the file
  const char* field_name;  // the field's name in GameData, as the support view shows it
  T GameData::*field;
  T LoadnSAv::DataGame::*member;
  Range range;  // of each integer entry
  MirrorKeys mirror;

  const char* MirrorKey() const { return mirror.key ? mirror.key : name; }
};
// The field's type is read from the two member pointers, which must agree (clang before 17 does not
// deduce it for an aggregate by itself).
template <class T>
SavedField(const char*, const char*, T GameData::*, T LoadnSAv::DataGame::*, Range, MirrorKeys) -> SavedField<T>;

// Calls `visit` with the SavedField of every saved field, in the order of the file.
template <class Visit>
void ForEachSavedField(Visit&& visit) {
  using G = GameData;
  using D = LoadnSAv::DataGame;
  // clang-format off
  //               in the file          in GameData                                 in DataGame            range          mirror
  visit(SavedField{"RGPD",              "RGPD",              &G::RGPD,              &D::RGPD,              ANY_VALUE,     {1}});
  visit(SavedField{"AskForRGPD",        "AskForRGPD",        &G::AskForRGPD,        &D::AskForRGPD,        ANY_VALUE,     {2}});
  visit(SavedField{"TutoDone",          "Tuto",              &G::Tuto,              &D::TutoDone,          ANY_VALUE,     {3}});
  visit(SavedField{"UsedBonus",         "UsedBonus",         &G::UsedBonus,         &D::UsedBonus,         ANY_VALUE,     {4}});
  visit(SavedField{"GoFirstShop",       "GoFirstShop",       &G::GoFirstShop,       &D::GoFirstShop,       ANY_VALUE,     {}});
  visit(SavedField{"PlayerLevel",       "Level",             &G::Level,             &D::PlayerLevel,       PLAYER_LEVEL,  {7}});
  visit(SavedField{"ReserveLife",       "ReserveLife",       &G::ReserveLife,       &D::ReserveLife,       COUNT,         {8}});
  visit(SavedField{"ReserveTime",       "ReserveTime",       &G::ReserveTime,       &D::ReserveTime,       COUNT,         {9}});
  visit(SavedField{"ReservePause",      "ReservePause",      &G::ReservePause,      &D::ReservePause,      COUNT,         {10}});
  visit(SavedField{"ReserveNext",       "ReserveNext",       &G::ReserveNext,       &D::ReserveNext,       COUNT,         {11}});
  visit(SavedField{"Records",           "Record",            &G::Record,            &D::Records,           COUNT,         {12}});
  visit(SavedField{"Trophy",            "TrophyWon",         &G::TrophyWon,         &D::Trophy,            ANY_VALUE,     {}});
  visit(SavedField{"Rated",             "Rate",              &G::Rate,              &D::Rated,             ANY_VALUE,     {5, "Rate"}});
  visit(SavedField{"Options",           "Options",           &G::Options,           &D::Options,           ANY_VALUE,     {6, nullptr, 3}});
  visit(SavedField{"MultiplayerLife",   "MultiPLayerLife",   &G::MultiPLayerLife,   &D::MultiplayerLife,   TRIES,         {13}});
  visit(SavedField{"MultiLevelToWin",   "MultiLevelToWin",   &G::MultiLevelToWin,   &D::MultiLevelToWin,   WINS_TO_REACH, {14}});
  visit(SavedField{"PlayStatus",        "PlayStatus",        &G::PlayStatus,        &D::PlayStatus,        ANY_VALUE,     {}});
  visit(SavedField{"PalierStatus",      "PalierStatus",      &G::PalierStatus,      &D::PalierStatus,      ANY_VALUE,     {}});
  visit(SavedField{"PlayNumber",        "PlayNumber",        &G::PlayNumber,        &D::PlayNumber,        COUNT,         {}});
  visit(SavedField{"PlayMultiSTatut",   "PlayMultiSTatut",   &G::PlayMultiSTatut,   &D::PlayMultiSTatut,   ANY_VALUE,     {}});
  visit(SavedField{"PlayMultiNumber",   "PlayMultiNumber",   &G::PlayMultiNumber,   &D::PlayMultiNumber,   COUNT,         {}});
  visit(SavedField{"PalierMultiStatus", "PalierMultiStatus", &G::PalierMultiStatus, &D::PalierMultiStatus, ANY_VALUE,     {}});
  visit(SavedField{"UseContinue",       "UseContinue",       &G::UseContinue,       &D::UseContinue,       ANY_VALUE,     {}});
  visit(SavedField{"UseContinueNumber", "UseContinueNumber", &G::UseContinueNumber, &D::UseContinueNumber, COUNT,         {}});
  visit(SavedField{"ContinuePalier",    "ContinuePalier",    &G::ContinuePalier,    &D::ContinuePalier,    ANY_VALUE,     {}});
  // clang-format on
}

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Calls `visit(entry, indices)` for each int or bool of a field, row by row. A field of one value has
// no indices; an entry of a grid has its row, then its column ("12").
template <class T, class Visit>
void ForEachEntry(T& field, Visit&& visit, const std::string& indices = "") {
  if constexpr (IsStdArray<std::remove_const_t<T>>::value) {
    for (size_t i = 0; i < field.size(); ++i) ForEachEntry(field[i], visit, indices + std::to_string(i));
  } else {
    visit(field, indices);
  }
}

// Brings every saved integer of `data` into its range: a hand-edited or damaged file or mirror must not
// make a level index past its table.
void BringSavedFieldsIntoRange(GameData& data);

}  // namespace plk
