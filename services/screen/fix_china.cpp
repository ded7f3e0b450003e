/*
 * Shows one of two scene objects in place of the other, once, at start, depending on
 * GlobalManager's mode flag.
 */
#include "services/screen/fix_china.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(FixChina);

void FixChina::Start() {
  globalManager = GlobalManager::Find("FixChina");
  if (globalManager && globalManager->IsKonamiCodeActive()) Change();
}

void FixChina::Change() {
  // Both are needed before either is touched; hiding one alone could leave nothing visible.
  if (!defaultObj || !chinaObj) {
    eng::Log::Warning("FixChina on '" + gameObject()->name() + "': no " + (defaultObj ? "chinaObj" : "defaultObj") +
                      "; both variants stay as they are");
    return;
  }
  defaultObj->SetActive(false);
  chinaObj->SetActive(true);
}
