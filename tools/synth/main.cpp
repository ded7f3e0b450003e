// cat-synth: writes every clip of the game's sound table. Effects become
// WAV files; each score in the scores folder becomes an Ogg Vorbis theme that
// loops from its loop point, or for a jingle a stereo WAV file.
//
//   cat-synth [--list] [--only NAME] [--scores FOLDER] [OUTPUT_FOLDER]
//
// Without a folder the clips go to the source tree's content/audio. The output
// is the same on every run, so a regenerated folder shows no diff unless a
// recipe or a score changed. A table of peak and RMS levels ends the run.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "clip_catalog.h"
#include "mixer.h"
#include "ogg_file.h"
#include "score.h"
#include "score_renderer.h"
#include "theme_scores.h"
#include "wav_file.h"

namespace {

#ifdef CAT_SYNTH_DEFAULT_OUT
constexpr const char* kDefaultOut = CAT_SYNTH_DEFAULT_OUT;
#else
constexpr const char* kDefaultOut = "content/audio";
#endif
#ifdef CAT_SYNTH_SCORES
constexpr const char* kDefaultScores = CAT_SYNTH_SCORES;
#else
constexpr const char* kDefaultScores = "tools/synth/scores";
#endif

std::string scoreFolder = kDefaultScores;

double Dbfs(float level) { return level > 0.0f ? 20.0 * std::log10(level) : -120.0; }

void PrintLevels(const std::string& name, const synth::Stereo& mix, bool loops) {
  std::printf("%-20s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS%s\n", name.c_str(),
              static_cast<double>(mix.size()) / synth::kSampleRate, Dbfs(synth::Peak(mix)),
              Dbfs(synth::Rms(mix)), loops ? "  loop" : "");
}

int ListClips() {
  for (const synth::ClipRecipe& clip : synth::AllClips()) std::printf("%s\n", clip.name.c_str());
  for (const std::string& name : synth::ScoreNames(scoreFolder)) std::printf("%s\n", name.c_str());
  return 0;
}

bool WriteClip(const synth::ClipRecipe& clip, const std::filesystem::path& folder) {
  std::vector<std::string> warnings;
  const synth::Samples samples = synth::RenderClip(clip, warnings);
  for (const std::string& warning : warnings) {
    std::fprintf(stderr, "warning: %s: %s\n", clip.name.c_str(), warning.c_str());
  }
  std::string error;
  if (!synth::WriteWavFile(folder / (clip.name + ".wav"), samples, synth::kSampleRate, error)) {
    std::fprintf(stderr, "error: %s: %s\n", clip.name.c_str(), error.c_str());
    return false;
  }
  PrintLevels(clip.name, {samples, samples}, clip.loops);
  return true;
}

// A looping score becomes an Ogg Vorbis theme; a jingle, short and played
// once, a stereo WAV file. Either replaces a file of the other kind.
bool WriteScore(const std::string& name, const std::filesystem::path& folder) {
  try {
    const synth::Score score = synth::LoadScore((std::filesystem::path(scoreFolder) / (name + ".score")).string());
    const synth::RenderedTheme theme = synth::RenderScore(score, synth::kThemeRms);
    std::string error;
    const bool written =
        score.loops ? synth::WriteOggFile(folder / (name + ".ogg"), theme.mix, {theme.loopStart, theme.loopLength},
                                          synth::kThemeQuality, error)
                    : synth::WriteWavFile(folder / (name + ".wav"), theme.mix, synth::kSampleRate, error);
    if (!written) {
      std::fprintf(stderr, "error: %s: %s\n", name.c_str(), error.c_str());
      return false;
    }
    std::error_code ignored;
    std::filesystem::remove(folder / (name + (score.loops ? ".wav" : ".ogg")), ignored);
    PrintLevels(name, theme.mix, score.loops);
    return true;
  } catch (const synth::ScoreError& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = kDefaultOut;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--list") return ListClips();
    if (arg == "--help" || arg == "-h") {
      std::printf("usage: cat-synth [--list] [--only NAME] [--scores FOLDER] [OUTPUT_FOLDER]\n");
      return 0;
    }
    if (arg == "--scores" && i + 1 < argc) {
      scoreFolder = argv[++i];
      continue;
    }
    if (arg == "--only" && i + 1 < argc) {
      only = argv[++i];
      continue;
    }
    folder = arg;
  }

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "error: cannot create %s: %s\n", folder.string().c_str(), ec.message().c_str());
    return 1;
  }
  bool allWritten = true;
  for (const synth::ClipRecipe& clip : synth::AllClips()) {
    if (only.empty() || only == clip.name) allWritten = WriteClip(clip, folder) && allWritten;
  }
  for (const std::string& name : synth::ScoreNames(scoreFolder)) {
    if (only.empty() || only == name) allWritten = WriteScore(name, folder) && allWritten;
  }
  return allWritten ? 0 : 1;
}
