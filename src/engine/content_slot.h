#pragma once
// The loaded copy of one content file (content/<name>). The game's content
// loader fills it at start; tests that build a scene directly get it on first
// use instead. A broken file is logged as one line ("<file>: <path>: expected
// <what>, found <what>") and the slot's fallback stands in for it; a slot
// without a fallback stays empty, so that its users can tell, and tries the
// file again at the next use. Every test starts from the file again.
#include <optional>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/static_state.h"

namespace engine {

template <class T>
class ContentSlot {
 public:
  // Reads and checks one file into `out`; on a broken one answers false with
  // the line to log, and leaves `out` as it was.
  using Reader = bool (*)(const std::string& file, T& out, std::string& error);
  // What the game runs with when the file is broken; null for none.
  using Fallback = T (*)();
  // Called with content as it is kept, and when a test starts over: for
  // content that other parts of the game take a copy of.
  using Hook = void (*)(const T*);

  ContentSlot(const char* name, Reader read, Fallback fallback, Hook hook = nullptr)
      : name_(name), read_(read), fallback_(fallback), hook_(hook), reset_([this] {
          content_.reset();
          if (hook_) hook_(nullptr);
        }) {}
  ContentSlot(const ContentSlot&) = delete;
  ContentSlot& operator=(const ContentSlot&) = delete;

  // Reads the file from the content folder and keeps it; false with the
  // error (not logged) when it is broken, and what was kept stays.
  bool load(std::string& error) {
    T fresh;
    if (!read_(Paths::contentFile(name_), fresh, error)) return false;
    set(std::move(fresh));
    return true;
  }

  void set(T content) {
    content_ = std::move(content);
    if (hook_) hook_(&*content_);
  }

  // The kept content, loaded on first use; a broken file logs its error and
  // gives the fallback (which stays until the next reset), or null.
  const T* get() {
    if (content_) return &*content_;
    std::string error;
    if (load(error)) return &*content_;
    Log::error(error);
    if (!fallback_) return nullptr;
    content_ = fallback_();
    return &*content_;
  }

 private:
  const char* name_;
  Reader read_;
  Fallback fallback_;
  Hook hook_;
  std::optional<T> content_;
  StaticState::Reset reset_;  // a new run reads the file again
};

}  // namespace engine
