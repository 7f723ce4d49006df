// The palette and sizes every screen template shares: one accent per mode, large rounded buttons.
#pragma once

#include "engine/Math.h"

namespace plk::look {

inline constexpr Color INK = Color::Hex(0x1F2A37);       // body text
inline constexpr Color INK_SOFT = Color::Hex(0x52606D);  // secondary text
inline constexpr Color CARD = Color::Hex(0xFFFFFF);
inline constexpr Color SHADOW = Color::Hex(0x000000, 0.18f);
inline constexpr Color TITLE = Color::Hex(0xF2762E);       // the game's name
inline constexpr Color NORMAL = Color::Hex(0x2F8EEA);      // Normal mode accent
inline constexpr Color REVERSE = Color::Hex(0x8A5CE6);     // Reverse mode accent
inline constexpr Color TWO_PLAYER = Color::Hex(0xF28A30);  // two-player accent
inline constexpr Color GOOD = Color::Hex(0x2DB36A);        // right mark, confirm
inline constexpr Color BAD = Color::Hex(0xE5484D);         // wrong mark
inline constexpr Color NEUTRAL = Color::Hex(0x8C9AAE);     // back, cancel
inline constexpr Color MENU_TOP = Color::Hex(0xFFF4E3);    // menu background gradient
inline constexpr Color MENU_BOTTOM = Color::Hex(0xFFD7A3);
inline constexpr Color GAME_TOP = Color::Hex(0xE3F5FD);  // game background gradient
inline constexpr Color GAME_BOTTOM = Color::Hex(0xA8DAF7);

inline constexpr float BUTTON_RADIUS = 70;  // [canvas units] fully rounded ends of a 140-high button
inline constexpr float CARD_RADIUS = 40;    // [canvas units]
inline constexpr float MIN_TOUCH = 140;     // [canvas units] smallest side of anything touchable
inline constexpr float TEXT_SMALL = 40;     // [canvas units] captions, the smallest text
inline constexpr float TEXT_BODY = 44;      // [canvas units]
inline constexpr float TEXT_BUTTON = 60;    // [canvas units]
inline constexpr float TEXT_TITLE = 150;    // [canvas units]

}  // namespace plk::look
