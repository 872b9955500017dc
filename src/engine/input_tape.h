#pragma once
// Every input reaches the game through a few engine calls: a button pressed
// (by a pointer, the keyboard focus, the driver or the bot), a key pressed,
// the buttons answering a key pressed, the app sent to the background or
// brought back. The tape sees each of those calls as it happens, whatever
// presentation made it, so that a run can be written down with its frame
// numbers and played back exactly. While a tape plays, live input is ignored.
// The tape belongs to the run (the engine's run state).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui.h"

namespace engine {

class Engine;

struct InputEvent {
  enum class Kind { Press, Key, Shortcut, AppPause };
  Kind kind = Kind::Press;
  std::uint64_t frame = 0;  // Engine::frameCount() when it came
  // During a frame (its start: window events, the bot), or between frames (the driver).
  bool inFrame = false;
  Key key = Key::Space;      // Key, Shortcut
  std::uint64_t object = 0;  // Press: the button's object
  std::string name;          // Press: that object's name
  bool paused = false;       // AppPause
};

// One run's tape: who hears the live input, and whether a tape plays.
struct TapeState {
  std::function<void(const InputEvent&)> listener;
  bool playing = false;
  bool feeding = false;  // play() is carrying out an event
  int depth = 0;         // input calls under way, one inside another
};

class InputTape {
 public:
  using Listener = std::function<void(const InputEvent&)>;
  // Told of every live input of the engine's run from now on (null: no longer).
  static void setListener(Engine& engine, Listener listener);
  // While on, only input fed by play() reaches the game.
  static void setPlaying(Engine& engine, bool on);
  static bool playing(const Engine& engine);
  // Carries out a taped input as the live call would have; false when the
  // button to press is not there or cannot be pressed now.
  static bool play(Engine& engine, const InputEvent& event);

  // Opened by each input call: says whether the call may go on, and tells
  // the listener of it. Calls made from inside another (the buttons a key
  // presses) are part of that one and are neither refused nor told again.
  class Gate {
   public:
    explicit Gate(Engine& engine);
    ~Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    bool allowed() const;
    // Stamped with the frame of the engine the input reached.
    void tell(InputEvent event) const;

   private:
    Engine& engine_;
    bool outermost_;
  };
};

}  // namespace engine
