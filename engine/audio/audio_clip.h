#pragma once
// AudioClip: a sound from content/audio/NAME.wav or content/audio/NAME.ogg.
// Scene files name clips by NAME (an AudioSource's "clip" field); Load finds
// the file and reads its length. The sample data itself is decoded by the
// audio backend on first play, so headless runs never decode anything.
#include <memory>
#include <string>

namespace eng {

class AudioClip {
 public:
  // The clip NAME from the running engine's content folder, shared while
  // anyone holds it. Null (with a warning) when there is no such file or
  // the name tries to leave the audio folder.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  // A clip with no file behind it (tests, generated sounds); the SDL backend
  // plays it as silence of no length.
  static std::shared_ptr<AudioClip> Create(const std::string& name, double lengthSeconds);

  AudioClip(std::string name, std::string path, double lengthSeconds);
  const std::string& name() const { return name_; }
  // The file, or "" for a created clip.
  const std::string& path() const { return path_; }
  // Playing time at normal speed; 0 when unknown.
  double lengthSeconds() const { return lengthSeconds_; }

  // Decoded sample data, owned by whichever backend made it.
  std::shared_ptr<void> backendSample;

 private:
  std::string name_;
  std::string path_;
  double lengthSeconds_;
};

}  // namespace eng
