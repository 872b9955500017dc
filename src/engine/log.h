#pragma once
// The game's log. Every line goes to each installed sink; the console sink is
// on by default, a file sink comes from --log, and tests install a capture.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

// "INFO", "WARN" or "ERROR".
const char* logLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void info(const std::string& text) { write(LogLevel::Info, text); }
  static void warning(const std::string& text) { write(LogLevel::Warning, text); }
  static void error(const std::string& text) { write(LogLevel::Error, text); }
  static void write(LogLevel level, const std::string& text);

  // Returns an id for removeSink.
  static int addSink(Sink sink);
  static void removeSink(int id);
  static void setConsole(bool on);
  // Appends "LEVEL text" lines to the file; false when it cannot be opened.
  static bool openFile(const std::string& path);
  static void closeFile();
};

// Records every line while alive; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(const std::string& text) const;
  bool contains(LogLevel level, const std::string& text) const;
  int count(const std::string& text) const;
  // Index of the first line equal to text at or after `from`, or -1.
  int indexOf(const std::string& text, int from = 0) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int id_;
};

}  // namespace engine
