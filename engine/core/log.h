#pragma once
// The engine log: info, warning and error lines to every registered sink. The
// console sink (stderr) is installed by default; tests capture lines with
// LogCapture.
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(const std::string& text);
  static void Warning(const std::string& text);
  static void Error(const std::string& text);
  static void Write(LogLevel level, const std::string& text);

  using Sink = std::function<void(const LogLine&)>;
  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // The stderr sink can be silenced (tests keep it on so failures show context).
  static void SetConsoleEnabled(bool on);
};

// A warning that is logged the first time its key comes up and never again:
// a component holds one and calls it every frame a broken setting shows,
// so the log says it once per component and key instead of sixty times a
// second. The one-argument call has a single key of its own, for a holder
// with only one thing to warn about.
class WarnOnce {
 public:
  // True when this call logged the warning.
  bool operator()(const std::string& key, const std::string& text);
  bool operator()(const std::string& text);
  // Forgets every key, so each warns again once (after a fix was undone).
  void Reset() { keys_.clear(); }

 private:
  std::set<std::string> keys_;
};

// Collects every log line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;
  bool Contains(LogLevel level, const std::string& fragment) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  int sinkId_;
  std::vector<LogLine> lines_;
};

}  // namespace eng
