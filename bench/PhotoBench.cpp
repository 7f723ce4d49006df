// Showing one level's three photographs through the synchronous loader, against a bare
// libjpeg-turbo decode of the same three files, measured side by side in one run.
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <chrono>

#include "backends/headless/Headless.h"
#include "backends/shared/DiskFiles.h"
#include "catalogue/PhotoScreen.h"

using namespace plk;

namespace {

// Compares showing three photographs through PhotoScreen with reading and decoding the same files
// directly. Slots supplies the names and the target images by slot; the bare half decodes each
// file to RGBA with libjpeg-turbo. Both halves run in every iteration, so the library's own time
// covers their sum and only the counters tell them apart.
const std::array<std::string, 3> LEVEL = {"Pomme0", "Pomme2", "Banane1"};

struct Slots : PhotoScreen {
  std::array<Image*, 3> images{};
  std::string PhotoNameOf(int slot) const override { return LEVEL[static_cast<size_t>(slot)]; }
  std::vector<Image*> ImagesOf(int slot) const override { return {images[static_cast<size_t>(slot)]}; }
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_LevelPhotosLoaderVsBareDecode(benchmark::State& state) {
  headless::Headless host(headless::Options::WithGameAssets());
  Node& root = host.GetScene().CreateRoot("Screen");
  auto& screen = root.AddComponent<Slots>();
  // The pointers must be in place before the first ChangeImage, since ImagesOf hands them out by
  // slot.
  for (auto& image : screen.images) image = &root.AddChild("Image").AddImage();
  tjhandle tj = tjInitDecompress();
  // Room for 512 by 512 RGBA pixels, so the resize in the loop allocates only for a larger
  // photograph.
  std::vector<uint8_t> pixels(512 * 512 * 4);
  double loader = 0, bare = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (int slot = 0; slot < 3; ++slot) screen.ChangeImage(slot);
    auto t1 = std::chrono::steady_clock::now();
    for (const auto& name : LEVEL) {
      auto bytes = ReadWholeFile(std::string(PLINKETO_ASSETS_DIR) + "/StreamingAssets/" + name + ".jpg");
      int w = 0, h = 0, sub = 0, cs = 0;
      tjDecompressHeader3(tj, bytes->data(), bytes->size(), &w, &h, &sub, &cs);
      pixels.resize(static_cast<size_t>(w) * h * 4);
      // A pitch of 0 means tightly packed rows of w * 4 bytes, which matches the size given to the
      // buffer.
      tjDecompress2(tj, bytes->data(), bytes->size(), pixels.data(), w, 0, h, TJPF_RGBA, TJFLAG_ACCURATEDCT);
      benchmark::DoNotOptimize(pixels.data());
    }
    auto t2 = std::chrono::steady_clock::now();
    loader += Seconds(t1 - t0);
    bare += Seconds(t2 - t1);
  }
  tjDestroy(tj);
  // kAvgIterations divides the sum by the iteration count: 0.03 s over 10 iterations shows as
  // 3000.
  state.counters["loader_us"] = benchmark::Counter(loader * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["bare_us"] = benchmark::Counter(bare * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = bare > 0 ? loader / bare : 0;
}
BENCHMARK(BM_LevelPhotosLoaderVsBareDecode)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

}  // namespace
