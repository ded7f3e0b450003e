#include "gameplay/level/level_relays.h"

#include "gameplay/level/level_log.h"
#include "services/common/main_consts.h"

LevelRelays::LevelRelays(const LevelRefs& refs) : refs_(refs) {}

void LevelRelays::SoundPlay(const std::string& id) {
  if (refs_.modelAudio) refs_.modelAudio->SoundPlay(id);
}

void LevelRelays::SoundLoopPlay(const std::string& id) {
  if (refs_.modelAudio) refs_.modelAudio->SoundLoopPlay(id);
}

void LevelRelays::SoundLoopStop() {
  if (refs_.modelAudio) refs_.modelAudio->SoundLoopStop();
}

void LevelRelays::ThemePlay() {
  if (!refs_.modelAudio) return;
  if (!refs_.globalManager) {
    LevelLog::Warn("no scene manager; the level's theme is unknown");
    return;
  }
  refs_.modelAudio->ThemePlay(refs_.globalManager->GetNextScene());
}

void LevelRelays::ThemeBossPlay() {
  if (refs_.modelAudio) refs_.modelAudio->ThemeSpecialPlay("theme_boss");
}

void LevelRelays::ThemeMenuPlay() {
  if (refs_.modelAudio) refs_.modelAudio->ThemePlay(MainConsts::LevelNames::menu);
}

void LevelRelays::ThemeStop() {
  if (refs_.modelAudio) refs_.modelAudio->ThemeStop();
}

void LevelRelays::SubThemePlay(const std::string& id, bool loop) {
  if (refs_.modelAudio) refs_.modelAudio->SubThemePlay(id, loop);
}

void LevelRelays::SubThemeStop() {
  if (refs_.modelAudio) refs_.modelAudio->SubThemeStop();
}

void LevelRelays::SetBossLifeCount(int count) {
  if (BossBarView* bar = refs_.pnlBossLife.get()) bar->SetProgressBar(count);
}

void LevelRelays::SetBossIcon(const std::string& iconId) {
  if (BossBarView* bar = refs_.pnlBossLife.get()) bar->SetIcon(iconId);
}

void LevelRelays::BossPanelLifeActive(bool active) {
  if (BossBarView* bar = refs_.pnlBossLife.get()) bar->SetActive(active);
}
