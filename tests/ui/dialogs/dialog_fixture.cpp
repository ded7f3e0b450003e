/*
 * Builds a small scene with dialogs as JSON text, registers it under the name of the scene to run
 * and loads it from there. Helper functions supply the pieces, such as a rect, a row template or a
 * whole list dialog; SceneObjects puts them together, and SceneText drops the excluded objects and
 * joins the others. Parts refer to one another by path, so the names in the text, the "ref" paths
 * and the lookups by name must change together. Once the scene is loaded, the fixture's query
 * methods read its components and the log.
 */
#include "dialog_fixture.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_loader.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "engine/ui/canvas_group.h"
#include "services/common/object_names.h"
#include "services/models/model_slots.h"

namespace dialog_test {

// Registration lets the scene text below create these components by their type name.
ENG_REGISTER_COMPONENT(FakeLevelLink);
ENG_REGISTER_COMPONENT(SlotPrep);

// Takes the place of the level: it notes the call for tests to compare, in order, and also stops
// or restarts time, so that a pause has a visible effect without a real level.
void FakeLevelLink::SetGameSceneActive(bool active) {
  calls.push_back(std::string("SetGameSceneActive ") + (active ? "true" : "false"));
  eng::Time::setTimeScale(active ? 1.0f : 0.0f);
}

void SlotPrep::Start() {
  ModelSlots* slots = ModelSlots::FindOnServices("SlotPrep");
  if (!slots) return;
  // Slot 0 is made current first, because SetPlotDone names no slot. Without a slot model the
  // method has already returned and nothing is prepared.
  slots->ChangeCurrentSlot(0);
  if (mapOpen) slots->SetPlotDone(MainConsts::PlotData::firstSmallIsland);
}

namespace {

// The extra text is pasted in behind the type, so it must bring its own leading comma: ",
// "sizeDelta": [10, 24]" gives a RectTransform with that one property. A missing comma makes the
// whole scene text invalid.
std::string Rect(const std::string& extra = "") {
  return R"({"type": "RectTransform")" + extra + "}";
}

// The root must be called "row", since ListDialog refers to its template by that name. The icon is
// no raycast target, which leaves the text as the row's click target.
std::string PlainRow() {
  return R"({"name": "row", "components": [)" + Rect(R"(, "sizeDelta": [300, 60])") + R"(], "children": [
      {"name": "name_row", "components": [)" + Rect(R"(, "sizeDelta": [240, 60])") + R"(, {"type": "Text"}]},
      {"name": "spr_icon", "components": [)" + Rect(R"(, "anchoredPosition": [-180, 0], "sizeDelta": [48, 48])") +
         R"(, {"type": "Image", "raycastTarget": false}]}]})";
}

// This template has no name_row, so a list built from it offers no label to look up.
std::string AbilityRow() {
  return R"({"name": "row", "components": [)" + Rect(R"(, "sizeDelta": [300, 60])") + R"(], "children": [
      {"name": "spr_icon", "components": [)" + Rect(R"(, "sizeDelta": [48, 48])") + R"(, {"type": "Image"}]},
      {"name": "spr_slot_back", "components": [)" + Rect(R"(, "sizeDelta": [10, 24])") + R"(, {"type": "Image"}]},
      {"name": "spr_slot_segment", "components": [)" + Rect(R"(, "sizeDelta": [10, 16])") + R"(, {"type": "Image"}]}]})";
}

// The path is that of the object the bar is placed in, without a slash at the end:
// "dialogs/dlg_ability/active" leads to "dialogs/dlg_ability/active/life/back". If the bar is
// moved, the argument has to follow.
std::string LifeBar(const std::string& path) {
  return R"({"name": "life", "components": [)" + Rect() + R"(, {"type": "PanelPlayerLifebar",
      "trBarBack": {"ref": ")" + path + R"(/life/back"}, "trBarFill": {"ref": ")" + path + R"(/life/fill"}}],
    "children": [{"name": "back", "components": [)" + Rect(R"(, "sizeDelta": [10, 24])") + R"(]},
                 {"name": "fill", "components": [)" + Rect(R"(, "sizeDelta": [10, 16])") + R"(]}]})";
}

