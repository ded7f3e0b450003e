/*
 * Turns a clip name into a shared clip object. Load checks the name, looks for a matching file,
 * then returns the live clip cached under that path or measures the file and caches a new one.
 * Create skips both the file lookup and the cache.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/clip_length.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// Clips by file path: every source naming the same sound shares one sample.
std::map<std::string, std::weak_ptr<AudioClip>>& Cache() {
  // Weak pointers let a clip die with its last holder; the expired entry stays until a later Load
  // replaces it.
  static std::map<std::string, std::weak_ptr<AudioClip>> cache;
  return cache;
}

bool SafeName(const std::string& name) {
  // Inner forward slashes pass, so "sfx/jump" reaches a subfolder.
  return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
         name.find('\\') == std::string::npos;
}

std::string FindClipFile(const std::string& name) {
  if (!Engine::exists()) return "";
  std::string base = Engine::current().contentDir() + "/audio/" + name;
  for (const char* ext : {".ogg", ".wav"})
    if (Files::FileExists(base + ext)) return base + ext;
  return "";
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string path, double lengthSeconds)
    : name_(std::move(name)), path_(std::move(path)), lengthSeconds_(lengthSeconds > 0 ? lengthSeconds : 0) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  if (!SafeName(name)) {
    Log::Warning("audio: bad clip name '" + name + "'");
    return nullptr;
  }
  std::string path = FindClipFile(name);
  if (path.empty()) {
    Log::Warning("audio: no clip '" + name + "' (content/audio/" + name + ".ogg or .wav)");
    return nullptr;
  }
  if (auto cached = Cache()[path].lock()) return cached;
  double seconds = SoundFileSeconds(path);
  // An unreadable length is not fatal: the clip is still made, and its constructor turns the -1
  // into 0.
  if (seconds < 0) Log::Warning("audio: cannot read the length of '" + path + "'");
  auto clip = std::make_shared<AudioClip>(name, path, seconds);
  Cache()[path] = clip;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, double lengthSeconds) {
  return std::make_shared<AudioClip>(name, "", lengthSeconds);
}

}  // namespace eng
