/*
 * Hands out what the hero earns at the end of a level. Both box methods follow one path: record
 * the win in the slot and save it, switch input off and stop the hero, then play the reward scene
 * and report achievements. Saving comes before the scene, so the win is already stored when the
 * end step runs. Each model is optional, and a missing one skips only its own share of the work.
 */
#include "gameplay/level/level_rewards.h"

#include "gameplay/level/level_context.h"
#include "gameplay/level/level_log.h"

namespace {
using MainConsts::Abilitys;
using MainConsts::LevelNames;

constexpr const char* kSmallIconEnding = "_small";
constexpr const char* kAbilityIconPrefix = "ability_";
// Part of a story box's icon id that makes it complete its level.
constexpr const char* kCartridgeMark = "cartridge";
// Part of a story box's icon id that finds the island map.
constexpr const char* kMapMark = "go_map";

// Matches the mark anywhere in the text, so an icon id may carry other words before or after it.
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

void LevelRewards::AddAbility(Abilitys form, const std::string& nameBossSpawn, LevelNames levelName,
                              std::function<void()> endStep) {
  const bool withForm = form != Abilitys::none;
  if (withForm && level_.refs.modelAbility) level_.refs.modelAbility->SetAvaliableAbility(form);
  if (ModelSlots* slots = level_.refs.modelSlots.get()) {
    slots->AddLevelsInWinList(levelName);
    if (!nameBossSpawn.empty()) slots->AddSpawnObjInList(levelName, nameBossSpawn);
    slots->Save();
  }
  // The dialog is told only about a real form; for none there is no entry to unlock.
  if (DialogStackLink* dialogs = level_.refs.queueDlg.get(); dialogs && withForm)
    dialogs->DlgAbilitySetAvaliable(static_cast<int>(form));
  StopHero();
  // Read before PlayReward, because that call runs the end step itself when the level has no
  // reward scene.
  const bool noDeath = IsNoDeath();
  if (withForm) {
    PlayReward(kAbilityIconPrefix + MainConsts::ToString(form) + kSmallIconEnding, std::move(endStep));
    CompleteLevelAchievements(levelName, noDeath);
  }
  // Without a form only the last island's end counts: its no-death run.
  if (!withForm && levelName == LevelNames::big_island && noDeath)
    if (ModelAchievements* rules = Achievements()) rules->SetCompleteLevelNoDead(LevelNames::big_island);
}

void LevelRewards::GetPlotBox(MainConsts::PlotData plotItemType, LevelNames levelName,
                              const std::string& idIconItem, std::function<void()> endStep) {
  if (ModelSlots* slots = level_.refs.modelSlots.get()) {
    slots->AddLevelsInWinList(levelName);
    slots->SetPlotDone(plotItemType);
    slots->Save();
  }
  StopHero();
  PlayReward(idIconItem + kSmallIconEnding, std::move(endStep));
  // The marks are searched in the box's own id, before the ending is added. The two tests are
  // independent, so an id holding both marks would report both achievements.
  if (Contains(idIconItem, kCartridgeMark)) CompleteLevelAchievements(levelName, IsNoDeath());
  if (Contains(idIconItem, kMapMark))
    if (ModelAchievements* rules = Achievements()) rules->SetCompleteLevel(LevelNames::small_island);
}

void LevelRewards::SetBossAchievements(const std::string& idBoss) {
  if (ModelAchievements* rules = Achievements()) rules->SetCompleteLevel(idBoss);
}

// Compares the name of the checkpoint this load began at with the name of the level's first one.
// Without a first checkpoint the answer is false, so no such run is credited.
bool LevelRewards::IsNoDeath() const {
  const eng::GameObject* begin = level_.beginCheckpoint.get();
  return begin && level_.checkpoints.nameLastCheckPoint == begin->name();
}

void LevelRewards::StopHero() {
  level_.input.SetInputActive(false);
  LevelHeroForms::ResetState(level_.forms.CurrentHero("a reward"));
}

// The hero is hidden whether or not a scene exists, and a null hero is still passed on to the
// scene. The end step is moved away only in the branch that returns, so it is still whole for the
// direct call at the bottom, where an empty one is skipped.
void LevelRewards::PlayReward(const std::string& iconId, std::function<void()> endStep) {
  eng::GameObject* hero = level_.forms.objCurrentPlayer.get();
  if (hero) hero->SetActive(false);
  if (CatSceneGetAbilityController* scene = level_.refs.catSceneAbi.get()) {
    scene->StartAnim(hero, iconId, std::move(endStep));
    return;
  }
  LevelLog::Warn("no reward scene to play \"" + iconId + "\"; the level goes on at once");
  if (endStep) endStep();
}

// A no-death run is reported on top of the plain completion, not in its place.
void LevelRewards::CompleteLevelAchievements(LevelNames levelName, bool withNoDeath) {
  ModelAchievements* rules = Achievements();
  if (!rules) return;
  rules->SetCompleteLevel(levelName);
  if (withNoDeath) rules->SetCompleteLevelNoDead(levelName);
}

ModelAchievements* LevelRewards::Achievements() const { return level_.refs.modelAchievements.get(); }
