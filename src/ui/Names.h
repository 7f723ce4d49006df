// The names of the screen templates and the tags by which screens find each other.
#pragma once

namespace plk {

// Screen templates, as registered and instantiated; a screen's root node carries its template's name,
// so node paths in tests start with these words.
namespace tmpl {
inline constexpr const char* GAME_DATA = "GameData";
inline constexpr const char* LOADN_SAV = "LoadnSAv";
inline constexpr const char* TRAD = "Trad";
inline constexpr const char* AD_MANAGER = "AdManager";
inline constexpr const char* REMINDER = "Reminder";
inline constexpr const char* START_GAME = "StartGame";
inline constexpr const char* RGPD = "RGPD";
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* OPTIONS = "Options";
inline constexpr const char* TROPHY_PAGE = "TrophyPage";
inline constexpr const char* HOW_TO_PLAY = "HowToPlay";
inline constexpr const char* INFO = "Info";
inline constexpr const char* TUTO = "Tuto";
inline constexpr const char* TUTO_STEP = "TutoSTep";
inline constexpr const char* GAME_PLAY = "GamePlay";
inline constexpr const char* BONUS_STRIP = "BonusStrip";
inline constexpr const char* BUBBLE = "Bubble";
inline constexpr const char* RETRY = "Retry";
inline constexpr const char* CONTINUE_VIDS = "ContinuewVids";
inline constexpr const char* SHOP = "Shop";
inline constexpr const char* RATE_ME = "RateMe";
inline constexpr const char* MULTI_PLAYER = "MultiPlayer";
inline constexpr const char* MULTI_LOOSE = "MultiLoose";
// The house provider of rewarded videos opens its sponsor card by this name, which the entry points hand it.
inline constexpr const char* SPONSOR_VIDEO = "SponsorVideo";
}  // namespace tmpl

// Tags: a screen (or a part of one) that another screen looks up while both are open.
namespace tag {
inline constexpr const char* START_GAME = "StartGame";
inline constexpr const char* BEGIN_MENU = "BeginMenu";
inline constexpr const char* GAME_PLAY = "GamePlay";  // the single-player game and the two-player match
inline constexpr const char* TIME_BAR = "TimeBar";
inline constexpr const char* BOTTOM = "Bottom";  // the game screen's row of booster buttons
inline constexpr const char* TUTO_STEP = "TutoStep";
inline constexpr const char* RETRY = "Retry";
inline constexpr const char* CONTINUE_VIDS = "ContinuewVids";
}  // namespace tag

}  // namespace plk
