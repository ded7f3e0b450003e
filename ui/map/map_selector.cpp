/*
 * Runs the island map: shows which islands are open and won, moves a marker over them and loads
 * the scene of the one it stands on. Start finds the services, has Init register the input
 * handlers, fill in the texts and set the island flags, then places the marker and makes the
 * islands clickable. Button moves and clicks meet in indexCurrent, which LoadCurrentLevel reads. A
 * click moves the marker and sends a virtual Jump, so loading from a click depends on the handlers
 * BuildLayer registered.
 */
#include "ui/map/map_selector.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/common/main_consts.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "services/common/wrapped_index.h"

ENG_REGISTER_COMPONENT(MapSelector);

namespace {
constexpr const char* kSelf = "MapSelector";
constexpr eng::Color kMenuHighlight{0.0f, 247.0f / 255.0f, 1.0f, 1.0f};

void Warn(const std::string& text) { eng::Log::Warning(std::string(kSelf) + ": " + text); }

template <class T>
T* Service(const char* what) {
  return SceneLookup::ComponentOn<T>(ObjectNames::kServices, kSelf, what);
}
}  // namespace

// --- Start-up ---------------------------------------------------------------------

void MapSelector::Start() {
  FindServices();
  // Three islands make indexes 0 to 2 valid, which covers both starting positions
  // UpdateLevelsState can pick, 1 and 2. With fewer, Start ends before any handler is registered.
  if (static_cast<int>(islandsData.size()) < kMinIslands) {
    Warn("fewer than " + std::to_string(kMinIslands) + " islands; the map is not built");
    return;
  }
  Init();
  // Init has to run first: -1 keeps the indexCurrent that UpdateLevelsState has just chosen, and
  // false keeps the opening placement silent.
  SetMarkerPos(-1, false);
  if (modelAudio) {
    modelAudio->SubThemeStop();
    modelAudio->ThemePlay(MainConsts::LevelNames::map);
  }
  for (int i = 0; i < static_cast<int>(islandsData.size()); ++i) MakeClickable(i);
}

void MapSelector::FindServices() {
  modelInput = Service<ModelInput>("ModelInput");
  globalManager = Service<GlobalManager>("GlobalManager");
  modelSlots = Service<ModelSlots>("ModelSlots");
  stringsManager = Service<StringsManager>("StringsManager");
  modelAudio = Service<ModelAudio>("ModelAudio");
}

void MapSelector::Init() {
  BuildLayer();
  SetTexts();
  UpdateLevelsState();
}

void MapSelector::SetTexts() {
  if (!stringsManager) return;
  if (goMenuText) goMenuText->text = stringsManager->GetText("int_to_main_menu");
  if (titleText) titleText->text = stringsManager->GetText(kTitleTextId);
  for (IslandData& island : islandsData)
    if (island.options && !island.options->nameId.empty())
      island.options->SetName(stringsManager->GetText(island.options->nameId));
}

// Press entries only, in virtual-button order: Left, Right, Up, Down, Jump.
void MapSelector::BuildLayer() {
  *downList = {HandlerOf(this, &MapSelector::MarkerPrev), HandlerOf(this, &MapSelector::MarkerNext),
               HandlerOf(this, &MapSelector::MarkerPrev), HandlerOf(this, &MapSelector::MarkerNext),
               HandlerOf(this, &MapSelector::LoadCurrentLevel), nullptr, nullptr, nullptr};
  if (modelInput) modelInput->AddFunc(downList, upList);
}

// Without the big key the active flags stay as they were; with it, big_island becomes active,
// small_island inactive and the start index 2 instead of 1. No slot service means no won list, so
// done is false for each island.
void MapSelector::UpdateLevelsState() {
  using MainConsts::LevelNames;
  const auto won = modelSlots ? modelSlots->GetLevelsList() : nullptr;
  const bool bigKey = modelSlots && modelSlots->IsPlotDone(MainConsts::PlotData::useBigKey);
  indexCurrent = 1;
  for (IslandData& island : islandsData) {
    if (bigKey && island.levelName == LevelNames::big_island) {
      island.isActive = true;
      indexCurrent = 2;
    }
    if (bigKey && island.levelName == LevelNames::small_island) island.isActive = false;
    if (island.tr) island.tr->SetActive(island.isActive);
    const bool done = won && std::find(won->begin(), won->end(), island.levelName) != won->end();
    if (island.options) island.options->SetDone(done);
  }
}

// --- The marker ------------------------------------------------------------------------

bool MapSelector::IsIndex(int index, const char* operation) const {
  if (index >= 0 && index < static_cast<int>(islandsData.size())) return true;
  Warn(std::string(operation) + ": no island " + std::to_string(index));
  return false;
}

