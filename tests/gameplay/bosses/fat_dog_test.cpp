// The fat dog: its actions, its random turn, its bombs and the stun they
// give it, and its death starting the cell scene.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "boss_fixture.h"
#include "engine/core/random.h"
#include "engine/core/scene_loader.h"
#include "engine/core/type_builder.h"
#include "gameplay/bosses/fat_dog_action.h"
#include "gameplay/bosses/fat_dog_flip.h"
#include "gameplay/projectiles/bomb_timer_action.h"

namespace boss_test {

// The cell scene as the fat dog sees it: the methods it calls by name, kept
// in order.
class RecordingCellScene : public eng::Component {
  ENG_COMPONENT(RecordingCellScene)
 public:
  // A call by name finds a method only through its entry here, so a newly recorded call needs both
  // the method and a line in this list.
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("SetFlip", &T::SetFlip);
    t.method("ShowCatScene", &T::ShowCatScene);
  }
  // The cast drops the fraction, so a direction of -1.0 is kept as "flip:-1" and the tests can
  // compare plain text.
  void SetFlip(float dir) { calls.push_back("flip:" + std::to_string(static_cast<int>(dir))); }
  void ShowCatScene() { calls.push_back("show"); }
  std::vector<std::string> calls;
};

ENG_REGISTER_COMPONENT(RecordingCellScene);

namespace {

// A floating bomb with one digit: it lands at once and blasts after one
// tick (40 steps).
constexpr const char* kBombTemplate = R"({"object": {"name": "fatdog_bomb", "components": [
    {"type": "Rigidbody2D", "gravityScale": 0},
    {"type": "BoxCollider2D", "size": [0.1, 0.1]},
    {"type": "SoundPlay", "soundId": ["explosion"]},
    {"type": "BombTimerAction", "timeTick": 1, "digitalImg": {"ref": "#digit"}, "sprList": ["digit_0"],
     "boomEffect": {"template": "test_fatdog_boom"}}],
  "children": [{"name": "digit", "id": "digit", "components": [{"type": "SpriteRenderer"}]}]}})";

// The tick ends at step 40; the 5 steps beyond it leave room for the landing and for the blast to
// reach the boss.
constexpr int kBombSteps = 45;  // one tick and a little

class FatDogBossTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    eng::SceneLoader::RegisterTemplateText("test_fatdog_boom", R"({"object": {"name": "test_fatdog_boom"}})");
    eng::SceneLoader::RegisterTemplateText("test_fatdog_bomb", kBombTemplate);
  }
  void TearDown() override {
    // The forced draws are static and outlive the fixture, so a draw that a test did not use up
    // would otherwise reach the next test.
    eng::Random::ClearForced();
    BossTest::TearDown();
  }

  // The fat dog at arena x 100 with its cell scene and bomb template, started.
  FatDogAction* MakeFatDog(const std::string& text = FatDogText()) {
    object = MakeInArena("fatdog", text, 100);
    cell = eng::CreateObject("cell_scene", plane);
    scene = cell->AddComponent<RecordingCellScene>();
    auto* boss = object->GetComponent<FatDogAction>();
    // Both references go in before the first step, because the boss starts in that step and hides
    // the cell scene as it does.
    boss->catSceneValya = cell;
    boss->bombSample = eng::GetTemplate("test_fatdog_bomb");
    Steps(1);
    return boss;
  }
  eng::Animator* Flip() { return AnimatorAt(*object, "flip"); }
  eng::GameObject* Part(const char* name) { return object->transform().Find(name); }

  // MakeFatDog fills these three. A second call in the same test replaces them, so they then point
  // at the newer boss and its own cell and recorder.
  eng::GameObject* object = nullptr;
  eng::GameObject* cell = nullptr;
  RecordingCellScene* scene = nullptr;
};

TEST_F(FatDogBossTest, EachActionSetsItsTriggerAndTheCellSceneStartsHidden) {
  FatDogAction* boss = MakeFatDog();
  EXPECT_EQ(boss->FaceDirection(), 1);
  EXPECT_FALSE(cell->activeSelf());
  boss->SetActive(true);
  // One step runs one entry of the action list, so the triggers have to come in this order, one
  // for each step.
  for (const char* trigger : {"shot_saw", "hand", "fly", "jaw"}) {
    Steps(1);
    EXPECT_TRUE(Flip()->GetBool(trigger)) << trigger;
    Flip()->ResetTrigger(trigger);
  }
}

