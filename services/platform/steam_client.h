#pragma once
// SteamClient: our own stand-in for the Steam client library the Steam
// variant of the store bridge talks to. The game ships without that library,
// so the stand-in only records what it is handed, in order, for whoever wants
// to look (the tests do); it never answers anything but "done".
//
// One client per run, as the real library is one per process: Shared().
// Reset() forgets everything recorded (a test's fresh start).
#include <string>
#include <vector>

class SteamClient {
 public:
  // The client's warning-message hook: severity, text.
  using WarningHook = void (*)(int severity, const char* text);

  static SteamClient& Shared();
  void Reset() { *this = SteamClient(); }

  // User statistics: an achievement set or cleared, and the store request
  // that makes the changes stick. Recorded in `calls` as
  // "SetAchievement:<id>", "ClearAchievement:<id>", "StoreStats".
  void SetAchievement(const std::string& id) { calls.push_back("SetAchievement:" + id); }
  void ClearAchievement(const std::string& id) { calls.push_back("ClearAchievement:" + id); }
  void StoreStats() { calls.push_back("StoreStats"); }
  // The hook installed (recorded as "SetWarningMessageHook" and kept).
  void SetWarningMessageHook(WarningHook installed) {
    hook = installed;
    calls.push_back("SetWarningMessageHook");
  }
  // The frame's pump of pending callbacks: counted apart, not in `calls`,
  // so a frame-by-frame run does not bury the other calls.
  void RunCallbacks() { ++callbackRuns; }
  void Shutdown() { calls.push_back("Shutdown"); }

  // Every call but the pump, in order.
  std::vector<std::string> calls;
  int callbackRuns = 0;
  WarningHook hook = nullptr;

  // The achievement ids handed to SetAchievement, in order.
  std::vector<std::string> AchievementsSet() const;
};
