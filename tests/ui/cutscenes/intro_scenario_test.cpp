// The shipped intro, headless: started on its own, played through with keys
// pressed once each frame has faded in, it saves the intro flag of the new
// slot and leads to the small island, which then runs.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/key_codes.h"
#include "services/common/object_names.h"
#include "speaker_fixture.h"
#include "ui/cutscenes/intro_controller.h"

namespace speaker_test {
namespace {

class IntroScenarioTest : public SpeakerTest {
 protected:
  IntroController* Intro() const {
    eng::GameObject* frames = eng::Find("frames");
    return frames ? frames->GetComponent<IntroController>() : nullptr;
  }
  void AwaitFrameEnd() {
    for (int i = 0; i < 600 && !Intro()->inputActive; ++i) Frame();
    ASSERT_TRUE(Intro()->inputActive) << "frame " << Intro()->curFrame << " never ended its change";
  }
  void PressAnyKey() {
    auto& input = engine().GetSystem<eng::InputSystem>();
    input.InjectKey(eng::Key::Return, true);
    Frame();
    input.InjectKey(eng::Key::Return, false);
    Frame();
  }
};

TEST_F(IntroScenarioTest, EightFramesWithTheirLinesThenTheSmallIsland) {
  LoadContentScene("intro");
  ASSERT_NE(Intro(), nullptr);
  EXPECT_EQ(Speaker()->IsInIntro(), true) << "the direct start named the intro before the speaker started";
  EXPECT_EQ(Input()->LayerCount(), 1);
  for (int frame = 1; frame <= 8; ++frame) {
    ASSERT_NO_FATAL_FAILURE(AwaitFrameEnd());
    EXPECT_EQ(Speaker()->currentPhrase, frame) << "frame " << frame << " types its own line";
    PressAnyKey();
  }
  EXPECT_TRUE(Intro()->isUnload);
  EXPECT_TRUE(Intro()->modelSlots->IsPlotDone(MainConsts::PlotData::intro));
  EXPECT_EQ(Intro()->globalManager->GetNextScene(), MainConsts::LevelNames::small_island);

  for (int i = 0; i < 600 && !eng::Find("obj_common"); ++i) Frame();
  EXPECT_NE(eng::Find("obj_common"), nullptr) << "the small island was loaded";
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "")) << "no errors on the way";
}

}  // namespace
}  // namespace speaker_test