// A list dialog: DialogCommon beside owner (a component text or ""), its
// panel, title, column, marker and row template.
std::string ListDialog(const std::string& name, const std::string& titleId, const std::string& owner,
                       const std::string& row, const std::string& extraChild = "") {
  // The references hold only for a dialog directly below the "dialogs" canvas. For dlg_list the
  // marker is found at "dialogs/dlg_list/active/slots/marker".
  const std::string path = "dialogs/" + name + "/active";
  // The owner's component and the extra child are optional, and their commas are added only when
  // they are given. The extra child lands inside "active", next to the slots. A posYDelta of 80
  // puts the third row at -160.
  return R"({"name": ")" + name + R"(", "components": [)" + Rect(R"(, "sizeDelta": [600, 500])") +
         R"(, {"type": "DialogCommon", "posYDelta": 80, "titleID": ")" + titleId + R"(",
        "ownActive": {"ref": ")" + path + R"("}, "trAllSlots": {"ref": ")" + path + R"(/slots"},
        "objMarker": {"ref": ")" + path + R"(/slots/marker"}, "slotSample": {"ref": ")" + path + R"(/slots/row"},
        "titleText": {"ref": ")" + path + R"(/title"}})" + (owner.empty() ? "" : ", " + owner) + R"(],
    "children": [{"name": "active", "components": [)" + Rect(R"(, "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])") +
         R"(, {"type": "Image"}], "children": [
      {"name": "title", "components": [)" + Rect() + R"(, {"type": "Text"}]},
      {"name": "slots", "components": [)" + Rect(R"(, "sizeDelta": [400, 400])") + R"(], "children": [)" + row +
         R"(, {"name": "marker", "components": [)" + Rect(R"(, "anchoredPosition": [-200, 7], "sizeDelta": [40, 40])") +
         R"(, {"type": "Image"}]}]})" + (extraChild.empty() ? "" : ", " + extraChild) + "]}]}";
}

// Differs from PlainRow in a third child for clearing and in an icon that keeps the default
// raycast setting.
std::string SlotRow() {
  return R"({"name": "row", "components": [)" + Rect(R"(, "sizeDelta": [300, 60])") + R"(], "children": [
      {"name": "name_row", "components": [)" + Rect(R"(, "sizeDelta": [240, 60])") + R"(, {"type": "Text"}]},
      {"name": "spr_icon", "components": [)" + Rect(R"(, "sizeDelta": [48, 48])") + R"(, {"type": "Image"}]},
      {"name": "spr_clear", "components": [)" + Rect(R"(, "sizeDelta": [48, 48])") + R"(, {"type": "Image"}]}]})";
}

// A volume row: label, percent text, icon, then the minus and plus arrows
// (the second and third image, as the row clicks take them).
std::string AudioRow(bool withPercent) {
  // The piece ends with its own comma, so it can be left out without breaking the list. It holds a
  // text and no image, so the arrows stay the second and third image either way.
  const std::string percent = R"({"name": "txt_percent", "components": [)" + Rect(R"(, "sizeDelta": [80, 60])") +
                              R"(, {"type": "Text"}]},)";
  return R"({"name": "row", "components": [)" + Rect(R"(, "sizeDelta": [400, 60])") + R"(], "children": [
      {"name": "name_row", "components": [)" + Rect(R"(, "sizeDelta": [200, 60])") + R"(, {"type": "Text"}]},
      )" + (withPercent ? percent : std::string()) + R"(
      {"name": "spr_icon", "components": [)" + Rect(R"(, "sizeDelta": [48, 48])") + R"(, {"type": "Image"}]},
      {"name": "spr_minus", "components": [)" + Rect(R"(, "sizeDelta": [40, 48])") + R"(, {"type": "Image"}]},
      {"name": "spr_plus", "components": [)" + Rect(R"(, "sizeDelta": [40, 48])") + R"(, {"type": "Image"}]}]})";
}

