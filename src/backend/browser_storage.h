#pragma once
// The data folder in the browser: /save, kept by the page (web/pre.js) in a
// journal and in IndexedDB. Every file the game puts in place through its
// crash-safe write reaches the journal before the write returns; storage that
// cannot be opened, read or written (full, refused, cleared, private browsing)
// gives one warning each time it fails, and the game plays on with its
// progress in memory.
#include <string>

namespace backend {

class BrowserStorage {
 public:
  static constexpr const char* kDataDir = "/save";
  // Hooks the flush into the crash-safe write.
  void install();
  void uninstall();
  // Once a frame: warns when the storage starts failing, and says when it
  // works again.
  void poll();

 private:
  std::string problem_;
};

}  // namespace backend
