#pragma once

#include "engine/widgets/text/TextStyle.h"

// The colours of every screen.
namespace Palette {

constexpr Color kCream = Rgb(0xfff8ea);    // panels and quiet buttons
constexpr Color kBiscuit = Rgb(0xf3e2c4);  // what is sunk into a panel
constexpr Color kInk = Rgb(0x5c3a26);
constexpr Color kSoftInk = Rgb(0x8d6a50);
constexpr Color kNight = Rgb(0x261638);  // dimming and shadows

constexpr Color kGreen = Rgb(0x43b832);   // the way on
constexpr Color kBlue = Rgb(0x2199ec);    // any other choice
constexpr Color kPurple = Rgb(0x9a5ff0);  // what costs a video
constexpr Color kGold = Rgb(0xffab12);    // hints and rewards
constexpr Color kOrange = Rgb(0xff7d2b);
constexpr Color kRed = Rgb(0xf2544f);
constexpr Color kDisabled = Rgb(0xbfb2a3);

constexpr Color kShadow = WithAlpha(kNight, 0.28f);

// The same hue in the shade, for a lip or an outline.
Color Darker(Color color);
Color Lighter(Color color);
// White, or ink where white could not be read.
Color TextOn(Color background);

}  // namespace Palette

namespace TextStyles {

// Over the level or a dimmer.
constexpr TextStyle kTitle{.size = 36.0f,
                           .weight = FontWeight::Heavy,
                           .outline = {3.5f, Palette::kInk},
                           .shadow = {Palette::kInk, {0.0f, -3.0f}}};
constexpr TextStyle kOverlay{.size = 18.0f,
                             .weight = FontWeight::Heavy,
                             .outline = {2.2f, Palette::kInk},
                             .shadow = {Palette::kInk, {0.0f, -1.2f}}};

// On a panel.
constexpr TextStyle kHeading{.size = 22.0f, .weight = FontWeight::Heavy, .color = Palette::kInk};
constexpr TextStyle kBody{.size = 16.0f, .color = Palette::kInk, .lineHeight = 1.4f};
constexpr TextStyle kCaption{.size = 13.0f, .color = Palette::kSoftInk, .lineHeight = 1.35f};

// On a coloured face.
constexpr TextStyle kButton{.size = 20.0f, .weight = FontWeight::Heavy, .lineHeight = 1.1f};

}  // namespace TextStyles

// Canvas units.
namespace Metrics {

constexpr float kMargin = 14.0f;  // from the edge of the screen
constexpr float kGap = 12.0f;
constexpr float kPanelRadius = 26.0f;
constexpr Vec2 kButton{220.0f, 58.0f};
constexpr Vec2 kRoundButton{50.0f, 54.0f};  // the lip makes it taller than wide
constexpr Vec2 kSwitch{58.0f, 32.0f};

}  // namespace Metrics
