#pragma once
// Replaces a file so that a crash at any moment leaves either the old content
// or the new one: write a temporary beside it, fsync, rename over, fsync the
// folder. A file that is a symbolic link is replaced where the link points,
// so the link stays.
#include <string>

namespace engine {

// False (with an errno-based reason in *why) when the file could not be
// written. The old file is untouched then, except after a failed folder fsync,
// when the new content is in place but may not have reached the disk.
bool writeFileAtomically(const std::string& path, const std::string& content, std::string* why = nullptr);

// Removes the temporaries that writes of `path` left when the game was killed
// in the middle of one. Call it only while no other copy of the game can be
// writing the file (see DataLock).
void removeStaleTemporaries(const std::string& path);

// Where a chain of symbolic links starting at `path` ends (path itself when it
// is not a link); the end need not exist.
std::string followLinks(const std::string& path);

// Called after every file that writeFileAtomically has put in place, with its
// path: where the disk is only a cache of other storage (the browser's), the
// hook sends the file on to it.
using DurableWriteHook = void (*)(const std::string& path);
void setDurableWriteHook(DurableWriteHook hook);

// The whole file as text; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& out);

}  // namespace engine
