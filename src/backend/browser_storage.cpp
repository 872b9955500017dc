/*
 * Ties the engine's durable writes to the page's own save flush, and carries the page's storage
 * error back into the game's log, with install() needed for the first and a regular poll() for the
 * second.
 */
#include "backend/browser_storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/atomic_file.h"
#include "engine/log.h"

namespace {

EM_JS(void, slapduel_flush_save, (), {
  if (Module['slapduelFlushSave']) Module['slapduelFlushSave']();
});

// The storage's first error as a fresh C string (freed by the caller), or null.
EM_JS(char*, slapduel_storage_error, (), {
  var state = Module['slapduelSave'];
  if (!state || !state.error) return 0;
  var size = lengthBytesUTF8(state.error) + 1;
  var out = _malloc(size);
  stringToUTF8(state.error, out, size);
  return out;
});

// The slash belongs to the comparison: /save/a.json is flushed, /saved/a.json is not.
void flushIfSaved(const std::string& path) {
  const std::string dir = backend::BrowserStorage::kDataDir;
  if (path.compare(0, dir.size() + 1, dir + "/") == 0) slapduel_flush_save();
}

}  // namespace

namespace backend {

void BrowserStorage::install() { engine::setDurableWriteHook(flushIfSaved); }

void BrowserStorage::uninstall() { engine::setDurableWriteHook(nullptr); }

void BrowserStorage::poll() {
  if (warned_) return;
  char* error = slapduel_storage_error();
  if (!error) return;
  warned_ = true;
  engine::Log::warning(std::string("The progress cannot be kept in this browser: ") + error +
                       "; the game goes on with the progress in memory");
  // The page allocated this string with malloc; the message above already holds its own copy.
  std::free(error);
}

}  // namespace backend
