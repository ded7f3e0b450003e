// The drop table: each entry owns a band of 0..99 in list order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "level_fixture.h"
#include "services/common/object_names.h"

namespace level_test {
namespace {

TEST_F(LevelTest, DropBandsFollowTheTableOrder) {
  eng::SceneLoader::RegisterTemplateText("drop_a", R"({"object": {"name": "drop_a"}})");
  eng::SceneLoader::RegisterTemplateText("drop_b", R"({"object": {"name": "drop_b"}})");
  // Runs before the first frame, when `level` does not yet point at this scene's controller, so
  // the controller is looked up by its object name.
  LoadLevel("", [] {
    auto* common = eng::Find(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
    // The chances add up in list order: 10 gives draws 0..9, 20 gives 10..29, and 30 gives 30..59
    // to an entry without a template. Draws 60..99 belong to no entry.
    common->bonusList = {{eng::GetTemplate("drop_a"), 10}, {eng::GetTemplate("drop_b"), 20}, {nullptr, 30}};
  });
  struct Case {
    double draw;
    const char* drop;
  };
  // Both ends of each band are drawn. 30 and 59 hit the null entry, 60 and 99 fall past the sum of
  // 60, and both cases must give no object.
  const std::vector<Case> cases = {{0, "drop_a"},  {9, "drop_a"}, {10, "drop_b"}, {29, "drop_b"},
                                   {30, nullptr},  {59, nullptr}, {60, nullptr},  {99, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE("draw " + std::to_string(c.draw));
    eng::Random::ForceValues({c.draw});
    eng::GameObject* drop = level->GetBonusObj();
    if (c.drop) {
      ASSERT_NE(drop, nullptr);
      EXPECT_EQ(drop->name(), c.drop);
    } else {
      EXPECT_EQ(drop, nullptr);
    }
  }
  // The forced values are held by eng::Random rather than by the fixture, so they are cleared here
  // before other tests draw.
  eng::Random::ClearForced();
}

TEST_F(LevelTest, AnEmptyDropTableIsAWarningAndNoDrop) {
  LoadLevel();
  ASSERT_TRUE(level->bonusList.empty());
  EXPECT_EQ(level->GetBonusObj(), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"obj_common\" has an empty bonusList"));
}

}  // namespace
}  // namespace level_test
