#pragma once
// IslandOptions: an island of the map. It shows its done mark while its level
// is won in the current slot, carries its name label, and stays locked (its
// picture dimmed, its lock shown, the marker passing it by) until every level
// in `openAfter` is won; an empty `openAfter` means open from the start.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/common/main_consts.h"

class IslandOptions : public eng::Component {
  ENG_COMPONENT(IslandOptions)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("indDone", &T::indDone);
    t.field("indLocked", &T::indLocked);
    t.field("imgIsland", &T::imgIsland);
    t.field("openAfter", &T::openAfter);
    t.field("txtName", &T::txtName);
    t.field("nameId", &T::nameId);
  }

  // The tint of a locked island's picture: a sea-blue grey, so the shape
  // still reads while it plainly cannot be chosen.
  static constexpr eng::Color kLockedTint{0.45f, 0.55f, 0.68f, 1.0f};

  void SetDone(bool isActive) {
    if (indDone) indDone->SetActive(isActive);
  }
  // Open when every level of `openAfter` is in the won list (null: none won).
  bool IsOpenFor(const std::vector<MainConsts::LevelNames>* won) const;
  void SetLocked(bool locked);
  void SetName(const std::string& text) {
    if (txtName) txtName->text = text;
  }

  eng::Ref<eng::GameObject> indDone;
  eng::Ref<eng::GameObject> indLocked;
  eng::Ref<eng::Image> imgIsland;
  std::vector<MainConsts::LevelNames> openAfter;
  eng::Ref<eng::Text> txtName;
  std::string nameId;

  bool isLocked = false;
};
