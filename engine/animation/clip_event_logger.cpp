/*
 * Writes the text a clip event passes to the log, behind a fixed prefix.
 */
#include "engine/animation/clip_event_logger.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"

namespace eng {

ENG_REGISTER_COMPONENT(ClipEventLogger);

void ClipEventLogger::LogClipEvent(const std::string& text) { Log::Info("clip event: " + text); }

}  // namespace eng
