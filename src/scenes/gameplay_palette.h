#pragma once
// The colours both halves of the gameplay screen share, so that the duel's
// panels and the level's dialogs look like one game.
#include "engine/math.h"

namespace scenes::gameplay_palette {

inline const engine::Color kShade{0, 0, 0, 0.5f};
inline const engine::Color kDim{0, 0, 0, 0.72f};
inline const engine::Color kCard{0.13f, 0.15f, 0.22f, 0.97f};
inline const engine::Color kGold{1, 0.8f, 0.2f, 1};
inline const engine::Color kGreen{0.18f, 0.72f, 0.38f, 1};
inline const engine::Color kBlue{0.2f, 0.5f, 0.95f, 1};
inline const engine::Color kRed{0.9f, 0.27f, 0.25f, 1};
inline const engine::Color kOrange{1, 0.55f, 0.1f, 1};
inline const engine::Color kGrey{0.38f, 0.42f, 0.5f, 1};
inline const engine::Color kWhite{1, 1, 1, 1};

}  // namespace scenes::gameplay_palette
