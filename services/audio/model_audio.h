#pragma once
// ModelAudio: the game's audio player, a component of the lasting services
// object "global_manager" beside SoundsManager, which finds its clips.
//
// It drives four kinds of audio source, all set in the scene:
//   audTheme      the music of a scene (its loop flag is a scene setting)
//   audSubTheme   jingles and short themes; its loop flag is set on every play
//   audSoundList  a pool for one-shot effects, used round robin
//   audSoundLoop  one looping effect (its loop flag is a scene setting)
// and two volumes, 0..100, in the save file: index 0 music (theme and
// sub-theme sources), index 1 sounds (every pool source and the loop source).
// A source's volume is the value / 100.
//
// Every clip that cannot be found is reported by exactly one warning, with
// the texts below, and leaves every source as it was:
//   Audio Sound "ID" not found          SoundPlay
//   Audio Theme 'SCENE' not found       ThemePlay (SCENE: the LevelNames name)
//   Audio Special Theme 'ID' not found  ThemeSpecialPlay
//   Audio SubTheme "ID" not found       SubThemePlay (the scene form puts SCENE for ID)
//   Audio Sound Loop "ID" not found     SoundLoopPlay
//
// Broken limits are warned about and the step is skipped: a volume index
// other than 0 and 1, an empty pool or an unset pool entry, an unset source
// (reported once, at the start step). A stored volume list with fewer than
// two entries is padded with 50 to two; volumes outside 0..100 are clamped.
//
// Start order: after the save store (which must have read the file) and the
// input service (ServiceOrder).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "services/save/json_parser.h"
#include "services/common/main_consts.h"
#include "services/common/service_order.h"
#include "services/audio/sounds_manager.h"

class ModelAudio : public eng::Component {
  ENG_COMPONENT(ModelAudio)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("audTheme", &T::audTheme);
    t.field("audSubTheme", &T::audSubTheme);
    t.field("audSoundList", &T::audSoundList);
    t.field("audSoundLoop", &T::audSoundLoop);
    t.method("SoundPlay", &T::SoundPlay);
    t.method("SoundLoopPlay", &T::SoundLoopPlay);
    t.method("SoundLoopStop", &T::SoundLoopStop);
    t.method("ThemeSpecialPlay", &T::ThemeSpecialPlay);
    t.method("ThemeStop", &T::ThemeStop);
    t.method("SubThemeStop", &T::SubThemeStop);
    t.executionOrder(ServiceOrder::Services);
  }

  static constexpr int kMusicIndex = 0;
  static constexpr int kSoundsIndex = 1;
  static constexpr std::int32_t kDefaultVolume = 50;
  static constexpr std::int32_t kMaxVolume = 100;

  // jsonParser = the own object's JsonParser; soundsManager = the
  // SoundsManager of "global_manager"; then Init.
  void Start() override;

  // Start-up: volumeList becomes the store's own volume list (the same list
  // object, so later changes are part of the save document at once). When the
  // store has none or an empty one, the store makes [50, 50] and SaveVolume
  // writes the file. Then ApplyVolume. Without a store: [50, 50], never saved.
  void Init();

  // --- Music ------------------------------------------------------------------
  // The scene's theme clip on the theme source, played from the start.
  void ThemePlay(MainConsts::LevelNames scene);
  // A clip of the sound list (not the theme list) on the theme source.
  void ThemeSpecialPlay(const std::string& id);
  // Pauses (true) or resumes (false) the theme source; nothing while it holds no clip.
  void ThemePause(bool pause);
  // Stops the theme source; nothing while it holds no clip.
  void ThemeStop();
  // A clip of the sound list on the sub-theme source, with that loop flag.
  void SubThemePlay(const std::string& id, bool loop);
  // The scene's theme clip on the sub-theme source, always looping.
  void SubThemePlay(MainConsts::LevelNames scene);
  // Stops the sub-theme source; nothing while it holds no clip.
  void SubThemeStop();

  // --- Effects ----------------------------------------------------------------
  // One-shot effect on the pool: every other pool source holding the same clip
  // is stopped (an effect never overlaps itself), the source at soundIndex
  // gets the clip and plays it from the start (cutting off what it played),
  // and soundIndex moves on, wrapping at the pool's end. A missing clip leaves
  // soundIndex unchanged.
  void SoundPlay(const std::string& id);
  // A clip on the loop source; its loop flag is left as the scene set it.
  void SoundLoopPlay(const std::string& id);
  // Pauses or resumes the loop source; nothing while it holds no clip.
  void SoundLoopPause(bool pause);
  // Stops the loop source, whatever it holds.
  void SoundLoopStop();

  // --- Volumes ----------------------------------------------------------------
  // The stored value of index 0 (music) or 1 (sounds); 0 with a warning for
  // any other index.
  std::int32_t GetVolume(int index);
  // Stores value (clamped to 0..100) at index and applies value / 100 to that
  // index's sources. No file write: the value reaches the file with the next
  // write of any kind. Another index is warned about and skipped.
  void SetVolume(int index, std::int32_t value);
  // Gives the volume list to the store, which writes the whole file.
  void SaveVolume();
  // SetVolume(i, volumeList[i]) for the music and the sounds volume.
  void ApplyVolume();
  // The store's volume list (null when it has none, or without a store).
  JsonParser::SharedList<std::int32_t> LoadVolume() const;

  // --- Fields -----------------------------------------------------------------
  eng::Ref<eng::AudioSource> audTheme;                   // scene-set
  eng::Ref<eng::AudioSource> audSubTheme;                // scene-set
  std::vector<eng::Ref<eng::AudioSource>> audSoundList;  // scene-set pool
  eng::Ref<eng::AudioSource> audSoundLoop;               // scene-set
  eng::Ref<SoundsManager> soundsManager;
  eng::Ref<JsonParser> jsonParser;
  JsonParser::SharedList<std::int32_t> volumeList;  // [music, sounds]; the store's own list
  int soundIndex = 0;  // the pool source that plays the next effect

 private:
  std::shared_ptr<eng::AudioClip> FindSound(const std::string& id) const;
  std::shared_ptr<eng::AudioClip> FindTheme(MainConsts::LevelNames scene) const;
  // Makes sure volumeList exists and holds both volumes (padding with 50).
  void EnsureVolumeList();
  void WarnAboutUnsetSources() const;
  // Gives source the clip and plays it from the start.
  static void PlayOn(eng::AudioSource* source, const std::shared_ptr<eng::AudioClip>& clip);
  static bool HoldsClip(const eng::Ref<eng::AudioSource>& source) { return source && source->clip; }
};
