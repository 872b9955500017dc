#pragma once
// Reading the small files of the data folder (the save, the preferences)
// defensively: whatever sits under the name (a huge file, a folder, a pipe
// with no writer) is refused at once with a reason instead of hanging the
// start or eating the memory.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

enum class ReadResult {
  Read,        // out holds the whole file
  Missing,     // nothing by that name
  Refused,     // something is there but it is not a file the game can use: a folder, a pipe, too large
  Unreadable,  // a file that the system cannot read now (I/O error, no permission)
};

// The whole regular file at `path` (links followed) if it holds at most
// maxBytes; else the reason in `why`.
ReadResult readSmallFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& why);

// The JSON of `text`, or a discarded value with the reason in `why` when the
// text is not JSON, is longer than maxBytes or nests deeper than maxDepth.
nlohmann::json parseSmallJson(const std::string& text, std::size_t maxBytes, int maxDepth, std::string& why);

}  // namespace engine
