// The desktop as a device: system language (or a forced one), no vibration, quit, links in the browser.
#pragma once

#include <functional>
#include <string>
#include "backends/shared/BackendSide.h"

#include "engine/Services.h"

namespace plk::sdl {

// The ISO 639-1 part of a locale ("pt_BR" → "pt", "FR" → "fr"); empty when it has none ("C").
std::string LanguageCode(const std::string& locale);

class DesktopDevice : public Device {
 public:
  // `forced_language` (e.g. from --lang) wins over the system's when not empty.
  DesktopDevice(std::string forced_language, std::function<void()> on_quit);

  std::string Language() override;
  RuntimePlatform Platform() const override { return RuntimePlatform::Desktop; }
  void Vibrate() override;
  void Quit() override;
  void OpenURL(const std::string& url) override;

 private:
  std::string forced_language_;
  std::function<void()> on_quit_;
};

}  // namespace plk::sdl
