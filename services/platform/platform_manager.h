#pragma once
// IPlatformManager: the store bridge, the one object through which the game
// talks to a store's client (achievements). Reached through
// PlatformContainer::Instance(); a variant implements it for each store.
#include <string>

class IPlatformManager {
 public:
  virtual ~IPlatformManager() = default;
  // Starts the store's client; true when it is ready for calls.
  virtual bool Init() = 0;
  // Unlocks the achievement with this id.
  virtual void SetAchievement(const std::string& id) = 0;
  // Locks the game's achievements again.
  virtual void ClearAllAchievements() = 0;
};
