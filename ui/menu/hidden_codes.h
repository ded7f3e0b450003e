#pragma once
// HiddenCodes: the main menu's three button codes and the window of the last
// released virtual-button names they are matched against.
//
// None of the codes holds "Jump" or "Start": with the default bindings Return
// is the key of "Start" and the menu's raw "Jump", so such a code would open
// a dialog halfway through being entered.
#include <deque>
#include <string>
#include <vector>

class HiddenCodes {
 public:
  using Code = std::vector<std::string>;

  // The China presentation.
  static const Code& KonamiCode();
  // The hero's extra heads 0 and 1.
  static const Code& MupCode();
  static const Code& RofCode();

  // Appends a released name; the window keeps the last KonamiCode().size()
  // names, oldest first.
  void Push(const std::string& name);
  // The window holds exactly code, name for name.
  bool Matches(const Code& code) const;
  const std::deque<std::string>& Window() const { return currentCode; }

  std::deque<std::string> currentCode;
};
