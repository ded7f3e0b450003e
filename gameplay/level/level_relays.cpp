/*
 * Forwards sound, music and boss bar calls to the audio model and the boss panel, holding no state
 * of its own. Each call reads the shared references afresh and drops the request when its target
 * is null.
 */
#include "gameplay/level/level_relays.h"

#include "gameplay/level/level_context.h"
#include "gameplay/level/level_log.h"
#include "services/common/main_consts.h"

void LevelRelays::SoundPlay(const std::string& id) {
  if (level_.refs.modelAudio) level_.refs.modelAudio->SoundPlay(id);
}

void LevelRelays::SoundLoopPlay(const std::string& id) {
  if (level_.refs.modelAudio) level_.refs.modelAudio->SoundLoopPlay(id);
}

void LevelRelays::SoundLoopStop() {
  if (level_.refs.modelAudio) level_.refs.modelAudio->SoundLoopStop();
}

// Needs two collaborators: the audio model to play and the scene manager to say which level is
// running. Audio is tested first, so a level without sound returns quietly and the warning is kept
// for a missing scene manager.
void LevelRelays::ThemePlay() {
  if (!level_.refs.modelAudio) return;
  if (!level_.refs.globalManager) {
    LevelLog::Warn("no scene manager; the level's theme is unknown");
    return;
  }
  level_.refs.modelAudio->ThemePlay(level_.refs.globalManager->GetNextScene());
}

void LevelRelays::ThemeBossPlay() {
  if (level_.refs.modelAudio) level_.refs.modelAudio->ThemeSpecialPlay("theme_boss");
}

// The menu's level name is a constant, so unlike ThemePlay this works without the scene manager.
void LevelRelays::ThemeMenuPlay() {
  if (level_.refs.modelAudio) level_.refs.modelAudio->ThemePlay(MainConsts::LevelNames::menu);
}

void LevelRelays::ThemeStop() {
  if (level_.refs.modelAudio) level_.refs.modelAudio->ThemeStop();
}

void LevelRelays::SubThemePlay(const std::string& id, bool loop) {
  if (level_.refs.modelAudio) level_.refs.modelAudio->SubThemePlay(id, loop);
}

void LevelRelays::SubThemeStop() {
  if (level_.refs.modelAudio) level_.refs.modelAudio->SubThemeStop();
}

void LevelRelays::SetBossLifeCount(int count) {
  if (BossBarView* bar = level_.refs.pnlBossLife.get()) bar->SetProgressBar(count);
}

void LevelRelays::SetBossIcon(const std::string& iconId) {
  if (BossBarView* bar = level_.refs.pnlBossLife.get()) bar->SetIcon(iconId);
}

void LevelRelays::BossPanelLifeActive(bool active) {
  if (BossBarView* bar = level_.refs.pnlBossLife.get()) bar->SetActive(active);
}
