// The in-level cut scenes: the meeting scenes' steps, the guard against a
// second start, the big-key scene and the cell scene's transformation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cat_scene_fixture.h"
#include "engine/core/world.h"
#include "gameplay/encounters/cat_scene_meeting.h"
#include "gameplay/encounters/cat_scene_use_big_key.h"
#include "gameplay/encounters/cat_scene_valya_grill.h"

namespace encounter_test {
namespace {

using Strings = std::vector<std::string>;

struct MeetingCase {
  // Picks the scene class: true for CatSceneToadAbduction, false for CatSceneFirstMega.
  bool toad;
  Strings icons;
  const char* textId;
};

// Both meeting scenes are handled through their base CatSceneMeeting, so one test body can check
// the shared steps and take the icons and text from the case.
class CatSceneMeetingTest : public CatSceneTest {
 protected:
  CatSceneMeeting* Add(const MeetingCase& c) {
    if (c.toad) return AddScene<CatSceneToadAbduction>();
    return AddScene<CatSceneFirstMega>();
  }
  CatSceneMeeting* AddFirstMega() { return AddScene<CatSceneFirstMega>(); }
};

const MeetingCase kMeetings[] = {
    {false, {"boss_megadog_big", "player_big"}, "first_mega"},
    {true, {"boss_toad_big", "player_big"}, "toad_escape"},
};

TEST_F(CatSceneMeetingTest, TheStepsRunInOrderAndHeldKeysComeBackOnlyAtTheEnd) {
  for (const MeetingCase& c : kMeetings) {
    SCOPED_TRACE(c.textId);
    // Both rounds share the recorders and the scene object. The records are emptied, and the
    // object is shown again because the end of a scene hides it.
    music->calls.clear();
    dialogs->covers.clear();
    sceneObject->SetActive(true);
    CatSceneMeeting* scene = Add(c);

    scene->ShowCatScene();
    EXPECT_EQ(music->calls, Strings{"stop"});
    EXPECT_EQ(dialogs->covers, Strings{"cover"});
    EXPECT_EQ(TakeTriggers(), Strings{"anim_1"});

    AnimEnd();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. A plain "hide" leaves the held keys alone; "hide:restore" is expected only after
    // the last animation.
    EXPECT_EQ(dialogs->covers, (Strings{"cover", "hide"})) << "no restore before the dialog";
    EXPECT_EQ(dialogs->icons, c.icons);
    EXPECT_EQ(dialogs->textId, c.textId);
    // The count is taken while the dialog is open, so the stray animation end that follows must
    // neither open another dialog nor move the scene on.
    const int shown = dialogs->shown;
    AnimEnd();
    EXPECT_EQ(dialogs->shown, shown) << "each animation end drives one step";

    // Closing the dialog, not an animation end, starts the middle step.
    dialogs->Close();
    EXPECT_EQ(music->calls, (Strings{"stop", "stop"}));
    EXPECT_EQ(dialogs->covers, (Strings{"cover", "hide", "cover"}));
    EXPECT_EQ(TakeTriggers(), Strings{"anim_2"});
    EXPECT_TRUE(sceneObject->activeSelf());

    AnimEnd();
    EXPECT_EQ(music->calls, (Strings{"stop", "stop", "dir_reset", "surprise"}));
    EXPECT_EQ(dialogs->covers, (Strings{"cover", "hide", "cover", "hide:restore"}));
    EXPECT_EQ(dialogs->open, 0);
    EXPECT_FALSE(sceneObject->activeSelf());
    // The scene must leave no handler on the shared relay, or the next round's AnimEnd would reach
    // this one too.
    EXPECT_EQ(events->OnEnd.Count(), 0);
    // Removes the component, so the next round has only its own scene on the object.
    eng::Destroy(scene);
  }
  // Not reset between rounds: each of the two scenes takes the spawn once.
  EXPECT_EQ(taken, 2);
  EXPECT_EQ(Warnings(""), 0);
}

TEST_F(CatSceneMeetingTest, APlayingSceneIgnoresAFurtherStartUntilItsEnd) {
  CatSceneMeeting* scene = AddFirstMega();
  scene->ShowCatScene();
  scene->ShowCatScene();
  EXPECT_EQ(dialogs->covers, Strings{"cover"});
  // A second start that got through would subscribe twice, and one animation end would then drive
  // two steps.
  EXPECT_EQ(events->OnEnd.Count(), 1);
  AnimEnd();
  // No animation is being waited for at this point, so the guard has to cover the dialog as well.
  scene->ShowCatScene();  // during the speaker dialog
  dialogs->Close();
  EXPECT_EQ(dialogs->covers, (Strings{"cover", "hide", "cover"})) << "the middle step still shows its cover";
  AnimEnd();
  EXPECT_FALSE(scene->IsPlaying());
  EXPECT_EQ(dialogs->shown, 1);
  EXPECT_EQ(events->OnEnd.Count(), 0);
}

TEST_F(CatSceneMeetingTest, AMissingAnimatorOrRelayWarnsOnceNamingTheScene) {
  CatSceneMeeting* scene = AddFirstMega();
  scene->ownAnimator = nullptr;
  scene->animEvents = nullptr;
  scene->ShowCatScene();
  EXPECT_EQ(dialogs->covers, Strings{"cover"}) << "the steps not needing them run";
  EXPECT_EQ(Warnings("CatSceneFirstMega \"cat_scene\": no ownAnimator"), 1);
  EXPECT_EQ(Warnings("CatSceneFirstMega \"cat_scene\": no animEvents"), 1);
}

TEST_F(CatSceneTest, TheBigKeySceneSavesUseBigKeyBeforeItLeavesForTheMap) {
  CatSceneUseBigKey* scene = AddScene<CatSceneUseBigKey>();
  bool flagAtMap = false;
  // Samples the flag at the moment the map is asked for. A check after the scene would pass even
  // if the flag were saved too late.
  music->onLoadMap = [&] { flagAtMap = slots->IsPlotDone(MainConsts::PlotData::useBigKey); };
  SetPlot(MainConsts::PlotData::getBigKey);
  scene->Start();  // finds the slot model
  scene->ShowCatScene();
  // Unlike in the meeting scenes, "surprise" comes at the start here, right after the music stops.
  EXPECT_EQ(music->calls, (Strings{"stop", "surprise"}));
  EXPECT_EQ(TakeTriggers(), Strings{"anim_1"});
  AnimEnd();
  EXPECT_EQ(music->calls, (Strings{"stop", "surprise", "dir_reset", "load_map"}));
  EXPECT_EQ(dialogs->covers, (Strings{"cover", "hide"}));
  EXPECT_TRUE(flagAtMap);
  EXPECT_EQ(taken, 1);
}

class CatSceneValyaTest : public CatSceneTest {
 protected:
  void SetUp() override {
    CatSceneTest::SetUp();
    eng::GameObject* megadog = MakeBoss(FixtureBossText(), R"({"type": "MegadogDialogBattle"})");
    battle = megadog->GetComponent<MegadogDialogBattle>();
    // The scene gets the battle as its nextBoss. Its object is hidden next, so that finding it
    // active later shows that the scene brought it in.
    battle->bossCommon = megadog->GetComponent<BossCommon>();
    megadog->SetActive(false);
    flip = eng::CreateObject("tr_flip", sceneObject);
    scene = AddScene<CatSceneValyaGrill>();
    scene->trFlip = flip;
    scene->nextBoss = battle;
    // The heroes' parent is scaled, so a lift in its own space would not be
    // 0.64 world units.
    eng::GameObject* heroes = eng::CreateObject("heroes", plane);
    heroes->transform().setLocalScale({2, 2, 1});
    hero->transform().SetParent(heroes, false);
    // Under a parent scaled by 2 this is (2, 1) world units from the parent. A lift of 0.64
    // applied in that space would come out as 1.28.
    hero->transform().setLocalPosition({1, 0.5f, 0});
    grix = eng::CreateObject("grix", plane);
    grix->SetActive(false);
    // The form sits at index 5, which is why the change is recorded as "change:5".
    music->forms = {nullptr, nullptr, nullptr, nullptr, nullptr, grix};
  }
  // Runs the scene through both dialogs to its "grix" animation.
  void PlayToGrix() {
    // The order matters: "begin" ends, the first dialog closes, "hit" ends, the second dialog
    // closes. The method returns with "grix" still playing, so the caller's next AnimEnd finishes
    // the transformation.
    scene->ShowCatScene();
    AnimEnd();
    dialogs->Close();
    AnimEnd();
    dialogs->Close();
  }

