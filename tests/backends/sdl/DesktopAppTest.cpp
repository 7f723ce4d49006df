// The desktop application's wiring: its files, the window's canvas, going to the background.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <regex>
#include <vector>

#include "SdlTestSupport.h"
#include "backends/sdl/Assets.h"
#include "engine/Behaviour.h"
#include "engine/Node.h"

using namespace plk;
using namespace plk::sdl::testing;

namespace {

// Checks how the application joins its parts: services that write into the data folder, window
// events that become pause calls, and a window whose canvas follows its size. The first two tests
// use the OffscreenApp helper, while the last builds a DesktopApp itself and reads pixels back
// after a frame and a present. Files are read back through separate readers, so the tests see what
// reached the disk and not what the services hold in memory.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(DesktopAppTest, SavesPreferencesAndAnalyticsInItsFolderAndReadsPackagedFilesFromTheAssets) {
  OffscreenApp shot;
  const Services& services = shot.GetEngine().GetServices();
  EXPECT_EQ(services.files->PersistentDataPath(), shot.data.Path());
  EXPECT_EQ(services.files->DataPath(), sdl::AssetsDir());
  EXPECT_TRUE(services.files->Exists(services.files->DataPath() + "/fonts/DejaVuSans.ttf"));

  services.prefs->SetInt("Level", 12);
  services.prefs->Save();
  // A second FilePrefs opens the same file, so the 12 can only have come from what Save wrote.
  EXPECT_EQ(FilePrefs(shot.data.Path() + "/prefs.txt").GetInt("Level"), 12);

  services.analytics->CustomEvent("LevelWon");
  // A quote, a backslash and a newline each need escaping in JSON. A raw newline would also split
  // the event in two and break the count of 2 lines below.
  services.analytics->CustomEvent("odd \"name\"\\\n");
  // The application is still running here, so each event has to reach the file by the end of its
  // own call.
  const auto lines = Lines(shot.data.Path() + "/analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  // The time differs on each run, so only its shape is matched: date, T, time with three decimals,
  // and Z for UTC.
  const std::string time = R"("time": "\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z")";
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\{"event": "LevelWon", )" + time + R"(\})"))) << lines[0];
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\{"event": "odd \\"name\\"\\\\\\u000a", )" + time + R"(\})")))
      << lines[1];
}

// Keeps the arguments in the order they came, so a repeated call shows up as clearly as a missing
// one.
struct PauseRecorder : Behaviour {
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Window events share one SDL type and say what happened in a second field.
SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
// Application events carry their whole meaning in the type, so no second field is needed.
SDL_Event AppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST(DesktopAppTest, TheGameHearsOnceWhenItGoesAwayAndOnceWhenItComesBack) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<bool> heard;
  };
  // Pause calls follow changes of state, not events. Minimised and then hidden both mean away, so
  // only the first gives true; restored and then shown give one false. Coming back without having
  // been away gives nothing.
  const std::vector<Case> cases = {
      {"minimised and restored",
       {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_HIDDEN),
        WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_SHOWN)},
       {true, false}},
      {"hidden and shown", {WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_SHOWN)}, {true, false}},
      {"shown while in front", {WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_RESTORED)}, {}},
      {"sent to the background by the system",
       {AppEvent(SDL_APP_WILLENTERBACKGROUND), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
        AppEvent(SDL_APP_DIDENTERFOREGROUND)},
       {true, false}},
      {"the window closed: away first, which saves", {AppEvent(SDL_QUIT)}, {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new application for each case, because being away is state that would carry over, and the
    // last case leaves the application closing.
    OffscreenApp shot;
    auto& recorder = shot.GetEngine().GetScene().CreateRoot("Recorder").AddComponent<PauseRecorder>();
    shot.FrameAndDraw();
    for (const SDL_Event& e : c.events) shot.app->HandleEvent(e);
    EXPECT_EQ(recorder.calls, c.heard);
  }
}

TEST(DesktopAppTest, AWindowFitsTheCanvasToItsPixelsAndRefitsItWhenResized) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");  // a real window, on SDL's display-less driver
  ScratchDir data;
  sdl::DesktopOptions options;
  options.data_dir = data.Path();
  sdl::DesktopApp app(options);
  // The reference is taken once and read again after the resize, so the same canvas object has to
  // be updated in place.
  const Canvas& canvas = app.GetEngine().GetCanvas();
  EXPECT_EQ(canvas.ScreenWidth(), 540);
  EXPECT_EQ(canvas.ScreenHeight(), 960);
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);

  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  Node& root = app.GetEngine().GetScene().CreateRoot("Screen");
  root.rect.Stretch();
  Image& image = root.AddImage();
  // What the window shows, read back from the display-less driver's frame buffer.
  auto shown = [&] {
    app.Frame(1.0 / 60);
    app.Present();
    // Fetched on each call, because SDL invalidates the earlier window surface when the window is
    // resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    Uint8 rgb[3];
    // Only the first pixel is read. The image covers the whole canvas, so any pixel would show its
    // colour.
    SDL_GetRGB(*static_cast<const Uint32*>(surface->pixels), surface->format, &rgb[0], &rgb[1], &rgb[2]);
    return std::array<uint8_t, 4>{rgb[0], rgb[1], rgb[2], 255};
  };
  image.color = Color{1, 0, 0, 1};
  EXPECT_TRUE(Near(shown(), {255, 0, 0}));
  EXPECT_TRUE(Near(shown(), {255, 0, 0}));  // a still frame stays on screen
  image.color = Color{0, 1, 0, 1};
  EXPECT_TRUE(Near(shown(), {0, 255, 0}));  // and a changed one replaces it

  SDL_SetWindowSize(window, 1024, 768);  // a landscape desktop window
  // The new size reaches the canvas through a queued window event, so the events have to be pumped
  // before the next frame.
  EXPECT_TRUE(app.PumpEvents());
  EXPECT_TRUE(Near(shown(), {0, 255, 0}));  // drawn again into the resized window
  EXPECT_EQ(canvas.ScreenWidth(), 1024);
  EXPECT_EQ(canvas.ScreenHeight(), 768);
  // The height decides the scale here: 960 pixels gave 0.5, so 768 give 0.5 × 768 / 960 = 0.4.
  // Going by the width would give about 0.95, and the content would be too tall for the window.
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.4f);

  app.GetEngine().GetDevice().Quit();
  // A quit asked for through the device comes back as false from the next PumpEvents, just as a
  // closed window would end the loop.
  EXPECT_FALSE(app.PumpEvents());
}

}  // namespace
