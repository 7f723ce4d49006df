// The headless backend: the real engine on a manual clock with recording services, real files in a
// temporary folder, and a small driver to tap nodes by path and read what a screen shows.
#pragma once

#include "backends/shared/BackendSide.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/shared/DiskFiles.h"
#include "engine/Engine.h"
#include "backends/shared/ImageCodecs.h"
#include "HeadlessServices.h"

namespace plk::headless {

struct Options {
  int width = 1080;  // [px] window size the canvas is fitted to
  int height = 1920;
  std::string language = "en";
  std::string data_path;  // the application's data folder; empty: a fresh folder in the temp dir
  // The per-user folder; empty: a fresh one in the temp dir. Given, it outlives the host, so a test
  // can start the game again on what an earlier run left.
  std::string persistent_path;
  Prefs* prefs = nullptr;  // null: the host's own recorded prefs
  Files* files = nullptr;  // null: real files in the folders above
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
  static constexpr double FRAME = 1.0 / 60.0;  // [s] default frame length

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

  Engine& GetEngine() { return *engine_; }
  Scene& GetScene() { return engine_->GetScene(); }
  Clock& GetClock() { return engine_->GetClock(); }
  DiskFiles& GetFiles() { return *files_; }  // the real files, even when a test put others in front
  Prefs& GetPrefs() { return *GetEngine().GetServices().prefs; }
  const std::string& TempDir() const { return temp_dir_; }

  // Time.
  void Frame(double real_dt = FRAME) { engine_->Frame(real_dt); }
  void Frames(int count, double real_dt = FRAME);
  void Advance(double seconds, double real_dt = FRAME);  // whole frames until `seconds` have passed

  // The application goes to the background and comes back, as a window is minimised or a phone
  // switches to another application; frames called meanwhile are what a backend keeps calling.
  void EnterBackground() { engine_->SetApplicationPaused(true); }
  void LeaveBackground() { engine_->SetApplicationPaused(false); }

  // Touch, at the centre of a node found by path ("GamePlay/FourPics/1"). Tap presses in one frame
  // and releases in the next; it returns false when the node is missing or hidden.
  bool Tap(std::string_view path, int finger = 0);
  bool Press(std::string_view path, int finger = 0);  // held until Release
  void Release(int finger = 0);
  void PointerAt(PointerEvent::Type type, Vec2 window_px, int finger = 0);
  Vec2 ScreenPointOf(const Node& node) const;  // centre of its rect in window pixels

  // Reading a screen. A missing node reads as empty, hidden, zero.
  Node* Get(std::string_view path) const { return engine_->GetScene().Find(path); }
  std::string TextOf(std::string_view path) const;
  std::string SpriteOf(std::string_view path) const;
  bool IsVisible(std::string_view path) const;  // active in the hierarchy and not being removed
  Vec2 ScaleOf(std::string_view path) const;
  bool IsInteractable(std::string_view path) const;
  // Paths of the texts drawn in the last frame that do not fit their rectangle.
  std::vector<std::string> OverflowingTexts() const;
  // Lines of text drawn in the last frame, in drawing order.
  std::vector<std::string> DrawnTexts() const;

 private:
  std::string temp_dir_;
  std::unique_ptr<DiskFiles> files_;
  FontMetrics* fonts_;
  std::unique_ptr<Engine> engine_;
  Vec2 last_press_{0, 0};
};

}  // namespace plk::headless
