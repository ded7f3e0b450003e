/*
 * Gives the game its save slots: it gets them ready in the store at start and then works on a copy
 * of one of them. Init makes the store load, creates or mends the slots and saves only when it
 * changed something. ChangeCurrentSlot then has to pick a slot, since slotChosen_ holds back every
 * write-back until that happens. From there setters such as SetLife change currentSlot and
 * SetCurrentSlot puts it into the store, while the file waits for a separate Save. Operations that
 * take a slot index pass through IsSlotIndexUsable first.
 */
#include "services/models/model_slots.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(ModelSlots);

namespace {

using MainConsts::LevelNames;
using MainConsts::PlotData;
using SaveRecords::NewList;
using SaveRecords::SharedList;
using SaveRecords::SlotConfig;
using SaveRecords::SpawnListSaveData;

constexpr const char* kLogPrefix = "[Model Slots]: ";

void Warn(const std::string& text) { eng::Log::Warning(kLogPrefix + text); }

// A list that is absent becomes a new empty list; true when it was absent.
template <class T>
bool MakePresent(SharedList<T>& list) {
  // An existing list is left alone, even an empty one, so the result tells a repair from a list
  // that simply has no items.
  if (list) return false;
  list = NewList<T>();
  return true;
}

bool HasSpawnEntry(const std::vector<SpawnListSaveData>& table, LevelNames level) {
  return std::any_of(table.begin(), table.end(), [level](const SpawnListSaveData& e) { return e.levelName == level; });
}

// Mends one loaded slot in place and names what it mended. Every later
// operation (and the level code) may then rely on present lists and on one
// spawn list per level, as in a slot the game made itself.
std::vector<std::string> MendSlot(SlotConfig& slot) {
  std::vector<std::string> mended;
  if (MakePresent(slot.plotDoneList)) mended.push_back("plotDoneList");
  if (MakePresent(slot.abilityList)) mended.push_back("abilityList");
  if (MakePresent(slot.levelsList)) mended.push_back("levelsList");
  // Has to come before the loops below, which dereference spawnTable.
  if (MakePresent(slot.spawnTable)) mended.push_back("spawnTable");
  for (SpawnListSaveData& entry : *slot.spawnTable)
    if (MakePresent(entry.spawnList)) mended.push_back("spawnList of " + MainConsts::ToString(entry.levelName));
  // Walks the enum by value, so the levels that own a spawn list must stay consecutive from city
  // to big_island. A value inserted between them would get a spawn entry in every slot.
  for (int i = static_cast<int>(LevelNames::city); i <= static_cast<int>(LevelNames::big_island); ++i) {
    const auto level = static_cast<LevelNames>(i);
    if (HasSpawnEntry(*slot.spawnTable, level)) continue;
    slot.spawnTable->push_back({level, NewList<std::string>()});
    mended.push_back("spawn entry of " + MainConsts::ToString(level));
  }
  return mended;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

}  // namespace

void ModelSlots::Awake() { eng::DontDestroyOnLoad(gameObject()); }

void ModelSlots::Start() {
  JsonParser* store = nullptr;
  if (eng::GameObject* services = eng::Find(ObjectNames::kServices)) store = services->GetComponent<JsonParser>();
  // The model normally sits on "global_manager" itself; its own object is the
  // fallback when that name is not found (a test or tool scene).
  if (!store && gameObject()) store = gameObject()->GetComponent<JsonParser>();
  Init(store);
}

void ModelSlots::Init(JsonParser* store) {
  jsonParser = store;
  if (!store) {
    Warn(std::string("no JsonParser on \"") + ObjectNames::kServices + "\"; the slots cannot be read or saved");
    return;
  }
  // A start-order mistake must not let the defaults below overwrite an
  // unread file.
  store->EnsureLoaded();
  if (!store->IsSlotsInitialized()) {
    store->SlotsInitialize(slotsCount);
    Save();
    return;
  }
  if (MendStoredSlots(*store)) Save();
}

bool ModelSlots::MendStoredSlots(JsonParser& store) const {
  // Init has already checked IsSlotsInitialized, which this dereference of slots relies on.
  std::vector<SlotConfig>& slots = *store.allSaves.slots;
  std::vector<std::string> report;
  // A short list would leave the menu asking for slots that are not there.
  const int missing = std::max(0, slotsCount - static_cast<int>(slots.size()));
  // With slotsCount 5 and 3 stored slots, missing is 2; with 6 stored, the max above keeps it at 0
  // and the surplus slot stays in the list.
  for (int i = 0; i < missing; ++i) slots.push_back(JsonParser::SetDefaultSlot(SlotConfig{}));
  if (missing > 0) report.push_back(std::to_string(missing) + " default slot(s) added");
  // Runs over the added slots too, so a default slot goes through the same repair as a loaded one.
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::vector<std::string> mended = MendSlot(slots[i]);
    if (!mended.empty()) report.push_back("slot " + std::to_string(i) + ": " + JoinNames(mended));
  }
  if (report.empty()) return false;
  Warn("the stored slots were incomplete and are mended (" + JoinNames(report) + ")");
  return true;
}

ModelSlots* ModelSlots::FindOnServices(const std::string& caller) {
  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  ModelSlots* slots = services ? services->GetComponent<ModelSlots>() : nullptr;
  if (!slots) Warn(caller + ": no ModelSlots on \"" + ObjectNames::kServices + "\"");
  return slots;
}

