#pragma once
// ModelSlots: the model of the five save slots, a component of the lasting
// services object "global_manager" next to the save store JsonParser.
//
// It makes the slots when the file has none, lets the menu read, clear and
// choose a slot, and gives the rest of the game read and write access to the
// chosen slot, the current slot.
//
// The current slot is a copy of one stored slot. A SlotConfig copy has its
// own numbers but shares its lists with the stored slot, so:
//  - a number changed through a setter below reaches the store when the
//    setter copies the current slot back (write-back, SetCurrentSlot), which
//    every setter does before it returns;
//  - an item appended to a list of the current slot (or to a list handed out
//    by GetAbilityList, GetLevelsList, GetSpawnObjList) is in the store at
//    once;
//  - nothing reaches the file before Save (or another save of the store).
//
// Until ChangeCurrentSlot the current slot is empty: every number 0, every
// list absent (null). Reads then answer 0 / false / null.
//
// Broken limits never touch memory they do not own: a slot index outside
// 0 .. GetSlotsCount()-1 (or beyond the stored list), a write before a slot
// was chosen, an append to an absent list, or a missing store each log a
// warning and skip the step.
//
// Start order: the store must have loaded the file before this model looks
// at the slots (its execution order is later than the store's, and Init asks
// the store to load first in any case).
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "services/save/json_parser.h"
#include "services/common/main_consts.h"
#include "services/save/save_records.h"
#include "services/common/service_order.h"

class ModelSlots : public eng::Component {
  ENG_COMPONENT(ModelSlots)
 public:
  using SlotConfig = SaveRecords::SlotConfig;
  using AbilitySaveData = SaveRecords::AbilitySaveData;
  template <class T>
  using SharedList = SaveRecords::SharedList<T>;

  // The name of the lasting services object that carries the store and this model.

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("slotIndex", &T::slotIndex);
    t.executionOrder(ServiceOrder::Services);
  }

  eng::Ref<JsonParser> jsonParser;  // the store of "global_manager", taken at the start step
  int slotsCount = MainConsts::Consts::SlotsCount;
  int slotIndex = 0;                // scene-set; ChangeCurrentSlot sets it
  SlotConfig currentSlot;           // copy of stored slot slotIndex once chosen

  // The slots live for the run, so the object is kept across scenes.
  void Awake() override;
  // Init with the JsonParser of "global_manager".
  void Start() override;

  // The start step's work, callable directly (tests). Makes sure the store
  // has loaded, then:
  //  - no slot list in the store: slotsCount default slots, then Save;
  //  - a slot list that is short or damaged: it is mended (default slots
  //    added up to slotsCount; inside a slot an absent list becomes a new
  //    empty list and a missing spawn list of the six levels is added), a
  //    warning says what was mended, then Save;
  //  - a complete slot list: used unchanged, nothing is written.
  // A null store logs a warning; every operation then does nothing.
  void Init(JsonParser* store);

  // The ModelSlots of "global_manager", or null with a warning naming caller.
  static ModelSlots* FindOnServices(const std::string& caller);

  // --- Slots (the menu) -------------------------------------------------------
  int GetSlotsCount() const { return slotsCount; }
  // A copy of stored slot index (lists shared). A bad index: empty slot.
  SlotConfig GetSlot(int index) const;
  // currentSlot = copy of stored slot index; slotIndex = index. A bad index
  // leaves both as they were.
  void ChangeCurrentSlot(int index);
  // The store replaces slot index by a default slot, then Save. The current
  // slot in memory is not touched, even when it is that slot: choosing the
  // slot again picks up the default slot. A bad index changes nothing and
  // writes nothing.
  void ClearSlot(int index);
  // The store writes the whole file. False when there is no store or the
  // write failed (the store has logged why).
  bool Save();

  // --- The current slot ------------------------------------------------------
  SlotConfig GetCurrentSlot() const { return currentSlot; }
  // Write-back: copies currentSlot into the store at slotIndex; never writes
  // the file. Skipped with a warning before a slot was chosen, so an empty
  // current slot can never overwrite a stored one.
  void SetCurrentSlot();
  bool IsSlotChosen() const { return slotChosen_; }

  // The slot's stored maximum life; -1 means the default 12.
  int GetLife() const { return currentSlot.lifeCount; }
  void SetLife(int count);
  int GetCoins() const { return currentSlot.coinCount; }
  int GetAllCoins() const { return currentSlot.allCoinCount; }
  void SetCoins(int count, int allCoins);
  int GetLifeUpItemCount() const { return currentSlot.lifeUpItemCount; }
  void SetLifeUpItemCount(int count);

  // The unlocked-form list itself; appends reach the store at once.
  SharedList<AbilitySaveData> GetAbilityList() const { return currentSlot.abilityList; }
  // Makes list the current slot's form list without a write-back (callers
  // hand back the stored list they appended to). A null list is refused.
  void SetAbilityList(SharedList<AbilitySaveData> list);

  // The won-level list itself.
  SharedList<MainConsts::LevelNames> GetLevelsList() const { return currentSlot.levelsList; }
  // Appends level once and writes back; `none` and a listed level change nothing.
  void AddLevelsInWinList(MainConsts::LevelNames level);

  bool IsPlotDone(MainConsts::PlotData flag) const;
  // Appends flag once and writes back; a listed flag changes nothing.
  void SetPlotDone(MainConsts::PlotData flag);

  // The spawn list of the first spawnTable entry of level, or null when no
  // entry has that level (every scene that is not one of the six levels).
  SharedList<std::string> GetSpawnObjList(MainConsts::LevelNames level) const;
  // Appends name to the level's spawn list unless it is listed, then writes
  // back (also when it was listed). "" changes nothing; a level without a
  // spawn list logs a warning and changes nothing.
  void AddSpawnObjInList(MainConsts::LevelNames level, const std::string& name);

 private:
  // A usable index of a stored slot; else a warning naming the operation.
  bool IsSlotIndexUsable(int index, const char* operation) const;
  // The store, or null with a warning naming the operation.
  JsonParser* StoreFor(const char* operation) const;
  // Fills in what a loaded slot list lacks; true when anything changed.
  bool MendStoredSlots(JsonParser& store) const;

  bool slotChosen_ = false;
};
