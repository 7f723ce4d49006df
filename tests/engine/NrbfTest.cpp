// The MS-NRBF codec: round trips, the exact bytes of the format, and refusals of damaged data.
#include <gtest/gtest.h>

#include "engine/Nrbf.h"

using namespace plk::nrbf;

namespace {

// Fills the array in flat order. Boolean grids are true where (i + start) is a multiple of 3; for
// other element types each item is the Int32 i * 1000 + start. Grid(Boolean, {2}, 1) tests 1 and
// 2, so both items are false.
Array Grid(PrimitiveType element, std::vector<int32_t> lengths, int start) {
  Array a;
  a.element = element;
  a.lengths = lengths;
  size_t count = 1;
  // The product starts at 1, so an empty list of lengths gives one item, not none.
  for (int32_t n : lengths) count *= n;
  for (size_t i = 0; i < count; ++i)
    a.items.push_back(element == PrimitiveType::Boolean ? Value::Bool((i + start) % 3 == 0)
                                                        : Value::Int32(static_cast<int32_t>(i) * 1000 + start));
  return a;
}

// Member order matters: the lines below pick members by index, Expected() spells out the same
// order byte by byte, and the damage test computes its offsets from it.
ClassRecord Sample() {
  ClassRecord r;
  r.library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  r.name = "LoadnSAv+DataGame";
  r.members = {
      {"RGPD", Value::Bool(false)},
      {"AskForRGPD", Value::Bool(false)},
      {"TutoDone", Grid(PrimitiveType::Boolean, {2}, 1)},
      {"Records", Array{PrimitiveType::Int32, {2, 4}, std::vector<Value>(8, Value::Int32(0))}},
      {"PalierStatus", Array{PrimitiveType::Boolean, {2, 4, 4}, std::vector<Value>(32, Value::Bool(false))}},
      {"ReserveLife", Value::Int32(5)},
  };
  std::get<Array>(r.members[2].value).items = {Value::Bool(false), Value::Bool(false)};
  // Items are stored flat with the last index running fastest: in a {2, 4} grid, [1,2] is 1 * 4 +
  // 2 = 6.
  std::get<Array>(r.members[3].value).items[6] = Value::Int32(12);    // [1,2]
  // For {2, 4, 4} the first index steps over 4 * 4 items, so [1,0,0] is item 16.
  std::get<Array>(r.members[4].value).items[16] = Value::Bool(true);  // [1,0,0]
  return r;
}

// What .NET's BinaryFormatter writes for that record, byte for byte.
std::vector<uint8_t> Expected() {
  std::vector<uint8_t> b = {0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0,
                            0,    0,    0, 0, 0, 0,    0x0C, 0x02, 0,    0,    0};
  // One length byte is enough because the strings written here are all shorter than 128 bytes; a
  // longer one would need a second prefix byte.
  auto str = [&](const std::string& s) {
    b.push_back(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
  };
  // Lowest byte first. The cast to unsigned comes before the shift so that a negative value shifts
  // in zeros: 12 becomes 0C 00 00 00.
  auto i32 = [&](int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  };
  str("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  b.push_back(0x05);
  i32(1);
  str("LoadnSAv+DataGame");
  i32(6);
  for (auto n : {"RGPD", "AskForRGPD", "TutoDone", "Records", "PalierStatus", "ReserveLife"}) str(n);
  // One kind per member comes first, then the extra detail of those that have some, in member
  // order. The three 1s belong to the two flags and TutoDone, the two type names that follow to
  // the rectangular arrays, and the 8 to ReserveLife.
  b.insert(b.end(), {0, 0, 7, 3, 3, 0, 1, 1, 1});
  str("System.Int32[,]");
  str("System.Boolean[,,]");
  b.push_back(8);
  i32(2);
  // The two flags stand in place, while the arrays are references to objects 3, 4 and 5. Those
  // objects follow after the class, in the same order.
  b.insert(b.end(), {0, 0, 9, 3, 0, 0, 0, 9, 4, 0, 0, 0, 9, 5, 0, 0, 0});
  i32(5);
  b.insert(b.end(), {0x0F, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0});
  b.insert(b.end(), {0x07, 4, 0, 0, 0, 2, 2, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 0, 8});
  for (int i = 0; i < 8; ++i) i32(i == 6 ? 12 : 0);
  b.insert(b.end(), {0x07, 5, 0, 0, 0, 2, 3, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 0, 1});
  for (int i = 0; i < 32; ++i) b.push_back(i == 16 ? 1 : 0);
  b.push_back(0x0B);
  return b;
}

TEST(NrbfTest, WritesTheBytesOfTheFormatterAndReadsThemBack) {
  std::vector<uint8_t> bytes = Write(Sample());
  // The expected bytes are put together without Write, so a mistake made alike in Write and Read
  // cannot cancel itself out here.
  EXPECT_EQ(bytes, Expected());
  ReadResult back = Read(bytes);
  // This has to be an ASSERT: the lines below dereference the record.
  ASSERT_TRUE(back.record) << back.error;
  EXPECT_EQ(back.record->library, Sample().library);
  EXPECT_EQ(back.record->name, "LoadnSAv+DataGame");
  ASSERT_EQ(back.record->members.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(back.record->members[i].name, Sample().members[i].name);
    EXPECT_EQ(back.record->members[i].value, Sample().members[i].value) << Sample().members[i].name;
  }
}

TEST(NrbfTest, EveryPrimitiveTypeAndLongStringsRoundTrip) {
  ClassRecord r;
  r.library = std::string(300, 'L');  // a length that needs two prefix bytes
  r.name = "Some+Class";
  const PrimitiveType types[] = {PrimitiveType::Boolean,  PrimitiveType::Byte,   PrimitiveType::Double,
                                 PrimitiveType::Int16,    PrimitiveType::Int32,  PrimitiveType::Int64,
                                 PrimitiveType::SByte,    PrimitiveType::Single, PrimitiveType::TimeSpan,
                                 PrimitiveType::DateTime, PrimitiveType::UInt16, PrimitiveType::UInt32,
                                 PrimitiveType::UInt64};
  int n = 0;
  for (PrimitiveType t : types) {
    // Shifting a 64-bit value by 64 is undefined, so eight-byte types get the full mask directly.
    // A two-byte type gets (1 << 16) - 1 = 0xFFFF and so the bits 0xCDEF.
    uint64_t mask = SizeOf(t) == 8 ? ~0ull : (1ull << (8 * SizeOf(t))) - 1;
    // A Boolean takes a byte but has just two values. With this mask the single member is 1 and
    // the array items, from 0x5A, are 0.
    if (t == PrimitiveType::Boolean) mask = 1;
    // The counter goes up for the member and again for the array, so the names run m0, a1, m2, a3
    // and stay distinct.
    r.members.push_back({"m" + std::to_string(n++), Value{t, 0xF123456789ABCDEFull & mask}});
    r.members.push_back({"a" + std::to_string(n++), Array{t, {3}, std::vector<Value>(3, Value{t, 0x5Aull & mask})}});
  }
  r.members.push_back({"f", Value::Single(-2.5f)});
  auto back = Read(Write(r));
  ASSERT_TRUE(back.record) << back.error;
  EXPECT_EQ(back.record->library, r.library);
  for (size_t i = 0; i < r.members.size(); ++i) EXPECT_EQ(back.record->members[i].value, r.members[i].value) << i;
  EXPECT_FLOAT_EQ(std::get<Value>(back.record->Find("f")->value).AsSingle(), -2.5f);
}

TEST(NrbfTest, AcceptsSingleArraysAsBinaryArraysAndInlineAndAnyLibrary) {
  std::vector<uint8_t> b = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
  b.insert(b.end(), {0x0C, 7, 0, 0, 0, 1, 'X'});                // library 7, named "X"
  b.insert(b.end(), {0x05, 1, 0, 0, 0, 1, 'C', 2, 0, 0, 0});    // class "C", two members
  b.insert(b.end(), {1, 'a', 1, 'b', 7, 7, 8, 1, 7, 0, 0, 0});  // a: int[], b: bool[]; library 7
  // The array record stands where the value of a is expected, in the general form with one
  // dimension of length 2, and holds 5 and 6.
  b.insert(b.end(), {0x07, 9, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 8, 5, 0, 0, 0, 6, 0, 0, 0});  // a inline
  // The reference comes before object 10 itself, so the reader has to resolve it after reading on.
  b.insert(b.end(), {0x09, 10, 0, 0, 0});                                                          // b by reference
  b.insert(b.end(), {0x0F, 10, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0x0B});
  auto r = Read(b);
  ASSERT_TRUE(r.record) << r.error;
  EXPECT_EQ(r.record->library, "X");
  EXPECT_EQ(std::get<Array>(r.record->Find("a")->value).items, (std::vector<Value>{Value::Int32(5), Value::Int32(6)}));
  EXPECT_TRUE(std::get<Array>(r.record->Find("b")->value).items[0].AsBool());
}

TEST(NrbfTest, TruncatedDataIsRefusedAtEveryLength) {
  std::vector<uint8_t> bytes = Write(Sample());
  for (size_t n = 0; n < bytes.size(); ++n) {
    // The lengths run from an empty span to the whole stream without its closing byte.
    auto r = Read(std::span(bytes.data(), n));
    ASSERT_FALSE(r.record) << "accepted " << n << " of " << bytes.size() << " bytes";
    ASSERT_FALSE(r.error.empty());
  }
}

TEST(NrbfTest, DamagedDataIsRefusedWithAReason) {
  const std::vector<uint8_t> good = Write(Sample());
  auto with = [&](size_t at, uint8_t value) {
    auto b = good;
    b[at] = value;
    return b;
  };
  // The header takes 17 bytes. The library record takes a kind byte, a four-byte id and a length
  // byte, which make 6, then the 70 characters of its name.
  const size_t class_at = 17 + 6 + 70;  // after the header and the library record
  // Counted back from the end: the end mark, 32 booleans and their 24-byte header, 8 integers of 4
  // bytes and their 20-byte header, TutoDone's whole 12-byte record, ReserveLife, three 5-byte
  // references and the two flags. The cases add to this: +2 is the kind byte of the first
  // reference, +3 its id, +8 the id of the second. A change to Sample() shifts these offsets.
  const size_t first_value = good.size() - 1 - 32 - 24 - 32 - 20 - 12 - 4 - 15 - 2;  // RGPD's byte
  struct Case {
    const char* what;
    std::vector<uint8_t> data;
    const char* reason;
  } cases[] = {
      {"not a stream", with(0, 0x42), "not a serialization stream"},
      {"version 2", with(13, 2), "version"},
      {"another first record", with(class_at, 0x04), "first object"},
      {"class is not the root", with(class_at + 1, 9), "root"},
      {"reference to nothing", with(first_value + 3, 0x33), "missing object"},
      {"null array member", with(first_value + 2, 0x0A), "null"},
      {"data after the end",
       [&] {
         auto b = good;
         b.push_back(0);
         return b;
       }(),
       "follows the end"},
      {"two members sharing one array", with(first_value + 8, 3), "same array"},
      {"huge array length", with(good.size() - 1 - 32 - 24 - 32 - 20 - 12 + 5, 0x7F), "past the end"},
  };
  for (auto& c : cases) {
    auto r = Read(c.data);
    EXPECT_FALSE(r.record) << c.what;
    // Checking the reason shows that the intended check refused the data. The huge length, for
    // one, turns 2 into 127 one-byte items where 111 bytes are left.
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.what << ": " << r.error;
  }
  // Every single flipped byte either still decodes or is refused; nothing else happens.
  for (size_t i = 0; i < good.size(); ++i) {
    auto r = Read(with(i, good[i] ^ 0xFF));
    EXPECT_TRUE(r.record || !r.error.empty());
  }
}

}  // namespace
