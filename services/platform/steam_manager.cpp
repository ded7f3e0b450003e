/*
 * Passes achievement, callback and shutdown calls on to the shared SteamClient. Each entry point
 * reads initSDKSuccess at the moment of the call, so while it is false requests are dropped, not
 * queued for later.
 */
#include "services/platform/steam_manager.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(SteamManager);

namespace {

// The game's 22 achievement ids, in the order they are cleared.
constexpr std::array<const char*, 22> kAllAchievements = {
    "COMLETE_CITY", "COMLETE_FOREST", "COMLETE_UFO", "COMLETE_CAVES",
    "COLLECT_COINS_1", "COLLECT_COINS_2", "COLLECT_COINS_3", "COLLECT_COINS_4",
    "COLLECT_COINS_5", "COLLECT_HIDE_COINS_1", "WIN_BOSS_1", "WIN_BOSS_2",
    "LIFE_UP_1", "FIND_MAP", "COLLECT_COINS_6", "COMLETE_CITY_NO_DEAD",
    "COMLETE_FOREST_NO_DEAD", "COMLETE_UFO_NO_DEAD", "COMLETE_CAVES_NO_DEAD", "COMLETE_BIG_ISLAND_NO_DEAD",
    "LIFE_UP_3", "LIFE_UP_6"};

SteamClient& Client() { return SteamClient::Shared(); }

}  // namespace

void SteamManager::SetAchievement(const std::string& id) {
  if (!initSDKSuccess) return;
  Client().SetAchievement(id);
  // The store request follows the set because it is what makes the change stick.
  Client().StoreStats();
}

void SteamManager::ClearAllAchievements() {
  if (!initSDKSuccess) return;
  for (const char* id : kAllAchievements) Client().ClearAchievement(id);
}

void SteamManager::OnEnable() {
  // A component enabled again finds the hook kept and does not install it twice. While
  // initSDKSuccess is false the hook stays null, so a later enable can still install it.
  if (!initSDKSuccess || m_SteamAPIWarningMessageHook) return;
  m_SteamAPIWarningMessageHook = &SteamManager::SteamAPIDebugTextHook;
  Client().SetWarningMessageHook(m_SteamAPIWarningMessageHook);
}

void SteamManager::Update() {
  if (initSDKSuccess) Client().RunCallbacks();
}

void SteamManager::OnApplicationQuit() {
  if (initSDKSuccess) Client().Shutdown();
}

// Static because WarningHook is a plain function pointer, which cannot carry an object.
void SteamManager::SteamAPIDebugTextHook(int /*severity*/, const char* text) {
  // A null text is logged as an empty one.
  eng::Log::Warning(text ? text : "");
}