// --- Slots -----------------------------------------------------------------

JsonParser* ModelSlots::StoreFor(const char* operation) const {
  JsonParser* store = jsonParser.get();
  if (!store) Warn(std::string(operation) + ": no save store; skipped");
  return store;
}

bool ModelSlots::IsSlotIndexUsable(int index, const char* operation) const {
  const JsonParser* store = StoreFor(operation);
  if (!store) return false;
  const int stored = store->allSaves.slots ? static_cast<int>(store->allSaves.slots->size()) : 0;
  // slotsCount is a public field and the stored list may be shorter or longer, so the index has to
  // fit both. After true, the callers use jsonParser without testing it again.
  if (index >= 0 && index < slotsCount && index < stored) return true;
  Warn(std::string(operation) + "(" + std::to_string(index) + "): no such slot (" + std::to_string(slotsCount) +
       " slots); skipped");
  return false;
}

SlotConfig ModelSlots::GetSlot(int index) const {
  if (!IsSlotIndexUsable(index, "GetSlot")) return SlotConfig{};
  return jsonParser->GetSlot(index);
}

void ModelSlots::ChangeCurrentSlot(int index) {
  if (!IsSlotIndexUsable(index, "ChangeCurrentSlot")) return;
  // Copy, index and flag change together after the check, so SetCurrentSlot writes the copy back
  // to the place it came from.
  currentSlot = jsonParser->GetSlot(index);
  slotIndex = index;
  slotChosen_ = true;
}

void ModelSlots::ClearSlot(int index) {
  if (!IsSlotIndexUsable(index, "ClearSlot")) return;
  jsonParser->ClearSlot(index);
  Save();
}

bool ModelSlots::Save() {
  JsonParser* store = StoreFor("Save");
  return store && store->SaveData();
}

// --- The current slot ------------------------------------------------------

void ModelSlots::SetCurrentSlot() {
  // Before a choice currentSlot is empty while slotIndex may already name a real slot, so the
  // index check below could not stop a blank overwrite.
  if (!slotChosen_) {
    Warn("write-back before a slot was chosen; the stored slots stay as they are");
    return;
  }
  if (!IsSlotIndexUsable(slotIndex, "SetCurrentSlot")) return;
  jsonParser->SetSlot(slotIndex, currentSlot);
}

void ModelSlots::SetLife(int count) {
  // The number is set before the write-back is checked, so without a chosen slot it stays in
  // currentSlot alone until ChangeCurrentSlot replaces the copy.
  currentSlot.lifeCount = count;
  SetCurrentSlot();
}

void ModelSlots::SetCoins(int count, int allCoins) {
  currentSlot.coinCount = count;
  currentSlot.allCoinCount = allCoins;
  SetCurrentSlot();
}

void ModelSlots::SetLifeUpItemCount(int count) {
  currentSlot.lifeUpItemCount = count;
  SetCurrentSlot();
}

void ModelSlots::SetAbilityList(SharedList<AbilitySaveData> list) {
  if (!list) {
    Warn("SetAbilityList without a list; the form list stays");
    return;
  }
  // A different list put in here reaches the store only when a later setter calls SetCurrentSlot.
  currentSlot.abilityList = std::move(list);
}

void ModelSlots::AddLevelsInWinList(LevelNames level) {
  if (level == LevelNames::none) return;
  auto& list = currentSlot.levelsList;
  if (!list) {
    Warn("AddLevelsInWinList(" + MainConsts::ToString(level) + "): no slot chosen; skipped");
    return;
  }
  // Keeps the list free of duplicates when a level is won again, and skips the write-back as
  // nothing changed.
  if (std::find(list->begin(), list->end(), level) != list->end()) return;
  list->push_back(level);
  SetCurrentSlot();
}

bool ModelSlots::IsPlotDone(PlotData flag) const {
  const auto& list = currentSlot.plotDoneList;
  // The null test comes first because an unchosen slot has no list; the answer is then false.
  return list && std::find(list->begin(), list->end(), flag) != list->end();
}

void ModelSlots::SetPlotDone(PlotData flag) {
  auto& list = currentSlot.plotDoneList;
  if (!list) {
    Warn("SetPlotDone(" + MainConsts::ToString(flag) + "): no slot chosen; skipped");
    return;
  }
  if (std::find(list->begin(), list->end(), flag) != list->end()) return;
  list->push_back(flag);
  SetCurrentSlot();
}

SharedList<std::string> ModelSlots::GetSpawnObjList(LevelNames level) const {
  if (!currentSlot.spawnTable) return nullptr;
  for (const SpawnListSaveData& entry : *currentSlot.spawnTable)
    if (entry.levelName == level) return entry.spawnList;
  return nullptr;
}

void ModelSlots::AddSpawnObjInList(LevelNames level, const std::string& name) {
  if (name.empty()) return;
  // The returned handle shares the list in currentSlot, so the append below changes the slot
  // itself and not a copy.
  SharedList<std::string> list = GetSpawnObjList(level);
  if (!list) {
    Warn("AddSpawnObjInList(" + MainConsts::ToString(level) + ", " + name + "): no spawn list for that level; skipped");
    return;
  }
  if (std::find(list->begin(), list->end(), name) == list->end()) list->push_back(name);
  SetCurrentSlot();
}
