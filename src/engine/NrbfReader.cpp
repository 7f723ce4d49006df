// MS-NRBF reader: every read is bounds-checked and every refusal says why.
#include <map>
#include <stdexcept>

#include "Nrbf.h"
#include "NrbfFormat.h"

namespace plk::nrbf {
namespace {

// Thrown by In::Fail at any depth of the parse and caught in Read, which turns it into the error
// text of the result. Functions in between need no error returns, and no code after a Fail call
// runs.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A forward-only cursor over bytes it does not own, so the data must outlive it. Each advance of
// pos_ follows a check against Remaining(), which keeps pos_ within the data and the subtraction
// in Remaining() from wrapping.
class In {
 public:
  explicit In(std::span<const uint8_t> data) : data_(data) {}
  size_t Remaining() const { return data_.size() - pos_; }
  size_t Offset() const { return pos_; }
  bool AtEnd() const { return pos_ == data_.size(); }

  uint8_t U8() {
    Need(1);
    return data_[pos_++];
  }
  int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }
  // Little-endian, for sizes up to 8: the bytes 2C 01 00 00 give 0x2C + (0x01 << 8) = 300. The
  // result is the bare bit pattern, without sign extension for narrow types.
  uint64_t Raw(int size) {
    Need(static_cast<size_t>(size));
    uint64_t v = 0;
    for (int i = 0; i < size; ++i) v |= static_cast<uint64_t>(data_[pos_++]) << (8 * i);
    return v;
  }
  // The length comes in groups of seven bits, lowest first, and a set top bit means another group
  // follows. AC 02 gives 44 + (2 << 7) = 300.
  std::string String() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      // The fifth group uses shift 28. A sixth would shift a 32-bit value by 35, which C++ leaves
      // undefined.
      if (shift > 28) Fail("a string length is longer than five bytes");
      uint8_t group = U8();
      length |= static_cast<uint32_t>(group & 0x7F) << shift;
      if (!(group & 0x80)) break;
    }
    // Compared with what is left rather than by adding to pos_, so no sum can overflow.
    if (length > Remaining()) Fail("a string runs past the end of the data");
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), length);
    pos_ += length;
    return s;
  }
  [[noreturn]] void Fail(const std::string& why) const {
    throw Refused(why + " (at byte " + std::to_string(pos_) + ")");
  }

 private:
  void Need(size_t n) const {
    if (n > Remaining()) Fail("the data ends in the middle of a record");
  }
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

// A type returned from here has a nonzero size. ReadItems relies on that: with size 0 its length
// check would pass for any count.
PrimitiveType ReadPrimitiveType(In& in, const std::string& what) {
  uint8_t code = in.U8();
  auto type = static_cast<PrimitiveType>(code);
  if (SizeOf(type) == 0) in.Fail(what + " has primitive type code " + std::to_string(code) + ", which is not handled");
  return type;
}

// What a member is declared as: a primitive, or an array of some primitive and rank.
struct Declared {
  bool is_array = false;
  PrimitiveType primitive = PrimitiveType::Int32;
  // 0 for a primitive, otherwise the number of dimensions. It must equal the number of lengths in
  // the array record that the member ends up with.
  size_t rank = 0;
};

// "System.Int32[,]" → Int32, rank 2.
bool ParseArrayTypeName(const std::string& name, Declared& out) {
  const std::string prefix = "System.";
  if (name.rfind(prefix, 0) != 0) return false;
  size_t bracket = name.find('[');
  if (bracket == std::string::npos || name.back() != ']') return false;
  std::string element = name.substr(prefix.size(), bracket - prefix.size());
  // For "System.Int32[,]" the bracket is at 12 and the size is 15, so this takes one character,
  // the comma, and the rank becomes 2. "System.Int32[][]" leaves "][" and is refused as an array
  // of arrays.
  std::string commas = name.substr(bracket + 1, name.size() - bracket - 2);
  if (commas.find_first_not_of(',') != std::string::npos) return false;
  for (int code = 1; code <= 16; ++code) {
    auto t = static_cast<PrimitiveType>(code);
    if (SizeOf(t) != 0 && element == DotNetName(t)) {
      out = {true, t, commas.size() + 1};
      return true;
    }
  }
  return false;
}

