// Cost of one headless frame: input, fixed steps, updates, sequences, layout and the draw list,
// for a scene of 300 nodes (images, texts, buttons) with 20 running sequences.
#include <benchmark/benchmark.h>

#include <string>

#include "backends/headless/Headless.h"
#include "engine/Behaviour.h"
#include "engine/UiSprites.h"

using namespace plk;

namespace {

// Times headless engine frames under a steady load. BuildScene lays out the cards and gives each
// an Animator, whose Spin sequence never ends and keeps changing that card's horizontal scale. The
// benchmark then runs frames on this one scene, adds touches at fixed frame numbers, and reports
// the draw list's length and the running sequences beside the time.
struct Animator : Behaviour {
  Node* target = nullptr;
  int fixed = 0;
  void FixedUpdate() override { ++fixed; }
  Sequence Spin(bool real_time) {
    float dir = -0.12f;
    while (true) {
      target->scale.x += dir;
      // The step that crosses a bound is kept and only the direction turns: 0.04 goes to -0.08,
      // then back to 0.04, so one step is enough to be inside again.
      if (target->scale.x <= 0 || target->scale.x >= 1) dir = -dir;
      if (real_time)
        co_await WaitRealtime(0.02);
      else
        co_await NextFrame();
    }
  }
};

// 20 cards of 15 nodes each: 300 nodes.
void BuildScene(Scene& scene) {
  Node& root = scene.CreateRoot("Screen");
  root.rect.Stretch();
  for (int card = 0; card < 20; ++card) {
    Node& c = root.AddChild("Card" + std::to_string(card));
    // Four columns by five rows around the centre: card 0 is at (-375, -700), card 19 at (375,
    // 700).
    c.rect.Place({0.5f, 0.5f}, {static_cast<float>((card % 4) * 250 - 375), static_cast<float>((card / 4) * 350 - 700)},
                 {220, 320});
    Image& face = c.AddImage();
    face.sprite = ui::RoundedRect(30);
    face.sliced = true;
    c.AddButton();
    for (int i = 0; i < 14; ++i) {
      Node& part = c.AddChild("Part" + std::to_string(i));
      part.rect.Stretch(static_cast<float>(i), static_cast<float>(i), static_cast<float>(i), static_cast<float>(i));
      if (i % 2 == 0) {
        part.AddImage().sprite = ui::Circle();
      } else {
        Text& t = part.AddText();
        t.text = "Level " + std::to_string(i);
        t.font_size = 40;
        t.shrink_to_fit = i % 4 == 1;
      }
    }
    auto& anim = c.AddComponent<Animator>();
    // Spin dereferences target without a check, so it must be set before the sequence starts.
    anim.target = &c;
    anim.StartSequence(anim.Spin(card % 2 == 0));
  }
}

void BM_Frame300Nodes20Sequences(benchmark::State& state) {
  headless::Headless host;
  BuildScene(host.GetScene());
  // Keeps the work of the first frames out of the timing.
  host.Frames(5);
  int frame = 0;
  for (auto _ : state) {
    // A finger touching now and then, so the input path is part of the cost.
    if (++frame % 30 == 0) host.PointerAt(PointerEvent::Type::Down, {540, 960});
    // A touch that goes down on frame 30 is lifted on frame 35.
    if (frame % 30 == 5) host.PointerAt(PointerEvent::Type::Up, {540, 960});
    host.Frame();
    benchmark::DoNotOptimize(host.GetEngine().Drawn().data());
  }
  state.counters["draw_commands"] = static_cast<double>(host.GetEngine().Drawn().size());
  state.counters["sequences"] = static_cast<double>(host.GetEngine().GetScheduler().RunningCount());
}
BENCHMARK(BM_Frame300Nodes20Sequences)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

}  // namespace
