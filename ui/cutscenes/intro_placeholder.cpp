#include "ui/cutscenes/intro_placeholder.h"

#include "engine/input/input.h"
#include "services/models/model_slots.h"
#include "services/scenes/global_manager.h"

ENG_REGISTER_COMPONENT(IntroPlaceholder);

namespace {
constexpr const char* kSelf = "IntroPlaceholder";
}  // namespace

// Keys while the loading scene still runs are not the player's answer to the
// intro (and a switch asked for then would be refused).
void IntroPlaceholder::Update() {
  if (ended || !eng::Input::anyKeyDown()) return;
  GlobalManager* manager = GlobalManager::Find(kSelf);
  if (manager && manager->IsSwitching()) return;
  EndIntro();
}

void IntroPlaceholder::EndIntro() {
  if (ended) return;
  ended = true;
  ModelSlots* slots = ModelSlots::FindOnServices(kSelf);
  GlobalManager* manager = GlobalManager::Find(kSelf);
  if (!slots || !manager) return;
  using MainConsts::LevelNames;
  using MainConsts::PlotData;
  if (!slots->IsPlotDone(PlotData::intro)) {
    slots->SetPlotDone(PlotData::intro);
    slots->Save();
  }
  const LevelNames next = slots->IsPlotDone(PlotData::firstSmallIsland) ? LevelNames::map : LevelNames::small_island;
  if (manager->SetNextScene(next)) manager->SwitchScene(false);
}
