#pragma once
// PlatformPaths: the platform facts the save store needs, behind a seam so
// tests can put the save file in a scratch folder.
#include <string>

#include "engine/platform/platform.h"

class PlatformPaths {
 public:
  virtual ~PlatformPaths() = default;
  virtual eng::PlatformKind kind() const;
  virtual std::string applicationDataFolder() const;
  virtual std::string persistentDataFolder() const;
  // Where read-only data files shipped with the game lie.
  virtual std::string streamingAssetsFolder() const;
  // The platform's line end ("\n", "\r\n" on Windows).
  virtual std::string lineEnd() const;

  // The engine's platform; lives for the run.
  static PlatformPaths& Engine();
};
