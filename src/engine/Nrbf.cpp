// MS-NRBF writer and the value helpers; the reader is in NrbfReader.cpp.
#include "Nrbf.h"

#include <cstring>

#include "NrbfFormat.h"

namespace plk::nrbf {

// Turns one class record into an MS-NRBF byte stream and converts primitive values to and from raw
// bits. Write emits the header, the library, the class with its names and types, the member values
// and then the array records, all through Out, which appends to a single buffer. Values travel as
// 64-bit patterns, and SizeOf decides how many of their low bytes reach the stream. Arrays are
// only referenced from the class, so the ids given there must match those on the later records.
int SizeOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
  }
  return 0;
}

const char* DotNetName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return "Boolean";
    case PrimitiveType::Byte:
      return "Byte";
    case PrimitiveType::Double:
      return "Double";
    case PrimitiveType::Int16:
      return "Int16";
    case PrimitiveType::Int32:
      return "Int32";
    case PrimitiveType::Int64:
      return "Int64";
    case PrimitiveType::SByte:
      return "SByte";
    case PrimitiveType::Single:
      return "Single";
    case PrimitiveType::TimeSpan:
      return "TimeSpan";
    case PrimitiveType::DateTime:
      return "DateTime";
    case PrimitiveType::UInt16:
      return "UInt16";
    case PrimitiveType::UInt32:
      return "UInt32";
    case PrimitiveType::UInt64:
      return "UInt64";
  }
  return "";
}

Value Value::Single(float f) {
  uint32_t u;
  // Copies the bit pattern rather than converting the number: 1.0f is stored as 0x3F800000, with
  // the upper half of bits zero.
  std::memcpy(&u, &f, sizeof u);
  return {PrimitiveType::Single, u};
}

float Value::AsSingle() const {
  uint32_t u = static_cast<uint32_t>(bits);
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

const Member* ClassRecord::Find(const std::string& member_name) const {
  for (auto& m : members)
    if (m.name == member_name) return &m;
  return nullptr;
}

namespace {

class Out {
 public:
  std::vector<uint8_t> bytes;
  void U8(uint8_t v) { bytes.push_back(v); }
  void I32(int32_t v) { Raw(static_cast<uint32_t>(v), 4); }
  void Raw(uint64_t bits, int size) {
    // Shifting puts the lowest byte first whatever the host's byte order.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  }
  void Record(RecordType t) { U8(static_cast<uint8_t>(t)); }
  // Length prefix in 7-bit groups, lowest first, then the UTF-8 bytes.
  void String(const std::string& s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    // Runs at least once, so an empty string still gets its zero length byte. A length of 300
    // becomes 0xAC 0x02: the low seven bits with the continuation bit set, then the remaining 2.
    do {
      uint8_t group = n & 0x7F;
      n >>= 7;
      U8(group | (n ? 0x80 : 0));
    } while (n);
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
};

// "System.Int32[,]" for a rank-2 array of Int32: how .NET names an array that is not one-dimensional.
std::string ArrayTypeName(const Array& a) {
  // One comma fewer than the rank, so a rank-3 array ends in "[,,]".
  return std::string("System.") + DotNetName(a.element) + "[" + std::string(a.lengths.size() - 1, ',') + "]";
}

bool IsVector(const Array& a) { return a.lengths.size() == 1; }

}  // namespace

std::vector<uint8_t> Write(const ClassRecord& record) {
  Out out;
  out.Record(RecordType::SerializedStreamHeader);
  out.I32(ROOT_ID);
  out.I32(HEADER_ID);
  out.I32(MAJOR_VERSION);
  out.I32(MINOR_VERSION);

  out.Record(RecordType::BinaryLibrary);
  out.I32(LIBRARY_ID);
  out.String(record.library);

  out.Record(RecordType::ClassWithMembersAndTypes);
  out.I32(ROOT_ID);
  out.String(record.name);
  out.I32(static_cast<int32_t>(record.members.size()));
  for (auto& m : record.members) out.String(m.name);
  // The format wants all the type codes first and the extra details after them, so these two loops
  // cannot be merged. Both must also classify each member the same way, since the code tells a
  // reader which detail to expect.
  for (auto& m : record.members) {
    const Array* a = std::get_if<Array>(&m.value);
    BinaryType type = !a ? BinaryType::Primitive : IsVector(*a) ? BinaryType::PrimitiveArray : BinaryType::SystemClass;
    out.U8(static_cast<uint8_t>(type));
  }
  for (auto& m : record.members) {
    if (const Array* a = std::get_if<Array>(&m.value)) {
      if (IsVector(*a))
        out.U8(static_cast<uint8_t>(a->element));
      else
        out.String(ArrayTypeName(*a));
    } else {
      out.U8(static_cast<uint8_t>(std::get<Value>(m.value).type));
    }
  }
  out.I32(LIBRARY_ID);

  // Member values: primitives in place, arrays by reference, their records after the class.
  int32_t next_id = FIRST_ARRAY_ID;
  for (auto& m : record.members) {
    if (const Value* v = std::get_if<Value>(&m.value)) {
      out.Raw(v->bits, SizeOf(v->type));
    } else {
      out.Record(RecordType::MemberReference);
      out.I32(next_id++);
    }
  }
  // Starts the ids again so that this second walk, in the same member order, gives each array the
  // id its reference used. For a primitive followed by two arrays, the arrays get FIRST_ARRAY_ID
  // and the next id in both walks.
  next_id = FIRST_ARRAY_ID;
  for (auto& m : record.members) {
    const Array* a = std::get_if<Array>(&m.value);
    if (!a) continue;
    if (IsVector(*a)) {
      out.Record(RecordType::ArraySinglePrimitive);
      out.I32(next_id++);
      out.I32(a->lengths[0]);
      out.U8(static_cast<uint8_t>(a->element));
    } else {
      out.Record(RecordType::BinaryArray);
      out.I32(next_id++);
      out.U8(static_cast<uint8_t>(BinaryArrayType::Rectangular));
      out.I32(static_cast<int32_t>(a->lengths.size()));
      for (int32_t n : a->lengths) out.I32(n);
      out.U8(static_cast<uint8_t>(BinaryType::Primitive));
      out.U8(static_cast<uint8_t>(a->element));
    }
    // No item count is written; a reader derives it from the lengths, so a 2 by 3 array must hold
    // exactly 6 items. The width comes from the array's element type, not from each item's own
    // type.
    for (const Value& item : a->items) out.Raw(item.bits, SizeOf(a->element));
  }
  out.Record(RecordType::MessageEnd);
  // The buffer is a member of a local object, so without the explicit move it would be copied.
  return std::move(out.bytes);
}

}  // namespace plk::nrbf
