// JSON writing of the saved fields, in the table's order; nested arrays become nested JSON arrays.
#include "ProgressJson.h"

#include "SavedFields.h"

namespace plk {
namespace {

void Put(std::string& out, bool b) { out += b ? "true" : "false"; }
void Put(std::string& out, int i) { out += std::to_string(i); }
template <class T, size_t N>
void Put(std::string& out, const std::array<T, N>& a) {
  out += '[';
  for (size_t i = 0; i < N; ++i) {
    if (i) out += ',';
    Put(out, a[i]);
  }
  out += ']';
}

}  // namespace

std::string ProgressJson(const GameData& d) {
  std::string out = "{";
  bool first = true;
  auto field = [&](const char* name, const auto& value) {
    out += first ? "\n  \"" : ",\n  \"";
    first = false;
    out += name;
    out += "\": ";
    Put(out, value);
  };
  ForEachSavedField([&](const auto& saved) { field(saved.field_name, d.*saved.field); });
  out += "\n}\n";
  return out;
}

}  // namespace plk
