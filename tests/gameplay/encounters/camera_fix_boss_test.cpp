// The trigger that stages a fight: it fires once when the watched border's x
// reaches its own (within 0.05, y never compared) or passes it between two
// frames; it shows the boss and starts the step its type names, then hides
// itself. Broken scenes warn and leave it idle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "encounter_fixture.h"
#include "engine/core/scene_loader.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "gameplay/core/spawn_object.h"
#include "gameplay/encounters/camera_fix_boss.h"
#include "gameplay/encounters/dialog_encounters.h"
#include "gameplay/encounters/fix_camera_common.h"

namespace encounter_test {
namespace {

// Which of the encounter's steps ran, in order.
class RecordingScene : public FixCameraCommon {
  ENG_COMPONENT(RecordingScene)
 public:
  // The overrides only note their name, so a test sees which step the trigger chose without a
  // dialog or scene running.
  void ShowDialogCharacter() override { steps.push_back("dialog"); }
  void ShowCatScene() override { steps.push_back("cat_scene"); }
  std::vector<std::string> steps;
};
ENG_DEFINE_TYPE_INFO(RecordingScene)

constexpr float kTriggerX = 2.3f;

class CameraFixBossTest : public EncounterTest {
 protected:
  // typeFixCamera keeps its default here, and the tests that don't set it expect the "dialog"
  // step. Both references are set before the first frame, so a test can still replace or clear
  // them before the trigger starts.
  void SetUp() override {
    EncounterTest::SetUp();
    border = eng::CreateObject("obj_border_right");
    shown = eng::CreateObject("shown", plane);
    scene = shown->AddComponent<RecordingScene>();
    zone = eng::CreateObject("boss_fix", plane);
    zone->transform().setPosition({kTriggerX, 0.75f, 0});
    trigger = zone->AddComponent<CameraFixBoss>();
    trigger->objBorder = border;
    trigger->objBoss = shown;
  }
  // The border at (kTriggerX + dx, y), then one frame.
  void BorderAt(float dx, float y = 0) {
    // With the default y of 0 the border is never level with the trigger, which stands at 0.75, so
    // even the plain cases depend on y being ignored.
    border->transform().setPosition({kTriggerX + dx, y, 0});
    // Exactly one frame a call, so two calls in a row are the previous and the current position
    // that the passing check compares.
    Steps(1);
  }

