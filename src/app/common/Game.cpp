// Template registry and start of a run.
#include "Game.h"

#include "SampleScreen.h"
#include "platform/Random.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"
#include "texts/Trad.h"

namespace plk {
namespace {

void BuildGameData(Node& root, const Settings& settings) {
  auto& data = root.AddComponent<GameData>();
  data.DebugMode = settings.DebugMode;
  data.EnableAnalytics = settings.EnableAnalytics;
  data.AndroidRateURL = settings.AndroidRateURL;
  data.IOsRateURL = settings.IOsRateURL;
  data.RGPDURL = settings.RGPDURL;
  data.MalusFalseImage = settings.MalusFalseImage;
}

}  // namespace

void RegisterTemplates(Templates& templates, const Settings& settings) {
  templates.Register("GameData", [settings](Node& root) { BuildGameData(root, settings); });
  templates.Register("LoadnSAv", [](Node& root) { root.AddComponent<LoadnSAv>(); });
  templates.Register("Trad", [settings](Node& root) {
    root.AddComponent<Trad>().AnalyticsProviderName = settings.AnalyticsProviderName;
  });
  templates.Register("Sample", BuildSampleScreen);
}

void Boot(Engine& engine, const Settings& settings) {
  if (settings.seed) Random::Seed(*settings.seed);
  Scene& scene = engine.GetScene();
  scene.Instantiate("GameData");
  scene.Instantiate("LoadnSAv");
  scene.Instantiate("Trad");
  // Until the start-up screen exists, the first run's save and the load happen here.
  LoadnSAv::instance->LoadGame();
  scene.Instantiate("Sample");
}

}  // namespace plk
