#include "targets/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {

void Prepare() {
  static const bool done = [] {
    eng::Log::SetConsoleEnabled(false);
    setenv("HOME", ScratchFolder().c_str(), 1);
    setenv("XDG_DATA_HOME", ScratchFolder().c_str(), 1);
    return true;
  }();
  (void)done;
}

std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

void Violation(const std::string& what, const eng::LogCapture* log) {
  if (log)
    for (const eng::LogLine& line : log->lines()) std::fprintf(stderr, "log: %s\n", line.text.c_str());
  std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
  std::abort();
}

bool HasError(const eng::LogCapture& log, const std::string& fragment) {
  return log.Contains(eng::LogLevel::Error, fragment);
}

namespace {

std::string MakeScratchFolder() {
  // Memory-backed when the system has it: the save store syncs every write
  // to disk, which would cost a disk flush per input.
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                          : std::filesystem::temp_directory_path();
  std::string templ = (base / "cat_fuzz_XXXXXX").string();
  if (!mkdtemp(templ.data())) Violation("cannot make a scratch folder");
  return templ;
}

void RemoveScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchFolder(), ignored);
}

}  // namespace

const std::string& ScratchFolder() {
  static const std::string folder = MakeScratchFolder();
  // Registered after the string itself, so it runs before the string is gone.
  static const int cleanup = std::atexit(RemoveScratchFolder);
  (void)cleanup;
  return folder;
}

}  // namespace fuzz
