// Browser device; see WebDevice.h.
#include "WebDevice.h"

#include <cctype>
#include <cstdlib>

#include "WebBridge.h"
#include "engine/Log.h"

namespace plk::web {

std::string LanguageCode(const std::string& tag) {
  std::string code;
  for (char c : tag) {
    if (c == '-' || c == '_') break;
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code.size() == 2 ? code : std::string();
}

WebDevice::WebDevice(const std::string& forced_language) : forced_language_(LanguageCode(forced_language)) {
  if (!forced_language.empty() && forced_language_.empty())
    log::Warn("\"" + forced_language + "\" is not a language code; using the browser's languages");
}

std::string WebDevice::Language() {
  if (!forced_language_.empty()) return forced_language_;
  // Asked every time: the player may change the browser's languages while the page is open.
  char* lines = plk_js_languages();
  std::string all = lines ? lines : "";
  std::free(lines);
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    if (std::string code = LanguageCode(all.substr(start, end - start)); !code.empty()) return code;
    start = end + 1;
  }
  return "en";
}

void WebDevice::Vibrate() {
  if (plk_js_vibrate(VIBRATION) || told_no_vibration_) return;
  told_no_vibration_ = true;
  log::Info("vibrate: this browser cannot vibrate");
}

void WebDevice::Quit() {
  // Browsers let a page close only a window it opened itself; the game stays where it is.
  log::Info("quit: a web page cannot close itself; the game goes on");
}

void WebDevice::OpenURL(const std::string& url) {
  if (!plk_js_open(url.c_str())) log::Warn("the browser did not open " + url);
}

}  // namespace plk::web