// --- The random turn -----------------------------------------------------------

struct TurnCase {
  std::string label;
  // Forced as the next random value, which makes the turn predictable: up to 15 the boss stays,
  // from 16 on it turns.
  int draw;
  int fromFace;
  float x;  // arena x after the turn (100 untouched)
  int face;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.label; }

class FatDogTurn : public FatDogBossTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(FatDogTurn, OnlyTheUpperDrawsTurnItOntoItsSpot) {
  const TurnCase& c = GetParam();
  FatDogAction* boss = MakeFatDog();
  // The boss starts out looking right, so only the cases from the left need a turn first. The
  // position is set after that turn, so each case begins at x 100, and the height of 7 shows that
  // a turn leaves y alone.
  if (c.fromFace == -1) boss->SetFlip(-1);
  object->transform().setLocalPosition({100, 7, 0});
  eng::Random::ForceValues({static_cast<double>(c.draw)});
  // The turn goes through the relay on the flip child, the same way in that a clip's event takes.
  object->transform().Find("flip")->GetComponent<FatDogFlip>()->Flip();
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, c.x);
  EXPECT_FLOAT_EQ(object->transform().localPosition().y, 7);
  EXPECT_EQ(boss->FaceDirection(), c.face);
  EXPECT_FLOAT_EQ(Part("flip")->transform().localScale().x, static_cast<float>(c.face));
}

// The draws 15 and 16 pin the border between staying and turning, from both facings. A turn from
// the right ends at x 168 looking left, one from the left at x 136 looking right; a draw that does
// not turn keeps x at 100.
INSTANTIATE_TEST_SUITE_P(Draws, FatDogTurn,
                         ::testing::Values(TurnCase{"LowestRight", 10, 1, 100, 1},
                                           TurnCase{"HighestStillRight", 15, 1, 100, 1},
                                           TurnCase{"HighestStillLeft", 15, -1, 100, -1},
                                           TurnCase{"FirstTurnFromRight", 16, 1, 168, -1},
                                           TurnCase{"LastTurnFromRight", 19, 1, 168, -1},
                                           TurnCase{"FirstTurnFromLeft", 16, -1, 136, 1},
                                           TurnCase{"LastTurnFromLeft", 19, -1, 136, 1}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.label; });

// --- Bombs and the stun --------------------------------------------------------

