// Fuzz target: a template file. The input is registered as the text of a
// template, and a scene that places it twice (once renamed) is loaded into a
// fresh headless engine that is torn down afterwards. A template that cannot
// be built must be named by an error with its file.
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "targets/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Prepare();
  constexpr const char* kName = "fuzz_input";
  eng::SceneLoader::RegisterTemplateText(kName, fuzz::Text(data, size));
  eng::SceneLoader::RegisterSceneText(
      "fuzz_placement", R"({"objects": [{"template": "fuzz_input"}, {"template": "fuzz_input", "name": "second"}]})");
  {
    eng::LogCapture log;
    eng::Engine engine(eng::EngineConfig{});
    const std::string label =
        std::string("template '") + kName + "' (" + eng::SceneLoader::TemplatePath(kName) + ")";
    if (!eng::LoadScene("fuzz_placement") && !fuzz::HasError(log, label))
      fuzz::Violation("a rejected template is not named in an error", &log);
  }
  eng::SceneLoader::ClearRegisteredTexts();
  return 0;
}
