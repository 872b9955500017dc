#include "engine/ui.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input_tape.h"

namespace engine {

Rect RectTransform::worldRect() const {
  Rect r = rect;
  for (const GameObject* p = gameObject().parent(); p; p = p->parent()) {
    if (auto* pr = p->getComponent<RectTransform>()) {
      const Rect base = pr->worldRect();
      r.x += base.x;
      r.y += base.y;
      break;
    }
  }
  return r;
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
GameObject*& modalRoot() {
  static GameObject* m = nullptr;
  return m;
}
std::uint64_t& modalId() {
  static std::uint64_t id = 0;
  return id;
}
bool isUnder(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}
}  // namespace

void UiInput::setModal(GameObject* root) {
  modalRoot() = root;
  modalId() = root ? root->id() : 0;
}

GameObject* UiInput::modal() {
  // The overlay may have been destroyed since.
  Engine* e = Engine::current();
  if (!e || !modalId() || e->byId(modalId()) != modalRoot()) return nullptr;
  return modalRoot();
}

bool Button::canPress() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* g = o->getComponent<ControlGroup>(); g && g->isActiveAndEnabled() && !g->interactable) return false;
  if (GameObject* m = UiInput::modal(); m && m->activeInHierarchy() && !isUnder(&gameObject(), m)) return false;
  return true;
}

bool Button::press() {
  const InputTape::Gate gate;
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

Button* UiInput::buttonAt(float x, float y) {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  GameObject* m = modal();
  if (m && !m->activeInHierarchy()) m = nullptr;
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
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    GameObject* o = *it;
    if (o->destroying() || !o->activeInHierarchy()) continue;
    if (m && !isUnder(o, m)) continue;
    auto* rt = o->getComponent<RectTransform>();
    if (!rt || !rt->worldRect().contains(x, y)) continue;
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
}

bool UiInput::pressAt(float x, float y) {
  Button* b = buttonAt(x, y);
  return b && b->press();
}

bool UiInput::pressShortcut(Key key) {
  const InputTape::Gate gate;
  Engine* e = Engine::current();
  if (!e || !gate.allowed()) return false;
  InputEvent ev;
  ev.kind = InputEvent::Kind::Shortcut;
  ev.key = key;
  gate.tell(ev);
  bool any = false;
  for (auto* b : e->findObjectsOfType<Button>())
    if (b->shortcut == key && b->canPress()) any = b->press() || any;
  return any;
}

}  // namespace engine