// The menu's list, slot dialog and clip object, inside the dialog canvas.
std::string MenuObjects() {
  // The text starts without a comma, which the caller puts in front. The references begin with
  // "dialogs/", so these objects work only as children of that canvas.
  return ListDialog("main_list", "-", R"({"type": "MenuController",
             "konamiSceneObj": {"ref": "dialogs/konami"}, "trMainDialog": {"ref": "dialogs/main_list"},
             "mainDialogPosX": -300})", PlainRow()) + ",\n" +
         ListDialog("dlg_slots", "int_slots", R"({"type": "DlgSlots"})", SlotRow()) + R"(,
        {"name": "konami", "components": [)" + Rect() + R"(, {"type": "AnimationEvents"}]})";
}

// The first part of a pair is the key that SceneOptions::without is compared with, so keep it
// equal to the name inside the text. Option values are pasted in unescaped and must not contain
// quotes or backslashes.
std::vector<std::pair<std::string, std::string>> SceneObjects(const SceneOptions& o) {
  // nextScene gets the same name that the text is registered under, so the manager and the loader
  // agree on the scene that is running. Booleans are spelled out because JSON wants the words.
  return {
      {"global_manager", R"({"name": "global_manager", "components": [
        {"type": "GlobalManager", "nextScene": ")" + o.runningScene + R"(", "isKonamiCodeActive": )" +
           (o.chinaPresentation ? "true" : "false") + R"(},
        {"type": "JsonParser", "isCrypt": false}, {"type": "ModelInput"}, {"type": "ModelSlots"},
        {"type": "StringsManager", "asset": "strings"}, {"type": "IconsManager", "asset": "icons"},
        {"type": "ModelAudio"}, {"type": "SlotPrep", "mapOpen": )" + (o.mapOpen ? "true" : "false") + "}]}"},
      {"obj_common", R"({"name": "obj_common", "components": [{"type": "FakeLevelLink"}]})"},
      {"model_ability", R"({"name": "model_ability", "components": [{"type": "ModelAbility"}]})"},
      {"hud", R"({"name": "hud", "components": [{"type": "Canvas", "sortingOrder": 10}], "children": [
        {"name": "ControlButtons", "components": [)" + Rect() + R"(, {"type": "CanvasGroup"}]}]})"},
      {"dialogs", R"({"name": "dialogs", "components": [{"type": "Canvas", "sortingOrder": 20}], "children": [
        {"name": "queue_controller", "components": [{"type": "QueueDialogController"}]},
        {"name": "black_back", "components": [)" + Rect(R"(, "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])") +
           R"(, {"type": "Image", "color": "#000000b0"}]},
        )" + ListDialog("dlg_list", "int_pause", "", PlainRow()) + ",\n" +
           ListDialog("dlg_pause", "int_pause", R"({"type": "DlgPause"})", PlainRow()) + ",\n" +
           ListDialog("dlg_ability", "int_ability",
                      R"({"type": "DlgAbility", "panelPlayerLifebar": {"ref": "dialogs/dlg_ability/active/life"}})",
                      AbilityRow(), LifeBar("dialogs/dlg_ability/active")) + ",\n" +
           ListDialog("dlg_fail", "-", R"({"type": "DlgFail"})", PlainRow()) + ",\n" +
           ListDialog("dlg_sure", "int_sure", R"({"type": "DlgSure"})", PlainRow()) + ",\n" +
           ListDialog("dlg_settings", "int_settings", R"({"type": "DlgSettings"})", PlainRow()) + ",\n" +
           ListDialog("dlg_audio", "int_audio", R"({"type": "DlgAudio"})", AudioRow(!o.audioRowsWithoutPercent)) +
           ",\n" + ListDialog("dlg_lang", "int_language", R"({"type": "DlgLang"})", PlainRow()) +
           (o.menu ? ",\n" + MenuObjects() : std::string()) + R"(,
        {"name": "dlg_catscene", "components": [)" + Rect() + R"(, {"type": "DlgCatscene",
          "objActive": {"ref": "dialogs/dlg_catscene/active"}}],
         "children": [{"name": "active", "components": [)" + Rect() + R"(, {"type": "Image"}]}]},
        {"name": "dlg_character", "components": [)" + Rect() + R"(, {"type": "DlgCharacter",
          "imgIcon": {"ref": "dialogs/dlg_character/active/icon"},
          "txtMessage": {"ref": "dialogs/dlg_character/active/message"},
          "objActive": {"ref": "dialogs/dlg_character/active"}}],
         "children": [{"name": "active", "components": [)" + Rect() + R"(], "children": [
           {"name": "icon", "components": [)" + Rect() + R"(, {"type": "Image"}]},
           {"name": "message", "components": [)" + Rect() + R"(, {"type": "Text"}]}]}]}]})"},
  };
}

