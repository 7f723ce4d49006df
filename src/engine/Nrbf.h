// A small MS-NRBF (.NET binary serialization) codec for one class record whose members are
// primitives or primitive arrays of any rank: enough to read and write a save record exactly as
// .NET's BinaryFormatter does.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace plk::nrbf {

// The format's primitive type codes.
enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// Size in bytes of a value, or 0 for a code this codec does not handle (Char, Decimal, String...).
int SizeOf(PrimitiveType type);
// The .NET name of the type ("Int32"), as used in array type names like "System.Int32[,]".
const char* DotNetName(PrimitiveType type);

// One primitive value, kept as its little-endian bits.
struct Value {
  PrimitiveType type = PrimitiveType::Int32;
  uint64_t bits = 0;

  static Value Bool(bool b) { return {PrimitiveType::Boolean, b ? 1u : 0u}; }
  static Value Int32(int32_t i) { return {PrimitiveType::Int32, static_cast<uint32_t>(i)}; }
  static Value Single(float f);
  bool AsBool() const { return bits != 0; }
  int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
  float AsSingle() const;
  bool operator==(const Value&) const = default;
};

// A primitive array; `lengths` has one entry per dimension, items are in row-major order.
struct Array {
  PrimitiveType element = PrimitiveType::Int32;
  std::vector<int32_t> lengths;
  std::vector<Value> items;
  bool operator==(const Array&) const = default;
};

struct Member {
  std::string name;
  std::variant<Value, Array> value;
};

struct ClassRecord {
  std::string library;  // e.g. "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
  std::string name;     // e.g. "LoadnSAv+DataGame"
  std::vector<Member> members;

  const Member* Find(const std::string& member_name) const;
};

// Header, library, class with member names and types, member references, the arrays, end.
std::vector<uint8_t> Write(const ClassRecord& record);

struct ReadResult {
  std::optional<ClassRecord> record;
  std::string error;  // why the data was refused, when `record` is empty
};
// Accepts what a BinaryFormatter writes for such a class (any library name, single-dimension arrays
// in either array record form, arrays inline or referenced); refuses anything else with a reason.
// Never reads past the end of `data`.
ReadResult Read(std::span<const uint8_t> data);

}  // namespace plk::nrbf
