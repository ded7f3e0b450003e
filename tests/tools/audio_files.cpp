/*
 * Turns a clip on disk into interleaved float samples, or into a Clip whose problem says why that
 * failed. ReadClip picks the format by which file exists and hands over to ReadOgg or ReadWav.
 * Both report failure through Problem, which builds a fresh Clip, so samples decoded before an
 * error are dropped. WAV chunks are walked by hand, while Ogg goes through a vorbisfile handle
 * that has to be cleared on each way out once it is open.
 */
#include "audio_files.h"

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace audio_files {
namespace {

// Little-endian; the caller makes sure four bytes exist at `at`. The top byte is widened first
// because 128 << 24 does not fit a signed int.
std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

Clip Problem(const std::filesystem::path& path, std::string problem) {
  Clip clip;
  clip.path = path.string();
  clip.problem = std::move(problem);
  return clip;
}

}  // namespace

Clip ReadWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Problem(path, "missing");
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
    return Problem(path, "not a RIFF/WAVE file");
  }
  Clip clip;
  clip.path = path.string();
  bool formatSeen = false, dataSeen = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string tag(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
    const std::uint32_t size = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    // The loop condition keeps body within the file, so this subtraction cannot wrap below zero.
    if (size > bytes.size() - body) return Problem(path, "chunk " + tag + " runs past the end of the file");
    if (tag == "fmt " && size >= 16) {
      if (U16(bytes, body) != 1 || U16(bytes, body + 14) != 16) return Problem(path, "not 16-bit PCM");
      clip.channels = U16(bytes, body + 2);
      clip.rate = static_cast<long>(U32(bytes, body + 4));
      formatSeen = true;
    } else if (tag == "data") {
      // -32768 becomes -1 and 32767 just under 1; an odd last byte is left out.
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        clip.samples.push_back(static_cast<std::int16_t>(U16(bytes, body + i)) / 32768.0f);
      }
      dataSeen = true;
    }
    // Chunks are padded to even length: one at 12 with size 5 puts the next at 12 + 8 + 5 + 1 =
    // 26.
    at = body + size + (size & 1u);
  }
  if (!formatSeen) return Problem(path, "no fmt chunk");
  if (!dataSeen || clip.samples.empty()) return Problem(path, "no samples");
  return clip;
}

Clip ReadOgg(const std::filesystem::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return Problem(path, std::filesystem::exists(path) ? "not Ogg Vorbis" : "missing");
  Clip clip;
  clip.path = path.string();
  const vorbis_info* info = ov_info(&file, -1);
  clip.channels = info->channels;
  clip.rate = info->rate;
  const vorbis_comment* comments = ov_comment(&file, -1);
  for (int i = 0; i < comments->comments; ++i) {
    const std::string entry(comments->user_comments[i], static_cast<std::size_t>(comments->comment_lengths[i]));
    const std::size_t eq = entry.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = entry.substr(0, eq);
    if (key == "LOOPSTART") clip.loopStart = std::atoll(entry.c_str() + eq + 1);
    if (key == "LOOPLENGTH") clip.loopLength = std::atoll(entry.c_str() + eq + 1);
  }
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long frames = ov_read_float(&file, &pcm, 4096, &section);
    if (frames < 0) {
      ov_clear(&file);
      return Problem(path, "decode error");
    }
    if (frames == 0) break;
    for (long f = 0; f < frames; ++f) {
      // The decoder hands out one array per channel and reuses them on the next read, so the
      // samples are copied and interleaved here.
      for (int c = 0; c < clip.channels; ++c) clip.samples.push_back(pcm[c][f]);
    }
  }
  ov_clear(&file);
  if (clip.samples.empty()) return Problem(path, "no samples");
  return clip;
}

Clip ReadClip(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path ogg = folder / (name + ".ogg");
  // An .ogg that fails to decode is reported as such, even when a .wav of that name exists.
  if (std::filesystem::exists(ogg)) return ReadOgg(ogg);
  return ReadWav(folder / (name + ".wav"));
}

}  // namespace audio_files
