#include "engine/ui.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input_tape.h"
#include "engine/run_state.h"

namespace engine {

namespace {

enum class Place { Start, Middle, End, Stretch, Fill };

Place placeX(AnchorX a) {
  switch (a) {
    case AnchorX::Left: return Place::Start;
    case AnchorX::Right: return Place::End;
    case AnchorX::Stretch: return Place::Stretch;
    case AnchorX::Fill: return Place::Fill;
    default: return Place::Middle;
  }
}
Place placeY(AnchorY a) {
  switch (a) {
    case AnchorY::Top: return Place::Start;
    case AnchorY::Bottom: return Place::End;
    case AnchorY::Stretch: return Place::Stretch;
    case AnchorY::Fill: return Place::Fill;
    default: return Place::Middle;
  }
}

// One axis: the authored offset and size inside a parent authored `authored`
// long, laid out in the parent's extent [p0, p0 + pLen) whose safe part is
// [f0, f0 + fLen).
void place(Place how, bool isAuto, bool isLabel, float offset, float size, float authored, float p0, float pLen,
           float f0, float fLen, float& outPos, float& outSize) {
  // A label across its parent spreads over the safe part only: it must stay readable.
  if (isAuto)
    how = std::fabs(offset) < 0.5f && std::fabs(size - authored) < 0.5f ? (isLabel ? Place::Stretch : Place::Fill)
                                                                        : Place::Middle;
  const float extra = fLen - authored;
  outSize = size;
  switch (how) {
    case Place::Start: outPos = f0 + offset; break;
    case Place::End: outPos = f0 + offset + extra; break;
    case Place::Middle: outPos = f0 + offset + extra * 0.5f; break;
    case Place::Stretch:
      outPos = f0 + offset;
      outSize = size + extra;
      break;
    case Place::Fill:
      outPos = p0;
      outSize = pLen;
      break;
  }
}

}  // namespace

// The rows a column's hidden children free: each hidden child that no shown
// sibling overlaps frees its height and the gap to the next sibling below it
// (or, the last one, the gap above it).
float Column::collapsedAbove(const GameObject* child) const {
  std::vector<const RectTransform*> shown, hidden;
  for (const GameObject* c : gameObject().children())
    if (auto* rt = c->getComponent<RectTransform>(); rt && !c->destroying())
      (c->activeSelf() ? shown : hidden).push_back(rt);
  const RectTransform* mine = child ? child->getComponent<RectTransform>() : nullptr;
  float freed = 0;
  for (const RectTransform* h : hidden) {
    const float top = h->rect.y, bottom = h->rect.y + h->rect.h;
    if (mine && top >= mine->rect.y) continue;
    bool used = false;
    for (const RectTransform* s : shown) used = used || (s->rect.y < bottom && s->rect.y + s->rect.h > top);
    if (used) continue;
    float below = 1e9f, above = -1e9f;
    for (const GameObject* c : gameObject().children())
      if (auto* rt = c->getComponent<RectTransform>(); rt && rt != h) {
        if (rt->rect.y >= bottom) below = std::min(below, rt->rect.y);
        if (rt->rect.y + rt->rect.h <= top) above = std::max(above, rt->rect.y + rt->rect.h);
      }
    const float gap = below < 1e8f ? below - bottom : above > -1e8f ? top - above : 0;
    freed += h->rect.h + gap;
  }
  return freed;
}

namespace {
// The rect a column's parent is authored as, less the rows it closes.
Rect authoredRect(const RectTransform& rt) {
  Rect r = rt.rect;
  if (auto* col = rt.gameObject().getComponent<Column>(); col && col->enabled()) {
    const float freed = std::min(col->collapsedAbove(nullptr), r.h);
    r.h -= freed;
    if (rt.anchorY == AnchorY::Auto || rt.anchorY == AnchorY::Middle) r.y += freed * 0.5f;
    if (rt.anchorY == AnchorY::Bottom) r.y += freed;
  }
  return r;
}
}  // namespace

Rect RectTransform::worldRect() const {
  const Screen& screen = engine().screen;
  const Rect canvas = screen.canvas();
  if (fullScreen) return canvas;
  Rect parent = canvas;
  float authW = kReferenceWidth, authH = kReferenceHeight;
  Rect mine = authoredRect(*this);
  for (const GameObject* p = gameObject().parent(); p; p = p->parent())
    if (auto* pr = p->getComponent<RectTransform>()) {
      parent = pr->worldRect();
      const Rect authored = authoredRect(*pr);
      authW = authored.w;
      authH = authored.h;
      if (auto* col = p->getComponent<Column>(); col && col->enabled()) mine.y -= col->collapsedAbove(&gameObject());
      break;
    }
  // The part of the parent inside the safe area (all of it when none is).
  const Rect safe = screen.safeArea();
  Rect frame = parent;
  const float x0 = std::max(parent.x, safe.x), x1 = std::min(parent.x + parent.w, safe.x + safe.w);
  const float y0 = std::max(parent.y, safe.y), y1 = std::min(parent.y + parent.h, safe.y + safe.h);
  if (x1 > x0 && y1 > y0) frame = {x0, y0, x1 - x0, y1 - y0};
  Rect r;
  const bool label = gameObject().getComponent<Text>() != nullptr;
  place(placeX(anchorX), anchorX == AnchorX::Auto, label, mine.x, mine.w, authW, parent.x, parent.w, frame.x, frame.w,
        r.x, r.w);
  place(placeY(anchorY), anchorY == AnchorY::Auto, label, mine.y, mine.h, authH, parent.y, parent.h, frame.y, frame.h,
        r.y, r.h);
  return r;
}

Rect RectTransform::screenRect() const { return engine().screen.toPixels(worldRect()); }

std::unique_ptr<Component> RectTransform::clone() const {
  auto c = std::make_unique<RectTransform>(rect);
  c->anchorX = anchorX;
  c->anchorY = anchorY;
  c->fullScreen = fullScreen;
  return c;
}

std::unique_ptr<Component> Text::clone() const {
  auto c = std::make_unique<Text>();
  c->text = text;
  c->color = color;
  c->fontSize = fontSize;
  c->align = align;
  c->bold = bold;
  return c;
}

void Image::setFillAmount(float f) { fill_ = std::clamp(f, 0.0f, 1.0f); }

std::unique_ptr<Component> Image::clone() const {
  auto c = std::make_unique<Image>();
  c->sprite = sprite;
  c->color = color;
  c->filled = filled;
  c->cornerRadius = cornerRadius;
  c->raycastTarget = raycastTarget;
  c->fill_ = fill_;
  return c;
}

void Slider::setValue(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }

std::unique_ptr<Component> Slider::clone() const {
  auto c = std::make_unique<Slider>();
  c->value_ = value_;
  c->background = background;
  c->fill = fill;
  return c;
}

std::unique_ptr<Component> ControlGroup::clone() const {
  auto c = std::make_unique<ControlGroup>();
  c->alpha = alpha;
  c->interactable = interactable;
  c->blocksRaycasts = blocksRaycasts;
  return c;
}

namespace {
bool isUnder(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}
}  // namespace

void UiInput::setModal(GameObject* root) { engine_.runState().modal = {root, root ? root->id() : 0}; }

GameObject* UiInput::modal() const {
  // The overlay may have been destroyed since.
  const ModalState& m = engine_.runState().modal;
  if (!m.id || engine_.byId(m.id) != m.root) return nullptr;
  return m.root;
}

void UiInput::setTopLayer(GameObject* root) { engine_.runState().topLayer = {root, root ? root->id() : 0}; }

GameObject* UiInput::topLayer() const {
  const ModalState& m = engine_.runState().topLayer;
  if (!m.id || engine_.byId(m.id) != m.root) return nullptr;
  return m.root;
}

GameObject* UiInput::inputOwner() const {
  for (GameObject* o : {topLayer(), modal()})
    if (o && o->activeInHierarchy()) return o;
  return nullptr;
}

bool Button::canPress() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* g = o->getComponent<ControlGroup>(); g && g->isActiveAndEnabled() && !g->interactable) return false;
  if (GameObject* m = engine().uiInput().inputOwner(); m && !isUnder(&gameObject(), m)) return false;
  return true;
}

