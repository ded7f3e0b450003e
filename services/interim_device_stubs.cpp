// Neutral stand-ins for the engine's device input and platform facts while
// their implementation is still on its way to this branch. They are weak:
// the engine's real definitions replace them at link time as soon as they
// exist, so nothing here needs to change when they arrive (remove the file
// then). No device is pressed; folders follow the engine's documented
// defaults closely enough for headless runs.
#include <cstdlib>
#include <string>

#include "engine/input/input.h"
#include "engine/platform/platform.h"

#define CAT_INTERIM __attribute__((weak))

namespace eng {

CAT_INTERIM bool Input::GetKey(int) { return false; }
CAT_INTERIM bool Input::GetKeyDown(int) { return false; }
CAT_INTERIM bool Input::GetKeyUp(int) { return false; }
CAT_INTERIM float Input::GetAxis(const std::string&) { return 0.0f; }
CAT_INTERIM bool Input::GetVirtualButton(const std::string&) { return false; }
CAT_INTERIM bool Input::GetVirtualButtonDown(const std::string&) { return false; }
CAT_INTERIM bool Input::GetVirtualButtonUp(const std::string&) { return false; }

namespace {
std::string& DataFolderOverride() {
  static std::string folder;
  return folder;
}
}  // namespace

CAT_INTERIM void Platform::SetDataFolderOverride(const std::string& folder) { DataFolderOverride() = folder; }
CAT_INTERIM PlatformKind Platform::kind() { return PlatformKind::LinuxDesktop; }
CAT_INTERIM std::string Platform::lineEnd() { return "\n"; }
CAT_INTERIM std::string Platform::applicationDataFolder() {
  if (!DataFolderOverride().empty()) return DataFolderOverride();
  if (const char* dir = std::getenv("CAT_ISLANDS_DATA_DIR")) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME")) return std::string(xdg) + "/cat-islands";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/cat-islands";
}
CAT_INTERIM std::string Platform::persistentDataFolder() { return applicationDataFolder(); }

}  // namespace eng
