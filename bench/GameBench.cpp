// The game screen: building one level (without drawing) and one frame during a level's reveal.
#include <benchmark/benchmark.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "engine/Random.h"
#include "game/GamePlay.h"
#include "state/GameData.h"

using namespace plk;

namespace {

struct GameScreen {
  headless::Headless host{headless::Options::WithGameAssets()};
  GamePlay* game = nullptr;
  GameScreen() {
    Settings settings;
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    GameData::instance->Level[0] = 5;
    GameData::instance->Tuto[0] = true;
    Random::Seed(3);
    game = host.GetScene().Instantiate("GamePlay")->GetComponent<GamePlay>();
    host.Frame();
  }
};

void BM_BuildOneLevel(benchmark::State& state) {
  GameScreen screen;
  for (auto _ : state) {
    screen.game->StopAllSequences();
    for (int i = 0; i < 3; ++i) screen.game->FourPics[static_cast<size_t>(i)]->scale = {1, 1};  // as after a reveal
    screen.game->ResetGame();
    screen.game->ChooseImages();  // nothing drawn, no photograph read: those come as the cards turn
    benchmark::DoNotOptimize(screen.game->TmpImageName.data());
  }
}
BENCHMARK(BM_BuildOneLevel)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

void BM_FrameDuringReveal(benchmark::State& state) {
  GameScreen screen;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 120 == 0) {  // a fresh reveal every two seconds of frames
      state.PauseTiming();
      screen.game->StopAllSequences();
      screen.game->ResetGame();
      screen.game->ChooseImages();
      state.ResumeTiming();
    }
    screen.host.Frame();
    benchmark::DoNotOptimize(screen.host.GetEngine().Drawn().data());
  }
}
BENCHMARK(BM_FrameDuringReveal)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

}  // namespace
