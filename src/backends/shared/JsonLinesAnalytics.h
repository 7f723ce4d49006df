// Analytics on the desktop: one JSON object per event appended to a local file.
#pragma once

#include <string>
#include "backends/shared/BackendSide.h"

#include "engine/Services.h"

namespace plk::sdl {

// `"` and `\` escaped, control characters as \uXXXX; other UTF-8 is kept as it is.
std::string JsonEscape(const std::string& text);

class JsonLinesAnalytics : public Analytics {
 public:
  explicit JsonLinesAnalytics(std::string path) : path_(std::move(path)) {}
  // Appends {"event": name, "time": "2024-05-01T12:00:00.000Z"} as one whole line; safe from any thread.
  void CustomEvent(const std::string& name) override;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace plk::sdl
