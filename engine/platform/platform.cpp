/*
 * Answers platform questions from compile-time macros, environment variables, SDL and values
 * handed in by callers. Function-local statics hold the shared state: one for the data folder and
 * the screen set by hand, one for the renderer's frame size and one for the kind override. The
 * folder, kind and screen getters look at the value set by hand first, then at the live source,
 * and for folder and screen end at a default. Setters only store, so a change shows at the next
 * getter call.
 */
#include "engine/platform/platform.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/system_language.h"

#ifdef __APPLE__
#include <TargetConditionals.h>
#endif
#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace eng {
namespace {

constexpr const char* kGameFolder = "cat-islands";

struct PlatformState {
  std::string dataFolderOverride;
  bool screenSet = false;
  int screenWidth = 1280;
  int screenHeight = 720;
  float screenDpi = 0;
};

PlatformState& State() {
  static PlatformState state;
  return state;
}

// The renderer's frame, kept apart from PlatformState so ResetScreen (which
// forgets what a test set) never forgets what is drawn.
struct FrameState {
  int width = 0, height = 0;
};

FrameState& Frame() {
  static FrameState frame;
  return frame;
}

// An unset variable and an empty one both come back as "", so callers need only test empty() and
// never hold a null pointer.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string HomeFolder() {
  std::string home = Env("HOME");
#ifndef _WIN32
  if (home.empty())
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
#endif
  return home;
}

std::string DefaultDataFolder() {
#ifdef _WIN32
  return Env("APPDATA") + "\\" + kGameFolder;
#else
  // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
  std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg[0] == '/') return xdg + "/" + kGameFolder;
  std::string home = HomeFolder();
  if (home.empty()) {
    Log::Warning("platform: no home folder; keeping data in the working folder");
    return kGameFolder;
  }
  return home + "/.local/share/" + kGameFolder;
#endif
}

// The kind a test pretends to run on, when set.
std::optional<PlatformKind>& KindOverride() {
  static std::optional<PlatformKind> kind;
  return kind;
}

bool Windowed() { return Engine::exists() && !Engine::current().config().headless; }

// The display's DPI, when the renderer has video running.
bool QueryDisplayDpi(float& dpi) {
  if (!Windowed() || !SDL_WasInit(SDL_INIT_VIDEO)) return false;
  float ddpi = 0;
  // A failed SDL query still returns true with dpi 0, meaning unknown; false means there was no
  // video to ask.
  dpi = SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 ? ddpi : 0;
  return true;
}

}  // namespace

PlatformKind Platform::kind() {
  if (KindOverride()) return *KindOverride();
  return builtKind();
}

void Platform::SetKindOverride(PlatformKind kind) { KindOverride() = kind; }

void Platform::ResetKindOverride() { KindOverride().reset(); }

// Android has to be tested before the final #else, which takes whatever is left as Linux.
// TARGET_OS_IPHONE needs #if, not #ifdef, because Apple's header defines it as 0 on a Mac.
PlatformKind Platform::builtKind() {
#if defined(__ANDROID__)
  return PlatformKind::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
  return PlatformKind::IPhone;
#else
  return PlatformKind::MacDesktop;
#endif
#elif defined(_WIN32)
  return PlatformKind::WindowsDesktop;
#else
  return PlatformKind::LinuxDesktop;
#endif
}

bool Platform::isMobile() { return kind() == PlatformKind::Android || kind() == PlatformKind::IPhone; }

std::string Platform::lineEnd() { return kind() == PlatformKind::WindowsDesktop ? "\r\n" : "\n"; }

std::string Platform::applicationDataFolder() {
  // The command line names a folder for this run and beats the environment.
  if (!State().dataFolderOverride.empty()) return State().dataFolderOverride;
  if (std::string env = Env("CAT_ISLANDS_DATA_DIR"); !env.empty()) return env;
  return DefaultDataFolder();
}

std::string Platform::persistentDataFolder() { return applicationDataFolder(); }

void Platform::SetDataFolderOverride(const std::string& folder) { State().dataFolderOverride = folder; }

std::string Platform::systemLanguage() {
  return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

int Platform::screenWidth() {
  // After SetFrameSize(1920, 1080) this gives 1920; SetScreen(800, 600, 0) turns it into 800, and
  // ResetScreen brings 1920 back.
  if (!State().screenSet && Frame().width > 0) return Frame().width;
  return State().screenWidth;
}

int Platform::screenHeight() {
  if (!State().screenSet && Frame().height > 0) return Frame().height;
  return State().screenHeight;
}

float Platform::screenDpi() {
  float dpi;
  if (!State().screenSet && QueryDisplayDpi(dpi)) return dpi;
  return State().screenDpi;
}

void Platform::SetFrameSize(int width, int height) {
  bool known = width > 0 && height > 0;
  // One bad side clears both, so 800 x 0 is stored as 0 x 0 and width and height fall back
  // together.
  Frame() = {known ? width : 0, known ? height : 0};
}

void Platform::SetScreen(int width, int height, float dpi) {
  // Written as !(dpi >= 0) so that NaN is refused too; a refused call leaves the earlier screen in
  // place.
  if (width <= 0 || height <= 0 || !(dpi >= 0)) {
    Log::Warning("platform: ignored screen " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  auto& s = State();
  s.screenSet = true;
  s.screenWidth = width;
  s.screenHeight = height;
  s.screenDpi = dpi;
}

// The data folder override shares this struct, so it is carried over while the other fields return
// to their defaults.
void Platform::ResetScreen() { State() = PlatformState{State().dataFolderOverride}; }

}  // namespace eng
