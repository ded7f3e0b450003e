/*
 * Turns argv into a CommandLine and supplies the help text for the same options. Parsing walks the
 * arguments once, left to right, writes straight into the caller's struct and stops at the first
 * problem, so a failed parse can leave earlier options already set.
 */
#include "app/command_line.h"

#include <cstdlib>

namespace cat {

std::string UsageText() {
  return "usage: cat-islands [options]\n"
         "  --help              show this text\n"
         "  --headless          no window, no audio or input device; frames of exactly 1/60 s\n"
         "  --frames N          stop after N frames\n"
         "  --scene NAME        start in scene NAME instead of the first scene\n"
         "  --data-dir DIR      where saves are written (default: the platform folder)\n"
         "  --script FILE       play scripted input from FILE\n"
         "  --screenshot FILE   save the last frame as a PNG\n";
}

bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Advances the loop's own index, so the value is consumed and never read as an option itself:
    // in "--scene --headless" the scene becomes "--headless".
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--frames") {
      std::string v;
      if (!value(v)) return false;
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      // strtol stops at the first character it cannot use, so "12x" is caught by *end. An empty
      // value needs its own test, and the upper limit keeps the cast to int in range.
      if (v.empty() || *end != '\0' || n < 0 || n > 100000000) {
        error = "--frames needs a whole number, not '" + v + "'";
        return false;
      }
      out.frames = static_cast<int>(n);
    } else if (a == "--scene") {
      if (!value(out.scene)) return false;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (a == "--script") {
      if (!value(out.script)) return false;
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else {
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  return true;
}

}  // namespace cat