Array ReadItems(In& in, PrimitiveType element, std::vector<int32_t> lengths) {
  uint64_t count = 1;
  for (int32_t n : lengths) {
    if (n < 0) in.Fail("an array has a negative length");
    // Checked after each factor, not once at the end, so count is already bounded by the input
    // when the next length multiplies it. Lengths {2, 3} of a 4-byte type need 8 bytes, then 24. A
    // zero length gives an empty array.
    count *= static_cast<uint64_t>(n);
    // Checked before allocating, so a corrupt length cannot ask for gigabytes.
    if (count * static_cast<uint64_t>(SizeOf(element)) > in.Remaining())
      in.Fail("an array runs past the end of the data");
  }
  Array a;
  a.element = element;
  a.lengths = std::move(lengths);
  a.items.reserve(count);
  for (uint64_t i = 0; i < count; ++i) a.items.push_back({element, in.Raw(SizeOf(element))});
  return a;
}

// An array record (type byte already read); returns its object id.
int32_t ReadArrayRecord(In& in, RecordType type, Array& out) {
  int32_t id = in.I32();
  if (type == RecordType::ArraySinglePrimitive) {
    int32_t length = in.I32();
    PrimitiveType element = ReadPrimitiveType(in, "an array");
    out = ReadItems(in, element, {length});
    return id;
  }
  auto shape = static_cast<BinaryArrayType>(in.U8());
  // The offset shapes store lower bounds between the lengths and the element type. They must be
  // refused here, or those bounds would be read as type codes.
  if (shape != BinaryArrayType::Single && shape != BinaryArrayType::Rectangular)
    in.Fail("only single and rectangular arrays are handled, without lower bounds");
  int32_t rank = in.I32();
  // 32 is the highest rank .NET allows. The check comes before the loop that reads one length per
  // dimension.
  if (rank < 1 || rank > 32) in.Fail("an array has rank " + std::to_string(rank));
  if (shape == BinaryArrayType::Single && rank != 1) in.Fail("a single array has rank " + std::to_string(rank));
  std::vector<int32_t> lengths;
  for (int32_t i = 0; i < rank; ++i) lengths.push_back(in.I32());
  if (static_cast<BinaryType>(in.U8()) != BinaryType::Primitive) in.Fail("an array does not hold primitives");
  PrimitiveType element = ReadPrimitiveType(in, "an array");
  out = ReadItems(in, element, std::move(lengths));
  return id;
}

