#pragma once
// Sounds: the sound table, a theme clip per scene and a clip per sound id.
//
// Read from content/sounds/NAME.json (or a text registered with
// ContentTable::RegisterText("sounds", NAME, ...)):
//   {"themeList": [{"name": "city", "clip": "theme_city"}, ...],
//    "audioList": [{"name": "shot", "clip": "shot"}, ...,
//                  {"name": "theme_boss", "clip": "theme_boss", "stream": true}]}
// A theme's name is a LevelNames member name; a clip is an audio clip name
// (eng::AudioClip::Load: content/audio/NAME.ogg or .wav), loaded when the
// table is read so that a missing file is reported once, at start, and not
// on every play. Every theme clip streams (AudioClip::streamed: played from
// its file, never decoded whole); a sound's clip streams when its entry says
// "stream": true (the long music kept among the sounds); the rest are
// decoded into memory once and shared. Entries keep their file order and duplicates (the sound
// service answers with the first entry of a name).
//
// Failure contract: text that is not JSON, or lacks either list, loads as
// null with an error. An entry without a usable name (a theme name that is no
// LevelNames member name) is skipped with a warning. A clip that is null, not a
// text, or has no file leaves the entry without a clip (AudioClip::Load warns
// about a missing file), so playing it reports the missing clip. A "stream"
// that is not true or false is warned about and read as false.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "services/common/main_consts.h"

// The theme of one scene.
struct ThemeData {
  MainConsts::LevelNames name = MainConsts::LevelNames::none;
  std::shared_ptr<eng::AudioClip> clip;  // null: no clip
};

// One sound by id.
struct AudioData {
  std::string name;
  std::shared_ptr<eng::AudioClip> clip;  // null: no clip
};

class Sounds {
 public:
  static constexpr const char* kFolder = "sounds";

  // The table NAME; a fresh copy per call. Null with a logged error when
  // missing or broken.
  static std::shared_ptr<Sounds> Load(const std::string& name);
  // The table from its JSON text. Null with a logged error (also written to
  // *error when given) when the text is not a sound table.
  static std::shared_ptr<Sounds> FromJsonText(const std::string& name, const std::string& jsonText,
                                              std::string* error = nullptr);

  std::vector<ThemeData> themeList;
  std::vector<AudioData> audioList;
};
