// The slot model and the per-level models run by the engine: start order on
// the services object and in a level scene, and the file on disk.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "services/common/object_names.h"
#include "services/models/model_ability.h"
#include "services/models/model_lifes.h"
#include "services/models/model_slots.h"
#include "slots_test_support.h"
#include "support/engine_fixture.h"

using namespace slots_test;

namespace {

constexpr const char* kServicesScene = R"({"objects": [
  {"name": "global_manager", "components": [
    {"type": "ModelSlots", "slotIndex": 0},
    {"type": "JsonParser", "isCrypt": false, "isLog": false}
  ]}
]})";

// The level controller's part in the start order: it reads both models in
// its own start step. Listed first in the scene, so only the execution
// order can make the models start before it.
class SlotsTestLevelProbe : public eng::Component {
  ENG_COMPONENT(SlotsTestLevelProbe)
 public:
  void Start() override {
    auto* ability = eng::Find(ObjectNames::kAbilityModel)->GetComponent<ModelAbility>();
    auto* lifes = eng::Find(ObjectNames::kLifeModel)->GetComponent<ModelLifes>();
    formsSeen = static_cast<int>(ability->GetList().size());
    lifeSeen = lifes->GetLifeMax();
  }
  int formsSeen = -1;
  int lifeSeen = -1;
};
ENG_REGISTER_COMPONENT(SlotsTestLevelProbe);

constexpr const char* kLevelScene = R"({"objects": [
  {"name": "obj_common", "components": [{"type": "SlotsTestLevelProbe"}]},
  {"name": "model_lifes", "components": [{"type": "ModelLifes"}]},
  {"name": "model_ability", "components": [{"type": "ModelAbility"}]}
]})";

class SlotsSceneTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    eng::Platform::SetDataFolderOverride(data.path());
    EngineTest::SetUp();
    eng::SceneLoader::RegisterSceneText("slots_services", kServicesScene);
    eng::SceneLoader::RegisterSceneText("slots_level", kLevelScene);
  }
  void TearDown() override {
    EngineTest::TearDown();
    eng::Platform::SetDataFolderOverride("");
  }
  std::string SavePath() const { return data.path() + "/Tolv/qsv.grix"; }
  ModelSlots* Slots() { return eng::Find(ObjectNames::kServices)->GetComponent<ModelSlots>(); }

  ScratchFolder data;
};

TEST_F(SlotsSceneTest, SlotModelStartsAfterTheStoreHasLoaded) {
  EXPECT_LT(eng::TypeOf<JsonParser>().executionOrder, eng::TypeOf<ModelSlots>().executionOrder);
  // A stored slot with progress survives the start: it was read before the
  // model looked for slots.
  const std::string slot1 =
      R"({"lifeCount":18,"coinCount":0,"allCoinCount":0,"lifeUpItemCount":0,"plotDoneList":[0],)"
      R"("abilityList":[{"type":0,"energyMaxCount":-1}],"levelsList":[],"spawnTable":)" +
      DefaultSpawnTableJson() + "}";
  WriteAll(SavePath(), R"({"slots":[)" + DefaultSlotJson() + "," + slot1 + "," + DefaultSlotsJson(3) + "]}\n");
  ASSERT_NE(eng::LoadScene("slots_services"), nullptr);
  Frames(1);
  EXPECT_EQ(Slots()->GetSlot(1).lifeCount, 18);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST_F(SlotsSceneTest, EmptySlotsArrayOnDiskBecomesFiveSavedDefaultSlots) {
  WriteAll(SavePath(), "{\"commonSettings\":null,\"slots\":[]}\n");
  ASSERT_NE(eng::LoadScene("slots_services"), nullptr);
  Frames(1);
  EXPECT_EQ(SlotsMemberOf(ReadAll(SavePath())), "[" + DefaultSlotsJson(5) + "]");
  // The menu can now read every one of its rows.
  for (int i = 0; i < Slots()->GetSlotsCount(); ++i) EXPECT_NE(Slots()->GetSlot(i).spawnTable, nullptr) << i;
}

TEST_F(SlotsSceneTest, LevelModelsStartBeforeTheLevelController) {
  ASSERT_NE(eng::LoadScene("slots_services"), nullptr);
  Frames(1);
  Slots()->ChangeCurrentSlot(2);
  Slots()->SetLife(15);

  ASSERT_NE(eng::LoadScene("slots_level"), nullptr);
  Frames(1);
  auto* probe = eng::Find(ObjectNames::kLevelCommon)->GetComponent<SlotsTestLevelProbe>();
  EXPECT_EQ(probe->formsSeen, 4);
  EXPECT_EQ(probe->lifeSeen, 15);
  EXPECT_LT(eng::TypeOf<ModelSlots>().executionOrder, eng::TypeOf<ModelAbility>().executionOrder);
  EXPECT_LT(eng::TypeOf<ModelAbility>().executionOrder, eng::TypeOf<SlotsTestLevelProbe>().executionOrder);
  EXPECT_LT(eng::TypeOf<ModelLifes>().executionOrder, eng::TypeOf<SlotsTestLevelProbe>().executionOrder);

  // Both models took the kept services object's slot model.
  auto* ability = eng::Find(ObjectNames::kAbilityModel)->GetComponent<ModelAbility>();
  EXPECT_EQ(ability->modelSlots.get(), Slots());
  EXPECT_EQ(ability->SetAvaliableAbility(MainConsts::Abilitys::cane), 3);
  EXPECT_EQ(Slots()->GetSlot(2).abilityList->size(), 2u);
}

}  // namespace
