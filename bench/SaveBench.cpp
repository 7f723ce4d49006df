// Cost of one SaveGame and one LoadGame on real files (headless), and the size of the save file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"

using namespace plk;

namespace {

// Times saving and loading on a booted headless game. Booted registers the templates before Boot
// instantiates them, then sets some progress in the GameData that Boot created; both benchmarks
// work through the LoadnSAv instance of that same boot.
struct Booted {
  headless::Headless host;
  Booted() {
    Settings settings;
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    Boot(host.GetEngine(), settings);
    GameData::instance->Level = {12, 4};
    GameData::instance->Record[1][2] = 321;
  }
};

void BM_SaveGame(benchmark::State& state) {
  Booted run;
  for (auto _ : state) LoadnSAv::instance->SaveGame();
  // Read after the loop, once the timed saves have written the file.
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(LoadnSAv::instance->SavePath()));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

void BM_LoadGame(benchmark::State& state) {
  Booted run;
  // Gives the timed loads a file that holds the progress set above.
  LoadnSAv::instance->SaveGame();
  for (auto _ : state) LoadnSAv::instance->LoadGame();
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

}  // namespace