std::string SceneText(const SceneOptions& options) {
  std::string objects;
  for (const auto& [name, text] : SceneObjects(options)) {
    // Whole top-level objects are left out by their exact name; the name of a single dialog, such
    // as dlg_list, matches nothing here.
    if (std::find(options.without.begin(), options.without.end(), name) != options.without.end()) continue;
    // The separator depends on what has been collected, not on the position in the list. If
    // global_manager is left out, the text starts with obj_common and has no stray comma.
    objects += (objects.empty() ? "" : ",\n") + text;
  }
  return R"({"objects": [)" + objects + "]}";
}

}  // namespace

void DialogTest::LoadScene(const SceneOptions& options) {
  // The text has to be registered before the load that asks for it by name. The frame after the
  // load lets the new objects run once before a test looks at them.
  eng::SceneLoader::RegisterSceneText(options.runningScene, SceneText(options));
  ASSERT_NE(eng::LoadScene(options.runningScene), nullptr);
  Frame();
}

// The argument is the name of the scene object that carries the component, not the component's
// type.
QueueDialogController* DialogTest::Stack() const { return Dialog<QueueDialogController>("queue_controller"); }
FakeLevelLink* DialogTest::Level() const { return Dialog<FakeLevelLink>("obj_common"); }
DialogCommon* DialogTest::List(const std::string& dialogName) const { return Dialog<DialogCommon>(dialogName); }

int DialogTest::InputLayers() const {
  auto* input = Service<ModelInput>();
  // With no input model the answer is -1, which cannot be mistaken for an empty stack.
  return input ? input->LayerCount() : -1;
}

bool DialogTest::BackdropShown() const {
  // Found by path: a hidden object is not found by name.
  eng::GameObject* canvas = eng::Find("dialogs");
  eng::GameObject* back = canvas ? canvas->transform().Find("black_back") : nullptr;
  // This reads the object's own flag and ignores its parents. It is also false when the canvas or
  // the backdrop does not exist, so a false result does not prove that a backdrop is there and
  // hidden.
  return back && back->activeSelf();
}

float DialogTest::ControlsAlpha() const {
  auto* group = Dialog<eng::CanvasGroup>("ControlButtons");
  // An alpha lies between 0 and 1, so -1 tells a test that there is no group.
  return group ? group->alpha : -1;
}

bool DialogTest::ControlsBlockRaycasts() const {
  auto* group = Dialog<eng::CanvasGroup>("ControlButtons");
  // False can also mean that there is no group; ControlsAlpha tells the two apart.
  return group && group->blocksRaycasts;
}

// Sounds are counted by the log line that reports them as not found, so this works for ids without
// a clip and starts again from 0 when a test clears the log.
int DialogTest::SoundCount(const std::string& id) const {
  return static_cast<int>(LinesWith("Audio Sound \"" + id + "\" not found").size());
}

// Gives the positions of matching lines in rising order, one per line however often the text
// occurs in it. Results of two calls can be compared to see which event came first, as long as the
// log is not cleared in between. With no match the list is empty, so check its size before reading
// the first entry.
std::vector<size_t> DialogTest::LinesWith(const std::string& text) const {
  std::vector<size_t> out;
  const auto& lines = log.lines();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].text.find(text) != std::string::npos) out.push_back(i);
  return out;
}

}  // namespace dialog_test
