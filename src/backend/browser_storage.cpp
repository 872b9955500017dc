#include "backend/browser_storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/atomic_file.h"
#include "engine/log.h"

namespace {

// Synchronous: the page's journal holds the file before the save returns.
// clang-format off
EM_JS(void, slapduel_keep_file, (const char* path), {
  if (Module['slapduelKeep']) Module['slapduelKeep'](UTF8ToString(path));
});
// clang-format on

// Why the progress is not being kept right now, as a fresh C string (freed by
// the caller); empty while it is.
// clang-format off
EM_JS(char*, slapduel_storage_problem, (), {
  var state = Module['slapduelSave'];
  var text = (state && state.problem) || "";
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

void keepIfSaved(const std::string& path) {
  const std::string dir = backend::BrowserStorage::kDataDir;
  if (path.compare(0, dir.size() + 1, dir + "/") == 0) slapduel_keep_file(path.c_str());
}

}  // namespace

namespace backend {

void BrowserStorage::install() { engine::setDurableWriteHook(keepIfSaved); }

void BrowserStorage::uninstall() { engine::setDurableWriteHook(nullptr); }

void BrowserStorage::poll() {
  char* raw = slapduel_storage_problem();
  const std::string problem = raw ? raw : "";
  std::free(raw);
  if (problem == problem_) return;
  if (!problem.empty())
    engine::Log::warning("The progress cannot be kept in this browser: " + problem +
                         "; the game goes on with the progress in memory");
  else
    engine::Log::info("The progress is kept in this browser again");
  problem_ = problem;
}

}  // namespace backend
