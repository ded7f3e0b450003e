#pragma once
// Reads the clips of content/audio as the game ships them: 16-bit PCM WAV
// files and Ogg Vorbis themes (decoded with libvorbisfile), into one shape
// the tools tests can measure.

#include <filesystem>
#include <string>
#include <vector>

namespace audio_files {

struct Clip {
  std::string problem;  ///< empty when the file decoded
  std::string path;
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;  ///< interleaved, in [-1, 1]
  long long loopStart = -1;    ///< from the LOOPSTART comment; -1 without one
  long long loopLength = -1;   ///< from the LOOPLENGTH comment

  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double seconds() const { return rate > 0 ? static_cast<double>(frames()) / static_cast<double>(rate) : 0.0; }
  /// One channel's sample at `frame`.
  float At(std::size_t frame, int channel) const {
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
};

Clip ReadWav(const std::filesystem::path& path);
Clip ReadOgg(const std::filesystem::path& path);

/// The clip the game would load for `name` from `folder`: <name>.ogg, else
/// <name>.wav; problem "missing" when neither exists.
Clip ReadClip(const std::filesystem::path& folder, const std::string& name);

}  // namespace audio_files
