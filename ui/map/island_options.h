#pragma once
// IslandOptions: an island of the map. It shows its done mark while its level
// is won in the current slot and carries its name label.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"

class IslandOptions : public eng::Component {
  ENG_COMPONENT(IslandOptions)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("indDone", &T::indDone);
    t.field("txtName", &T::txtName);
    t.field("nameId", &T::nameId);
  }

  void SetDone(bool isActive) {
    if (indDone) indDone->SetActive(isActive);
  }
  void SetName(const std::string& text) {
    if (txtName) txtName->text = text;
  }

  eng::Ref<eng::GameObject> indDone;
  eng::Ref<eng::Text> txtName;
  std::string nameId;
};
