// Recording stand-ins for the device and the outside services, for tests and tools.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>
#include "backends/shared/BackendSide.h"

#include "backends/shared/ImageCodecs.h"
#include "engine/Services.h"

namespace plk::headless {

class RecordingDevice : public Device {
 public:
  std::string language = "en";
  RuntimePlatform platform = RuntimePlatform::Desktop;
  int vibrations = 0;
  bool quit_requested = false;
  std::vector<std::string> opened_urls;
  int language_queries = 0;

  std::string Language() override {
    ++language_queries;
    return language;
  }
  RuntimePlatform Platform() const override { return platform; }
  void Vibrate() override { ++vibrations; }
  void Quit() override { quit_requested = true; }
  void OpenURL(const std::string& url) override { opened_urls.push_back(url); }
};

class MemoryPrefs : public Prefs {
 public:
  std::vector<std::pair<std::string, int>> values;  // in the order first set
  int saves = 0;

  int GetInt(const std::string& key, int default_value = 0) const override;
  void SetInt(const std::string& key, int value) override;
  bool HasKey(const std::string& key) const override;
  void Save() override { ++saves; }
};

class RecordingAnalytics : public Analytics {
 public:
  std::vector<std::string> events;
  void CustomEvent(const std::string& name) override { events.push_back(name); }
};

// A rewarded-video provider the test steers: Load is recorded; the test decides when a video is
// loaded, and what happens when it is shown.
class ScriptedRewardedVideo : public RewardedVideo {
 public:
  std::string application_id;
  std::vector<std::pair<Request, std::string>> loads;  // request and unit id of each Load
  bool loaded = false;
  int shows = 0;
  Listener listener;

  void Initialize(const std::string& app_id) override { application_id = app_id; }
  void SetListener(Listener l) override { listener = std::move(l); }
  void Load(const Request& request, const std::string& unit_id) override { loads.emplace_back(request, unit_id); }
  bool IsLoaded() const override { return loaded; }
  void Show() override {
    ++shows;
    loaded = false;
  }
  // What the provider would report, in the order a real one does.
  void FinishWatching(bool rewarded) {
    if (rewarded && listener.on_rewarded) listener.on_rewarded();
    if (listener.on_closed) listener.on_closed();
  }
};

class RecordingNotifications : public Notifications {
 public:
  std::vector<Reminder> scheduled;
  int cancel_all_calls = 0;
  void Schedule(const Reminder& reminder) override { scheduled.push_back(reminder); }
  void CancelAll() override {
    ++cancel_all_calls;
    scheduled.clear();
  }
};

// Fixed-advance metrics: every character half an em wide, lines 1.2 em. Deterministic for tests;
// tools that judge real fitting plug in the desktop font's metrics instead.
class ApproxFontMetrics : public FontMetrics {
 public:
  float Width(std::string_view utf8, float size, bool bold) override;
  float LineHeight(float size, bool /*bold*/) override { return size * 1.2f; }
};

// Pictures held as plain pixels, decoded by the real codecs, so tests can read what a screen shows.
class HeadlessPictures : public Pictures {
 public:
  explicit HeadlessPictures(ImageCodecs& codecs) : codecs_(codecs) {}

  PictureHandle Decode(const Bytes& data, PictureFormat format) override;
  PictureHandle Make(std::shared_ptr<const Bitmap> pixels) override;
  PictureSize SizeOf(PictureHandle picture) const override;
  void Release(PictureHandle picture) override { held_.erase(picture); }

  const Bitmap* PixelsOf(PictureHandle picture) const;  // null for a handle not held
  size_t Held() const { return held_.size(); }

 private:
  ImageCodecs& codecs_;
  std::map<PictureHandle, std::shared_ptr<const Bitmap>> held_;
  PictureHandle last_ = 0;
};

}  // namespace plk::headless
