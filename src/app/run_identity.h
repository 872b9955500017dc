#pragma once
// What a recording names so that a replay can tell whether it runs the same
// game: this build, the content it reads, and the data folder it starts from.
#include <map>
#include <string>

namespace app {

// The commit (with a digest of uncommitted changes), build type and compiler.
std::string buildId();
// SHA-256 over every file of the content folder, names and bytes, in name order.
std::string contentDigest(const std::string& contentDir);
// The files of the data folder that the game reads back (not the analytics
// log it only appends to), by name. Missing folder: none.
std::map<std::string, std::string> dataFiles(const std::string& dataDir);

}  // namespace app
