// The hazard pieces over the real level controller and hero forms.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "gameplay/core/hazard_level_link.h"
#include "gameplay/hazards/collisions_on_players.h"
#include "gameplay/level/level_fixture.h"
#include "services/common/object_names.h"

namespace level_test {
namespace {

TEST_F(LevelTest, TheLevelControllerServesTheHazardPieces) {
  LoadLevel();
  ASSERT_NE(level, nullptr);
  // The cast gives the HazardLevelLink part of the controller, so both sides are pointers of the
  // same type and must name the very same object.
  EXPECT_EQ(HazardLevelLinkOf(FindHazardLevelLink("test")), static_cast<HazardLevelLink*>(level));
}

TEST_F(LevelTest, AGratingLetsEveryFormOfTheLevelThrough) {
  LoadLevel();
  ASSERT_NE(level, nullptr);
  eng::GameObject* grating = eng::CreateObject("grating", eng::Find(ObjectNames::kLevelRoot));
  auto* own = grating->AddComponent<eng::BoxCollider2D>();
  // No frame runs before the checks, so adding the component must be enough to make the grating
  // ignore the forms.
  grating->AddComponent<CollisionsOnPlayers>();
  int forms = 0;
  for (const auto& form : level->GetAllPlayers()) {
    // Empty entries in the list are skipped and not counted.
    if (!form) continue;
    ++forms;
    SCOPED_TRACE(form->name());
    EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(own, form->GetComponent<eng::PolygonCollider2D>()));
  }
  // Without this count, an empty list of forms would pass the loop unchecked.
  EXPECT_EQ(forms, 4);
}

}  // namespace
}  // namespace level_test
