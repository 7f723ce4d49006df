// Recording stand-ins; see HeadlessServices.h.
#include "HeadlessServices.h"

#include <algorithm>

namespace plk::headless {

int MemoryPrefs::GetInt(const std::string& key, int default_value) const {
  for (auto& [k, v] : values)
    if (k == key) return v;
  return default_value;
}

void MemoryPrefs::SetInt(const std::string& key, int value) {
  for (auto& [k, v] : values)
    if (k == key) {
      v = value;
      return;
    }
  values.emplace_back(key, value);
}

bool MemoryPrefs::HasKey(const std::string& key) const {
  return std::any_of(values.begin(), values.end(), [&](auto& kv) { return kv.first == key; });
}

float ApproxFontMetrics::Width(std::string_view utf8, float size, bool bold) {
  size_t characters = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++characters;  // count code points, not bytes
  return static_cast<float>(characters) * size * (bold ? 0.55f : 0.5f);
}


}  // namespace plk::headless
