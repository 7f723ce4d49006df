// The browser as a device: the page's languages (or a forced one), vibration where it exists, links
// in a new tab; a page cannot close itself.
#pragma once

#include <string>
#include "backends/shared/BackendSide.h"

#include "engine/Services.h"

namespace plk::web {

// The ISO 639-1 code that opens a language tag ("pt-BR" → "pt", "FR" → "fr"); empty when it has none.
std::string LanguageCode(const std::string& tag);

class WebDevice : public Device {
 public:
  static constexpr int VIBRATION = 200;  // [ms] one short buzz

  // `forced_language` (from ?lang=) wins over the browser's when it is a language code.
  explicit WebDevice(const std::string& forced_language);

  std::string Language() override;
  RuntimePlatform Platform() const override { return RuntimePlatform::Web; }
  void Vibrate() override;
  void Quit() override;
  void OpenURL(const std::string& url) override;

 private:
  std::string forced_language_;
  bool told_no_vibration_ = false;
};

}  // namespace plk::web
