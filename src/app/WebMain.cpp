// The game in a browser: the page's address gives the flags (?lang=fr&debug&seed=3), the page's
// animation frames drive the engine.
#include <string>
#include <vector>

#include "app/common/Game.h"
#include "backends/web/WebApp.h"
#include "engine/Log.h"
#include "ui/Names.h"

int main(int argc, char** argv) {
  // The page turns its query into flags: ?lang=fr → --lang fr, ?debug → --debug.
  const std::vector<std::string> args(argv + 1, argv + argc);
  plk::ParsedArgs parsed = plk::ParseSettings(args);
  if (!parsed.error.empty()) plk::log::Warn("address: " + parsed.error);
  for (const std::string& ignored : parsed.rest) plk::log::Warn("address: " + ignored + " is not understood here");

  plk::web::WebOptions options;
  options.language = parsed.settings.language;
  options.video = {parsed.settings.HouseVideoLoadSeconds, parsed.settings.HouseVideoCountdownSeconds,
                   parsed.settings.HouseVideoFails, plk::tmpl::SPONSOR_VIDEO};
  // Lives as long as the page: main returns to give the browser its thread back, and the frames go on.
  auto* app = new plk::web::WebApp(options);
  plk::RegisterTemplates(app->GetEngine().GetTemplates(), parsed.settings);
  plk::Boot(app->GetEngine(), parsed.settings);
  app->Run();
  return 0;
}
