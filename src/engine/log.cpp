/*
 * Sends each line to stderr, then to the open file, then to the sinks in order of their ids, all
 * held in one process-wide state. LogCapture is such a sink: it adds itself when built, collects
 * lines and removes itself when destroyed. Its searches compare whole lines, without the level
 * name.
 */
#include "engine/log.h"

#include <cstdio>
#include <fstream>
#include <map>

namespace engine {
namespace {
struct LogState {
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool console = true;
  std::unique_ptr<std::ofstream> file;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARN";
    case LogLevel::Error: return "ERROR";
  }
  return "INFO";
}

void Log::write(LogLevel level, const std::string& text) {
  auto& s = state();
  const LogLine line{level, text};
  if (s.console) std::fprintf(stderr, "%s %s\n", logLevelName(level), text.c_str());
  if (s.file) {
    *s.file << logLevelName(level) << ' ' << text << '\n';
    // Flushed line by line, so what was logged before a crash has already left the stream's
    // buffer.
    s.file->flush();
  }
  // Copy: a sink may remove itself.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(line);
}

int Log::addSink(Sink sink) {
  auto& s = state();
  s.sinks[s.nextId] = std::move(sink);
  // Ids count up from 1 and are not used again, so an old id cannot remove a newer sink.
  return s.nextId++;
}

void Log::removeSink(int id) { state().sinks.erase(id); }
void Log::setConsole(bool on) { state().console = on; }

bool Log::openFile(const std::string& path) {
  auto f = std::make_unique<std::ofstream>(path, std::ios::app);
  // On failure the file opened earlier stays in use.
  if (!*f) return false;
  state().file = std::move(f);
  return true;
}

void Log::closeFile() { state().file.reset(); }

LogCapture::LogCapture() {
  // The sink holds this object's address, which is why a capture cannot be copied.
  id_ = Log::addSink([this](const LogLine& l) { lines_.push_back(l); });
}
LogCapture::~LogCapture() { Log::removeSink(id_); }

bool LogCapture::contains(const std::string& text) const { return indexOf(text) >= 0; }

bool LogCapture::contains(LogLevel level, const std::string& text) const {
  for (auto& l : lines_)
    if (l.level == level && l.text == text) return true;
  return false;
}

int LogCapture::count(const std::string& text) const {
  int n = 0;
  for (auto& l : lines_) n += l.text == text;
  return n;
}

int LogCapture::indexOf(const std::string& text, int from) const {
  for (int i = from < 0 ? 0 : from; i < static_cast<int>(lines_.size()); ++i)
    if (lines_[i].text == text) return i;
  return -1;
}

}  // namespace engine
