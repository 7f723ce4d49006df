// Frame times of the desktop game (engine frame and drawing) during a reveal at 1080 × 1920, software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "app/common/Game.h"
#include "backends/headless/TemporaryFolder.h"
#include "backends/sdl/DesktopApp.h"
#include "engine/Random.h"
#include "game/GamePlay.h"
#include "state/GameData.h"

using namespace plk;

namespace {

constexpr double FRAME = 1.0 / 60;  // [s] of game time per frame, so every run reveals the same way

sdl::DesktopOptions FullHdPortrait(const std::string& data_dir) {
  sdl::DesktopOptions options;
  options.offscreen = true;  // the software renderer into an image: what the dummy video driver gets too
  options.width = 1080;
  options.height = 1920;
  options.data_dir = data_dir;
  return options;
}

// Percentile by nearest rank, of milliseconds.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t rank = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// One iteration is one whole reveal: the three cards turn and get their photographs, until they can be touched.
void BM_DesktopRevealFrames(benchmark::State& state) {
  headless::TemporaryFolder data("plinketo-bench");
  sdl::DesktopApp app(FullHdPortrait(data.Path()));
  Settings settings;
  RegisterTemplates(app.GetEngine().GetTemplates(), settings);
  PrepareWithoutScreens(app.GetEngine(), settings);
  GameData::instance->Level[0] = 5;
  GameData::instance->Tuto[0] = true;
  Random::Seed(3);
  auto* game = app.GetEngine().GetScene().Instantiate("GamePlay")->GetComponent<GamePlay>();
  // The first level's reveal, unmeasured: it starts on the screen's first frame.
  for (int i = 0; i == 0 || (i < 1000 && !game->PicturesTouchable()); ++i) {
    app.Frame(FRAME);
    app.Present();
  }
  std::vector<double> frames_ms;
  for (auto _ : state) {
    state.PauseTiming();
    game->StopAllSequences();
    game->ResetGame();
    game->ChooseImages();
    state.ResumeTiming();
    do {
      const auto start = std::chrono::steady_clock::now();
      app.Frame(FRAME);
      app.Present();
      frames_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    } while (!game->PicturesTouchable() && frames_ms.size() < 100000);
  }
  state.counters["frames"] = static_cast<double>(frames_ms.size());
  state.counters["median_ms"] = Percentile(frames_ms, 50);
  state.counters["p99_ms"] = Percentile(frames_ms, 99);
  state.counters["max_ms"] = Percentile(frames_ms, 100);
}
BENCHMARK(BM_DesktopRevealFrames)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();

}  // namespace
