// The forest's distant trees at the screen shapes the game plays at, from
// the level's left end and from each checkpoint, walking both ways and
// through a gate: the band drawn on top (the last shown backdrop box in the
// scene's order) always spans the whole view, so no band's end shows as a
// hard vertical edge in the trees.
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

  // The band on top and where its pictures leave the view uncovered, or "".
  std::string TopBandGap() const {
    const ParalaxBox* top = nullptr;
    for (const ParalaxBox* box : eng::FindObjectsOfType<ParalaxBox>()) top = box;
    if (!top) return "no band shown";
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const auto& child : top->gameObject()->children()) {
      const auto* picture = child->GetComponent<eng::SpriteRenderer>();
      if (!picture || !picture->sprite) continue;
      const float w = picture->sprite->worldSize().x * std::fabs(child->transform().lossyScale().x);
      const float x = child->transform().position().x - w * picture->sprite->pivot().x;
      lo = std::min(lo, x);
      hi = std::max(hi, x + w);
    }
    const float cam = camera->gameObject()->transform().position().x;
    const float left = cam - camera->halfWidth(), right = cam + camera->halfWidth();
    if (lo <= left + kSlack && hi >= right - kSlack) return "";
    return top->gameObject()->name() + " spans " + std::to_string(lo) + ".." + std::to_string(hi) + ", the view " +
           std::to_string(left) + ".." + std::to_string(right);
  }
  // Holds the button for that many frames, collecting the gaps seen.
  void WalkWatching(const char* button, int frames) {
    Press(button);
    for (int i = 0; i < frames; ++i) {
      Frame();
      if (std::string gap = TopBandGap(); !gap.empty()) gaps.insert(gap + " at hero x " + std::to_string(HeroAt().x));
    }
    Release(button);
    Frame();
  }

  static constexpr float kSlack = 0.005f;
  std::set<std::string> gaps;
};

TEST_P(ForestBackdropTest, TheBandOnTopSpansTheViewFromEachCheckpointBothWays) {
  struct Start {
    const char* checkpoint;
    int leftFrames, rightFrames;
  } starts[] = {
      {"obj_checkpoint_begin", 60, 60},  // against the level's left end
      {"obj_checkpoint_g2", 60, 60},
      {"obj_checkpoint_a", 10, 360},  // on through gate A|A2
      {"obj_checkpoint_a_gate", 60, 120},  // on into the arena
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.checkpoint);
    ASSERT_NO_FATAL_FAILURE(StartLevelAt("forest", s.checkpoint));
    WalkWatching("Left", s.leftFrames);
    WalkWatching("Right", s.rightFrames);
  }
  for (const std::string& gap : gaps) ADD_FAILURE() << gap;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ForestBackdropTest,
                         ::testing::Values(ForestBackdropScreen{"wide_16_9", 1280, 720},
                                           ForestBackdropScreen{"classic_4_3", 1024, 768},
                                           ForestBackdropScreen{"square_5_4", 1280, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
