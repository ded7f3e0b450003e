// The loading scene's own steps: the pause, the bar and the time scale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "scene_flow_fixture.h"

using namespace scene_flow_test;

namespace {

// A bare Loading with its bar and label, outside any loading scene.
struct BareLoading {
  Loading* loading = nullptr;
  eng::Image* fill = nullptr;
  eng::Text* label = nullptr;
};

// Wires up by hand the references that a loading scene would supply, before a frame runs the
// component's start step. The bar and the label are children, so destroying the root object
// removes them too.
BareLoading MakeBareLoading() {
  BareLoading b;
  eng::GameObject* o = eng::CreateObject("bare_loading");
  b.fill = eng::CreateObject("bar", o)->AddComponent<eng::Image>();
  b.label = eng::CreateObject("label", o)->AddComponent<eng::Text>();
  b.loading = o->AddComponent<Loading>();
  b.loading->progressFill = b.fill;
  b.loading->progressPercent = b.label;
  return b;
}

// Drops the last character and reads the rest: "37%" gives 37. The caller checks first that the
// label ends in a percent sign.
int PercentOf(const std::string& label) { return std::stoi(label.substr(0, label.size() - 1)); }

class LoadingTest : public SceneFlowTest {};

}  // namespace

TEST_F(LoadingTest, PauseEndsOnTheEleventhFrameWhateverTheFrameTime) {
  // The longest frame, 0.5 s, is 120 times the shortest, yet each must need the same 11 frames. A
  // pause measured in real or scaled time would fail here, the latter because the time scale is 0.
  for (float frameTime : {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 240.0f, 0.5f}) {
    SCOPED_TRACE("frame time " + std::to_string(frameTime));
    BareLoading b = MakeBareLoading();
    engine().RunFrame(frameTime);  // start step: time stops
    ASSERT_EQ(eng::Time::timeScale(), 0.0f);
    ASSERT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);

    b.loading->DelayLoading();
    int frames = RunUntil([&] { return !b.loading->isDelay; }, 50, frameTime);
    EXPECT_EQ(frames, 11);
    EXPECT_GE(b.loading->curDelayTime, Loading::delayTime);
    EXPECT_TRUE(b.loading->isLoading) << "the pause's end starts the next load";
    // Takes this object away and runs a frame, so that the next pass begins with a single Loading.
    eng::Destroy(b.loading->gameObject());
    engine().RunFrame(frameTime);
  }
}

TEST_F(LoadingTest, ProgressBarShowsWholePercent) {
  BareLoading b = MakeBareLoading();
  struct Case {
    float progress;
    float fill;
    const char* label;
  };
  // The argument is a percentage from 0 to 100, while the image wants a share from 0 to 1: 37
  // becomes a fill of 0.37 and the label "37%".
  for (const Case& c : {Case{0, 0, "0%"}, Case{37, 0.37f, "37%"}, Case{90, 0.9f, "90%"}, Case{100, 1, "100%"}}) {
    b.loading->SetProgressBar(c.progress);
    EXPECT_FLOAT_EQ(b.fill->fillAmount, c.fill);
    EXPECT_EQ(b.label->text, c.label);
  }
  // Follows the case of 100, so the bar and label are expected to keep exactly that state.
  b.loading->SetProgressBar(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(b.label->text, "100%") << "a value that is not a number changes nothing";
  EXPECT_FLOAT_EQ(b.fill->fillAmount, 1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "not a number"));
}

TEST_F(LoadingTest, BarStopsFollowingALoadHeldAtNinetyPercent) {
  eng::SceneLoader::RegisterSceneText("flow_held", R"({"objects": []})");
  BareLoading b = MakeBareLoading();
  Frames(1);
  b.loading->async = eng::LoadSceneAsync("flow_held", eng::LoadSceneMode::Additive);
  // With activation held back, the load stops at a progress of 0.9 and never reports that it is
  // done.
  b.loading->async->setAllowSceneActivation(false);
  b.loading->isLoading = true;

  std::vector<std::string> labels;
  // The condition is never true, so all 8 frames run. Only changes of the label are recorded,
  // which makes the expected list independent of how long each value is shown.
  RunUntil([] { return false; }, 8, 1.0f / 60.0f, [&] {
    if (labels.empty() || labels.back() != b.label->text) labels.push_back(b.label->text);
  });
  EXPECT_EQ(labels, (std::vector<std::string>{"0%", "50%", "90%"}));
  // Loading must stop polling at 0.9, as waiting for 1.0 would never end while activation is held.
  EXPECT_FALSE(b.loading->isLoading);
  EXPECT_FLOAT_EQ(b.loading->async->progress(), 0.9f);
  b.loading->async->setAllowSceneActivation(true);  // let the queue drain
  Frames(2);
}

