#pragma once
// What a button calls: one way for every screen to bind a press (or a back
// key, or a dialog's close) to an operation of its controller. A button built
// before its controller is bound where the controller is made.
//
//   menu::button(e, "PlayBtn", ..., engine::calls(menu, &Velk_MainMenu::PlayBtn));
//   engine::onPress(refs.touchPannel, engine::calls(level, &Velk_GameController::SlapHit));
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
