/*
 * Builds the scene text of a small level, loads it and runs the one frame in which the level
 * starts, then keeps the level controller in `level` for the tests. The pointer is valid only for
 * the scene it was read from, so it is read again after a scene switch. The hero is reached
 * through that controller, and is null when there is no level or no active hero. Choosing a save
 * slot needs the services object of a loaded scene, so it belongs in the step between the load and
 * the first frame. The hook helper returns only the text of an object, which a test adds to the
 * scene before loading.
 */
#include "level_fixture.h"

#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

namespace level_test {

namespace {

// Everything the controller looks up but the camera; the two checkpoints
// stand on the floor (top at y = 0) at x = -3 and x = 3.
std::string LevelText(const std::string& extra, const std::string& planeChildren) {
  // The text is cut in two places. planeChildren fills an otherwise empty array, so it must not
  // start with a comma, while extra follows the "block_later" object and must start with one. Both
  // may be empty and the text is still well formed.
  return R"({"objects": [
    {"name": "global_manager", "components": [
      {"type": "GlobalManager", "nextScene": "small_island"},
      {"type": "JsonParser", "isCrypt": false},
      {"type": "ModelInput"},
      {"type": "ModelSlots"},
      {"type": "IconsManager", "asset": "icons"},
      {"type": "ModelAudio"},
      {"type": "ModelAchievements"}]},
    {"name": "obj_common", "components": [
      {"type": "LevelDirectStart"},
      {"type": "LevelController",
       "beginCheckpoint": {"ref": "checkpoint_begin"},
       "objAllPlayerSamples": [{"template": "obj_player_standart"}, {"template": "obj_player_arrow"},
                               {"template": "obj_player_tank"}, {"template": "obj_player_cane"}],
       "objExtraPlayerSamples": [{"template": "obj_player_cat_ufo"}, {"template": "obj_player_grix"}],
       "anmExtraHeadPlayer": ["player_head_extra_0", "player_head_extra_1"]}]},
    {"name": "model_ability", "components": [{"type": "ModelAbility"}]},
    {"name": "model_lifes", "components": [{"type": "ModelLifes"}]},
    {"name": "hud", "components": [{"type": "Canvas"}], "children": [
      {"name": "pnl_player_lifebar", "components": [{"type": "RectTransform"}, {"type": "PanelPlayerLifebar",
        "trBarBack": {"ref": "hud/pnl_player_lifebar/back"}, "trBarFill": {"ref": "hud/pnl_player_lifebar/fill"}}],
       "children": [{"name": "back", "components": [{"type": "RectTransform"}]},
                    {"name": "fill", "components": [{"type": "RectTransform"}]}]},
      {"name": "pnl_player_ability", "components": [{"type": "RectTransform"}, {"type": "PanelPlayerAbility",
        "imgIcon": {"ref": "hud/pnl_player_ability/icon"}, "trBarBack": {"ref": "hud/pnl_player_ability/back"},
        "trBarFill": {"ref": "hud/pnl_player_ability/fill"}}],
       "children": [{"name": "icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                    {"name": "back", "components": [{"type": "RectTransform"}]},
                    {"name": "fill", "components": [{"type": "RectTransform"}]}]},
      {"name": "pnl_boss_lifebar", "components": [{"type": "RectTransform"}, {"type": "PanelBossLifebar",
        "objActive": {"ref": "hud/pnl_boss_lifebar/active"}}],
       "children": [{"name": "active", "components": [{"type": "RectTransform"}]}]},
      {"name": "pnl_coins", "components": [{"type": "RectTransform"}, {"type": "PanelCoins",
        "textCount": {"ref": "hud/pnl_coins/count"}}],
       "children": [{"name": "count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]},
    {"name": "50_plane", "children": [)" + planeChildren + R"(]},
    {"name": "cat_scene_get_abi", "components": [
      {"type": "Animator", "controller": "cat_scene_get_abi"},
      {"type": "CatSceneGetAbilityController", "itemImg": {"ref": "cat_scene_get_abi/reward_canvas/img_item"}}],
     "children": [{"name": "reward_canvas", "scale": [0.01, 0.01, 1],
       "components": [{"type": "Canvas", "renderMode": "WorldSpace"}, {"type": "RectTransform", "sizeDelta": [36, 36]}],
       "children": [{"name": "img_glow", "components": [{"type": "RectTransform"}]},
                    {"name": "img_item", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
         "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image"}]}]}]},
    {"name": "floor", "tag": "ground_platform", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider2D", "size": [40, 1], "friction": 0}]},
    {"name": "checkpoint_begin", "position": [-3, 0.165, 0]},
    {"name": "checkpoint_later", "position": [3, 0.165, 0],
     "components": [{"type": "CheckPointAction", "viewBlock": {"ref": "block_later"}}]},
    {"name": "block_later"})" +
         extra + "]}";
}

}  // namespace

// A failed ASSERT here returns from this function only, and the calling test goes on. While
// beforeStart runs, `level` still has its former value, so a callback has to find the controller
// in the new scene itself.
void LevelTest::LoadLevel(const std::string& extraObjects, const std::function<void()>& beforeStart) {
  // Registered anew at each load, with planeChildren as it stands at that moment. A restart of the
  // level later loads the scene by this same name.
  eng::SceneLoader::RegisterSceneText("small_island", LevelText(extraObjects, planeChildren));
  ASSERT_NE(eng::LoadScene("small_island"), nullptr);
  // The objects exist now but have not started, so this is the place to set a checkpoint, a head
  // code or a drop table that the start steps read.
  if (beforeStart) beforeStart();
  Frame();
  eng::GameObject* common = eng::Find(ObjectNames::kLevelCommon);
  ASSERT_NE(common, nullptr);
  level = common->GetComponent<LevelController>();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->hasStarted());
}

// Needs the services object in the scene, so it cannot run before a load. The store is initialised
// first, and the slot is emptied before it is chosen, so that the level starts from a new one.
void LevelTest::ChooseSlot() {
  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  auto* slots = services->GetComponent<ModelSlots>();
  slots->Init(services->GetComponent<JsonParser>());
  // The services object outlives a test's scene loads: start from a new slot.
  slots->ClearSlot(0);
  slots->ChangeCurrentSlot(0);
}

// On a timeout `level` is left as it was. After a finished switch the old controller belongs to a
// scene that has been left, so the pointer is fetched again; a scene without "obj_common", such as
// an outro with no objects, gives null.
bool LevelTest::FinishSwitch(int maxFrames) {
  if (!WaitForSwitch(maxFrames)) return false;
  eng::GameObject* common = eng::Find(ObjectNames::kLevelCommon);
  level = common ? common->GetComponent<LevelController>() : nullptr;
  return true;
}

// Asks the controller on each call, so after a form switch it returns the new form. A pointer
// stored earlier goes on naming the old one, which the tests use to compare the two.
PlayerController* LevelTest::Hero() const {
  eng::GameObject* hero = level ? level->GetActivePlayer() : nullptr;
  return hero ? hero->GetComponent<PlayerController>() : nullptr;
}

// The 20 x 20 box at scale 0.01 is 0.2 x 0.2 in the world. Mirroring negates the x scale only. The
// text has no leading comma, so it can also serve as a child in an array; a caller that passes it
// to LoadLevel puts the comma in front.
std::string HookObject(const std::string& name, float x, float y, bool mirrored) {
  return R"({"name": ")" + name + R"(", "tag": "hook", "position": [)" + std::to_string(x) + ", " +
         std::to_string(y) + R"(, 0], "scale": [)" + (mirrored ? "-0.01" : "0.01") +
         R"(, 0.01, 1], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [20, 20]}]})";
}

}  // namespace level_test