TEST_F(LoadingTest, BarClimbsToExactlyOneHundredAsTheBorderGoesDown) {
  ASSERT_NE(eng::LoadScene("menu"), nullptr);
  Frames(2);
  GlobalManager* gm = Manager();
  ASSERT_TRUE(gm->SetNextScene(LevelNames::city));
  gm->SwitchScene(true);

  std::vector<std::string> labels;
  std::string labelWhenLowered;
  bool lowered = false;
  int frames = RunUntil([&] { return !gm->IsSwitching(); }, 600, 1.0f / 60.0f, [&] {
    Loading* l = CurrentLoading();
    // There is no Loading in the frames before its scene arrives or after it has gone.
    if (!l) return;
    const std::string& text = l->progressPercent->text;
    if (labels.empty() || labels.back() != text) labels.push_back(text);
    // hasStarted is needed because the border's parameter can be false before the start step
    // raises it, which would look like a border already lowered.
    if (!lowered && !l->borderAnimator->GetBool(Loading::ShowParameter) && l->hasStarted()) {
      lowered = true;
      labelWhenLowered = text;
      EXPECT_FLOAT_EQ(l->progressFill->fillAmount, 1.0f);
    }
  });
  ASSERT_GT(frames, 0);
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front(), "0%");
  EXPECT_EQ(labels.back(), "100%");
  EXPECT_EQ(labelWhenLowered, "100%");
  // Starts below zero so that the first label, "0%", passes the comparison.
  int previous = -1;
  for (const std::string& label : labels) {
    ASSERT_EQ(label.back(), '%');
    int percent = PercentOf(label);
    EXPECT_LE(percent, 100);
    EXPECT_GE(percent, previous) << "the bar never goes back";
    previous = percent;
  }
}

TEST_F(LoadingTest, RestoresExactlyTheTimeScaleItFound) {
  // 0.7 and 0.25 would expose code that simply sets the scale back to 1. The comparison is exact,
  // so the old value has to be stored, not worked out again.
  for (float scale : {1.0f, 0.7f, 0.25f}) {
    SCOPED_TRACE("time scale " + std::to_string(scale));
    ASSERT_NE(eng::LoadScene("city"), nullptr);
    Frames(2);
    eng::Time::setTimeScale(scale);
    GlobalManager* gm = Manager();
    ASSERT_TRUE(gm->SetNextScene(LevelNames::menu));
    gm->SwitchScene(false);

    bool stoppedWhileRaised = false;
    bool inputOffWhileRaised = false;
    int frames = RunUntil([&] { return !gm->IsSwitching(); }, 600, 1.0f / 60.0f, [&] {
      Loading* l = CurrentLoading();
      // Looks only at frames of the pause after the start step, since time is not yet stopped
      // before that.
      if (l && l->hasStarted() && l->isDelay) {
        stoppedWhileRaised = eng::Time::timeScale() == 0.0f;
        inputOffWhileRaised = !Input()->IsInputActive();
      }
    });
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(stoppedWhileRaised);
    EXPECT_TRUE(inputOffWhileRaised);
    EXPECT_EQ(eng::Time::timeScale(), scale);
    EXPECT_TRUE(Input()->IsInputActive());
    EXPECT_EQ(ActiveName(), "menu");
    // Back to normal speed before the next pass loads its level.
    eng::Time::setTimeScale(1);
  }
}

// The scale is noted when the switch is requested. Here it is 1 at that moment and 0.7 afterwards,
// and the later value must not be the one that comes back.
TEST_F(LoadingTest, GivesBackTheTimeScaleOfTheRequestNotOneSetAfterIt) {
  ASSERT_NE(eng::LoadScene("city"), nullptr);
  Frames(2);
  GlobalManager* gm = Manager();
  ASSERT_TRUE(gm->SetNextScene(LevelNames::menu));
  gm->SwitchScene(false);
  // A hit or a gate in the frames before the loading scene starts.
  eng::Time::setTimeScale(0.7f);
  ASSERT_GT(RunUntil([gm] { return !gm->IsSwitching(); }), 0);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_EQ(ActiveName(), "menu");
}

TEST_F(LoadingTest, RemovedMidSwitchGivesTimeAndInputBack) {
  ASSERT_NE(eng::LoadScene("menu"), nullptr);
  Frames(2);
  GlobalManager* gm = Manager();
  ASSERT_TRUE(gm->SetNextScene(LevelNames::city));
  gm->SwitchScene(true);
  // Waits for the start step because that is what stops time; replacing the scenes earlier would
  // leave nothing to give back.
  ASSERT_GT(RunUntil([] { return CurrentLoading() && CurrentLoading()->hasStarted(); }, 60), 0);
  ASSERT_EQ(eng::Time::timeScale(), 0.0f);

  // Something replaces every scene while the border is still up.
  ASSERT_NE(eng::LoadScene("menu"), nullptr);
  Frames(1);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Input()->IsInputActive());
  EXPECT_FALSE(gm->IsSwitching()) << "the next switch is not blocked forever";
}
