#pragma once
// The named pictures (engine/art.h) are drawn by the UI shader from signed
// distance shapes, so they stay sharp at any size. This maps a name to the
// shader's picture number.
#include <string>

namespace backend {

enum class Picture {
  Coin, Video, PortraitPlayer, PortraitEnemy, Heart, Bolt, Star, Lock, Play, Back, Check, Close, Hand, Circle, Trophy
};

// False for a name the window does not know (then the Image is a plain panel).
bool pictureFor(const std::string& sprite, Picture& out);
bool isPortrait(Picture p);

// The GLSL of the pictures: `vec4 picture(int kind, vec2 q)` with q in
// -0.5..0.5 (y up), answering a premultiplied colour. Needs `aa` (one pixel
// in q units) and `u_accent` declared before it.
const char* pictureShaderSource();

}  // namespace backend
