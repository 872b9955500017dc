#include "backend/ui_batch.h"

#include <algorithm>
#include <cmath>

namespace backend {
namespace {

// How far back a quad looks for a draw of its kind to join.
constexpr std::size_t kLookBack = 24;

engine::Rect united(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

bool whole(float v) { return v == std::floor(v); }

bool contains(const engine::Rect& outer, const engine::Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// `p` less `hole`, as up to four rectangles appended to `out`.
void cutAround(const engine::Rect& p, const engine::Rect& hole, std::vector<engine::Rect>& out) {
  if (!p.overlaps(hole)) {
    out.push_back(p);
    return;
  }
  const float top = std::max(p.y, hole.y), bottom = std::min(p.y + p.h, hole.y + hole.h);
  auto keep = [&](float x0, float y0, float x1, float y1) {
    if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
  };
  keep(p.x, p.y, p.x + p.w, top);
  keep(p.x, top, hole.x, bottom);
  keep(hole.x + hole.w, top, p.x + p.w, bottom);
  keep(p.x, bottom, p.x + p.w, p.y + p.h);
}

bool sameColour(const UiVertex& a, const UiVertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The corner at `x`, `y` of a piece of the quad `v` spans: what the
// rasteriser would interpolate there (every varying part is affine in the
// pixel; the rest is the same at all four corners).
UiVertex cornerAt(const UiVertex* v, const engine::Rect& area, float x, float y) {
  const float s = area.w > 0 ? (x - area.x) / area.w : 0, t = area.h > 0 ? (y - area.y) / area.h : 0;
  auto at = [&](float UiVertex::*f) {
    const float top = v[0].*f + (v[1].*f - v[0].*f) * s, bottom = v[2].*f + (v[3].*f - v[2].*f) * s;
    return top + (bottom - top) * t;
  };
  UiVertex c = v[0];
  c.x = x;
  c.y = y;
  for (float UiVertex::*f : {&UiVertex::u, &UiVertex::v, &UiVertex::r, &UiVertex::g, &UiVertex::b, &UiVertex::a})
    c.*f = at(f);
  return c;
}

// Whether the shader of `shader` shows this quad's colours as its corners
// give them, so that a dim can change the corners instead: flat colour, and
// the shape shader without a button's shading. Corners of one colour, or all
// inside the framebuffer's range, interpolate to what the dim's clamp keeps.
bool takesDimInColours(UiShader shader, const UiVertex* v) {
  if (shader == UiShader::Image || (shader == UiShader::Shape && v[0].shade != 0)) return false;
  if (sameColour(v[0], v[1]) && sameColour(v[0], v[2]) && sameColour(v[0], v[3])) return true;
  for (int k = 0; k < 4; ++k)
    for (float c : {v[k].r, v[k].g, v[k].b})
      if (c < 0 || c > 1) return false;
  return true;
}

void dimColour(UiVertex& v, const UiDim& d) {
  v.r = std::clamp(v.r, 0.0f, 1.0f) * d.scale + d.add[0];
  v.g = std::clamp(v.g, 0.0f, 1.0f) * d.scale + d.add[1];
  v.b = std::clamp(v.b, 0.0f, 1.0f) * d.scale + d.add[2];
}

float clampedRadius(const engine::Rect& px, float radius) {
  return std::clamp(radius, 0.0f, std::min(px.w, px.h) * 0.5f);
}

}  // namespace

void UiBatch::clear(float lipPx, const engine::Rect& screen) {
  lipPx_ = lipPx;
  screen_ = screen;
  dims_.clear();
  layerStart_ = 0;
  beneath_ = {};
  quads_.clear();
  groups_.clear();
  vertices_.clear();
  draws_.clear();
}

void UiBatch::add(UiShader shader, std::uint32_t texture, const Quad& q, bool opaque) {
  if (q.area.w <= 0 || q.area.h <= 0) return;
  const auto index = static_cast<std::uint32_t>(quads_.size());
  quads_.push_back(q);
  // Join the latest draw of this kind unless a quad drawn after it covers
  // some of the same pixels.
  // Nothing joins a draw from under a dim: the two take different colours.
  const std::size_t stop = std::max(layerStart_, groups_.size() > kLookBack ? groups_.size() - kLookBack : 0);
  for (std::size_t i = groups_.size(); i-- > stop;) {
    Group& g = groups_[i];
    if (g.shader == shader && g.texture == texture && g.opaque == opaque) {
      g.quads.push_back(index);
      g.bounds = united(g.bounds, q.area);
      return;
    }
    if (g.bounds.overlaps(q.area) &&
        std::any_of(g.quads.begin(), g.quads.end(), [&](std::uint32_t k) { return quads_[k].area.overlaps(q.area); }))
      break;
  }
  groups_.push_back({shader, texture, opaque, dims_.size(), {index}, q.area});
}

bool UiBatch::dims(const engine::Rect& px, const engine::Color& c, float radius, float shade) {
  if (screen_.w <= 0 || screen_.h <= 0 || shade != 0 || clampedRadius(px, radius) > 0 || c.a <= 0) return false;
  if (px.x > screen_.x || px.y > screen_.y || px.x + px.w < screen_.x + screen_.w ||
      px.y + px.h < screen_.y + screen_.h)
    return false;
  const float a = std::min(c.a, 1.0f);
  UiDim d;
  d.scale = 1 - a;
  d.add[0] = c.r * a;
  d.add[1] = c.g * a;
  d.add[2] = c.b * a;
  dims_.push_back(d);
  if (a >= 1) groups_.clear();  // an opaque screenful hides everything drawn so far
  layerStart_ = groups_.size();
  return true;
}

UiBatch::Quad UiBatch::shapeQuad(const engine::Rect& px, const engine::Color& c, float radius, float ring, float shade,
                                 const engine::Rect& part) const {
  Quad q{part, {}};
  for (int k = 0; k < 4; ++k) {
    const float x = part.x + ((k & 1) ? part.w : 0), y = part.y + ((k & 2) ? part.h : 0);
    q.corners[k] = {x, y, x - px.x, y - px.y, c.r, c.g, c.b, c.a, px.w, px.h, radius, ring, shade, lipPx_};
  }
  return q;
}

void UiBatch::flatRows(const engine::Rect& px, const engine::Color& c, float shade, float x0, float x1, float y0,
                       float y1) {
  if (x1 <= x0 || y1 <= y0) return;
  // The lip darkens the rows whose pixel centres lie in it: split there.
  const float lipRow = std::ceil(px.h - std::clamp(px.h * 0.10f, 2.0f, lipPx_) - 0.5f);
  if (shade != 0 && lipRow > y0 && lipRow < y1) {
    flatRows(px, c, shade, x0, x1, y0, lipRow);
    flatRows(px, c, shade, x0, x1, lipRow, y1);
    return;
  }
  const float dark = y0 >= lipRow ? 1 - shade * 0.22f : 1;
  // The button's light falls off from top to bottom in a straight line, so
  // colours at the rows' edges give the same pixels as the shape shader.
  auto at = [&](float y) {
    const float k = (1 + shade * (0.16f - 0.32f * y / std::max(px.h, 1.0f))) * dark;
    return engine::Color{c.r * k, c.g * k, c.b * k, c.a};
  };
  const engine::Color top = at(y0), bottom = at(y1);
  Quad q{{px.x + x0, px.y + y0, x1 - x0, y1 - y0}, {}};
  for (int k = 0; k < 4; ++k) {
    const engine::Color& e = (k & 2) ? bottom : top;
    q.corners[k] = {px.x + ((k & 1) ? x1 : x0), px.y + ((k & 2) ? y1 : y0), 0, 0, e.r, e.g, e.b, e.a, 0, 0, 0, 0, 0, 0};
  }
  add(UiShader::Flat, 0, q, c.a >= 1);
}

void UiBatch::panel(const engine::Rect& px, const engine::Color& c, float radius, float shade) {
  if (dims(px, c, radius, shade)) return;
  const float r = clampedRadius(px, radius);
  const float corner = std::ceil(r);
  const bool onGrid = whole(px.x) && whole(px.y) && whole(px.w) && whole(px.h);
  const bool wide = 2 * corner <= px.w, tall = 2 * corner <= px.h;
  if (!onGrid || (!wide && !tall)) {
    add(UiShader::Shape, 0, shapeQuad(px, c, r, 0, shade, px));
    return;
  }
  // A pill (its corners meet across it): round ends, and flat colour between
  // them, where every pixel is fully inside.
  if (!tall) {
    flatRows(px, c, shade, corner, px.w - corner, 0, px.h);
    for (float x : {0.0f, px.w - corner})
      add(UiShader::Shape, 0, shapeQuad(px, c, r, 0, shade, {px.x + x, px.y, corner, px.h}));
    return;
  }
  if (!wide) {
    flatRows(px, c, shade, 0, px.w, corner, px.h - corner);
    for (float y : {0.0f, px.h - corner})
      add(UiShader::Shape, 0, shapeQuad(px, c, r, 0, shade, {px.x, px.y + y, px.w, corner}));
    return;
  }
  // Away from the corners every pixel is fully inside: flat colour there.
  flatRows(px, c, shade, corner, px.w - corner, 0, corner);
  flatRows(px, c, shade, 0, px.w, corner, px.h - corner);
  flatRows(px, c, shade, corner, px.w - corner, px.h - corner, px.h);
  if (corner <= 0) return;
  for (int k = 0; k < 4; ++k) {
    const engine::Rect part{px.x + ((k & 1) ? px.w - corner : 0), px.y + ((k & 2) ? px.h - corner : 0), corner, corner};
    add(UiShader::Shape, 0, shapeQuad(px, c, r, 0, shade, part));
  }
}

void UiBatch::outline(const engine::Rect& px, const engine::Color& c, float radius, float width) {
  add(UiShader::Shape, 0, shapeQuad(px, c, clampedRadius(px, radius), width, 0, px));
}

void UiBatch::image(const engine::Rect& px, std::uint32_t texture, const engine::Color& c, float clipWidth,
                    const engine::Rect& uv) {
  // Pixels whose centres lie past the clip are left out.
  const float w = std::clamp(std::floor(clipWidth + 0.5f), 0.0f, px.w);
  if (w <= 0 || px.w <= 0) return;
  const float u1 = uv.x + uv.w * (w / px.w), v1 = uv.y + uv.h;
  Quad q{{px.x, px.y, w, px.h}, {}};
  for (int k = 0; k < 4; ++k)
    q.corners[k] = {px.x + ((k & 1) ? w : 0),
                    px.y + ((k & 2) ? px.h : 0),
                    (k & 1) ? u1 : uv.x,
                    (k & 2) ? v1 : uv.y,
                    c.r,
                    c.g,
                    c.b,
                    c.a,
                    0,
                    0,
                    0,
                    0,
                    0,
                    0};
  add(UiShader::Image, texture, q);
}

const std::vector<UiDraw>& UiBatch::finish() {
  vertices_.clear();
  draws_.clear();
  vertices_.reserve(quads_.size() * 6);
  // What each layer's colours go through: every dim above it, innermost first.
  std::vector<UiDim> layers(dims_.size() + 1);
  for (std::size_t l = dims_.size(); l-- > 0;) layers[l] = dims_[l].under(layers[l + 1]);
  beneath_ = layers[0];
  const UiDim plain;

  // A draw under a dim whose shader shows its colours as given takes the
  // dim in them and runs the plain shader, which costs a software
  // rasteriser less on every pixel.
  std::vector<char>& takes = takesDim_;
  takes.assign(groups_.size(), 0);
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const Group& g = groups_[i];
    takes[i] = !(layers[g.layer] == plain) && std::all_of(g.quads.begin(), g.quads.end(), [&](std::uint32_t k) {
      return takesDimInColours(g.shader, quads_[k].corners);
    });
  }

  // The quads in the order of the draws. Opaque flat quads hide what is
  // drawn before them: a quad wholly under a later one is left out, and one
  // partly under it is cut round it, so that the rasteriser does not shade
  // pixels that are painted over. The draws keep the order of everything
  // that overlaps, so "later" is the order of the draws.
  std::vector<Placed>& placed = placed_;
  placed.clear();
  std::vector<Cover>& covers = covers_;
  covers.clear();
  for (std::size_t i = 0; i < groups_.size(); ++i)
    for (std::uint32_t k : groups_[i].quads) {
      if (groups_[i].opaque) covers.push_back({placed.size(), quads_[k].area});
      placed.push_back({k, static_cast<std::uint32_t>(i), false, {}});
    }
  // A see-through flat colour on a see-through flat panel (a card on the
  // HUD's band) that lies wholly on it, with nothing drawn between over it,
  // blends with it as one colour: the panel is cut round it, so that its
  // pixels are blended once.
  auto oneColour = [&](const Placed& p) {
    const Group& g = groups_[p.group];
    const UiVertex* v = quads_[p.quad].corners;
    return g.shader == UiShader::Flat && !g.opaque && (takes[p.group] || layers[g.layer] == plain) && v[0].a < 1 &&
           sameColour(v[0], v[1]) && sameColour(v[0], v[2]) && sameColour(v[0], v[3]);
  };
  std::vector<Cover>& holes = holes_;
  holes.clear();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    Placed& q = placed[i];
    if (!oneColour(q)) continue;
    const engine::Rect& area = quads_[q.quad].area;
    std::size_t j = i;
    while (j-- > 0 && !quads_[placed[j].quad].area.overlaps(area)) {
    }
    if (j >= i || !oneColour(placed[j]) || !contains(quads_[placed[j].quad].area, area)) continue;
    const Placed& under = placed[j];
    auto shown = [&](const Placed& p) {  // its colour as the framebuffer takes it
      if (p.blended) return p.colour;
      UiVertex v = quads_[p.quad].corners[0];
      if (takes[p.group]) dimColour(v, layers[groups_[p.group].layer]);
      return engine::Color{std::clamp(v.r, 0.0f, 1.0f), std::clamp(v.g, 0.0f, 1.0f), std::clamp(v.b, 0.0f, 1.0f), v.a};
    };
    const engine::Color lower = shown(under), upper = shown(q);
    const float a = upper.a + lower.a * (1 - upper.a);
    const float kl = lower.a * (1 - upper.a) / a, ku = upper.a / a;
    q.colour = {lower.r * kl + upper.r * ku, lower.g * kl + upper.g * ku, lower.b * kl + upper.b * ku, a};
    q.blended = true;
    holes.push_back({j, area});
  }
  std::sort(holes.begin(), holes.end(), [](const Cover& x, const Cover& y) { return x.order < y.order; });

  std::vector<engine::Rect>& pieces = pieces_;
  std::vector<engine::Rect>& next = nextPieces_;
  auto cut = [&](const std::vector<Cover>& list, std::size_t from, std::size_t at, const engine::Rect& area,
                 bool& hidden) {
    for (auto c =
             std::lower_bound(list.begin(), list.end(), from, [](const Cover&c, std::size_t o) { return c.order < o; });
         c != list.end() && !hidden && c->order <= at; ++c) {
      if (!c->area.overlaps(area)) continue;
      if (contains(c->area, area)) {
        hidden = true;
      } else {
        next.clear();
        for (const engine::Rect& p : pieces) cutAround(p, c->area, next);
        pieces.swap(next);
        hidden = pieces.empty();
      }
    }
  };
  std::size_t at = 0;
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const Group& g = groups_[i];
    const UiDim& over = layers[g.layer];
    const std::size_t first = vertices_.size();
    for (std::uint32_t k : g.quads) {
      const Placed& p = placed[at];
      const Quad& q = quads_[k];
      bool hidden = false;
      pieces.assign(1, q.area);
      cut(covers, at + 1, placed.size(), q.area, hidden);
      cut(holes, at, at, q.area, hidden);
      ++at;
      if (hidden) continue;
      const bool whole = pieces.size() == 1 && pieces[0].x == q.area.x && pieces[0].y == q.area.y &&
                         pieces[0].w == q.area.w && pieces[0].h == q.area.h;
      for (const engine::Rect& r : pieces) {
        UiVertex part[4];
        for (int c = 0; c < 4; ++c) {
          part[c] =
              whole ? q.corners[c] : cornerAt(q.corners, q.area, r.x + ((c & 1) ? r.w : 0), r.y + ((c & 2) ? r.h : 0));
          if (p.blended) {
            part[c].r = p.colour.r;
            part[c].g = p.colour.g;
            part[c].b = p.colour.b;
            part[c].a = p.colour.a;
          } else if (takes[i]) {
            dimColour(part[c], over);
          }
        }
        for (int c : {0, 2, 1, 1, 2, 3}) vertices_.push_back(part[c]);
      }
    }
    if (vertices_.size() > first)
      draws_.push_back({g.shader, g.texture, first, vertices_.size() - first, g.opaque, takes[i] ? plain : over});
  }
  return draws_;
}

}  // namespace backend
