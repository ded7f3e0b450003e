// The forest's distant trees at the screen shapes the game plays at, from
// the level's left end and from each checkpoint, walking both ways and
// through gates: the band drawn on top (the last shown backdrop box in the
// scene's order) always spans the whole view, so no band's end shows as a
// hard vertical edge in the trees, and the band a gate hands over to shows
// its trees where the band it leaves showed them, so they do not jump; the
// same up through the glade's gate into the canopy and down its hole into
// the hollow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/camera/paralax_box.h"
#include "runs/forest_run.h"

namespace {

struct ForestBackdropScreen {
  const char* name;
  int width, height;
};

class ForestBackdropTest : public scenario_test::BossLevelScenarioTest,
                           public ::testing::WithParamInterface<ForestBackdropScreen> {
 protected:
  void SetUp() override {
    BossLevelScenarioTest::SetUp();
    eng::Platform::SetScreen(GetParam().width, GetParam().height, 96);
  }
  void TearDown() override {
    eng::Platform::ResetScreen();
    BossLevelScenarioTest::TearDown();
  }

  // The band on top: its name, the world x its pictures span and the left
  // edge of its pictures within one picture's width (where its trees stand).
  struct Band {
    std::string name;
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    float phase = 0;
  };
  static bool TopBand(Band& band) {
    const ParalaxBox* top = nullptr;
    for (const ParalaxBox* box : eng::FindObjectsOfType<ParalaxBox>()) top = box;
    if (!top) return false;
    band = Band{top->gameObject()->name()};
    float width = 0;
    for (const auto& child : top->gameObject()->children()) {
      const auto* picture = child->GetComponent<eng::SpriteRenderer>();
      if (!picture || !picture->sprite) continue;
      width = picture->sprite->worldSize().x * std::fabs(child->transform().lossyScale().x);
      const float x = child->transform().position().x - width * picture->sprite->pivot().x;
      band.lo = std::min(band.lo, x);
      band.hi = std::max(band.hi, x + width);
    }
    band.phase = width > 0 ? band.lo - width * std::floor(band.lo / width) : 0;
    return true;
  }
  // Where the band on top leaves the view uncovered, or "".
  std::string TopBandGap(const Band& band) const {
    const float cam = camera->gameObject()->transform().position().x;
    const float left = cam - camera->halfWidth(), right = cam + camera->halfWidth();
    if (band.lo <= left + kSlack && band.hi >= right - kSlack) return "";
    return band.name + " spans " + std::to_string(band.lo) + ".." + std::to_string(band.hi) + ", the view " +
           std::to_string(left) + ".." + std::to_string(right);
  }
  // Holds the button for that many frames, watching each; each walk starts
  // watching afresh.
  void WalkWatching(const char* button, int frames) {
    before = Band{};
    scrolled = false;
    Press(button);
    for (int i = 0; i < frames; ++i) {
      Frame();
      Watch();
    }
    Release(button);
    Frame();
  }
  // Collects the gaps seen this frame and the jump of the trees from before
  // a gate's scroll to after it.
  void Watch() {
    Band band;
    if (!TopBand(band)) {
      gaps.insert("no band shown");
      return;
    }
    const std::string at = " at hero x " + std::to_string(HeroAt().x);
    if (std::string gap = TopBandGap(band); !gap.empty()) gaps.insert(gap + at);
    if (camera->isGateScrolling()) {
      scrolled = true;
      return;
    }
    if (scrolled && std::fabs(band.phase - before.phase) > kSlack)
      gaps.insert("the trees jump from " + before.name + " to " + band.name + " by " +
                  std::to_string(band.phase - before.phase) + at);
    scrolled = false;
    before = band;
  }
  // Hands the scripted player's frames to Watch, for the climb and the drop
  // through the level's vertical gates.
  struct WatchingDriver : level_runs::LevelDriver {
    explicit WatchingDriver(ForestBackdropTest& test) : test(test) {}
    void Frame() override {
      test.Frame();
      test.Watch();
    }
    void Press(const std::string& button) override { test.Press(button); }
    void Release(const std::string& button) override { test.Release(button); }
    ForestBackdropTest& test;
  };

  static constexpr float kSlack = 0.005f;
  std::set<std::string> gaps;
  Band before;
  bool scrolled = false;
};

TEST_P(ForestBackdropTest, TheBandOnTopSpansTheViewFromEachCheckpointBothWays) {
  struct Start {
    const char* checkpoint;
    int leftFrames, rightFrames;
  } starts[] = {
      {"obj_checkpoint_begin", 60, 60},    // against the level's left end
      {"obj_checkpoint_g2", 60, 60},
      {"obj_checkpoint_a", 100, 0},        // back through gate G2|A
      {"obj_checkpoint_a", 10, 360},       // on through gate A|A2
      {"obj_checkpoint_a_gate", 60, 200},  // on into the arena
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.checkpoint);
    ASSERT_NO_FATAL_FAILURE(StartLevelAt("forest", s.checkpoint));
    WalkWatching("Left", s.leftFrames);
    WalkWatching("Right", s.rightFrames);
  }
  for (const std::string& gap : gaps) ADD_FAILURE() << gap;
}

TEST_P(ForestBackdropTest, TheBandOnTopSpansTheViewUpIntoTheCanopyAndDownIntoTheHollow) {
  ASSERT_NO_FATAL_FAILURE(StartLevelAt("forest", "obj_checkpoint_begin"));
  WatchingDriver driver(*this);
  level_runs::ForestRun run(driver);
  ASSERT_NO_FATAL_FAILURE(run.CrossTheGlade());
  ASSERT_NO_FATAL_FAILURE(run.CrossTheCanopy());
  for (const std::string& fault : run.faults()) ADD_FAILURE() << fault;
  for (const std::string& gap : gaps) ADD_FAILURE() << gap;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ForestBackdropTest,
                         ::testing::Values(ForestBackdropScreen{"wide_16_9", 1280, 720},
                                           ForestBackdropScreen{"classic_4_3", 1024, 768},
                                           ForestBackdropScreen{"square_5_4", 1280, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
