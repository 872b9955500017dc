#pragma once
// The game's colours, one set for every screen, so that the menus, the duel
// and the level's dialogs look like one game. The screens before play sit on
// a navy backdrop with navy cards; the gameplay screen dims to black over the
// 3D view, so its dim, card and grey are its own. A colour a screen needs
// goes here, not into the screen's file.
#include "engine/math.h"

namespace scenes::palette {

using engine::Color;

// Every screen: buttons, accents and text.
inline const Color kGold{1, 0.8f, 0.2f, 1};         // also the rate-us buttons
inline const Color kGreen{0.18f, 0.72f, 0.38f, 1};  // also the health boost
inline const Color kBlue{0.2f, 0.5f, 0.95f, 1};     // also the power boost
inline const Color kRed{0.9f, 0.27f, 0.25f, 1};
inline const Color kOrange{1, 0.55f, 0.1f, 1};
inline const Color kWhite{1, 1, 1, 1};
inline const Color kInk{0.12f, 0.11f, 0.2f, 1};  // dark text on a gold button or a light card
inline const Color kSoftText{0.78f, 0.8f, 0.9f, 1};
inline const Color kPaleGold{1, 0.93f, 0.6f, 1};    // a price that stays readable on a coloured tile
inline const Color kTrack{0.05f, 0.06f, 0.14f, 1};  // under a bar that fills
inline const Color kStarEarned = kGold;
inline const Color kStarMissing{1, 1, 1, 0.22f};  // a star not earned: a faint outline of itself

// The screens before play (splash, menu, selections, store, settings).
inline const Color kBackdrop{0.1f, 0.12f, 0.27f, 1};
inline const Color kBackdropGlow{0.25f, 0.3f, 0.62f, 0.35f};
inline const Color kMenuDim{0.02f, 0.03f, 0.08f, 0.8f};
inline const Color kMenuCard{0.14f, 0.16f, 0.3f, 0.98f};
inline const Color kMenuGrey{0.36f, 0.4f, 0.52f, 1};
inline const Color kWell{0.05f, 0.06f, 0.15f, 0.9f};         // a dark inset: the store's balance, the volume bar
inline const Color kQuietButton{0.05f, 0.06f, 0.15f, 0.6f};  // the menu's settings and reset, kept in the background
inline const Color kStoreItem{0.20f, 0.23f, 0.42f, 1};

// The advertising consent: a light card over the dimmed splash, its two
// choices alike in size, colour and place.
inline const Color kNoticeCard{0.99f, 0.97f, 0.93f, 1};
inline const Color kNoticeText{0.36f, 0.36f, 0.45f, 1};
inline const Color kNoticeChoice{0.16f, 0.36f, 0.78f, 1};
inline const Color kNoticeLink{0.16f, 0.42f, 0.9f, 1};
inline const Color kNoticeQuit{0.86f, 0.86f, 0.9f, 1};

// The gameplay screen, over the 3D view.
inline const Color kShade{0, 0, 0, 0.5f};
inline const Color kHintShade{0, 0, 0, 0.35f};  // behind the meter's first hint
inline const Color kPlayDim{0, 0, 0, 0.72f};
inline const Color kPlayCard{0.13f, 0.15f, 0.22f, 1};  // opaque: drawn without blending
inline const Color kPlayGrey{0.38f, 0.42f, 0.5f, 1};
inline const Color kBand{0.04f, 0.06f, 0.13f, 0.7f};  // behind the HUD and the name tags
inline const Color kEnemyRed{0.93f, 0.3f, 0.26f, 1};  // the opponent's health and share
inline const Color kPlayerHealth{0.25f, 0.82f, 0.36f, 1};
inline const Color kPlayerShare{0.3f, 0.6f, 1, 1};  // the player's share of the audience
inline const Color kBarBack{0.1f, 0.1f, 0.13f, 1};  // under a health bar
// Solid, so that they draw without blending: a notch darker than either side
// of a bar, a stripe a darker shade of the opponent's red.
inline const Color kNotch{0.05f, 0.05f, 0.07f, 1};
inline const Color kEnemyStripe{kEnemyRed.r * 0.7f, kEnemyRed.g * 0.7f, kEnemyRed.b * 0.7f, 1};

// The power meter's zones, weak at the ends to perfect in the middle, chosen
// to stay apart for every kind of colour vision; their height climbs with the
// strength as well.
inline const Color kMeterWeak{0.27f, 0.31f, 0.45f, 1};
inline const Color kMeterGood{0.2f, 0.6f, 0.62f, 1};
inline const Color kMeterGreat{0.96f, 0.5f, 0.1f, 1};
inline const Color kMeterPerfect{1, 0.97f, 0.5f, 1};

}  // namespace scenes::palette
