// Every screen of the game in each of its important states, as the screenshot gallery draws them and
// the layout test checks them: one list, so what is reviewed by eye is what is tested.
#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/Settings.h"
#include "backends/headless/Driver.h"
#include "engine/Engine.h"
#include "state/LoadnSAv.h"

namespace plk::gallery {

struct WindowSize {
  const char* name;   // the folder of its pictures
  int width, height;  // [px]
};
// A tall phone, a 3:4 tablet and the desktop window the game opens in.
inline constexpr std::array<WindowSize, 3> SIZES{
    {{"phone", 1080, 2340}, {"tablet", 1536, 2048}, {"desktop", 540, 960}}};
inline constexpr std::array<const char*, 6> LANGUAGES{"en", "fr", "de", "es", "it", "pt"};

// A step of a shot that could not be taken (a node to tap is missing or hidden, a screen never came).
class ShotError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game running on some backend, seen by the shots: its engine and the driver that plays it.
// The headless test host and the offscreen desktop application both fit.
class Stage {
 public:
  static constexpr double FRAME = headless::Driver::FRAME;  // [s] every frame is this long, so shots repeat

  explicit Stage(headless::Driver& driver) : driver_(driver) {}

  Engine& GetEngine() const { return driver_.GetEngine(); }
  Scene& GetScene() const { return GetEngine().GetScene(); }
  Node* Get(std::string_view path) const { return driver_.Get(path); }
  Node& Find(std::string_view path) const;  // throws ShotError when there is no such node

  void Frames(int count) { driver_.Frames(count, FRAME); }
  void Advance(double seconds) { driver_.Advance(seconds, FRAME); }  // whole frames until `seconds` passed
  // Frames until `done` holds; throws ShotError naming `what` after `seconds` without it.
  void WaitFor(const std::function<bool()>& done, const std::string& what, double seconds = 10);
  // A finger down at the centre of the node, a frame, up again, a frame; throws ShotError when the
  // node is missing or hidden.
  void Tap(std::string_view path);
  // Builds a screen as its opener would (at the opener's node when given); throws for an unknown one.
  Node& Open(std::string_view template_name, const Node* at = nullptr);

  // The progress of a first start, kept by Prepare: every shot begins from it.
  LoadnSAv::DataGame fresh_progress;

 private:
  headless::Driver& driver_;
};

struct Shot {
  std::string screen;                // the template that is the subject of the picture
  std::string state;                 // which of its states; empty for the screen as it opens
  bool fresh_save = false;           // a first start's progress instead of a seasoned player's
  std::function<void(Stage&)> show;  // from an empty scene to the state, as a player would get there

  std::string Name() const { return state.empty() ? screen : screen + "-" + state; }
};

const std::vector<Shot>& Shots();

// Once per engine, after RegisterTemplates: the long-lived components on a fresh save, and a video
// ready to be offered (where the backend's provider can give one).
void Prepare(Stage& stage, const Settings& settings);
// Clears the screens, sets the progress and the game's state back, and brings `shot` to its state.
// Throws ShotError when a step cannot be done.
void Show(Stage& stage, const Shot& shot);

}  // namespace plk::gallery
