#pragma once
// ControlsIcon: the clickable controls icon on the settings panel, the one
// way into the controls dialog. Desktop only: on a phone or tablet the object
// hides itself at its start step (there are no keys to rebind). A click opens
// the controls dialog only while the settings dialog it sits on is the top
// dialog, so a click that reaches it under another dialog does nothing.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class DialogCommon;
class QueueDialogController;

class ControlsIcon : public eng::Component {
  ENG_COMPONENT(ControlsIcon)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("OpenControls", &T::OpenControls);
  }

  void Start() override;
  void OpenControls();

  eng::Ref<DialogCommon> settingsDlg;
  eng::Ref<QueueDialogController> queueDlg;
};
