/*
 * Sends each log line to stderr and to every registered sink, using one process-wide state guarded
 * by a mutex. Info, Warning and Error all go through Write. WarnOnce drops repeated keys before
 * they reach it, and LogCapture registers itself as a sink and stores what it receives.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace eng {

namespace {
struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool console = true;
};
LogState& State() {
  // Built on first use, so logging also works from static initialisers in other files.
  static LogState state;
  return state;
}
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}
}  // namespace

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
  LogLine line{level, text};
  std::map<int, Sink> sinks;
  bool console;
  {
    // Sinks are copied under the lock and called after it is released: the mutex is not recursive,
    // so a sink that logs or adds or removes sinks would otherwise deadlock.
    std::lock_guard<std::mutex> lock(State().mutex);
    sinks = State().sinks;
    console = State().console;
  }
  if (console) std::fprintf(stderr, "[%s] %s\n", Prefix(level), text.c_str());
  for (auto& [id, sink] : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
  std::lock_guard<std::mutex> lock(State().mutex);
  // Ids are not reused, and the map's id order makes sinks run in the order they were added.
  int id = State().nextId++;
  State().sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().sinks.erase(id);
}

void Log::SetConsoleEnabled(bool on) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().console = on;
}

bool WarnOnce::operator()(const std::string& key, const std::string& text) {
  // insert reports false for a key already present, so a repeat ends here.
  if (!keys_.insert(key).second) return false;
  Log::Warning(text);
  return true;
}

bool WarnOnce::operator()(const std::string& text) {
  // Keyed apart from any key a caller may pass to the two-argument call.
  static const std::string kOnlyKey(1, '\0');
  return (*this)(kOnlyKey, text);
}

LogCapture::LogCapture() {
  // The sink holds this, so the destructor must remove it.
  sinkId_ = Log::AddSink([this](const LogLine& l) { lines_.push_back(l); });
}
LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(const std::string& fragment) const {
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}
bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
  for (auto& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}
int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (auto& l : lines_) n += l.level == level;
  return n;
}

}  // namespace eng
