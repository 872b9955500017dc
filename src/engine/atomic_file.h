#pragma once
// Replaces a file so that a crash at any moment leaves either the old content
// or the new one: write a temporary beside it, flush and fsync, rename over,
// fsync the folder.
#include <string>

namespace engine {

// False (with errno-based reason in *why) when the file could not be written; the old file is untouched then.
bool writeFileAtomically(const std::string& path, const std::string& content, std::string* why = nullptr);

// Called after every file that writeFileAtomically has put in place, with its
// path: where the disk is only a cache of other storage (the browser's), the
// hook sends the file on to it.
using DurableWriteHook = void (*)(const std::string& path);
void setDurableWriteHook(DurableWriteHook hook);

// The whole file as text; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& out);

}  // namespace engine
