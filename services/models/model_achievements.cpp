/*
 * Translates game events into achievement ids and passes them to the platform bridge. A rule finds
 * its id through a switch or a string comparison, or walks a table of thresholds, then calls
 * SetAchievement, the one place where an id reaches the bridge. Nothing is remembered between
 * calls, so a repeated event sends the same id again.
 */
#include "services/models/model_achievements.h"

#include <array>
#include <utility>

#include "engine/core/type_builder.h"
#include "services/platform/platform_container.h"

ENG_REGISTER_COMPONENT(ModelAchievements);

namespace {

using MainConsts::LevelNames;

// Null stands for a level without a completion achievement, and the caller then sends nothing.
// big_island falls under default here, although NoDeathId has an id for it.
const char* CompleteLevelId(LevelNames level) {
  switch (level) {
    case LevelNames::city: return "COMLETE_CITY";
    case LevelNames::caves: return "COMLETE_CAVES";
    case LevelNames::forest: return "COMLETE_FOREST";
    case LevelNames::ufo: return "COMLETE_UFO";
    case LevelNames::small_island: return "FIND_MAP";
    default: return nullptr;
  }
}

const char* NoDeathId(LevelNames level) {
  switch (level) {
    case LevelNames::city: return "COMLETE_CITY_NO_DEAD";
    case LevelNames::caves: return "COMLETE_CAVES_NO_DEAD";
    case LevelNames::forest: return "COMLETE_FOREST_NO_DEAD";
    case LevelNames::ufo: return "COMLETE_UFO_NO_DEAD";
    case LevelNames::big_island: return "COMLETE_BIG_ISLAND_NO_DEAD";
    default: return nullptr;
  }
}

// The all-time coin totals that earn an achievement, and their ids.
constexpr std::array<std::pair<int, const char*>, 6> kCoinTotals = {{{50, "COLLECT_COINS_1"},
                                                                     {100, "COLLECT_COINS_2"},
                                                                     {150, "COLLECT_COINS_3"},
                                                                     {200, "COLLECT_COINS_4"},
                                                                     {250, "COLLECT_COINS_5"},
                                                                     {300, "COLLECT_COINS_6"}}};
constexpr const char* kHiddenCoinId = "COLLECT_HIDE_COINS_1";

// Life-up item counts from which an achievement is earned, lowest first.
constexpr std::array<std::pair<int, const char*>, 3> kLifeUpCounts = {
    {{1, "LIFE_UP_1"}, {3, "LIFE_UP_3"}, {6, "LIFE_UP_6"}}};

}  // namespace

void ModelAchievements::SetAchievement(const std::string& id) {
  // The bridge is looked up on each call, so no pointer to it is kept; while none exists the id is
  // dropped, not queued.
  if (IPlatformManager* bridge = PlatformContainer::Instance()) bridge->SetAchievement(id);
}

void ModelAchievements::SetCompleteLevel(LevelNames level) {
  if (const char* id = CompleteLevelId(level)) SetAchievement(id);
}

void ModelAchievements::SetCompleteLevelNoDead(LevelNames level) {
  if (const char* id = NoDeathId(level)) SetAchievement(id);
}

void ModelAchievements::SetCompleteLevel(const std::string& idBoss) {
  if (idBoss == "legoman") SetAchievement("WIN_BOSS_1");
  else if (idBoss == "megadog") SetAchievement("WIN_BOSS_2");
}

void ModelAchievements::SetCoins(int count, bool hidden) {
  // Compared for equality: a count of 100 sends COLLECT_COINS_2 and 101 sends nothing, so the
  // caller has to report each total as it is reached.
  for (const auto& [total, id] : kCoinTotals)
    if (count == total) SetAchievement(id);
  if (hidden) SetAchievement(kHiddenCoinId);
}

void ModelAchievements::SetLifeUp(int count) {
  // Compared with "at least", so lower steps are sent again: a count of 3 sends LIFE_UP_1 and
  // LIFE_UP_3, and 0 sends nothing.
  for (const auto& [least, id] : kLifeUpCounts)
    if (count >= least) SetAchievement(id);
}

void ModelAchievements::ClearAllAchievements() {
  if (IPlatformManager* bridge = PlatformContainer::Instance()) bridge->ClearAllAchievements();
}
