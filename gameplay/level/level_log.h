#pragma once
// The level controller's log lines. Every part of the level controller writes
// under the one name "LevelController", so a log reads the same whichever
// part found the problem.
#include <string>

namespace LevelLog {

inline constexpr const char* kSelf = "LevelController";

// A warning "LevelController: <text>".
void Warn(const std::string& text);

}  // namespace LevelLog