  MegadogDialogBattle* battle = nullptr;
  CatSceneValyaGrill* scene = nullptr;
  eng::GameObject* flip = nullptr;
  eng::GameObject* grix = nullptr;
};

TEST_F(CatSceneValyaTest, TheSceneIsMirroredAgainstTheFatDogAndTheBossFacesTheSameWay) {
  struct Case {
    float fatDogFacing;
    float flipScale;
    // SetFlip gets the opposite of the fat dog's facing and keeps its size: -0.4 gives a scale of
    // 0.4. The boss's facing is only the sign, so 0.3 gives -1, and zero counts as positive and
    // gives 1.
    int bossFacing;
  } cases[] = {{-1, 1, 1}, {1, -1, -1}, {-0.4f, 0.4f, 1}, {0.3f, -0.3f, -1}, {0, 0, 1}};
  for (const Case& c : cases) {
    scene->SetFlip(-c.fatDogFacing);
    EXPECT_FLOAT_EQ(flip->transform().localScale().x, c.flipScale);
    EXPECT_EQ(flip->transform().localScale().y, 1.0f);
    EXPECT_EQ(scene->BossFacing(), c.bossFacing) << "fat dog facing " << c.fatDogFacing;
  }
}

TEST_F(CatSceneValyaTest, TheDialogsComeInOrderAndTheGrixFormTakesTheHeroPlaceAboveIt) {
  scene->SetFlip(-1);
  // Taken before the scene starts, because the hero is hidden on the way and another object takes
  // its place.
  const eng::Vec3 heroAt = hero->transform().position();
  scene->ShowCatScene();
  EXPECT_EQ(TakeTriggers(), Strings{"begin"});
  AnimEnd();
  EXPECT_EQ(dialogs->textId, "valya_cell");
  EXPECT_EQ(dialogs->icons, (Strings{"boss_megadog_big", "player_big", "valya_big"}));
  dialogs->Close();
  EXPECT_EQ(TakeTriggers(), Strings{"hit"});
  AnimEnd();
  EXPECT_EQ(dialogs->textId, "valya_hit");
  EXPECT_EQ(dialogs->icons, Strings{"player_half_grix_big"});
  dialogs->Close();
  EXPECT_EQ(TakeTriggers(), Strings{"grix"});
  EXPECT_TRUE(battle->gameObject()->activeSelf());
  EXPECT_FALSE(hero->activeSelf());
  EXPECT_NEAR(sceneObject->transform().position().x, heroAt.x, 1e-5f) << "the animation plays where the hero was";
  EXPECT_NEAR(sceneObject->transform().position().y, heroAt.y, 1e-5f);

  // Drops the calls made so far, so the order checked below is that of the transformation alone.
  music->calls.clear();
  AnimEnd();
  EXPECT_FALSE(sceneObject->activeSelf());
  EXPECT_EQ(music->hero, grix);
  EXPECT_NEAR(grix->transform().position().x, heroAt.x, 1e-5f);
  EXPECT_NEAR(grix->transform().position().y, heroAt.y + CatSceneValyaGrill::kGrixLift, 1e-5f);
  // "Select" no longer opens the picker, and the held keys (Down included)
  // apply to the new form after it took the place.
  const Strings& calls = music->calls;
  // Gives the index of a call, or the list's size if it was never made. A missing last call would
  // satisfy the comparisons, so the check of "restore_vert" against the size closes the chain and
  // proves that all four were made.
  auto at = [&](const std::string& what) { return std::find(calls.begin(), calls.end(), what) - calls.begin(); };
  EXPECT_LT(at("change:5"), at("ability:off"));
  EXPECT_LT(at("ability:off"), at("restore"));
  EXPECT_LT(at("restore"), at("restore_vert"));
  EXPECT_LT(at("restore_vert"), static_cast<long>(calls.size()));
  EXPECT_EQ(dialogs->covers.back(), "hide");
  EXPECT_EQ(dialogs->open, 0);
  EXPECT_EQ(events->OnEnd.Count(), 0);
}

// Both references are cleared before SetFlip, so the mirroring and the boss's entrance each have
// to cope with a missing object while the steps go on.
TEST_F(CatSceneValyaTest, WithoutNextBossOrTrFlipOneWarningEachAndTheRestRuns) {
  scene->nextBoss = nullptr;
  scene->trFlip = nullptr;
  scene->SetFlip(-1);
  PlayToGrix();
  AnimEnd();
  EXPECT_EQ(music->hero, grix) << "the transformation still happens";
  EXPECT_EQ(Warnings("CatSceneValyaGrill \"cat_scene\": no nextBoss"), 1);
  EXPECT_EQ(Warnings("CatSceneValyaGrill \"cat_scene\": no trFlip"), 1);
}

}  // namespace
}  // namespace encounter_test
