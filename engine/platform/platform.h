#pragma once
// Platform facts: folders, platform kind, line end, system language, screen.
#include <string>

namespace eng {

enum class PlatformKind { LinuxDesktop, WindowsDesktop, MacDesktop, Android, IPhone };

class Platform {
 public:
  // The kind the game was built for, unless a test set another with
  // SetKindOverride (the mobile rules can then run on a desktop);
  // ResetKindOverride returns to the built kind. isMobile and lineEnd follow
  // kind().
  static PlatformKind kind();
  static PlatformKind builtKind();
  static void SetKindOverride(PlatformKind kind);
  static void ResetKindOverride();
  static bool isMobile();
  // "\n" here; "\r\n" on Windows.
  static std::string lineEnd();
  // $XDG_DATA_HOME/cat-islands (default ~/.local/share/cat-islands), unless
  // overridden by CAT_ISLANDS_DATA_DIR or SetDataFolderOverride (--data-dir);
  // the override wins over the variable, and "" clears it. The folder is not
  // created here.
  static std::string applicationDataFolder();
  // The same folder on desktop.
  static std::string persistentDataFolder();
  static void SetDataFolderOverride(const std::string& folder);
  // System language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG: a two-letter
  // code ("en", "ru", ...), "zh" for general Chinese, "zh-Hans" or "zh-Hant";
  // "" when unknown.
  static std::string systemLanguage();
  // Screen in pixels and DPI (0 when unknown): the size of the frame the
  // renderer draws (the window's pixels in a window, 1280x720 headless),
  // 1280x720 without a renderer, unless SetScreen was called. The DPI is the
  // display's once the renderer has video up. SetScreen ignores sizes below 1
  // and a negative DPI (with a warning); ResetScreen forgets what was set.
  static int screenWidth();
  static int screenHeight();
  static float screenDpi();
  static void SetScreen(int width, int height, float dpi);
  static void ResetScreen();
  // Called by the renderer whenever its frame size changes; 0 x 0 when it
  // goes. What SetScreen sets wins over it.
  static void SetFrameSize(int width, int height);
};

}  // namespace eng
