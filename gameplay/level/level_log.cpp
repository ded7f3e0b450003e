/*
 * Puts the shared name and a colon before the text, then hands the line to the engine's log.
 */
#include "gameplay/level/level_log.h"

#include "engine/core/log.h"

namespace LevelLog {

void Warn(const std::string& text) { eng::Log::Warning(std::string(kSelf) + ": " + text); }

}  // namespace LevelLog