// Reads in stream order: header, libraries, class layout, member values, then loose arrays up to
// the end record. Arrays are joined to members only after that, because a member may refer to an
// array that comes later.
ClassRecord ReadRecord(In& in) {
  if (static_cast<RecordType>(in.U8()) != RecordType::SerializedStreamHeader) in.Fail("not a serialization stream");
  const int32_t root_id = in.I32();
  in.I32();  // header id
  const int32_t major = in.I32(), minor = in.I32();
  if (major != MAJOR_VERSION || minor != MINOR_VERSION)
    in.Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");

  std::map<int32_t, std::string> libraries;
  auto read_library = [&] {
    // Read in a statement of its own: in an assignment the right side is evaluated first, so a
    // single expression would take the string before the id.
    int32_t id = in.I32();
    libraries[id] = in.String();
  };
  RecordType type;
  while ((type = static_cast<RecordType>(in.U8())) == RecordType::BinaryLibrary) read_library();
  if (type != RecordType::ClassWithMembersAndTypes)
    in.Fail("the first object is not a class record with member types (record type " +
            std::to_string(static_cast<int>(type)) + ")");

  ClassRecord record;
  const int32_t object_id = in.I32();
  if (object_id != root_id) in.Fail("the class record is not the root object");
  record.name = in.String();
  const int32_t count = in.I32();
  // Each member needs at least a name byte, a type byte and a value byte.
  if (count < 0 || static_cast<uint64_t>(count) * 3 > in.Remaining()) in.Fail("the member count is impossible");
  std::vector<std::string> names(count);
  // The layout is stored in columns: all names, then all kinds, then the extra type information of
  // each member. The three loops must keep this order.
  for (auto& n : names) n = in.String();
  std::vector<BinaryType> kinds(count);
  for (auto& k : kinds) k = static_cast<BinaryType>(in.U8());
  std::vector<Declared> declared(count);
  for (int32_t i = 0; i < count; ++i) {
    const std::string what = "member " + names[i];
    switch (kinds[i]) {
      case BinaryType::Primitive:
        declared[i] = {false, ReadPrimitiveType(in, what), 0};
        break;
      case BinaryType::PrimitiveArray:
        declared[i] = {true, ReadPrimitiveType(in, what), 1};
        break;
      // Arrays of more than one dimension are declared by type name, such as "System.Single[,]",
      // instead of by a primitive code. The rank comes from that name.
      case BinaryType::SystemClass: {
        std::string type_name = in.String();
        if (!ParseArrayTypeName(type_name, declared[i]))
          in.Fail(what + " is a " + type_name + ", not a primitive array");
        break;
      }
      default:
        in.Fail(what + " is neither a primitive nor a primitive array");
    }
  }
  // Only libraries read before the class record can match, although more may follow later.
  auto library = libraries.find(in.I32());
  if (library == libraries.end()) in.Fail("the class names a library that was not declared");
  record.library = library->second;

  // Values: primitives in place; arrays by reference or, as the format allows, inline.
  std::map<int32_t, Array> arrays;
  // The array id of each member. Entries of primitive members stay 0 and are skipped when
  // references are resolved.
  std::vector<int32_t> references(count, 0);
  auto store = [&](int32_t id, Array a) {
    // The class record already holds root_id, so an array may not take it. emplace leaves an
    // existing entry alone and reports the clash.
    if (id == root_id || !arrays.emplace(id, std::move(a)).second)
      in.Fail("object id " + std::to_string(id) + " is used twice");
  };
  for (int32_t i = 0; i < count; ++i) {
    if (!declared[i].is_array) {
      // A primitive value has no record byte in front of it; its width follows from the declared
      // type alone.
      record.members.push_back({names[i], Value{declared[i].primitive, in.Raw(SizeOf(declared[i].primitive))}});
      continue;
    }
    // An empty placeholder keeps record.members in step with names and declared, so the array can
    // be filled in by index later.
    record.members.push_back({names[i], Array{}});
    auto value_type = static_cast<RecordType>(in.U8());
    if (value_type == RecordType::MemberReference) {
      references[i] = in.I32();
    } else if (value_type == RecordType::ArraySinglePrimitive || value_type == RecordType::BinaryArray) {
      Array a;
      // An inline array is stored under its own id as if it had been referenced, so both forms
      // pass the same checks below.
      references[i] = ReadArrayRecord(in, value_type, a);
      store(references[i], std::move(a));
    } else if (value_type == RecordType::ObjectNull) {
      in.Fail("member " + names[i] + " is null");
    } else {
      in.Fail("member " + names[i] + " holds record type " + std::to_string(static_cast<int>(value_type)));
    }
  }

  for (;;) {
    // Each round consumes at least this byte and U8 fails at the end of the data, so the loop ends
    // even without an end record.
    type = static_cast<RecordType>(in.U8());
    if (type == RecordType::MessageEnd) break;
    if (type == RecordType::BinaryLibrary) {
      read_library();
    } else if (type == RecordType::ArraySinglePrimitive || type == RecordType::BinaryArray) {
      Array a;
      int32_t id = ReadArrayRecord(in, type, a);
      store(id, std::move(a));
    } else {
      in.Fail("unexpected record type " + std::to_string(static_cast<int>(type)));
    }
  }
  if (!in.AtEnd()) in.Fail("data follows the end record");

  std::map<int32_t, std::string> referenced;
  for (int32_t i = 0; i < count; ++i) {
    if (!declared[i].is_array) continue;
    // One array per member: a formatter never shares one, and sharing would let a tiny file ask for
    // a copy per member.
    if (auto [at, fresh] = referenced.emplace(references[i], names[i]); !fresh)
      in.Fail("members " + at->second + " and " + names[i] + " refer to the same array");
    // Arrays that no member refers to stay in the map and are dropped with it.
    auto it = arrays.find(references[i]);
    if (it == arrays.end()) in.Fail("member " + names[i] + " refers to a missing object");
    Array& a = it->second;
    if (a.element != declared[i].primitive || a.lengths.size() != declared[i].rank)
      in.Fail("member " + names[i] + " is not the array its type declares");
    // Moving is possible because the check above gave this array to one member only.
    record.members[i].value = std::move(a);
  }
  return record;
}

}  // namespace

// Refusals and failed allocations come back as text with no record. Memory can run out even for
// input that passes the length checks, since a stored item may be larger than its bytes in the
// stream.
ReadResult Read(std::span<const uint8_t> data) {
  In in(data);
  try {
    return {ReadRecord(in), {}};
  } catch (const Refused& refused) {
    return {std::nullopt, refused.what()};
  } catch (const std::bad_alloc&) {
    return {std::nullopt, "the data asks for more memory than there is"};
  }
}

}  // namespace plk::nrbf