  eng::GameObject* border = nullptr;
  eng::GameObject* shown = nullptr;
  eng::GameObject* zone = nullptr;
  RecordingScene* scene = nullptr;
  CameraFixBoss* trigger = nullptr;
};

struct Path {
  const char* name;
  std::vector<float> dxs;  // the border's offsets from the trigger, one frame each (the first
                           // frame is also the trigger's start step)
  float y;                 // the border's height
  bool fires;
};

// Lets gtest print the case's name in a failure instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Path& p) { return os << p.name; }

class CameraFixBossPathTest : public CameraFixBossTest, public ::testing::WithParamInterface<Path> {};

TEST_P(CameraFixBossPathTest, FiresInTheWindowOrWhenTheBorderPassesIt) {
  const Path& p = GetParam();
  for (float dx : p.dxs) BorderAt(dx, p.y);
  // Firing shows all four effects together: the flag, the boss shown, the trigger's own object
  // hidden and one step started. A path that doesn't fire must show none of them, and the boss,
  // created active, must be hidden by then.
  EXPECT_EQ(trigger->IsShown(), p.fires);
  EXPECT_EQ(shown->activeSelf(), p.fires);
  EXPECT_EQ(zone->activeSelf(), !p.fires);
  EXPECT_EQ(scene->steps, p.fires ? std::vector<std::string>{"dialog"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CameraFixBossPathTest,
    ::testing::Values(Path{"LeftEdge", {-1, -0.05f}, 0, true}, Path{"JustLeftOfIt", {-1, -0.06f}, 0, false},
                      Path{"RightEdge", {1, 0.05f}, 0, true}, Path{"JustRightOfIt", {1, 0.06f}, 0, false},
                      Path{"AtTheEdgeOnTheFirstCheck", {0.05f}, 0, true},
                      Path{"FarAboveIt", {-1, 0}, 40, true}, Path{"FarBelowIt", {-1, -0.04f}, -40, true},
                      Path{"AFrameJumpsOverIt", {-1, -0.5f, 0.5f}, 0, true},
                      Path{"AFrameJumpsOverItLeftwards", {1, 0.5f, -0.5f}, 0, true},
                      Path{"ALongStepFromFarLeftToFarRight", {-3, 4}, 0, true},
                      Path{"TheFirstCheckOnTheFarSideOnlyRecordsIt", {3}, 0, false},
                      Path{"ApproachingWithoutReachingIt", {-1, -0.5f, -0.1f}, 0, false}),
    [](const ::testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

TEST_F(CameraFixBossTest, FiresOnceEvenWhenTheBorderComesBack) {
  BorderAt(-1);
  BorderAt(0);
  // Firing hid this object, and a hidden one gets no frames. It has to be shown again, or the
  // second approach would prove nothing.
  zone->SetActive(true);  // a scene showing the trigger again does not re-arm it
  BorderAt(-1);
  BorderAt(0);
  EXPECT_EQ(scene->steps, std::vector<std::string>{"dialog"});
}

struct TypeCase {
  const char* name;
  // A plain int, so that the table can hold 7, which is neither catScene (0) nor dialog (1).
  int type;
  std::vector<std::string> steps;
};

std::ostream& operator<<(std::ostream& os, const TypeCase& c) { return os << c.name; }

class CameraFixBossTypeTest : public CameraFixBossTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(CameraFixBossTypeTest, StartsTheStepItsTypeNames) {
  trigger->typeFixCamera = static_cast<CameraFixBoss::FixType>(GetParam().type);
  BorderAt(-1);
  BorderAt(0);
  EXPECT_EQ(scene->steps, GetParam().steps);
  // Holds for the unknown type as well: the boss is shown and the trigger is used up, only no step
  // starts.
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(zone->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Types, CameraFixBossTypeTest,
                         ::testing::Values(TypeCase{"CatScene", 0, {"cat_scene"}}, TypeCase{"Dialog", 1, {"dialog"}},
                                           TypeCase{"Unknown", 7, {}}),
                         [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

TEST_F(CameraFixBossTest, AnObjectWithoutAnEncounterIsSimplyShown) {
  eng::GameObject* plain = eng::CreateObject("plain", plane);
  // Replaces the boss from SetUp before the first frame, so the trigger's start step works on this
  // object.
  trigger->objBoss = plain;
  BorderAt(-1);
  // The object was created active; the first frame has hidden it, well before the border arrives.
  EXPECT_FALSE(plain->activeSelf());
  BorderAt(0);
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_FALSE(zone->activeSelf());
  EXPECT_EQ(Warnings(""), 0);
}

TEST_F(CameraFixBossTest, ScenesNameTheTypeOrGiveItsNumber) {
  // Each value is pasted into the JSON as it stands. The names carry their own quotes and become
  // JSON strings, while 0 and 1 become numbers, so both ways of reading the field are covered.
  for (const auto& [value, expected] : std::vector<std::pair<std::string, CameraFixBoss::FixType>>{
           {R"("catScene")", CameraFixBoss::FixType::catScene},
           {R"("dialog")", CameraFixBoss::FixType::dialog},
           {"0", CameraFixBoss::FixType::catScene},
           {"1", CameraFixBoss::FixType::dialog}}) {
    // The counter gives each round its own template name (fix_text_1, fix_text_2 and so on), so no
    // round registers over an earlier one's text.
    static int n = 0;
    const std::string name = "fix_text_" + std::to_string(++n);
    eng::SceneLoader::RegisterTemplateText(
        name, R"({"object": {"name": "t", "components": [{"type": "CameraFixBoss", "typeFixCamera": )" + value +
                  "}]}}");
    eng::GameObject* made = eng::Instantiate(eng::GetTemplate(name), plane);
    EXPECT_EQ(made->GetComponent<CameraFixBoss>()->typeFixCamera, expected) << value;
  }
}

struct MissingCase {
  const char* name;
  // True keeps the reference from SetUp, false clears it.
  bool border;
  bool boss;
  const char* warning;
};

std::ostream& operator<<(std::ostream& os, const MissingCase& c) { return os << c.name; }

class CameraFixBossMissingTest : public CameraFixBossTest, public ::testing::WithParamInterface<MissingCase> {};

// The frames at -1 and 0 would fire a complete trigger. The third one repeats the position to show
// that the warning comes once and not on every frame.
TEST_P(CameraFixBossMissingTest, WarnsOnceNamingItAndStaysIdle) {
  const MissingCase& c = GetParam();
  if (!c.border) trigger->objBorder = nullptr;
  if (!c.boss) trigger->objBoss = nullptr;
  BorderAt(-1);
  BorderAt(0);
  BorderAt(0);
  EXPECT_FALSE(trigger->IsShown());
  EXPECT_TRUE(zone->activeSelf());
  EXPECT_TRUE(scene->steps.empty());
  EXPECT_EQ(Warnings(std::string("CameraFixBoss \"boss_fix\": no ") + c.warning), 1);
  EXPECT_EQ(Warnings(""), 1);
}

// With both references missing, the border is the one the warning names.
INSTANTIATE_TEST_SUITE_P(Limits, CameraFixBossMissingTest,
                         ::testing::Values(MissingCase{"NoBorder", false, true, "objBorder"},
                                           MissingCase{"NoBoss", true, false, "objBoss"},
                                           MissingCase{"Neither", false, false, "objBorder"}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

TEST_F(CameraFixBossTest, ABorderDestroyedLaterLeavesItIdleWithOneWarning) {
  // The trigger gets one good frame first, so it has started and recorded a position before its
  // border goes away.
  BorderAt(-1);
  eng::Destroy(border);
  Steps(3);
  EXPECT_FALSE(trigger->IsShown());
  EXPECT_EQ(Warnings("CameraFixBoss \"boss_fix\": no objBorder"), 1);
}

// A won level: the boss's spawn anchor put it away at the level's start, so
// the trigger does not bring it back.
TEST_F(CameraFixBossTest, ABossItsSpawnPutAwayStaysAwayAndNothingStarts) {
  eng::GameObject* anchor = eng::CreateObject("spawn_boss", plane);
  shown->transform().SetParent(anchor, true);
  auto* spawn = anchor->AddComponent<SpawnObject>();
  spawn->isActiveMode = true;
  spawn->sampleSpawnObj = shown;
  spawn->SetHideMode();
  BorderAt(-1);
  BorderAt(0);
  // The trigger still counts as fired and hides itself, although the boss stays hidden and no step
  // starts. IsShown therefore tells that the trigger went off, not that the boss is visible.
  EXPECT_TRUE(trigger->IsShown());
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(scene->steps.empty());
  EXPECT_FALSE(zone->activeSelf());
}

// The whole start on a real encounter: the boss shows, the dialog opens and
// the boss's own start steps run on its first frame while the dialog is open.
TEST_F(CameraFixBossTest, AFightStartsWithTheDialogAndTheBossIdle) {
  eng::GameObject* boss = MakeBoss(boss_test::ToadText(), R"({"type": "BossToadDialogBattle"})");
  boss->SetActive(false);  // saved hidden, as the levels hold their bosses
  trigger->objBoss = boss;
  BorderAt(-1);
  EXPECT_FALSE(boss->activeSelf());
  BorderAt(0.02f, 3);
  EXPECT_TRUE(boss->activeSelf());
  EXPECT_EQ(dialogs->textId, "toad_battle");
  // The boss became active during the last frame, so its own start needs further frames to run.
  Steps(2);
  EXPECT_TRUE(boss->GetComponent<BossCommon>()->hasStarted());
  // Started but not active: the boss has done its setup, yet the fight waits while the dialog is
  // open.
  EXPECT_FALSE(boss->GetComponent<BossCommon>()->IsActive());
  EXPECT_EQ(level->Count("panel:on"), 1) << "its panel shows while the dialog is open";
}

}  // namespace
}  // namespace encounter_test
