#pragma once
// Helpers shared by the fuzz targets: a quiet log, the input as text, a
// scratch folder, and the way a target reports a broken loader promise.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"

namespace fuzz {

// Once per process: turns the console log off (a fuzz run would write
// millions of warnings; targets capture what they check instead) and points
// HOME and XDG_DATA_HOME at the scratch folder, so that nothing an input
// reaches can touch the user's own save folder.
void Prepare();

std::string Text(const std::uint8_t* data, std::size_t size);

// Aborts with the message (and the captured log lines, when given): the
// loader broke a promise for this input. An abort keeps the input both under
// libFuzzer and under our driver.
[[noreturn]] void Violation(const std::string& what, const eng::LogCapture* log = nullptr);

// An error line of the capture contains fragment.
bool HasError(const eng::LogCapture& log, const std::string& fragment);

// A folder of this process's own (in /dev/shm when there is one, else the
// system temp folder), made on first use and removed at exit.
const std::string& ScratchFolder();

}  // namespace fuzz
