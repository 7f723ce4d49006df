// A seeded random player for whole-game tests: touches what a finger could reach on whatever screen
// shows, lets time pass, watches rewarded videos, and starts the game again after Quit.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/common/Settings.h"
#include "backends/headless/Headless.h"
#include "backends/headless/TemporaryFolder.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace plk {
class GameData;
class Node;
}  // namespace plk

namespace plk::test {

// The sanitizer build runs the game many times slower; long random runs are cut short there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UNDER_SANITIZER = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool UNDER_SANITIZER = true;
#else
inline constexpr bool UNDER_SANITIZER = false;
#endif
#else
inline constexpr bool UNDER_SANITIZER = false;
#endif

// A whole number from the environment (a length or a seed for a longer or another run), or `fallback`.
long FromEnvironment(const char* name, long fallback);

class RandomPlayer {
 public:
  struct Options {
    uint64_t seed = 1;
    // Besides taps on reachable buttons: touches anywhere, two fingers at once, holds and slides.
    bool stray_touches = false;
    // Each run (the first and each one after Quit) on another screen shape, language and platform.
    bool vary_device = false;
    // A player who often knows the answer, so games go on to high levels, records and trophies:
    // each run draws how often a tap in a game goes to a right picture. Otherwise taps are blind.
    bool skilled = false;
  };

  // Homing taps only reachable buttons, and prefers those that led closest to the main menu before
  // (the player remembers which screens each button led to from which screens); now and then it
  // still taps at random, so a remembered way that no longer works cannot hold it in a loop.
  enum class Mode { Explore, Homing };

  struct Target {
    Node* node;
    Vec2 screen_point;  // where a finger reaches it [window px]
  };

  explicit RandomPlayer(Options options);
  ~RandomPlayer();
  RandomPlayer(const RandomPlayer&) = delete;
  RandomPlayer& operator=(const RandomPlayer&) = delete;

  // One step: a shown video watched to its end (or not), or one touch followed by a short or long
  // wait. Quit starts the game again on the progress it saved, as a new start of the program.
  void Step(Mode mode = Mode::Explore);

  // The buttons a finger could tap now: active, interactable, bound, inside the window and not
  // covered by anything that takes touches; each with the point that reaches it.
  std::vector<Target> Reachable() const;
  // After the last step, the main menu could be used: one of its buttons could be reached, and no
  // game was alive.
  bool AtMainMenu() const { return at_menu_; }
  bool VideoShowing() const;
  // What is wrong with the set of screens alive, or empty: two game screens at once (the
  // single-player game and the two-player match share the tag "GamePlay"), a game beside the main
  // menu, two main menus, or none of the screens every other one lies over (the menu, a game, the
  // start-up screens), which would leave the menu out of reach.
  std::string ScreenProblem() const;

  headless::Headless& Host() { return *host_; }
  GameData& Data() const;
  std::string SavePath() const { return persistent_dir_.Path() + "/Plinketo.dat"; }
  int Runs() const { return runs_; }
  long StepsTaken() const { return steps_; }
  // Real time since a button could last be reached, a video excepted [s].
  double SecondsWithoutButton() const { return seconds_without_button_; }
  // Warnings and errors the game logged, each with the step it came in.
  const std::vector<std::string>& LoggedProblems() const { return logged_; }
  // The save file as the last run left it when it quit (empty before any quit, or if none).
  const Bytes& SaveAtLastQuit() const { return save_at_quit_; }
  // Names of every screen seen alive after a step.
  const std::set<std::string>& ScreensSeen() const { return screens_seen_; }
  // The seed, run and step, and the last actions: enough to find a failure again.
  std::string Trail() const;

 private:
  uint64_t Next();
  int Below(int n);
  double Between(double a, double b);
  bool Chance(double p);

  void Restart();
  void Note(std::string action);
  void TapAt(Vec2 screen_point, int finger = 0);
  void TapButton(Mode mode);
  // The reachable pictures a player who knows the answer would touch now; none outside a game.
  std::vector<Target> RightPictures(const std::vector<Target>& targets) const;
  std::string ScreenSet() const;
  bool MenuUsable(
      const std::vector<Target>& targets) const;  // the names of the screens alive, in order: what the player sees
  std::map<std::string, int> TapsToMenu() const;  // by screen set, from what buttons did before
  void StrayTouch();
  void Wait();
  void WatchVideo();
  void ChangeVideoProvider();
  Vec2 RandomPoint();
  std::string WhatIsAt(Vec2 screen_point) const;  // for the trail

  Options options_;
  uint64_t state_;                                               // the player's own stream, apart from the game's
  headless::TemporaryFolder persistent_dir_{"plinketo-player"};  // outlives each run, as a device's folder does
  std::unique_ptr<headless::Headless> host_;
  Settings settings_;
  log::Sink previous_sink_;
  double skill_ = 0;  // how often a tap in a game is a right one, this run
  int runs_ = 0;
  long steps_ = 0;
  int videos_handled_ = 0;
  double seconds_without_button_ = 0;
  bool at_menu_ = false;
  std::vector<std::string> logged_;
  std::set<std::string> screens_seen_;
  std::deque<std::string> recent_;
  // Screens alive before a tap -> button -> the screen sets seen after it.
  std::map<std::string, std::map<std::string, std::set<std::string>>> led_to_;
  std::pair<std::string, std::string> tapped_;
  std::set<std::string> menu_sets_;  // screen sets in which the menu could be used
  Bytes save_at_quit_;               // screen set and button of this step's tap
};

}  // namespace plk::test
