#pragma once
// The phone's back key as Android users expect it: it closes the dialog on
// top first, and only with no dialog open does the screen's own back run.
// A dialog takes part by carrying a Closable; an overlay that owns input (an
// advert, an alert) is on top of everything, and the key closes it only when
// it carries a Closable itself (an advert plays on).
#include <functional>

#include "engine/component.h"

namespace engine {

class Engine;

class Closable : public Component {
 public:
  std::function<void()> onClose;  // what closing does; empty: hide the dialog
  void close();
};

namespace backKey {

// Whether the back key went down this frame, on a platform that has one.
bool pressed(Engine& e);

// Closes the topmost shown dialog: the input-owning overlay when there is
// one, else the last drawn shown Closable of the scene. False when no dialog
// is open, so that the screen's own back may run.
bool closeTopDialog(Engine& e);

}  // namespace backKey

// The back key of a screen: closes the top dialog first, else runs `action`.
class BackKeyAction : public Component {
 public:
  std::function<void()> action;
  void update() override;
};

}  // namespace engine