void MapSelector::SetMarkerPos(int index, bool isSound) {
  if (index != -1) indexCurrent = index;
  if (!IsIndex(indexCurrent, "SetMarkerPos")) return;
  if (objMarker && islandsData[indexCurrent].tr) PlaceMarker(*islandsData[indexCurrent].tr);
  if (animatorMarker) animatorMarker->Rebind();
  if (isSound) PlaySound(kMoveSound);
}

// UI islands and a UI marker are siblings with the same anchors and pivot,
// so the island's anchoredPosition puts the marker on it (a UI element's
// Transform cannot be written); plain objects go by world position.
void MapSelector::PlaceMarker(const eng::GameObject& island) {
  auto* markerRect = objMarker->GetComponent<eng::RectTransform>();
  auto* islandRect = island.GetComponent<eng::RectTransform>();
  if (markerRect && islandRect) {
    markerRect->anchoredPosition = islandRect->anchoredPosition;
    return;
  }
  const eng::Vec3 at = island.transform().position();
  // Only x and y follow the island; the marker keeps its own z, so its depth in the scene does not
  // change.
  objMarker->transform().setPosition({at.x, at.y, objMarker->transform().position().z});
}

// With three islands, +1 from index 2 wraps to 0 if that one is active, and otherwise goes on to
// 1. When the search finds nothing, the marker stays where it is and a warning takes the place of
// the sound.
void MapSelector::ChangeMarkerPos(int delta) {
  const int count = static_cast<int>(islandsData.size());
  if (count == 0) return;
  const auto active = [this](int n) { return islandsData[n].isActive; };
  if (const auto next = WrappedIndex::NextAccepted(indexCurrent, delta, count, active)) SetMarkerPos(*next, true);
  else Warn("no active island to move to");
}

// Changes the flag only: moves skip or accept the island at once, while its object is not shown or
// hidden until UpdateLevelsState runs, which also puts indexCurrent back to 1 or 2.
void MapSelector::SetActiveLevel(int index, bool active) {
  if (IsIndex(index, "SetActiveLevel")) islandsData[index].isActive = active;
}

void MapSelector::LoadCurrentLevel() {
  if (!IsIndex(indexCurrent, "LoadCurrentLevel")) return;
  const MainConsts::LevelNames level = islandsData[indexCurrent].levelName;
  // A level of none ends here with the input layer still in place, so the player can go on moving
  // the marker.
  if (level == MainConsts::LevelNames::none) return;
  // The map's handlers go before the switch, so further presses cannot move the marker or load a
  // second time.
  if (modelInput) modelInput->RemoveLostFunc();
  if (globalManager && globalManager->SetNextScene(level)) globalManager->SwitchScene(false);
  PlaySound(kLoadSound);
}

// --- Clicks ------------------------------------------------------------------------------

void MapSelector::MakeClickable(int index) {
  eng::GameObject* island = islandsData[index].tr.get();
  if (!island) {
    Warn("island " + std::to_string(index) + " has no object; it cannot be clicked");
    return;
  }
  const bool isMenu = island->name() == kMenuIsland;
  eng::Graphic* target = isMenu ? static_cast<eng::Graphic*>(island->GetComponentInChildren<eng::Text>(true))
                                : static_cast<eng::Graphic*>(island->GetComponentInChildren<eng::Image>(true));
  if (!target) {
    Warn("island \"" + island->name() + "\" has no " + (isMenu ? "text" : "image") + " to click");
    return;
  }
  target->raycastTarget = true;
  auto* button = target->gameObject()->AddComponent<eng::Button>();
  if (isMenu) {
    button->colors.pressedColor = kMenuHighlight;
    button->colors.disabledColor = kMenuHighlight;
  }
  // The handler holds a Ref and tests it when clicked, so a click after the map is gone does
  // nothing. It also keeps the list index, so the order of islandsData must not change once Start
  // has run.
  eng::Ref<MapSelector> self(this);
  button->onClick.Subscribe("map_island", [self, index] {
    if (MapSelector* map = self.get()) map->ClickIsland(index);
  });
}

void MapSelector::ClickIsland(int index) {
  if (!IsIndex(index, "ClickIsland")) return;
  // The marker has to move first, because the Jump handler loads whatever indexCurrent names.
  SetMarkerPos(index, true);
  eng::Input::PressVirtualButton(MainConsts::Consts::JumpBtnName);
  eng::Input::ReleaseVirtualButton(MainConsts::Consts::JumpBtnName);
}

void MapSelector::PlaySound(const char* id) const {
  if (modelAudio) modelAudio->SoundPlay(id);
}
