/*
 * Finds a button's index by exact, case-sensitive text: "Jump" gives 4, "jump" gives -1.
 */
#include "services/common/main_consts.h"

namespace MainConsts {

int VirtualBtnIndex(const std::string& name) {
  for (int i = 0; i < VirtualBtnCount; ++i)
    if (name == VirtualBtnNames[i]) return i;
  return -1;
}

}  // namespace MainConsts
