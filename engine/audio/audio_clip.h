#pragma once
// AudioClip: a sound from content/audio/NAME.ogg or content/audio/NAME.wav
// (the .ogg when both exist). Scene files name clips by NAME (an
// AudioSource's "clip" field); Load finds the file and reads its length. The
// sample data itself is decoded by the audio backend on first play, so
// headless runs never decode anything.
//
// A streamed clip (the music) is never decoded whole: the backend reads it
// from the file while it plays, on the mixer's one music stream (see
// MusicStream), and honours the loop points an Ogg Vorbis file names in its
// LOOPSTART / LOOPLENGTH comments. Other clips are decoded once into memory
// and shared by every voice that plays them.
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
  // Read when a voice starts; set by whoever knows the clip is music.
  bool streamed() const { return streamed_; }
  void setStreamed(bool streamed) { streamed_ = streamed; }

  // Decoded sample data, owned by whichever backend made it.
  std::shared_ptr<void> backendSample;

 private:
  std::string name_;
  std::string path_;
  double lengthSeconds_;
  bool streamed_ = false;
};

}  // namespace eng
