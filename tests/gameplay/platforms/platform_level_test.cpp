// The platform pieces in a real level: a pickup carried by a carrier still
// counts for its spawn, and the ride's end hands a stun on to the standart
// form without leaving input off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/core/element_value.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/platforms/space_slider.h"
#include "services/common/object_names.h"
#include "services/input/model_input.h"

namespace level_test {
namespace {

using MainConsts::LevelNames;

// A carrier 200 x 40 at (0, 1): its strip lies at y 1.19.
constexpr const char* kCarrier = R"({"name": "carrier", "position": [0, 1, 0], "scale": [0.01, 0.01, 1],
  "components": [{"type": "RectTransform", "sizeDelta": [200, 40]},
                 {"type": "BoxCollider2D", "isTrigger": true},
                 {"type": "PlatformTranslate", "trPlatform": {"ref": "50_plane/carrier"}}]})";

// A spawn anchor on the strip whose pre-placed item is a life_up pickup.
constexpr const char* kLifeUpAnchor = R"({"name": "anchor_life", "position": [0, 1.19, 0],
  "components": [{"type": "SpawnObject", "block": "x", "nameObj": "life", "number": "1", "isActiveMode": true,
                  "sampleSpawnObj": {"ref": "50_plane/anchor_life/item_life"}}],
  "children": [{"name": "item_life", "tag": "life_up", "components": [
    {"type": "BoxCollider2D", "isTrigger": true, "size": [0.22, 0.2]}, {"type": "ElementValue", "Count": 1}]}]})";

class PlatformLevelTest : public LevelTest {
 protected:
  void Seconds(float s) {
    const float until = eng::Time::time() + s;
    while (eng::Time::time() < until) Frame();
  }
  std::vector<std::string> Taken() const {
    auto list = Slots()->GetSpawnObjList(LevelNames::small_island);
    return list ? *list : std::vector<std::string>{};
  }
  bool InputActive() const {
    return eng::Find(ObjectNames::kServices)->GetComponent<ModelInput>()->IsInputActive();
  }
};

TEST_F(PlatformLevelTest, ALifeUpCarriedByACarrierIsTakenOnceForItsSpawn) {
  planeChildren = std::string(kCarrier) + "," + kLifeUpAnchor;
  LoadLevel("", [] { ChooseSlot(); });
  Frames(3);
  eng::GameObject* item = eng::Find("item_life");
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->parent(), eng::Find("carrier")) << "the pickup rides";
  const int maxLife = level->Progress().playerLifeMaxCount;

  Hero()->transform().setPosition({0, 1.19f, 0});
  Frames(5);
  EXPECT_EQ(eng::Find("item_life"), nullptr);
  EXPECT_EQ(Taken(), std::vector<std::string>{"x_life_1"});
  EXPECT_EQ(level->Progress().playerLifeMaxCount, maxLife + 1);

  level->RestartLevel();
  ASSERT_TRUE(FinishSwitch());
  ASSERT_NE(level, nullptr);
  Frames(3);
  EXPECT_EQ(eng::Find("item_life"), nullptr) << "a taken pickup stays away after a restart";
}

TEST_F(PlatformLevelTest, AHitJustBeforeTheRidesEndLeavesInputWorkingOnFoot) {
  LoadLevel();
  Frames(20);
  level->ChangeActivePlayer(4);  // the car_ufo ride
  Frames(2);
  PlayerController* ride = Hero();
  eng::GameObject* spikes = eng::CreateObject("spikes");
  spikes->setTag(ObjectTags::kGroundDamage);
  spikes->AddComponent<ElementValue>();
  ride->SetDamage(spikes);
  ASSERT_FALSE(InputActive());
  Seconds(0.1f);

  // Two carriers one unit wide that each wrap at once: the second wrap ends
  // a ride of two blocks.
  eng::GameObject* plane = eng::Find(ObjectNames::kLevelRoot);
  eng::GameObject* rideObject = eng::CreateObject("ride", plane);
  auto* slider = rideObject->AddComponent<SpaceSlider>();
  slider->deltaPosX = 0.1f;
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* carrier = eng::CreateObject("carrier_" + std::to_string(i), plane);
    carrier->transform().setPosition({-0.95f, 5, 0});
    carrier->AddComponent<eng::RectTransform>()->sizeDelta = {100, 100};
    slider->objActiveList.push_back(carrier);
  }
  slider->allBlocks.resize(2);
  slider->allBlocks[1].block = eng::CreateObject("block_1", plane);
  Frames(3);
  ASSERT_FALSE(slider->isActive) << "the ride has ended";
  PlayerController* onFoot = Hero();
  ASSERT_NE(onFoot, ride);
  EXPECT_EQ(onFoot->gameObject(), level->GetAllPlayers()[0].get()) << "the standart form";
  EXPECT_FALSE(InputActive()) << "still stunned when the ride ends";

  Seconds(0.4f);
  EXPECT_TRUE(InputActive()) << "the handed-on stun ends on its own";
  EXPECT_TRUE(onFoot->inputReactionActive);
}

}  // namespace
}  // namespace level_test
