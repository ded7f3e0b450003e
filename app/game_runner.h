#pragma once
#include "app/command_line.h"

namespace cat {

// Sets up the engine and its devices, loads the first scene and runs frames
// until the window closes or --frames is reached. Returns the exit code.
int RunGame(const CommandLine& cmd);

}  // namespace cat
