#include "backend/text_cache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace backend {
namespace {

// A label not drawn for a third of a second goes: the power meter's number
// changes every frame, and keeping each of its values would only hold memory.
constexpr std::uint64_t kKeepFrames = 20;

int wrapAlign(engine::TextAlign a) {
  switch (a) {
    case engine::TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case engine::TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_CENTER;
  }
}

}  // namespace

bool TextCache::open(const std::string& fontDir, std::string& error) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = TTF_GetError();
    return false;
  }
  regular_ = TTF_OpenFont((fontDir + "/DejaVuSans.ttf").c_str(), 32);
  bold_ = TTF_OpenFont((fontDir + "/DejaVuSans-Bold.ttf").c_str(), 32);
  if (!regular_) {
    error = std::string("cannot open ") + fontDir + "/DejaVuSans.ttf: " + TTF_GetError();
    if (bold_) TTF_CloseFont(bold_);
    bold_ = nullptr;
    return false;
  }
  // Without the bold face, bold labels use the regular one.
  return true;
}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_)
    if (e.image.texture) glDeleteTextures(1, &e.image.texture);
  if (regular_) TTF_CloseFont(regular_);
  if (bold_) TTF_CloseFont(bold_);
  if (TTF_WasInit()) TTF_Quit();
}

const TextImage& TextCache::get(const std::string& text, float pixelSize, bool bold, engine::TextAlign align,
                                int boxW, int boxH) {
  if (text.empty() || !regular_) return none_;
  const int px = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 512);
  std::string key = text;
  key += '\x1f';
  key += std::to_string(px) + ':' + std::to_string(boxW) + 'x' + std::to_string(boxH) + ':' + (bold ? 'b' : 'r') +
         static_cast<char>('0' + static_cast<int>(align));
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(key, Entry{render(text, px, bold, align, boxW, boxH), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.image;
}

void TextCache::endFrame() {
  ++frame_;
  if (frame_ % 10 != 0) return;
  dropUnusedTextures(entries_, frame_, kKeepFrames);
}

TextImage TextCache::render(const std::string& text, int pixelSize, bool bold, engine::TextAlign align, int boxW,
                            int boxH) {
  TTF_Font* font = bold && bold_ ? bold_ : regular_;
  TTF_SetFontWrappedAlign(font, wrapAlign(align));
  SDL_Surface* surface = nullptr;
  const bool multiLine = text.find('\n') != std::string::npos;
  // Shrink by steps until the label fits its box.
  for (int size = pixelSize, attempt = 0;; ++attempt) {
    TTF_SetFontSize(font, size);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    const bool wrap = boxW > 0 && (multiLine || w > boxW);
    if (surface) SDL_FreeSurface(surface);
    const SDL_Color white{255, 255, 255, 255};
    surface = wrap ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(boxW))
                   : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!surface) break;
    const bool fits = boxW <= 0 || ((surface->w <= boxW + 1) && (boxH <= 0 || surface->h <= boxH * 1.08f));
    if (fits || attempt >= 10 || size <= 6) break;
    size = std::max(6, static_cast<int>(size * 0.88f));
  }
  if (!surface) return {};

  // Blended output is white with the coverage in alpha; the UI tints it.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  TextImage img = uploadTexture(rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
  SDL_FreeSurface(rgba);
  return img;
}

TextImage uploadTexture(int w, int h, const std::uint8_t* rgba, int pitch) {
  TextImage img;
  img.w = w;
  img.h = h;
  glGenTextures(1, &img.texture);
  glBindTexture(GL_TEXTURE_2D, img.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (pitch == w * 4) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  } else {
    std::vector<std::uint8_t> packed(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) std::copy_n(rgba + static_cast<std::size_t>(y) * pitch, w * 4, &packed[static_cast<std::size_t>(y) * w * 4]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, packed.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return img;
}

}  // namespace backend
