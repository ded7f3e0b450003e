// Every method the shipped content calls by name (clip events, button calls)
// is one a component offers: a misspelt or renamed method would otherwise
// only be dropped in silence when the call comes due.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_loader.h"
#include "engine/core/type_info.h"
#include "engine/engine.h"
#include "support/engine_fixture.h"

namespace {

// The stems of the .json files in one content folder, sorted.
std::vector<std::string> ContentNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(eng::Engine::DefaultContentDir() + "/" + folder))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ContentCallsTest : public eng::test::EngineTest {
 protected:
  // The loader's warnings about calls their receiver cannot take.
  std::vector<std::string> UnansweredCalls() const {
    std::vector<std::string> found;
    for (const auto& line : log.lines())
      if (line.level == eng::LogLevel::Warning && line.text.find("where no component offers it") != std::string::npos)
        found.push_back(line.text);
    return found;
  }
};

TEST_F(ContentCallsTest, EverySceneAndTemplateLoadsWithNoCallItsReceiverCannotTake) {
  const auto scenes = ContentNames("scenes");
  const auto templates = ContentNames("templates");
  ASSERT_FALSE(scenes.empty());
  ASSERT_FALSE(templates.empty());
  for (const auto& name : scenes) eng::SceneLoader::BuildScene(name);
  for (const auto& name : templates) eng::SceneLoader::BuildTemplate(name);
  EXPECT_THAT(UnansweredCalls(), testing::IsEmpty());
}

// Also the controllers a component swaps in at run time, which no scene
// places on an animator.
TEST_F(ContentCallsTest, EveryClipEventNamesAMethodSomeComponentTypeOffers) {
  std::vector<std::string> unknown;
  int events = 0;
  for (const auto& name : ContentNames("animators")) {
    auto controller = eng::AnimatorController::Load(name);
    ASSERT_NE(controller, nullptr) << name;
    for (const auto& state : controller->states())
      for (const auto& event : state.clip->events()) {
        ++events;
        if (!eng::TypeRegistry::AnyOffers(event.method)) unknown.push_back(name + "/" + state.name + ": " + event.method);
      }
  }
  EXPECT_GT(events, 0);
  EXPECT_THAT(unknown, testing::IsEmpty());
}

}  // namespace
