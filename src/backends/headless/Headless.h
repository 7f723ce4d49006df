// The headless backend: the real engine on a manual clock with recording services, real files in a
// temporary folder, the driver to tap nodes by path, and what a screen shows read back.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "backends/shared/BackendSide.h"

#include "Driver.h"
#include "HeadlessServices.h"
#include "TemporaryFolder.h"
#include "backends/shared/DiskFiles.h"
#include "backends/shared/ImageCodecs.h"
#include "engine/Engine.h"

namespace plk::headless {

struct Options {
  int width = 1080;  // [px] window size the canvas is fitted to
  int height = 1920;
  std::string language = "en";
  std::string data_path;  // the application's data folder; empty: a fresh folder in the temp dir
  // The per-user folder; empty: a fresh one in the temp dir. Given, it outlives the host, so a test
  // can start the game again on what an earlier run left.
  std::string persistent_path;
  Prefs* prefs = nullptr;        // null: the host's own recorded prefs
  Files* files = nullptr;        // null: real files in the folders above
  FontMetrics* fonts = nullptr;  // null: fixed-advance metrics

  // Reads the game's own pictures and photographs (read only: tests never write there).
  static Options WithGameAssets() {
    Options o;
    o.data_path = PLINKETO_ASSETS_DIR;
    return o;
  }
};

class Headless {
 public:
  static constexpr double FRAME = Driver::FRAME;  // [s] default frame length

  explicit Headless(Options options = {});
  ~Headless();  // removes the temporary folder
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  RecordingDevice device;
  MemoryPrefs prefs;
  RecordingAnalytics analytics;
  ScriptedRewardedVideo video;
  RecordingNotifications notifications;
  ApproxFontMetrics approx_fonts;
  ImageCodecs codecs;
  HeadlessPictures pictures{codecs};

  Engine& GetEngine() { return *engine_; }
  Scene& GetScene() { return engine_->GetScene(); }
  Clock& GetClock() { return engine_->GetClock(); }
  DiskFiles& GetFiles() { return *files_; }  // the real files, even when a test put others in front
  Prefs& GetPrefs() { return *GetEngine().GetServices().prefs; }
  const std::string& TempDir() const { return temp_dir_.Path(); }
  Driver& GetDriver() { return *driver_; }

  // Time: frames on the engine alone, as the driver plays them.
  void Frame(double real_dt = FRAME) { driver_->Frame(real_dt); }
  void Frames(int count, double real_dt = FRAME) { driver_->Frames(count, real_dt); }
  void Advance(double seconds, double real_dt = FRAME) { driver_->Advance(seconds, real_dt); }

  // The application goes to the background and comes back, as a window is minimised or a phone
  // switches to another application; frames called meanwhile are what a backend keeps calling.
  void EnterBackground() { engine_->SetApplicationPaused(true); }
  void LeaveBackground() { engine_->SetApplicationPaused(false); }

  // Touch, as the driver plays it (see Driver.h): Tap returns false when the node is missing or hidden.
  bool Tap(std::string_view path, int finger = 0) { return driver_->Tap(path, finger); }
  bool Press(std::string_view path, int finger = 0) { return driver_->Press(path, finger); }  // held until Release
  void Release(int finger = 0) { driver_->Release(finger); }
  void PointerAt(PointerEvent::Type type, Vec2 window_px, int finger = 0) {
    driver_->PointerAt(type, window_px, finger);
  }
  Vec2 ScreenPointOf(const Node& node) const { return driver_->ScreenPointOf(node); }

  // Reading a screen. A missing node reads as empty, hidden, zero.
  Node* Get(std::string_view path) const { return driver_->Get(path); }
  std::string TextOf(std::string_view path) const;
  std::string SpriteOf(std::string_view path) const;
  bool IsVisible(std::string_view path) const { return driver_->IsVisible(path); }
  Vec2 ScaleOf(std::string_view path) const;
  bool IsInteractable(std::string_view path) const;
  // Paths of the texts drawn in the last frame that do not fit their rectangle.
  std::vector<std::string> OverflowingTexts() const;
  // Lines of text drawn in the last frame, in drawing order.
  std::vector<std::string> DrawnTexts() const;

 private:
  TemporaryFolder temp_dir_;
  std::unique_ptr<DiskFiles> files_;
  FontMetrics* fonts_;
  std::unique_ptr<Engine> engine_;
  std::optional<Driver> driver_;  // made once the engine is there
};

}  // namespace plk::headless
