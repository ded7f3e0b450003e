#pragma once
// Writes a stereo theme as an Ogg Vorbis file through libvorbisenc, with the
// LOOPSTART and LOOPLENGTH comments (in samples) that SDL_mixer's player
// follows to repeat the loop without a gap.

#include <cstddef>
#include <filesystem>
#include <string>

#include "dsp.h"

namespace synth {

struct OggLoop {
  std::size_t start = 0;
  std::size_t length = 0;
};

/// `quality` is libvorbis' VBR quality, -0.1 .. 1. The stream serial number
/// is fixed, so the same samples always give the same bytes. Returns false and
/// fills `error` when encoding or writing fails.
bool WriteOggFile(const std::filesystem::path& path, const Stereo& mix, OggLoop loop, float quality,
                  std::string& error);

}  // namespace synth