TEST_F(FatDogBossTest, ABombLandsUnderTheBossAtItsDropSpot) {
  MakeFatDog();
  object->transform().Find("flip")->GetComponent<FatDogFlip>()->GenerateBomb();
  // The instance is named after the template's object plus "(Clone)", not after the key
  // "test_fatdog_bomb" it was registered under.
  eng::GameObject* bomb = object->transform().Find("fatdog_bomb(Clone)");
  ASSERT_NE(bomb, nullptr);
  EXPECT_FLOAT_EQ(bomb->transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(bomb->transform().localPosition().y, 168);
  // The boss hangs its own callback on the bomb as it drops it; without one the blast could not
  // report back and stun it.
  EXPECT_TRUE(static_cast<bool>(bomb->GetComponent<BombTimerAction>()->deadAction));
}

struct BlastCase {
  std::string label;
  float hurtY;  // the hurting part's local y: 168 is where the bomb lands
  bool stunned;
};

void PrintTo(const BlastCase& c, std::ostream* os) { *os << c.label; }

class FatDogBlast : public FatDogBossTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(FatDogBlast, OnlyABlastOnItsHurtingPartStunsIt) {
  const BlastCase& c = GetParam();
  FatDogAction* boss = MakeFatDog();
  // The part is moved before the bomb drops, so the place of the blast stays the same and only the
  // target differs between the cases.
  Part("hurt")->transform().setLocalPosition({0, c.hurtY, 0});
  boss->SetActive(true);
  boss->GenerateBomb();
  Steps(kBombSteps);
  // A stun shows in three places at once: the action list stops, and both the "skip" and
  // "head_fall" triggers are set. A miss must leave all three as they were.
  EXPECT_EQ(boss->IsActive(), !c.stunned);
  EXPECT_EQ(Flip()->GetBool("skip"), c.stunned);
  EXPECT_EQ(Flip()->GetBool("head_fall"), c.stunned);
}

INSTANTIATE_TEST_SUITE_P(Blasts, FatDogBlast,
                         ::testing::Values(BlastCase{"Touches", 168, true}, BlastCase{"Misses", 0, false}),
                         [](const ::testing::TestParamInfo<BlastCase>& info) { return info.param.label; });

TEST_F(FatDogBossTest, AStunInTheMiddleOfAnEntrysRunsDropsTheRestOfThem) {
  // Entry 0 runs three times; the stun comes after its second run.
  FatDogAction* boss = MakeFatDog(FatDogText(4, 3));
  boss->SetActive(true);
  Steps(2);
  // Two of the three runs are done by now. With the trigger cleared, finding it set later could
  // only mean that the third run came after all.
  Flip()->ResetTrigger("shot_saw");
  boss->BombBlast(true);
  Steps(3);
  EXPECT_FALSE(Flip()->GetBool("shot_saw"));
  // The end of the head fall arrives through the relay, as it would from the clip. It sets the
  // list going again at entry 1, not at the run of entry 0 that was left over.
  object->transform().Find("flip")->GetComponent<FatDogFlip>()->StopHeadFall();
  EXPECT_TRUE(boss->IsActive());
  EXPECT_EQ(boss->IndexAction(), 1);
  Steps(1);
  EXPECT_TRUE(Flip()->GetBool("hand"));
  EXPECT_FALSE(Flip()->GetBool("shot_saw"));
}

TEST_F(FatDogBossTest, InRandomModeTheStunsEndIsANewPick) {
  FatDogAction* boss = MakeFatDog(FatDogText(4, 3, true));
  boss->SetActive(true);
  Steps(2);
  boss->BombBlast(true);
  // The draw is forced only now, after the steps that make their own random picks, so the pick at
  // the end of the stun is the one that takes the 3 and lands on "jaw".
  eng::Random::ForceValues({3});
  boss->HeadFallEnd();
  EXPECT_EQ(boss->IndexAction(), 3);
  Steps(1);
  EXPECT_TRUE(Flip()->GetBool("jaw"));
}

TEST_F(FatDogBossTest, ItsDeathShowsTheCellSceneMirroredAgainstItsFacing) {
  // Each pass builds a new boss, cell and recorder, so the calls compared below hold that pass
  // alone. Looking right (1) has to give "flip:-1" and then "show", in that order.
  for (int face : {1, -1}) {
    FatDogAction* boss = MakeFatDog();
    boss->SetFlip(face);
    boss->OnDead();
    EXPECT_TRUE(cell->activeSelf()) << face;
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"flip:" + std::to_string(-face), "show"})) << face;
  }
}

TEST_F(FatDogBossTest, MissingScenePartsWarnOnceAndSkipOnlyTheirStep) {
  // Built without MakeFatDog, so that catSceneValya stays unset and the first death finds no scene
  // at all.
  object = MakeInArena("fatdog", FatDogText(), 100);
  auto* boss = object->GetComponent<FatDogAction>();
  boss->bombSample = PlainTemplate("not_a_bomb");
  Steps(1);
  boss->GenerateBomb();
  boss->GenerateBomb();
  EXPECT_EQ(Warnings("no bombSample with a BombTimerAction"), 1);
  EXPECT_EQ(object->transform().Find("not_a_bomb(Clone)"), nullptr);
  boss->OnDead();
  EXPECT_EQ(Warnings("no catSceneValya"), 1);
  // An object that is there but has no cut scene on it is a different case from an unset one and
  // has its own warning.
  boss->catSceneValya = eng::CreateObject("not_a_scene", plane);
  boss->OnDead();
  EXPECT_EQ(Warnings("no cut scene on catSceneValya"), 1);
  // The stun needs neither the bomb nor the scene, so it must still work after all the warnings
  // above.
  boss->BombBlast(true);
  EXPECT_TRUE(Flip()->GetBool("head_fall"));
}

}  // namespace
}  // namespace boss_test
