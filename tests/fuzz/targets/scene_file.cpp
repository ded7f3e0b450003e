// Fuzz target: a scene file. The input is registered as the text of a scene
// and loaded, as a scene change loads it, into a fresh headless engine that
// is torn down afterwards, so every input starts from nothing and leaves no
// objects behind. A rejected scene must be named by an error with its file.
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "targets/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Prepare();
  constexpr const char* kName = "fuzz_input";
  eng::SceneLoader::RegisterSceneText(kName, fuzz::Text(data, size));
  {
    eng::LogCapture log;
    eng::Engine engine(eng::EngineConfig{});
    const std::string label = std::string("scene '") + kName + "' (" + eng::SceneLoader::ScenePath(kName) + ")";
    if (!eng::LoadScene(kName) && !fuzz::HasError(log, label))
      fuzz::Violation("a rejected scene is not named in an error", &log);
  }
  eng::SceneLoader::ClearRegisteredTexts();
  return 0;
}
