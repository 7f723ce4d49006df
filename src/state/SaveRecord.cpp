// The save record's file form: its 25 members by name, converted to and from MS-NRBF values.
#include <type_traits>

#include "LoadnSAv.h"
#include "engine/Nrbf.h"

namespace plk {
namespace {

using DataGame = LoadnSAv::DataGame;

// Every member with its name, in the order of the file.
template <class Record, class Visit>
void ForEachMember(Record& d, Visit&& visit) {
  visit("RGPD", d.RGPD);
  visit("AskForRGPD", d.AskForRGPD);
  visit("TutoDone", d.TutoDone);
  visit("UsedBonus", d.UsedBonus);
  visit("GoFirstShop", d.GoFirstShop);
  visit("PlayerLevel", d.PlayerLevel);
  visit("ReserveLife", d.ReserveLife);
  visit("ReserveTime", d.ReserveTime);
  visit("ReservePause", d.ReservePause);
  visit("ReserveNext", d.ReserveNext);
  visit("Records", d.Records);
  visit("Trophy", d.Trophy);
  visit("Rated", d.Rated);
  visit("Options", d.Options);
  visit("MultiplayerLife", d.MultiplayerLife);
  visit("MultiLevelToWin", d.MultiLevelToWin);
  visit("PlayStatus", d.PlayStatus);
  visit("PalierStatus", d.PalierStatus);
  visit("PlayNumber", d.PlayNumber);
  visit("PlayMultiSTatut", d.PlayMultiSTatut);
  visit("PlayMultiNumber", d.PlayMultiNumber);
  visit("PalierMultiStatus", d.PalierMultiStatus);
  visit("UseContinue", d.UseContinue);
  visit("UseContinueNumber", d.UseContinueNumber);
  visit("ContinuePalier", d.ContinuePalier);
}

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Scalars: bool and int, as the file stores them.
nrbf::Value ToValue(bool b) { return nrbf::Value::Bool(b); }
nrbf::Value ToValue(int i) { return nrbf::Value::Int32(i); }
template <class T>
constexpr nrbf::PrimitiveType PrimitiveOf() {
  return std::is_same_v<T, bool> ? nrbf::PrimitiveType::Boolean : nrbf::PrimitiveType::Int32;
}
void FromValue(const nrbf::Value& v, bool& out) { out = v.AsBool(); }
void FromValue(const nrbf::Value& v, int& out) { out = v.AsInt32(); }

// Nested std::array → row-major items with the lengths of each dimension.
template <class T>
void Flatten(const T& field, std::vector<nrbf::Value>& items) {
  if constexpr (IsStdArray<T>::value)
    for (auto& inner : field) Flatten(inner, items);
  else
    items.push_back(ToValue(field));
}
template <class T>
void Shape(std::vector<int32_t>& lengths) {
  if constexpr (IsStdArray<T>::value) {
    lengths.push_back(static_cast<int32_t>(std::tuple_size_v<T>));
    Shape<typename T::value_type>(lengths);
  }
}
template <class T>
struct Scalar {
  using type = T;
};
template <class T, size_t N>
struct Scalar<std::array<T, N>> : Scalar<T> {};

template <class T>
void Unflatten(const std::vector<nrbf::Value>& items, size_t& next, T& field) {
  if constexpr (IsStdArray<T>::value)
    for (auto& inner : field) Unflatten(items, next, inner);
  else
    FromValue(items[next++], field);
}

}  // namespace

Bytes LoadnSAv::Encode(const DataGame& saved) {
  nrbf::ClassRecord record{LIBRARY_NAME, CLASS_NAME, {}};
  ForEachMember(saved, [&](const char* name, const auto& field) {
    using T = std::decay_t<decltype(field)>;
    if constexpr (IsStdArray<T>::value) {
      nrbf::Array a;
      a.element = PrimitiveOf<typename Scalar<T>::type>();
      Shape<T>(a.lengths);
      Flatten(field, a.items);
      record.members.push_back({name, std::move(a)});
    } else {
      record.members.push_back({name, ToValue(field)});
    }
  });
  return nrbf::Write(record);
}

std::optional<DataGame> LoadnSAv::Decode(const Bytes& bytes, std::string& error) {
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
  ForEachMember(saved, [&](const char* name, auto& field) {
    if (!error.empty()) return;
    using T = std::decay_t<decltype(field)>;
    const nrbf::Member* m = read.record->Find(name);
    if (!m) {
      error = std::string("member ") + name + " is missing";
      return;
    }
    constexpr nrbf::PrimitiveType wanted = PrimitiveOf<typename Scalar<T>::type>();
    if constexpr (IsStdArray<T>::value) {
      const nrbf::Array* a = std::get_if<nrbf::Array>(&m->value);
      std::vector<int32_t> lengths;
      Shape<T>(lengths);
      if (!a || a->element != wanted || a->lengths != lengths) {
        error = std::string("member ") + name + " does not have the shape of the record";
        return;
      }
      size_t next = 0;
      Unflatten(a->items, next, field);
    } else {
      const nrbf::Value* v = std::get_if<nrbf::Value>(&m->value);
      if (!v || v->type != wanted) {
        error = std::string("member ") + name + " does not have the type of the record";
        return;
      }
      FromValue(*v, field);
    }
  });
  if (!error.empty()) return std::nullopt;
  return saved;
}

}  // namespace plk
