/*
 * Holds the run's one recording client and picks the achievement ids back out of its call log.
 */
#include "services/platform/steam_client.h"

namespace {
constexpr const char* kSetPrefix = "SetAchievement:";
}  // namespace

SteamClient& SteamClient::Shared() {
  static SteamClient client;
  return client;
}

std::vector<std::string> SteamClient::AchievementsSet() const {
  const std::string prefix = kSetPrefix;
  std::vector<std::string> ids;
  // rfind from position 0 matches only a leading prefix: "SetAchievement:WIN_BOSS_1" gives
  // "WIN_BOSS_1", while "ClearAchievement:WIN_BOSS_1" and "StoreStats" are skipped.
  for (const std::string& call : calls)
    if (call.rfind(prefix, 0) == 0) ids.push_back(call.substr(prefix.size()));
  return ids;
}
