// Template registry and start of a run.
#include "Game.h"

#include "SampleScreen.h"
#include "catalogue/StartGame.h"
#include "game/GamePlay.h"
#include "menus/HowToPlay.h"
#include "menus/MenuMain.h"
#include "menus/Options.h"
#include "menus/TrophyPage.h"
#include "menus/Tuto.h"
#include "menus/TutoSTep.h"
#include "rewards/ContinuewVids.h"
#include "rewards/RateMe.h"
#include "rewards/Retry.h"
#include "rewards/Shop.h"
#include "twoplayer/MultiLoose.h"
#include "twoplayer/MultiPlayer.h"
#include "game/BonusStrip.h"
#include "game/Bubble.h"
#include "services/AdManager.h"
#include "services/RGPD.h"
#include "services/Reminder.h"
#include "engine/Random.h"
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
  templates.Register("AdManager", [settings](Node& root) {
    auto& ads = root.AddComponent<AdManager>();
    ads.Message = {"BonusStrip"};
    ads.ApplicationId = settings.AdApplicationId;
    ads.UnitAndroid = settings.AdUnitAndroid;
    ads.UnitIOS = settings.AdUnitIOS;
    ads.UnitTest = settings.AdUnitTest;
  });
  templates.Register("Reminder", [](Node& root) { root.AddComponent<Reminder>(); });
  templates.Register("BonusStrip", BuildBonusStrip);
  templates.Register("Bubble", BuildBubble);
  templates.Register("StartGame", BuildStartGame);
  templates.Register("RGPD", [settings](Node& root) {
    BuildRGPD(root);
    auto* consent = root.GetComponent<RGPD>();
    consent->GooglePolicyURL = settings.GooglePolicyURL;
    consent->AdcolonyPrivacyURL = settings.AdcolonyPrivacyURL;
    consent->EnginePrivacyURL = settings.EnginePrivacyURL;
  });
  templates.Register("GamePlay", BuildGamePlay);
  templates.Register("MainMenu", BuildMenuMain);
  templates.Register("Options", BuildOptions);
  templates.Register("TrophyPage", BuildTrophyPage);
  templates.Register("HowToPlay", BuildHowToPlay);
  templates.Register("Info", BuildInfo);
  templates.Register("Tuto", BuildTuto);
  templates.Register("MultiPlayer", BuildMultiPlayer);
  templates.Register("MultiLoose", BuildMultiLoose);
  templates.Register("Retry", [settings](Node& root) {
    BuildRetry(root);
    root.GetComponent<Retry>()->FeedbackMail = settings.FeedbackMail;
  });
  templates.Register("ContinuewVids", BuildContinuewVids);
  templates.Register("Shop", BuildShop);
  templates.Register("RateMe", BuildRateMe);
  templates.Register("TutoSTep", BuildTutoSTep);
  templates.Register("Sample", BuildSampleScreen);
}

namespace {
void CreateLongLived(Engine& engine, const Settings& settings) {
  if (settings.seed) Random::Seed(*settings.seed);
  Scene& scene = engine.GetScene();
  scene.Instantiate("GameData");
  scene.Instantiate("LoadnSAv");
  scene.Instantiate("Trad");
  scene.Instantiate("AdManager");
  scene.Instantiate("Reminder");
}
}  // namespace

void Boot(Engine& engine, const Settings& settings) {
  CreateLongLived(engine, settings);
  engine.GetScene().Instantiate("StartGame");
}

void PrepareWithoutScreens(Engine& engine, const Settings& settings) {
  CreateLongLived(engine, settings);
  // The start-up screen's own steps, without its hand-over.
  Node* start_node = engine.GetScene().Instantiate("StartGame");
  auto* start = start_node->GetComponent<StartGame>();
  start->Data = GameData::instance;
  start->LoadState();
  start->CreateGame();
  engine.GetScene().Destroy(start_node);
}

}  // namespace plk
