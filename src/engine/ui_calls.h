#pragma once
// What a button calls: one way for every screen to bind a press (or a back
// key, or a dialog's close) to an operation of its controller, whether the
// controller is built before the button or after it.
//
//   menu::button(e, "PlayBtn", ..., engine::calls(menu, &Velk_MainMenu::PlayBtn));
//   tap.addListener(engine::callsFound(e, &Velk_GameController::SlapHit));
//   menu::button(e, "OpenHelp", ..., engine::shows(help, true));
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui.h"

namespace engine {

// The operation op of `controller`, with the arguments given here; the
// controller outlives the button (both belong to the scene).
template <class C, class R, class... Params, class... Args>
std::function<void()> calls(std::type_identity_t<C>& controller, R (C::*op)(Params...), Args... args) {
  C* c = &controller;
  return [c, op, args...] { (c->*op)(args...); };
}

// The operation op of the scene's single shown C, looked up at each press:
// for a button built before its controller. A press with no C does nothing.
template <class C, class R>
std::function<void()> callsFound(Engine& e, R (C::*op)()) {
  Engine* eng = &e;
  return [eng, op] {
    if (C* c = eng->findObjectOfType<C>()) (c->*op)();
  };
}

// Shows (or hides) `o`: the button that opens a panel, or closes it.
inline std::function<void()> shows(GameObject& o, bool on) {
  GameObject* target = &o;
  return [target, on] { target->setActive(on); };
}

// Adds fn to the button on `o`; an object left unbuilt, or without a button, is passed over.
inline void onPress(GameObject* o, std::function<void()> fn) {
  if (!o) return;
  if (auto* b = o->getComponent<Button>()) b->addListener(std::move(fn));
}

}  // namespace engine
