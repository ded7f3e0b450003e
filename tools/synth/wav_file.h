#pragma once
// Writes float buffers as 16-bit PCM WAV files, mono or stereo: the effects
// and jingles the game decodes whole.

#include <filesystem>
#include <string>

#include "dsp.h"

namespace synth {

/// Writes `samples` (clamped to [-1, 1]; non-finite values become 0) as a
/// RIFF/WAVE file: PCM, 1 channel, 16 bits, `sampleRate` Hz, little-endian.
/// Returns false and fills `error` when the file cannot be written.
bool WriteWavFile(const std::filesystem::path& path, const Samples& samples, int sampleRate,
                  std::string& error);

/// The same for two channels, interleaved left then right.
bool WriteWavFile(const std::filesystem::path& path, const Stereo& mix, int sampleRate, std::string& error);

}  // namespace synth
