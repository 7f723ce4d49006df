// Template registry and start of a run.
#include "Game.h"

#include "catalogue/StartGame.h"
#include "engine/Random.h"
#include "game/BonusStrip.h"
#include "game/Bubble.h"
#include "game/GamePlay.h"
#include "menus/HowToPlay.h"
#include "menus/Info.h"
#include "menus/MenuMain.h"
#include "menus/Options.h"
#include "menus/TrophyPage.h"
#include "menus/Tuto.h"
#include "menus/TutoSTep.h"
#include "rewards/ContinuewVids.h"
#include "rewards/RateMe.h"
#include "rewards/Retry.h"
#include "rewards/Shop.h"
#include "services/AdManager.h"
#include "services/HouseVideoCard.h"
#include "services/RGPD.h"
#include "services/Reminder.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"
#include "texts/Trad.h"
#include "twoplayer/MultiLoose.h"
#include "twoplayer/MultiPlayer.h"
#include "ui/Names.h"

namespace plk {
namespace {

// Maps template names to the functions that fill a root node, and starts a run by instantiating
// them. RegisterTemplates must come first, because Boot and PrepareWithoutScreens create
// everything by name through the scene. Both share CreateLongLived for the components that outlast
// a screen; Boot then leaves the start-up screen open, while PrepareWithoutScreens runs that
// screen's loading steps itself and removes it. Settings reach the components as each template is
// built.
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

// The lambdas capture settings by value because they run at a later Instantiate, when the caller's
// object may be gone: the benchmarks pass a local of their constructor. Changing the caller's
// settings afterwards therefore has no effect on the templates.
void RegisterTemplates(Templates& templates, const Settings& settings) {
  templates.Register(tmpl::GAME_DATA, [settings](Node& root) { BuildGameData(root, settings); });
  templates.Register(tmpl::LOADN_SAV, [](Node& root) { root.AddComponent<LoadnSAv>(); });
  templates.Register(tmpl::TRAD, [settings](Node& root) {
    root.AddComponent<Trad>().AnalyticsProviderName = settings.AnalyticsProviderName;
  });
  templates.Register(tmpl::AD_MANAGER, [settings](Node& root) {
    auto& ads = root.AddComponent<AdManager>();
    // A template name, not a node: the strip itself is registered below under the same name.
    ads.Message = {tmpl::BONUS_STRIP};
    ads.ApplicationId = settings.AdApplicationId;
    ads.UnitAndroid = settings.AdUnitAndroid;
    ads.UnitIOS = settings.AdUnitIOS;
    ads.UnitTest = settings.AdUnitTest;
  });
  templates.Register(tmpl::REMINDER, [](Node& root) { root.AddComponent<Reminder>(); });
  templates.Register(tmpl::BONUS_STRIP, BuildBonusStrip);
  templates.Register(tmpl::BUBBLE, BuildBubble);
  templates.Register(tmpl::START_GAME, BuildStartGame);
  templates.Register(tmpl::RGPD, [settings](Node& root) {
    BuildRGPD(root);
    // BuildRGPD has to run first, since the component looked up here must already be on the root
    // when its addresses are filled in.
    auto* consent = root.GetComponent<RGPD>();
    consent->GooglePolicyURL = settings.GooglePolicyURL;
    consent->AdcolonyPrivacyURL = settings.AdcolonyPrivacyURL;
    consent->EnginePrivacyURL = settings.EnginePrivacyURL;
  });
  templates.Register(tmpl::GAME_PLAY, BuildGamePlay);
  templates.Register(tmpl::MAIN_MENU, BuildMenuMain);
  templates.Register(tmpl::OPTIONS, BuildOptions);
  templates.Register(tmpl::TROPHY_PAGE, BuildTrophyPage);
  templates.Register(tmpl::HOW_TO_PLAY, BuildHowToPlay);
  templates.Register(tmpl::INFO, BuildInfo);
  templates.Register(tmpl::TUTO, BuildTuto);
  templates.Register(tmpl::MULTI_PLAYER, BuildMultiPlayer);
  templates.Register(tmpl::MULTI_LOOSE, BuildMultiLoose);
  templates.Register(tmpl::RETRY, [settings](Node& root) {
    BuildRetry(root);
    // As with the consent screen, the component is there to be found only after its build function
    // has run.
    root.GetComponent<Retry>()->FeedbackMail = settings.FeedbackMail;
  });
  templates.Register(tmpl::CONTINUE_VIDS, BuildContinuewVids);
  templates.Register(tmpl::SHOP, BuildShop);
  templates.Register(tmpl::RATE_ME, BuildRateMe);
  templates.Register(tmpl::TUTO_STEP, BuildTutoSTep);
  // The desktop and web entry points pass this same name in their video options, so the two must
  // stay in step.
  templates.Register(tmpl::SPONSOR_VIDEO, BuildHouseVideoCard);  // the house provider's videos
}

namespace {
void CreateLongLived(Engine& engine, const Settings& settings) {
  // Tests whether a seed was given, not its value, so a seed of 0 counts too. It is applied before
  // anything is instantiated, so that random draws made while building already follow the fixed
  // stream.
  if (settings.seed) Random::Seed(*settings.seed);
  Scene& scene = engine.GetScene();
  // Comes first, as GameData::instance is what the rest of the start-up works on.
  scene.Instantiate(tmpl::GAME_DATA);
  scene.Instantiate(tmpl::LOADN_SAV);
  scene.Instantiate(tmpl::TRAD);
  scene.Instantiate(tmpl::AD_MANAGER);
  scene.Instantiate(tmpl::REMINDER);
}
}  // namespace

void Boot(Engine& engine, const Settings& settings) {
  CreateLongLived(engine, settings);
  engine.GetScene().Instantiate(tmpl::START_GAME);
}

void PrepareWithoutScreens(Engine& engine, const Settings& settings) {
  CreateLongLived(engine, settings);
  // The start-up screen's own steps, without its hand-over.
  Node* start_node = engine.GetScene().Instantiate(tmpl::START_GAME);
  auto* start = start_node->GetComponent<StartGame>();
  // Set by hand because the steps are called directly here, without running a frame. LoadState
  // comes before CreateGame, so the catalogue is built with the saved progress already in
  // GameData.
  start->Data = GameData::instance;
  start->LoadState();
  start->CreateGame();
  // Only the start-up node goes; the progress stays in GameData, which sits on a node of its own.
  engine.GetScene().Destroy(start_node);
}

}  // namespace plk
