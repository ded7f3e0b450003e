/*
 * Builds the whole WAV image in memory and then writes it to disk in one call. The mono entry
 * point passes its samples straight on, while the stereo one first weaves both channels into one
 * buffer; both end in WriteInterleaved, which checks length and rate, lays out the header and
 * converts the samples. A failure returns false with a text in the error argument, which success
 * leaves untouched.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <vector>

namespace synth {
namespace {

// Low byte first whatever the host's byte order: 0x1234 goes out as 0x34, 0x12.
void PutU16(std::vector<unsigned char>& out, std::uint16_t value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>(value >> 8));
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
  }
}

void PutTag(std::vector<unsigned char>& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

std::int16_t ToPcm16(float sample) {
  // This test precedes the clamp, so an infinity turns into silence, not full scale.
  if (!std::isfinite(sample)) return 0;
  const float clamped = std::clamp(sample, -1.0f, 1.0f);
  // One factor for both signs keeps the wave symmetric: 0.5 becomes 16384, -1 becomes -32767, and
  // -32768 never occurs.
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

// `samples` holds `channels` channels interleaved.
bool WriteInterleaved(const std::filesystem::path& path, const Samples& samples, std::uint16_t channels,
                      int sampleRate, std::string& error) {
  constexpr std::uint16_t kBitsPerSample = 16;
  const std::uint16_t blockAlign = channels * kBitsPerSample / 8;
  // RIFF sizes are 32-bit; stay well inside them rather than wrap.
  if (samples.size() > (std::numeric_limits<std::uint32_t>::max() - 64) / 2) {
    error = "clip too long for a WAV file";
    return false;
  }
  if (sampleRate <= 0) {
    error = "sample rate must be positive";
    return false;
  }
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);

  std::vector<unsigned char> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
  PutU32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutU32(bytes, 16);
  PutU16(bytes, 1);  // PCM
  PutU16(bytes, channels);
  PutU32(bytes, static_cast<std::uint32_t>(sampleRate));
  PutU32(bytes, static_cast<std::uint32_t>(sampleRate) * blockAlign);
  PutU16(bytes, blockAlign);
  PutU16(bytes, kBitsPerSample);
  PutTag(bytes, "data");
  PutU32(bytes, dataBytes);
  for (float s : samples) PutU16(bytes, static_cast<std::uint16_t>(ToPcm16(s)));

  // Opened only after the checks, so a rejected clip leaves an existing file intact.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = "cannot open " + path.string() + " for writing";
    return false;
  }
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    error = "write failed for " + path.string();
    return false;
  }
  return true;
}

}  // namespace

bool WriteWavFile(const std::filesystem::path& path, const Samples& samples, int sampleRate,
                  std::string& error) {
  return WriteInterleaved(path, samples, 1, sampleRate, error);
}

bool WriteWavFile(const std::filesystem::path& path, const Stereo& mix, int sampleRate, std::string& error) {
  if (mix.left.size() != mix.right.size()) {
    error = "the two channels differ in length";
    return false;
  }
  Samples interleaved;
  interleaved.reserve(mix.size() * 2);
  for (std::size_t i = 0; i < mix.size(); ++i) {
    interleaved.push_back(mix.left[i]);
    interleaved.push_back(mix.right[i]);
  }
  return WriteInterleaved(path, interleaved, 2, sampleRate, error);
}

}  // namespace synth
