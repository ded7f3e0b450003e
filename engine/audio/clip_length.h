#pragma once
// How long a sound file plays, read from its headers alone. The null audio
// backend needs clip lengths to tell when a sound has finished, without an
// audio device to decode anything.
#include <string>

namespace eng {

// Seconds of sound in a RIFF/WAVE file (PCM or any format whose byte rate is
// in the header) or an Ogg Vorbis file; a negative value when the file cannot
// be read or is neither.
double SoundFileSeconds(const std::string& path);

}  // namespace eng
