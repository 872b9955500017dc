#pragma once
// The named pictures (engine/art.h), drawn from signed-distance shapes into
// images of exactly the size they are shown at, so they stay sharp at any
// window size. The UI keeps them as textures like its labels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

namespace backend {

enum class Picture {
  Coin,
  Video,
  PortraitPlayer,
  PortraitEnemy,
  Heart,
  Bolt,
  Star,
  Lock,
  Play,
  Back,
  Check,
  Close,
  Hand,
  Circle,
  Trophy
};

// False for a name the window does not know (then the Image is a plain panel).
bool pictureFor(const std::string& sprite, Picture& out);
bool isPortrait(Picture p);

// RGBA, `size` x `size`, top row first, not premultiplied. `accent` is the
// shirt of a portrait.
std::vector<std::uint8_t> drawPicture(Picture p, int size, const engine::Color& accent);

}  // namespace backend
