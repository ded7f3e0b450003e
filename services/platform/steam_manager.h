#pragma once
// SteamManager: the store bridge for the Steam client, a component that
// PlatformContainer adds to its own object.
//
// Every call to the client (SteamClient) waits on initSDKSuccess. Nothing in
// the game sets it: the game ships without the Steam client, so this variant
// makes no call at all; tests switch it on to see what would be handed over.
// While it is set:
//   SetAchievement(id)      sets the id in the user statistics, then stores them;
//   ClearAllAchievements()  clears the game's 22 ids, in a fixed order;
//   OnEnable                installs SteamAPIDebugTextHook as the client's
//                           warning hook, once (kept in m_SteamAPIWarningMessageHook);
//   Update                  runs the client's pending callbacks, every frame;
//   OnApplicationQuit       shuts the client down.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "services/platform/platform_manager.h"
#include "services/platform/steam_client.h"

class SteamManager : public eng::Component, public IPlatformManager {
  ENG_COMPONENT(SteamManager)
 public:
  // Reports whether the client is ready; starts nothing (see above).
  bool Init() override { return initSDKSuccess; }
  void SetAchievement(const std::string& id) override;
  void ClearAllAchievements() override;

  void OnEnable() override;
  void Update() override;
  void OnApplicationQuit() override;

  // The client's warnings go to the log as warnings; the severity is ignored.
  static void SteamAPIDebugTextHook(int severity, const char* text);

  // The Steam client is ready for calls.
  bool initSDKSuccess = false;
  // The installed warning hook; null until installed.
  SteamClient::WarningHook m_SteamAPIWarningMessageHook = nullptr;
};
