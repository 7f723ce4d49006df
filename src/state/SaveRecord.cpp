// The save record's file form: the members of the table of saved fields by name, converted to and from
// MS-NRBF values.
#include "SaveRecord.h"

#include <type_traits>

#include "SavedFields.h"
#include "engine/Nrbf.h"

namespace plk::save_record {
namespace {

using DataGame = LoadnSAv::DataGame;

// Scalars: bool and int, as the file stores them.
nrbf::Value ToValue(bool b) { return nrbf::Value::Bool(b); }
nrbf::Value ToValue(int i) { return nrbf::Value::Int32(i); }
template <class T>
constexpr nrbf::PrimitiveType PrimitiveOf() {
  // Every type other than bool comes out as Int32, so the answer is right only for the two scalar
  // kinds that DataGame holds.
  return std::is_same_v<T, bool> ? nrbf::PrimitiveType::Boolean : nrbf::PrimitiveType::Int32;
}
void FromValue(const nrbf::Value& v, bool& out) { out = v.AsBool(); }
void FromValue(const nrbf::Value& v, int& out) { out = v.AsInt32(); }

// The lengths of each dimension of a nested std::array, outermost first.
template <class T>
void Shape(std::vector<int32_t>& lengths) {
  if constexpr (IsStdArray<T>::value) {
    // The list is appended to, never cleared, so callers pass it in empty; std::array<bool, 4>
    // then gives {4}.
    lengths.push_back(static_cast<int32_t>(std::tuple_size_v<T>));
    Shape<typename T::value_type>(lengths);
  }
}
template <class T>
struct Scalar {
  using type = T;
};
// Each step peels off one array layer, until the bool or int inside is left.
template <class T, size_t N>
struct Scalar<std::array<T, N>> : Scalar<T> {};

}  // namespace

// Walks the table, so the members go out in its order. Nested arrays are flattened row by row into
// one item list, with their dimensions kept apart in `lengths`; Decode counts on that same item
// order.
Bytes Encode(const DataGame& saved) {
  nrbf::ClassRecord record{LIBRARY_NAME, CLASS_NAME, {}};
  ForEachSavedField([&](const auto& entry) {
    const auto& field = saved.*entry.member;
    using T = std::decay_t<decltype(field)>;
    if constexpr (IsStdArray<T>::value) {
      nrbf::Array a;
      a.element = PrimitiveOf<typename Scalar<T>::type>();
      Shape<T>(a.lengths);
      ForEachEntry(field, [&](const auto& item, const std::string&) { a.items.push_back(ToValue(item)); });
      record.members.push_back({entry.name, std::move(a)});
    } else {
      record.members.push_back({entry.name, ToValue(field)});
    }
  });
  return nrbf::Write(record);
}

// `error` must be empty on entry: text already in it makes the walk skip every member and the
// result come back as nothing. A record filled only in part is never returned.
std::optional<DataGame> Decode(const Bytes& bytes, std::string& error) {
  nrbf::ReadResult read = nrbf::Read(bytes);
  if (!read.record) {
    error = read.error;
    return std::nullopt;
  }
  if (read.record->name != CLASS_NAME) {
    error = "the file holds a " + read.record->name + ", not a " + CLASS_NAME;
    return std::nullopt;
  }
  DataGame saved;
  ForEachSavedField([&](const auto& entry) {
    // The walk has no early exit, so after the first failure the remaining members are passed over
    // and the first message stands.
    if (!error.empty()) return;
    auto& field = saved.*entry.member;
    using T = std::decay_t<decltype(field)>;
    const std::string name = entry.name;
    // Looked up by name, so the order of members in the file does not matter here.
    const nrbf::Member* m = read.record->Find(name);
    if (!m) {
      error = "member " + name + " is missing";
      return;
    }
    constexpr nrbf::PrimitiveType wanted = PrimitiveOf<typename Scalar<T>::type>();
    if constexpr (IsStdArray<T>::value) {
      const nrbf::Array* a = std::get_if<nrbf::Array>(&m->value);
      std::vector<int32_t> lengths;
      Shape<T>(lengths);
      // Compared before any item is indexed, because the loop below counts by our own shape.
      // Options stored with three entries has lengths {3} against our {4} and is refused.
      if (!a || a->element != wanted || a->lengths != lengths) {
        error = "member " + name + " does not have the shape of the record";
        return;
      }
      size_t next = 0;
      ForEachEntry(field, [&](auto& item, const std::string&) { FromValue(a->items[next++], item); });
    } else {
      const nrbf::Value* v = std::get_if<nrbf::Value>(&m->value);
      // A null `v` means the file has an array where one value belongs; it is tested first, since
      // the type is read through it.
      if (!v || v->type != wanted) {
        error = "member " + name + " does not have the type of the record";
        return;
      }
      FromValue(*v, field);
    }
  });
  if (!error.empty()) return std::nullopt;
  return saved;
}

}  // namespace plk::save_record