Rect Button::touchRect() const {
  const auto* rt = gameObject().getComponent<RectTransform>();
  if (!rt) return {};
  Rect r = rt->worldRect();
  const float least = kLeastTouchCssPx / engine().screen.cssScale();
  if (r.w < least) r = {r.x - (least - r.w) / 2, r.y, least, r.h};
  if (r.h < least) r = {r.x, r.y - (least - r.h) / 2, r.w, least};
  return r;
}

bool Button::press() {
  const InputTape::Gate gate(engine());
  if (!gate.allowed() || !canPress()) return false;
  InputEvent ev;
  ev.kind = InputEvent::Kind::Press;
  ev.object = gameObject().id();
  ev.name = gameObject().name;
  gate.tell(std::move(ev));
  lastPressed_ = engine().unscaledTime();
  auto handlers = handlers_;  // a handler may change the list
  for (auto& h : handlers) h();
  return true;
}

Button* UiInput::buttonNamed(const std::string& name) const {
  Button* hidden = nullptr;
  for (auto& o : engine_.objects()) {
    if (o->destroying() || o->name != name) continue;
    auto* b = o->getComponent<Button>();
    if (!b) continue;
    if (o->activeInHierarchy()) return b;
    if (!hidden) hidden = b;
  }
  return hidden;
}

