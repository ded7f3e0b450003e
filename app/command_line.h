#pragma once
// The executable's options.
#include <string>

namespace cat {

struct CommandLine {
  bool help = false;
  bool headless = false;
  int frames = -1;  // -1: until the window closes
  std::string scene;       // start here instead of the first scene
  std::string dataDir;     // where saves go
  std::string script;      // scripted input
  std::string screenshot;  // PNG written after the last frame
};

// False with a message for unknown options or missing values.
bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
std::string UsageText();

}  // namespace cat
