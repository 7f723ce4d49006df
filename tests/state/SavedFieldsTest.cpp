// The table of saved fields: it holds every member of the save record once, in the record's order,
// and a value out of range comes back the same whether the file or the mirror brought it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "backends/headless/HeadlessServices.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"
#include "state/PreferenceMirror.h"
#include "state/ProgressJson.h"
#include "state/SavedFields.h"

using namespace plk;
using DataGame = LoadnSAv::DataGame;

namespace {

// Converts to any member type, so braces with N of them build the record only while N is at most
// its number of members.
struct AnyMember {
  template <class T>
  operator T() const {
    return T{};
  }
};
template <class Record, class... Members>
constexpr size_t MemberCount() {
  if constexpr (requires { Record{Members{}..., AnyMember{}}; })
    return MemberCount<Record, Members..., AnyMember>();
  else
    return sizeof...(Members);
}

template <class Record, class T>
std::ptrdiff_t OffsetOf(const Record& record, T Record::*member) {
  return reinterpret_cast<const char*>(&(record.*member)) - reinterpret_cast<const char*>(&record);
}

TEST(SavedFieldsTest, EveryMemberOfTheRecordIsInTheTableOnceInItsOrder) {
  static_assert(MemberCount<DataGame>() == 25);
  const DataGame record;
  const GameData data;
  int rows = 0;
  std::ptrdiff_t last_member = -1;
  std::set<std::ptrdiff_t> fields;
  std::set<std::string> names, field_names;
  ForEachSavedField([&](const auto& saved) {
    ++rows;
    const std::ptrdiff_t member = OffsetOf(record, saved.member);
    EXPECT_GT(member, last_member) << saved.name << ": members come in the record's order, each once";
    last_member = member;
    EXPECT_TRUE(fields.insert(OffsetOf(data, saved.field)).second) << saved.name << ": a field saved twice";
    EXPECT_TRUE(names.insert(saved.name).second) << saved.name;
    EXPECT_TRUE(field_names.insert(saved.field_name).second) << saved.field_name;
  });
  EXPECT_EQ(rows, static_cast<int>(MemberCount<DataGame>()));
}

// Each integer with a preference key, at the ends of the type and just past its range, laid in once
// through the file and once through the mirror: both starts must end with the same record.
TEST(SavedFieldsTest, AValueOutOfRangeComesBackTheSameFromTheFileAndTheMirror) {
  int compared = 0;
  for (const int value : {INT_MIN, -1, 0, 4, 18, 100, INT_MAX}) {
    ForEachSavedField([&](const auto& saved) {
      if (saved.mirror.place == 0) return;
      DataGame file = LoadnSAv::Capture(GameData{});
      ForEachEntry(file.*saved.member, [&](auto& entry, const std::string& indices) {
        if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, int>) {
          const std::string key = saved.MirrorKey() + indices;
          const int before = std::exchange(entry, value);
          GameData from_file, from_mirror;
          LoadnSAv::Apply(file, from_file);
          headless::MemoryPrefs mirror;
          mirror.SetInt(key, value);
          ReadMirror(mirror, from_mirror);
          EXPECT_EQ(ProgressJson(from_file), ProgressJson(from_mirror)) << key << " = " << value;
          entry = before;
          ++compared;
        }
      });
    });
  }
  EXPECT_EQ(compared, 7 * 18) << "every integer key of the mirror, at every value";
}

}  // namespace
