/*
 * Works out a sound file's playing time from its headers, without decoding audio. The first four
 * bytes choose the WAV or Ogg reader, and -1 reports a file that cannot be opened or understood.
 */
#include "engine/audio/clip_length.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace eng {
namespace {

std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint64_t Le64(const unsigned char* p) { return std::uint64_t(Le32(p)) | std::uint64_t(Le32(p + 4)) << 32; }

// Walks the RIFF chunks for "fmt " (byte rate) and "data" (size).
double WavSeconds(std::ifstream& in) {
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) ||
      std::memcmp(header + 8, "WAVE", 4))
    return -1;
  std::uint32_t byteRate = 0;
  // The cap ends the walk even in a file made of countless tiny chunks.
  for (int guard = 0; guard < 1000; ++guard) {
    unsigned char chunk[8];
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) return -1;
    std::uint32_t size = Le32(chunk + 4);
    if (!std::memcmp(chunk, "fmt ", 4)) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
      byteRate = Le32(fmt + 8);
      // Skips the rest of a longer format chunk plus its pad byte: a size of 18 leaves 2 bytes to
      // pass.
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (!std::memcmp(chunk, "data", 4)) {
      // The format chunk must come first, since a zero byte rate gives -1. For example, 352800
      // bytes at 176400 per second last 2 seconds.
      return byteRate ? static_cast<double>(size) / byteRate : -1;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);  // chunks are word-aligned
    }
    if (!in) return -1;
  }
  return -1;
}

// Sample rate from the Vorbis identification header of the first page; the
// sample count is the granule position of the last page.
double OggSeconds(std::ifstream& in) {
  unsigned char first[64];
  if (!in.read(reinterpret_cast<char*>(first), sizeof first) || std::memcmp(first, "OggS", 4)) return -1;
  int segments = first[26];
  // The page header is 27 bytes plus one per segment, so with a single segment the packet starts
  // at 28.
  int packet = 27 + segments;
  if (packet + 16 > static_cast<int>(sizeof first) || std::memcmp(first + packet, "\x01vorbis", 7)) return -1;
  // The rate follows the 7-byte signature, a 4-byte version and a 1-byte channel count.
  std::uint32_t rate = Le32(first + packet + 12);
  if (rate == 0) return -1;

  // The last page starts within the final 64 KiB (pages are at most ~64 KiB).
  in.clear();
  in.seekg(0, std::ios::end);
  std::streamoff fileSize = in.tellg();
  std::streamoff tail = std::min<std::streamoff>(fileSize, 65536 + 27);
  std::vector<unsigned char> buf(static_cast<size_t>(tail));
  in.seekg(fileSize - tail);
  if (!in.read(reinterpret_cast<char*>(buf.data()), tail)) return -1;
  // Scanning backwards makes the first match the last page. Starting 27 bytes before the end keeps
  // a whole page header inside the buffer, so reading the granule at offset 6 stays in bounds.
  for (std::streamoff i = tail - 27; i >= 0; --i) {
    if (std::memcmp(buf.data() + i, "OggS", 4) == 0) {
      std::uint64_t granule = Le64(buf.data() + i + 6);
      // A granule of 96000 at a rate of 48000 gives 2 seconds.
      return static_cast<double>(granule) / rate;
    }
  }
  return -1;
}

}  // namespace

double SoundFileSeconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  char magic[4];
  if (!in.read(magic, 4)) return -1;
  // Rewinds because both readers check the magic again from the start.
  in.seekg(0);
  if (!std::memcmp(magic, "RIFF", 4)) return WavSeconds(in);
  if (!std::memcmp(magic, "OggS", 4)) return OggSeconds(in);
  return -1;
}

}  // namespace eng
