// The fuzz driver for builds without libFuzzer (the sanitizer build that
// ./check runs): a main that feeds one target's LLVMFuzzerTestOneInput every
// file of the given folders (the seed corpus and the kept regressions), then
// a bounded number of inputs from the seeded Mutator.
//
//   fuzz_TARGET_driver [--runs N] [--seed S] [--max-len BYTES] PATH...
//
// When an input kills the process (sanitizer report, abort, uncaught
// exception, crash signal) it is written to fuzz-crash-TARGET in the working
// folder first, so it can be replayed and kept as a regression case.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
// Present in sanitizer builds only.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

struct Options {
  long runs = 1000;
  std::uint64_t seed = 1;
  std::size_t maxLength = 16384;
  std::vector<std::string> paths;
};

// The input being run and where it goes if the process dies on it.
const std::string* g_current = nullptr;
std::string g_crashFile;

void SaveCurrentInput() {
  if (!g_current || g_crashFile.empty()) return;
  int fd = ::open(g_crashFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  ssize_t ignored = ::write(fd, g_current->data(), g_current->size());
  (void)ignored;
  ::close(fd);
  const char note[] = "fuzz driver: the failing input is in fuzz-crash-* in the working folder\n";
  ignored = ::write(2, note, sizeof note - 1);
}

void OnFatalSignal(int signal) {
  SaveCurrentInput();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void InstallCrashHooks(const std::string& target) {
  g_crashFile = "fuzz-crash-" + target;
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SaveCurrentInput);
  for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::signal(s, OnFatalSignal);
  std::set_terminate([] {
    SaveCurrentInput();
    std::fputs("fuzz driver: uncaught exception\n", stderr);
    std::_Exit(1);
  });
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--runs" && hasValue) o.runs = std::strtol(argv[++i], nullptr, 10);
    else if (a == "--seed" && hasValue) o.seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--max-len" && hasValue) o.maxLength = std::strtoul(argv[++i], nullptr, 10);
    else if (a.rfind("--", 0) == 0) return false;
    else o.paths.push_back(a);
  }
  return !o.paths.empty() && o.runs >= 0;
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every regular file of the paths (folders are read one level deep, in name order).
std::vector<std::string> ReadInputs(const std::vector<std::string>& paths) {
  std::vector<std::filesystem::path> files;
  for (const std::string& p : paths) {
    if (!std::filesystem::is_directory(p)) {
      if (std::filesystem::is_regular_file(p)) files.push_back(p);
      continue;
    }
    std::vector<std::filesystem::path> inFolder;
    for (const auto& e : std::filesystem::directory_iterator(p))
      if (e.is_regular_file()) inFolder.push_back(e.path());
    std::sort(inFolder.begin(), inFolder.end());
    files.insert(files.end(), inFolder.begin(), inFolder.end());
  }
  std::vector<std::string> texts;
  for (const auto& f : files) texts.push_back(ReadFile(f));
  return texts;
}

void RunOne(const std::string& input) {
  g_current = &input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  g_current = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr, "usage: %s [--runs N] [--seed S] [--max-len BYTES] PATH...\n", argv[0]);
    return 2;
  }
  InstallCrashHooks(std::filesystem::path(argv[0]).filename().string());
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  const std::vector<std::string> pool = ReadInputs(o.paths);
  if (pool.empty()) {
    std::fprintf(stderr, "fuzz driver: no inputs in the given paths\n");
    return 2;
  }
  for (const std::string& input : pool) RunOne(input);
  fuzz::Mutator mutator(o.seed);
  for (long i = 0; i < o.runs; ++i) RunOne(mutator.Next(pool, o.maxLength));
  std::printf("fuzz driver: %zu kept inputs and %ld mutated ones (seed %llu) ran clean\n", pool.size(), o.runs,
              static_cast<unsigned long long>(o.seed));
  return 0;
}
