#pragma once
// MapSelector: the island map. A marker stands on one island; "Left"/"Up"
// and "Right"/"Down" move it to the previous / next active island (wrapping,
// inactive ones skipped) and "Jump" loads the island's scene through the
// loading scene. A click on an island moves the marker there and presses the
// on-screen "Jump", so it loads the same way.
//
// From the current slot: islands whose level is won show their done mark;
// after useBigKey the big island replaces the small one and the marker
// starts on list index 2 (else 1). The title and each island's name label
// are read from the text table at the start.
//
// Broken scene limits are warnings and skipped steps: fewer than three
// islands (nothing is built), an index outside the list, an island without
// the text or image its click needs, no active island to move to (the search
// stops after one round, with no move and no sound).
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"
#include "services/audio/model_audio.h"
#include "services/input/handler_layer.h"
#include "services/input/model_input.h"
#include "services/models/model_slots.h"
#include "services/scenes/global_manager.h"
#include "services/texts/strings_manager.h"
#include "ui/map/island_data.h"

class MapSelector : public eng::Component {
  ENG_COMPONENT(MapSelector)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("objMarker", &T::objMarker);
    t.field("animatorMarker", &T::animatorMarker);
    t.field("islandsData", &T::islandsData);
    t.field("goMenuText", &T::goMenuText);
    t.field("titleText", &T::titleText);
  }

  static constexpr int kMinIslands = 3;
  static constexpr const char* kMenuIsland = "menu";
  static constexpr const char* kMoveSound = "shot";
  static constexpr const char* kLoadSound = "get_xk";
  static constexpr const char* kTitleTextId = "int_map_title";

  void Start() override;
  void Init();
  void UpdateLevelsState();
  // index -1: the current island.
  void SetMarkerPos(int index, bool isSound);
  void ChangeMarkerPos(int delta);
  void LoadCurrentLevel();
  void SetActiveLevel(int index, bool active);
  // The click on island index.
  void ClickIsland(int index);

  eng::Ref<eng::GameObject> objMarker;
  eng::Ref<eng::Animator> animatorMarker;
  std::vector<IslandData> islandsData;
  eng::Ref<eng::Text> goMenuText;
  eng::Ref<eng::Text> titleText;

  eng::Ref<ModelInput> modelInput;
  eng::Ref<GlobalManager> globalManager;
  eng::Ref<ModelSlots> modelSlots;
  eng::Ref<StringsManager> stringsManager;
  eng::Ref<ModelAudio> modelAudio;

  int indexCurrent = 1;
  HandlerListRef downList = std::make_shared<HandlerList>();
  HandlerListRef upList = std::make_shared<HandlerList>();

 private:
  void FindServices();
  void BuildLayer();
  void SetTexts();
  bool IsIndex(int index, const char* operation) const;
  void PlaceMarker(const eng::GameObject& island);
  void MakeClickable(int index);
  void MarkerPrev() { ChangeMarkerPos(-1); }
  void MarkerNext() { ChangeMarkerPos(+1); }
  void PlaySound(const char* id) const;
};
