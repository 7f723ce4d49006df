// Desktop device; see DesktopDevice.h.
#include "DesktopDevice.h"

#include <SDL.h>

#include <cctype>

#include "engine/Log.h"

namespace plk::sdl {

std::string LanguageCode(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code.size() == 2 ? code : std::string();
}

DesktopDevice::DesktopDevice(std::string forced_language, std::function<void()> on_quit)
    : forced_language_(LanguageCode(forced_language)), on_quit_(std::move(on_quit)) {
  if (!forced_language.empty() && forced_language_.empty())
    log::Warn("\"" + forced_language + "\" is not a language code; using the system's language");
}

std::string DesktopDevice::Language() {
  if (!forced_language_.empty()) return forced_language_;
  // Asked every time: the player may change the system language while the game runs.
  std::string code;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    for (SDL_Locale* l = locales; l->language && code.empty(); ++l) code = LanguageCode(l->language);
    SDL_free(locales);
  }
  return code.empty() ? "en" : code;
}

void DesktopDevice::Vibrate() { log::Info("vibrate: a desktop has no vibration motor"); }

void DesktopDevice::Quit() {
  if (on_quit_) on_quit_();
}

void DesktopDevice::OpenURL(const std::string& url) {
  // SDL starts the desktop's opener directly (no shell), so the URL is never interpreted as a command.
  if (SDL_OpenURL(url.c_str()) != 0) log::Error("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace plk::sdl
