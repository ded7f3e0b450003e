/*
 * Passes each question on to the engine, except the shipped-data folder, which is derived from the
 * application-data folder.
 */
#include "services/save/platform_paths.h"

eng::PlatformKind PlatformPaths::kind() const { return eng::Platform::kind(); }
std::string PlatformPaths::applicationDataFolder() const { return eng::Platform::applicationDataFolder(); }
std::string PlatformPaths::persistentDataFolder() const { return eng::Platform::persistentDataFolder(); }
// The call is virtual, so an override of applicationDataFolder() moves this folder too.
std::string PlatformPaths::streamingAssetsFolder() const { return applicationDataFolder() + "/StreamingAssets"; }
std::string PlatformPaths::lineEnd() const { return eng::Platform::lineEnd(); }

PlatformPaths& PlatformPaths::Engine() {
  static PlatformPaths engine;
  return engine;
}
