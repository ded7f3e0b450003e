// cat-islands: the game executable. See --help.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/command_line.h"
#include "app/game_runner.h"

// Exit code 2 marks a bad command line, with the usage on stderr; --help prints to stdout and
// returns 0 before any engine is made.
int main(int argc, char** argv) {
  cat::CommandLine cmd;
  std::string error;
  if (!cat::ParseCommandLine(argc, argv, cmd, error)) {
    std::fprintf(stderr, "cat-islands: %s\n%s", error.c_str(), cat::UsageText().c_str());
    return 2;
  }
  if (cmd.help) {
    std::printf("%s", cat::UsageText().c_str());
    return 0;
  }
  return cat::RunGame(cmd);
}
