/*
 * Keeps the latest button names in a sliding window and compares it with three fixed sequences.
 */
#include "ui/menu/hidden_codes.h"

#include <algorithm>

const HiddenCodes::Code& HiddenCodes::KonamiCode() {
  static const Code code{"Up", "Up", "Down", "Down", "Left", "Right", "Left", "Right", "Fire", "Select", "Fire"};
  return code;
}

const HiddenCodes::Code& HiddenCodes::MupCode() {
  static const Code code{"Left", "Left", "Right", "Right", "Up", "Down", "Up", "Down", "Select", "Fire", "Select"};
  return code;
}

const HiddenCodes::Code& HiddenCodes::RofCode() {
  static const Code code{"Right", "Right", "Left", "Left", "Down", "Up", "Down", "Up", "Select", "Select", "Fire"};
  return code;
}

void HiddenCodes::Push(const std::string& name) {
  currentCode.push_back(name);
  // Each code has eleven names, so one length serves all; a twelfth push drops the oldest.
  if (currentCode.size() > KonamiCode().size()) currentCode.pop_front();
}

bool HiddenCodes::Matches(const Code& code) const {
  // The size test guards std::equal, which would read past a shorter window.
  return currentCode.size() == code.size() && std::equal(code.begin(), code.end(), currentCode.begin());
}
