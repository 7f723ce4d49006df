// A level's three photographs shown on the desktop (read, decode, texture) against a bare decode of the same files.
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "backends/sdl/Assets.h"
#include "backends/sdl/DesktopApp.h"
#include "backends/sdl/TextureCache.h"
#include "backends/shared/DiskFiles.h"
#include "catalogue/PhotoScreen.h"
#include "engine/Engine.h"

using namespace plk;

namespace {

const std::array<std::string, 3> LEVEL = {"Pomme0", "Pomme2", "Banane1"};

struct Slots : PhotoScreen {
  std::array<Image*, 3> images{};
  std::string PhotoNameOf(int slot) const override { return LEVEL[static_cast<size_t>(slot)]; }
  std::vector<Image*> ImagesOf(int slot) const override { return {images[static_cast<size_t>(slot)]}; }
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_DesktopLevelPhotosVsBareDecode(benchmark::State& state) {
  sdl::DesktopOptions options;
  options.offscreen = true;
  options.width = 64;  // the output does not matter: nothing is drawn
  options.height = 64;
  sdl::DesktopApp app(options);  // the desktop's own files, decoder and software renderer
  Node& root = app.GetEngine().GetScene().CreateRoot("Screen");
  auto& screen = root.AddComponent<Slots>();
  for (auto& image : screen.images) image = &root.AddChild("Image").AddImage();
  // Where a photograph becomes a texture: the renderer's own.
  sdl::TextureCache& textures = app.Textures();

  tjhandle tj = tjInitDecompress();
  std::vector<uint8_t> pixels(512 * 512 * 4);
  double loader = 0, upload = 0, bare = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int slot = 0; slot < 3; ++slot) screen.ChangeImage(slot);
    const auto t1 = std::chrono::steady_clock::now();
    for (Image* image : screen.images) benchmark::DoNotOptimize(textures.ForPicture(image->sprite->picture->Handle()));
    const auto t2 = std::chrono::steady_clock::now();
    for (const auto& name : LEVEL) {
      auto bytes = ReadWholeFile(sdl::AssetsDir() + "/StreamingAssets/" + name + ".jpg");
      int w = 0, h = 0, sub = 0, cs = 0;
      tjDecompressHeader3(tj, bytes->data(), bytes->size(), &w, &h, &sub, &cs);
      pixels.resize(static_cast<size_t>(w) * h * 4);
      tjDecompress2(tj, bytes->data(), bytes->size(), pixels.data(), w, 0, h, TJPF_RGBA, TJFLAG_ACCURATEDCT);
      benchmark::DoNotOptimize(pixels.data());
    }
    const auto t3 = std::chrono::steady_clock::now();
    loader += Seconds(t1 - t0);
    upload += Seconds(t2 - t1);
    bare += Seconds(t3 - t2);
    // The next level's photographs are new pictures, each replacing one of these, as in a game.
    state.PauseTiming();
    for (long long frame = 0; frame <= sdl::TextureCache::KEEP_UNUSED; ++frame) textures.EndFrame();
    state.ResumeTiming();
  }
  tjDestroy(tj);
  state.counters["loader_us"] = benchmark::Counter(loader * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["upload_us"] = benchmark::Counter(upload * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["bare_us"] = benchmark::Counter(bare * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = bare > 0 ? (loader + upload) / bare : 0;
}
BENCHMARK(BM_DesktopLevelPhotosVsBareDecode)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);

}  // namespace
