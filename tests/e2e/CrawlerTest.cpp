// The screen crawler: a fresh run explored by seeded random taps on whatever buttons a finger can
// reach, checking after every tap that nothing went wrong and that the main menu stays within reach.
#include <gtest/gtest.h>

#include <string>

#include "support/RandomPlayer.h"

using namespace plk;
using plk::test::RandomPlayer;

namespace {

// "The main menu can still be reached" is checked in three ways, from cheap to thorough:
// - after every tap, the screens alive include one that every other screen lies over or leads
//   back to: the main menu, a game (it ends on its result screens, which offer the menu), or the
//   start-up and consent screens (they hand over to the menu or the first game);
// - after every tap, something leads on: a button a finger can reach, or, while none can, one
//   turns up within WAY_ON_WAIT of real time (a level turning in, a result panel growing);
// - every HOMING_EVERY taps the crawler stops exploring and taps only reachable buttons, the ones
//   that led nearest the menu before first, until one of the menu's own buttons can be reached
//   with no game alive; it must get there within HOMING_TAPS taps. Arriving shows a way back
//   exists from where it began; the budget is several times the longest way back seen (losing a
//   game with boosters and continues, then leaving its result screen), so running out of it means
//   a screen that leads nowhere, only round in circles, or is covered by something that never goes.
constexpr double WAY_ON_WAIT = 20;  // [s]
constexpr long HOMING_EVERY = 150;
constexpr int HOMING_TAPS = 400;

// A few thousand taps, a few seconds; the sanitizer build crawls a shorter way.
constexpr long SHORT_CRAWL = plk::test::UNDER_SANITIZER ? 300 : 2000;

TEST(Crawler, EveryScreenLeadsOnAndTheMainMenuStaysWithinReach) {
  const auto seed = static_cast<uint64_t>(plk::test::FromEnvironment("PLINKETO_CRAWL_SEED", 1));
  const long taps = plk::test::FromEnvironment("PLINKETO_CRAWL_STEPS", SHORT_CRAWL);
  RandomPlayer player({.seed = seed});

  auto check = [&] {
    ASSERT_TRUE(player.LoggedProblems().empty()) << player.LoggedProblems().front() << "\n" << player.Trail();
    const std::string screens = player.ScreenProblem();
    ASSERT_TRUE(screens.empty()) << screens << "\n" << player.Trail();
    ASSERT_LT(player.SecondsWithoutButton(), WAY_ON_WAIT) << "nothing to touch and nothing coming\n" << player.Trail();
  };

  for (long step = 1; step <= taps; ++step) {
    player.Step();
    check();
    if (HasFatalFailure()) return;
    if (step % HOMING_EVERY) continue;
    for (int homing = 0; !player.AtMainMenu(); ++homing) {
      ASSERT_LT(homing, HOMING_TAPS) << "the main menu is out of reach\n" << player.Trail();
      player.Step(RandomPlayer::Mode::Homing);
      check();
      if (HasFatalFailure()) return;
    }
  }

  // A crawler that could reach nothing would pass everything: it must have played the game's loop.
  for (const char* screen : {"MainMenu", "GamePlay", "Retry"})
    EXPECT_TRUE(player.ScreensSeen().count(screen)) << screen << " never reached";
}

}  // namespace