Button* UiInput::buttonAt(float x, float y) const {
  Engine* e = &engine_;
  GameObject* m = inputOwner();
  // Search from the top in the order the backend draws: roots in creation
  // order, each followed by its children. A child added later to an earlier
  // parent is drawn (and so touched) under the roots that came after it.
  std::vector<GameObject*> drawn;
  drawn.reserve(e->objects().size());
  auto visit = [&drawn](auto& self, GameObject* o) -> void {
    drawn.push_back(o);
    for (GameObject* child : o->children()) self(self, child);
  };
  for (const auto& root : e->objects())
    if (!root->parent()) visit(visit, root.get());
  // First where the controls are drawn; a touch that lands on no control of
  // its own (a panel, the tap surface) then goes to a control whose
  // fingertip-sized touch area it is in, above whatever caught it.
  auto search = [&](bool touchAreas) -> Button* {
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
      GameObject* o = *it;
      if (o->destroying() || !o->activeInHierarchy()) continue;
      if (m && !isUnder(o, m)) continue;
      auto* rt = o->getComponent<RectTransform>();
      if (!rt) continue;
      auto* own = o->getComponent<Button>();
      const Rect r = touchAreas && own && own->enabled() && !rt->fullScreen ? own->touchRect() : rt->worldRect();
      if (!r.contains(x, y)) continue;
      // A group that lets touches through makes its controls transparent to them.
      bool transparent = false;
      for (const GameObject* p = o; p; p = p->parent())
        if (auto* g = p->getComponent<ControlGroup>(); g && g->isActiveAndEnabled() && !g->blocksRaycasts)
          transparent = true;
      if (transparent) continue;
      // A label or icon inside a button presses that button.
      if (auto* b = o->getComponentInParent<Button>()) {
        if (b->canPress()) return b;
        return nullptr;  // a disabled button still covers what lies under it
      }
      // Panels catch the touch too.
      if (auto* img = o->getComponent<Image>(); img && img->raycastTarget && img->color.a > 0) return nullptr;
    }
    return nullptr;
  };
  if (Button* b = search(false)) {
    const auto* rt = b->gameObject().getComponent<RectTransform>();
    if (!rt || !rt->fullScreen) return b;
  }
  return search(true);
}

std::vector<Button*> UiInput::touchable() const {
  std::vector<Button*> out;
  for (Button* b : engine_.findObjectsOfType<Button>()) {
    if (b->shortcut || !b->canPress()) continue;
    const auto* rt = b->gameObject().getComponent<RectTransform>();
    if (!rt) continue;
    const Rect r = rt->worldRect();
    if (buttonAt(r.x + r.w * 0.5f, r.y + r.h * 0.5f) == b) out.push_back(b);
  }
  return out;
}

bool UiInput::pressAt(float x, float y) {
  Button* b = buttonAt(x, y);
  return b && b->press();
}

bool UiInput::pressShortcut(Key key) {
  const InputTape::Gate gate(engine_);
  if (!gate.allowed()) return false;
  InputEvent ev;
  ev.kind = InputEvent::Kind::Shortcut;
  ev.key = key;
  gate.tell(ev);
  bool any = false;
  for (auto* b : engine_.findObjectsOfType<Button>())
    if (b->shortcut == key && b->canPress()) any = b->press() || any;
  return any;
}

}  // namespace engine
