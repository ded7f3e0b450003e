// cat-synth: writes every clip of the game's sound table as a WAV file.
//
//   cat-synth [--list] [OUTPUT_FOLDER]
//
// Without a folder the clips go to the source tree's content/audio. The output
// is the same on every run, so a regenerated folder shows no diff unless a
// recipe changed.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "clip_catalog.h"
#include "wav_file.h"

namespace {

#ifdef CAT_SYNTH_DEFAULT_OUT
constexpr const char* kDefaultOut = CAT_SYNTH_DEFAULT_OUT;
#else
constexpr const char* kDefaultOut = "content/audio";
#endif

int ListClips() {
  for (const synth::ClipRecipe& clip : synth::AllClips()) std::printf("%s\n", clip.name.c_str());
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
  std::printf("%-20s %6.2f s%s\n", clip.name.c_str(),
              static_cast<double>(samples.size()) / synth::kSampleRate, clip.loops ? "  loop" : "");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = kDefaultOut;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--list") return ListClips();
    if (arg == "--help" || arg == "-h") {
      std::printf("usage: cat-synth [--list] [OUTPUT_FOLDER]\n");
      return 0;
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
  for (const synth::ClipRecipe& clip : synth::AllClips()) allWritten = WriteClip(clip, folder) && allWritten;
  return allWritten ? 0 : 1;
}
