#pragma once
// The data folder in the browser: /save, kept in IndexedDB by the page (see
// web/pre.js). Every file the game puts in place through its crash-safe write
// is sent on to IndexedDB at once; storage that cannot be opened, read or
// written (full, refused, private browsing) gives one warning, and the game
// plays on with its progress in memory.
namespace backend {

class BrowserStorage {
 public:
  static constexpr const char* kDataDir = "/save";
  // Hooks the flush into the crash-safe write.
  void install();
  void uninstall();
  // Once a frame: warns (once) when the storage has failed.
  void poll();

 private:
  bool warned_ = false;
};

}  // namespace backend
