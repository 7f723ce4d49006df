// The screens and states of the gallery, each reached the way a player reaches it; see Gallery.h.
#include "Gallery.h"

#include "app/common/Game.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "game/BonusStrip.h"
#include "game/GamePlay.h"
#include "menus/Info.h"
#include "menus/TutoSTep.h"
#include "services/AdManager.h"
#include "state/GameData.h"
#include "twoplayer/MultiPlayer.h"

namespace plk::gallery {

void Stage::WaitFor(const std::function<bool()>& done, const std::string& what, double seconds) {
  for (double waited = 0; !done(); waited += FRAME) {
    if (waited >= seconds) throw ShotError(what + " did not happen within " + std::to_string(seconds) + " s");
    driver_.Frame(FRAME);
  }
}

Node& Stage::Find(std::string_view path) const {
  Node* node = Get(path);
  if (!node) throw ShotError("no node " + std::string(path));
  return *node;
}

void Stage::Tap(std::string_view path) {
  if (!driver_.Tap(path)) throw ShotError("no visible node " + std::string(path) + " to tap");
}

Node& Stage::Open(std::string_view template_name, const Node* at) {
  Node* node = GetScene().Instantiate(template_name, at);
  if (!node) throw ShotError("no screen template " + std::string(template_name));
  return *node;
}

namespace {

constexpr uint64_t SEED = 7;  // the same levels and bonuses in every picture of a state

GameData& Data() { return *GameData::instance; }

// A player some weeks in: tutorials done, high levels, full reserves, long records, some trophies
// won. Large numbers are the ones that test whether a label is wide enough.
void Seasoned(GameData& data) {
  data.RGPD = true;
  data.AskForRGPD = true;
  data.Tuto = {true, true};
  data.UsedBonus = {true, true, true, true};
  data.Level = {17, 3};
  data.ReserveLife = 12;
  data.ReserveTime = 5;
  data.ReservePause = 7;
  data.ReserveNext = 99;
  data.Record = {{{120, 99, 450, 1000}, {35, 12, 80, 5}}};
  data.TrophyWon = {{{true, false, true, false}, {false, false, false, false}}};
  data.ItemPause = 99;  // pause boosters loaded for the coming game
}

// The state of a game in progress is not saved: what a fresh start of the game leaves in it.
void NoGameInProgress(GameData& data) {
  data.GameMode = GameData::NORMAL;
  data.SubMode = GameData::CLASSIC;
  data.LifeNumber = 0;
  data.Answer = {};
  data.WinState = false;
  data.ItemPause = 0;
  data.ItemNext = 0;
  data.ExtraTime = false;
  data.BonusShop = 0;
  data.BonusLife = false;
  data.BonusToGive = 0;
  data.RewardedItemToGive = 0;
  data.AldreaDyLaunchRate = false;
  data.SHowHands = false;
}

// A game of `mode` opened and played up to the first level the player can touch.
GamePlay& RevealedGame(Stage& s, int mode) {
  Data().GameMode = mode;
  GamePlay& game = *s.Open("GamePlay").GetComponent<GamePlay>();
  s.Frames(1);  // its start locks the pictures until they are revealed
  s.WaitFor([&game] { return game.PicturesTouchable(); }, "the first level of the game");
  s.Frames(1);  // the cards look at what they show once the reveal is over
  return game;
}

// The place of a picture that is (or is not) the odd one of the level.
std::string PictureWhere(bool odd) {
  for (int i = 0; i < 3; ++i)
    if (Data().Answer[static_cast<size_t>(i)] == odd) return "GamePlay/FourPics/" + std::to_string(i);
  throw ShotError("the level has no picture to touch");
}

void MainMenu(Stage& s) {
  s.Open("MainMenu");
  s.Frames(2);
}

// The main menu's way to the screen between games before a Classic game.
Node& PreGame(Stage& s) {
  MainMenu(s);
  s.Tap("MainMenu/Modes/NormalBtn");
  s.Tap("MainMenu/Lower/Line1/classic");
  s.Frames(2);
  return s.Find("Retry");
}

// The screen between games over the game that has just ended, as the game opens it.
Node& AfterGame(Stage& s, int sub_mode, int levels_done, bool won) {
  Data().SubMode = sub_mode;
  Node& game = s.Open("GamePlay");
  s.Frames(1);
  game.GetComponent<GamePlay>()->LevelDoneInaRow = levels_done;
  Data().WinState = won;
  Node& retry = s.Open("Retry", &game);
  s.Frames(2);
  return retry;
}

// A Classic game lost with a few levels done: the continue offer, the rating button, the shop.
Node& AfterLoss(Stage& s) { return AfterGame(s, GameData::CLASSIC, 7, false); }

void BoosterHint(Stage& s, int kind) {
  Node& retry = PreGame(s);
  s.Open("TutoSTep", &retry).GetComponent<TutoSTep>()->TutoType = kind;
  s.Frames(2);
}

void Strip(Stage& s, int bonus_type, int amount) {
  Node& retry = PreGame(s);
  Data().BonusToGive = amount;
  s.Open("BonusStrip", &retry).GetComponent<BonusStrip>()->bonusType = bonus_type;
  s.Frames(2);
}

// The two-player match, from the main menu, up to its first level.
MultiPlayer& Match(Stage& s) {
  MainMenu(s);
  s.Tap("MainMenu/Modes/MultiBtn");
  s.Tap("MainMenu/Lower/Line3/Local");
  MultiPlayer* match = s.Find("MultiPlayer").GetComponent<MultiPlayer>();
  s.Frames(1);
  s.WaitFor([match] { return match->PicturesTouchable(); }, "the first level of the match");
  s.Frames(1);
  return *match;
}

std::vector<Shot> MakeShots() {
  std::vector<Shot> shots;
  const auto add = [&shots](std::string screen, std::string state, bool fresh, std::function<void(Stage&)> show) {
    shots.push_back({std::move(screen), std::move(state), fresh, std::move(show)});
  };

  // Start-up reads the save itself, so the save on disk is this player's.
  add("StartGame", "", false, [](Stage& s) {
    LoadnSAv::instance->SaveGame();
    s.Open("StartGame");
    s.Frames(2);
  });
  add("RGPD", "", true, [](Stage& s) {
    LoadnSAv::instance->SaveGame();
    s.Open("StartGame");
    s.WaitFor([&s] { return s.Get("RGPD") != nullptr; }, "the consent question");
    s.Frames(2);
  });

  add("MainMenu", "", false, MainMenu);
  add("MainMenu", "first-visit", true, MainMenu);
  add("MainMenu", "normal", false, [](Stage& s) {
    MainMenu(s);
    s.Tap("MainMenu/Modes/NormalBtn");
  });
  add("MainMenu", "reverse", false, [](Stage& s) {
    MainMenu(s);
    s.Tap("MainMenu/Modes/ReverseBtn");
  });
  add("MainMenu", "records", false, [](Stage& s) {
    MainMenu(s);
    s.Tap("MainMenu/RightMenu/Records");
  });
  add("MainMenu", "two-players", false, [](Stage& s) {
    MainMenu(s);
    s.Tap("MainMenu/Modes/MultiBtn");
  });

  add("GamePlay", "level", false, [](Stage& s) { RevealedGame(s, GameData::NORMAL); });
  add("GamePlay", "reverse", false, [](Stage& s) { RevealedGame(s, GameData::REVERSE); });
  add("GamePlay", "tutorial-hand", true, [](Stage& s) { RevealedGame(s, GameData::NORMAL); });
  add("GamePlay", "loss", false, [](Stage& s) {
    GamePlay& game = RevealedGame(s, GameData::NORMAL);
    s.Tap(PictureWhere(false));
    s.Advance(1.2);  // the mark comes and goes
    s.WaitFor([&game] { return game.PicturesTouchable(); }, "the level after a wrong touch");
    s.Tap(PictureWhere(false));
    s.WaitFor([&game] { return game.Loosed; }, "the end of the game");
    s.Advance(0.4);  // the result panel has grown
  });

  // A wrong touch in a tutorial game explains the level.
  add("TutoSTep", "wrong-touch", true, [](Stage& s) {
    RevealedGame(s, GameData::NORMAL);
    s.Tap(PictureWhere(false));
    s.WaitFor([&s] { return s.Get("TutoSTep") != nullptr; }, "the tutorial step");
    s.Frames(2);
  });
  add("TutoSTep", "wrong-touch-reverse", true, [](Stage& s) {
    Data().Tuto[GameData::NORMAL] = true;  // the Reverse tutorial comes after the Normal one
    RevealedGame(s, GameData::REVERSE);
    s.Tap(PictureWhere(true));
    s.WaitFor([&s] { return s.Get("TutoSTep") != nullptr; }, "the tutorial step");
    s.Frames(2);
  });
  add("TutoSTep", "hint-life", false, [](Stage& s) { BoosterHint(s, GameData::LIFE); });
  add("TutoSTep", "hint-time", false, [](Stage& s) { BoosterHint(s, GameData::TIME); });
  add("TutoSTep", "hint-pause", false, [](Stage& s) { BoosterHint(s, GameData::PAUSE); });
  add("TutoSTep", "hint-next", false, [](Stage& s) { BoosterHint(s, GameData::NEXT); });

  add("BonusStrip", "booster", false, [](Stage& s) { Strip(s, GameData::PAUSE, 3); });
  add("BonusStrip", "video-reward", false, [](Stage& s) { Strip(s, BonusStrip::VIDEO_REWARD, 1); });
  // Time Attack past its trophy's count: the screen between games hands the trophy out itself.
  add("BonusStrip", "trophy", false, [](Stage& s) {
    AfterGame(s, GameData::TIME_ATTACK, Data().UnlockTrophy[0][GameData::TIME_ATTACK], false);
    if (!s.Get("BonusStrip")) throw ShotError("no trophy strip after a trophy's count of levels");
  });

  add("Retry", "pre-game", false, PreGame);
  add("Retry", "after-a-game", false, AfterLoss);
  add("Retry", "won", false, [](Stage& s) {
    Data().Level[GameData::NORMAL] = 5;  // asked for a rating by the button, not by the prompt
    AfterGame(s, GameData::CLASSIC, 22, true);
  });
  add("Retry", "score", false, [](Stage& s) { AfterGame(s, GameData::TIME_ATTACK, 120, false); });
  // The first start's tutorial game ends here: its reward, then the hint on the booster it gave.
  add("Retry", "tutorial-reward", true, [](Stage& s) {
    s.Open("Retry");
    s.Frames(2);
  });
  add("Retry", "tutorial-hint", true, [](Stage& s) {
    s.Open("Retry");
    s.Frames(2);
    s.Tap("BonusStrip/Card/Thx");
    s.Frames(2);
  });

  // Offered over the game that has just been lost.
  add("ContinuewVids", "", false, [](Stage& s) {
    GamePlay& game = RevealedGame(s, GameData::NORMAL);
    s.Open("ContinuewVids", &game.GetNode());
    s.Frames(2);
  });
  add("Shop", "", false, [](Stage& s) {
    AfterLoss(s);
    s.Tap("Retry/Block/Shop");
    s.Frames(2);
  });
  add("RateMe", "", false, [](Stage& s) {
    AfterLoss(s);
    s.Tap("Retry/Block/ButtonRate");
    s.Frames(2);
  });
  add("RateMe", "warning", false, [](Stage& s) {
    AfterLoss(s);
    s.Tap("Retry/Block/ButtonRate");
    s.Tap("RateMe/Card/RateUs");
    s.Advance(2.6);  // the warning has stopped flashing
  });

  add("Options", "", false, [](Stage& s) {
    MainMenu(s);
    s.Tap("MainMenu/LeftMenu/Option");
    s.Frames(2);
  });
  add("TrophyPage", "", false, [](Stage& s) {
    MainMenu(s);
    s.Tap("MainMenu/RightMenu/Trophies");
    s.Frames(2);
  });
  add("HowToPlay", "", false, [](Stage& s) {
    MainMenu(s);
    s.Tap("MainMenu/LeftMenu/HowTo");
    s.Frames(2);
  });
  add("Tuto", "rules", false, [](Stage& s) {
    MainMenu(s);
    s.Tap("MainMenu/LeftMenu/HowTo");
    s.Tap("HowToPlay/Card/Rules");
    s.Frames(2);
  });
  add("Tuto", "boosters", false, [](Stage& s) {
    MainMenu(s);
    s.Tap("MainMenu/LeftMenu/HowTo");
    s.Tap("HowToPlay/Card/Bonus");
    s.Frames(2);
  });
  add("Info", "credits", false, [](Stage& s) {
    MainMenu(s);
    s.Tap("MainMenu/LeftMenu/Credit");
    s.Frames(2);
  });
  // What the continue button says when no video has come: the video is always ready here.
  add("Info", "video-notice", false, [](Stage& s) {
    Node& retry = AfterLoss(s);
    s.Open("Info", &retry).GetComponent<Info>()->TxtTopic = Info::VIDEO_NOT_READY;
    s.Frames(2);
  });

  add("MultiPlayer", "", false, [](Stage& s) { Match(s); });
  add("MultiLoose", "pause", false, [](Stage& s) {
    Match(s);
    s.Tap("MultiPlayer/Pause");
    s.Frames(2);
  });
  // Player one touches a common picture twice and loses the match.
  add("MultiLoose", "result", false, [](Stage& s) {
    MultiPlayer& match = Match(s);
    for (int touch = 0; touch < 2; ++touch) {
      s.WaitFor([&match] { return match.PicturesTouchable(); }, "a level of the match");
      int common = 0;
      while (common < 3 && Data().Answer[static_cast<size_t>(common)]) ++common;
      s.Tap("MultiPlayer/Player1/Pic" + std::to_string(common));
      s.Advance(1.2);
    }
    s.WaitFor([&s] { return s.Get("MultiLoose") != nullptr; }, "the result of the match");
    s.Frames(2);
  });
  return shots;
}

}  // namespace

const std::vector<Shot>& Shots() {
  static const std::vector<Shot> shots = MakeShots();
  return shots;
}

void Prepare(Stage& stage, const Settings& settings) {
  PrepareWithoutScreens(stage.GetEngine(), settings);
  stage.Frames(1);
  stage.fresh_progress = LoadnSAv::Capture(Data());
  // The continue offers show only with a video ready; a provider that never gives one is waited for
  // a little and then left as it is.
  for (double waited = 0; waited < 5 && !(AdManager::Instance && AdManager::Instance->IsAvailable());
       waited += Stage::FRAME)
    stage.Frames(1);
}

void Show(Stage& stage, const Shot& shot) {
  stage.GetScene().DestroyScreens();
  stage.Frames(1);
  GameData& data = Data();
  LoadnSAv::Apply(stage.fresh_progress, data);
  NoGameInProgress(data);
  if (!shot.fresh_save) Seasoned(data);
  Random::Seed(SEED);
  shot.show(stage);
}

}  // namespace plk::gallery
