// CoinChina and FixChina: the China variants shown when the mode was on at
// their start step.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/scenes/global_manager.h"
#include "services/screen/coin_china.h"
#include "services/screen/fix_china.h"
#include "support/engine_fixture.h"

namespace {

// Loads small JSON scenes in a headless engine and checks which picture, size and active child
// they end up with. The mode lives in a GlobalManager that outlasts its own scene, so
// StartWithMode sets it there first and only then loads the objects under test. CoinChina and
// FixChina read it once, in their start step, which the following frame runs. Missing references
// or a missing manager are checked through the warnings in the log and the unchanged look.
class ChinaModeTest : public eng::test::EngineTest {
 protected:
  // A lasting scene manager with the mode set, then `objects` in a scene
  // loaded after it.
  void StartWithMode(bool china, const std::string& objects) {
    eng::SceneLoader::RegisterSceneText(
        "china_services", R"({"objects": [{"name": "global_manager", "components": [{"type": "GlobalManager"}]}]})");
    eng::SceneLoader::RegisterSceneText("china_scene", R"({"objects": [)" + objects + "]}");
    ASSERT_NE(eng::LoadScene("china_services"), nullptr);
    Frames(1);
    // Must come before china_scene is loaded: its components look at the mode in their start step
    // and ignore a later change. It is written for false too, because the looping tests call this
    // helper several times on one engine.
    eng::Find("global_manager")->GetComponent<GlobalManager>()->SetKonamiCodeActive(china);
    ASSERT_NE(eng::LoadScene("china_scene"), nullptr);
    Frames(1);
  }
  static eng::Image* CoinImage() { return eng::Find("coin")->GetComponent<eng::Image>(); }
  // The 7 by 9 size is the scene's own, so a test can tell a coin that kept its size from one
  // resized to its sprite. The flag is spliced in as a bare JSON true or false.
  static std::string Coin(bool nativeSize) {
    return std::string(R"({"name": "coin", "components": [{"type": "Canvas"},
        {"type": "RectTransform", "sizeDelta": [7, 9]}, {"type": "Image", "sprite": "coin"},
        {"type": "CoinChina", "chinaCoin": "hud_coin_plate", "isNaiveSize": )") +
           (nativeSize ? "true" : "false") + "}]}";
  }
  // Authored in the normal look, plain active and china inactive, so only the mode calls for a
  // swap.
  static constexpr const char* kFlag = R"({"name": "flag", "components": [{"type": "FixChina",
        "defaultObj": {"ref": "flag/plain"}, "chinaObj": {"ref": "flag/china"}}],
      "children": [{"name": "plain"}, {"name": "china", "active": false}]})";
};

TEST_F(ChinaModeTest, CoinShowsTheChinaPictureInTheModeAtItsOwnSizeWhenAsked) {
  struct Case {
    bool china, nativeSize;
  };
  for (Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(std::string(c.china ? "China mode" : "normal") + (c.nativeSize ? ", native size" : ""));
    StartWithMode(c.china, Coin(c.nativeSize));
    eng::Image* image = CoinImage();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->id(), c.china ? "hud_coin_plate" : "coin");
    const eng::Vec2 size = eng::Find("coin")->GetComponent<eng::RectTransform>()->sizeDelta;
    // The condition groups as (china && nativeSize), so only the last of the four cases expects
    // the sprite's native size. With nativeSize alone, as in {false, true}, the coin stays 7 by 9.
    const eng::Vec2 expected = c.china && c.nativeSize ? image->sprite->nativeSize() : eng::Vec2{7, 9};
    EXPECT_FLOAT_EQ(size.x, expected.x);
    EXPECT_FLOAT_EQ(size.y, expected.y);
  }
}

TEST_F(ChinaModeTest, CoinStartedBeforeTheModeKeepsItsPicture) {
  StartWithMode(false, Coin(false));
  eng::Find("global_manager")->GetComponent<GlobalManager>()->SetKonamiCodeActive(true);
  Frames(2);
  EXPECT_EQ(CoinImage()->sprite->id(), "coin");
}

TEST_F(ChinaModeTest, CoinWithoutImageOrPictureWarnsAndKeepsItsLook) {
  // Each object lacks one thing: the first has a chinaCoin but no Image, the second an Image but
  // no chinaCoin. The mode is on, so both get as far as needing what they lack.
  StartWithMode(true, R"({"name": "coin_no_image", "components": [{"type": "CoinChina", "chinaCoin": "coin"}]},
      {"name": "coin", "components": [{"type": "Canvas"}, {"type": "Image", "sprite": "coin"},
                                      {"type": "CoinChina"}]})");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "CoinChina on 'coin_no_image': no Image"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "CoinChina on 'coin': no chinaCoin"));
  EXPECT_EQ(CoinImage()->sprite->id(), "coin");
}

TEST_F(ChinaModeTest, FixChinaSwapsTheVariantsOnlyInTheMode) {
  for (bool china : {false, true}) {
    SCOPED_TRACE(china ? "China mode" : "normal");
    StartWithMode(china, kFlag);
    EXPECT_EQ(eng::Find("flag")->transform().Find("plain")->activeSelf(), !china);
    EXPECT_EQ(eng::Find("flag")->transform().Find("china")->activeSelf(), china);
  }
}

TEST_F(ChinaModeTest, FixChinaWithoutAVariantWarnsAndLeavesBoth) {
  // With the mode on but no chinaObj, hiding plain would leave the flag with no picture at all, so
  // it has to stay active.
  StartWithMode(true, R"({"name": "flag", "components": [{"type": "FixChina", "defaultObj": {"ref": "flag/plain"}}],
      "children": [{"name": "plain"}]})");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "FixChina on 'flag': no chinaObj"));
  EXPECT_TRUE(eng::Find("flag")->transform().Find("plain")->activeSelf());
}

TEST_F(ChinaModeTest, WithoutTheSceneManagerNothingChanges) {
  // Loaded without china_services, so the flag finds no manager; it must warn and keep the normal
  // variant.
  eng::SceneLoader::RegisterSceneText("china_alone", std::string(R"({"objects": [)") + kFlag + "]}");
  ASSERT_NE(eng::LoadScene("china_alone"), nullptr);
  Frames(1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "FixChina: no GlobalManager"));
  EXPECT_TRUE(eng::Find("flag")->transform().Find("plain")->activeSelf());
}

}  // namespace
