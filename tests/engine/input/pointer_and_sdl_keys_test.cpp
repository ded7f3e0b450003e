// The pointer's touch rules and the SDL key translation table.
#include <gtest/gtest.h>

#include "engine/input/pointer_state.h"
#include "engine/input/sdl_key_map.h"
#include "engine/input/key_codes.h"

namespace eng {
namespace {

// Calls PointerState directly, without an engine, and checks the lookups from SDL key and mouse
// codes to the game's numbers. PointerState keeps its down and up edges until BeginFrame clears
// them, while the held state and position carry over. Whoever presses first owns the pointer, and
// finger ids tell the owner from other touches. SDL codes with no game counterpart translate to
// Key::None.
TEST(PointerState, FirstFingerOwnsThePointerUntilItLifts) {
  PointerState p;
  p.FingerDown(7, {10, 10});
  EXPECT_TRUE(p.wentDown());
  p.FingerDown(8, {90, 90});  // a second finger
  p.FingerMove(8, {95, 95});
  p.Move({50, 50});  // a stray mouse motion
  EXPECT_EQ(p.position(), Vec2(10, 10));
  p.FingerMove(7, {12, 14});
  EXPECT_EQ(p.position(), Vec2(12, 14));
  // Clears the down edge but keeps the hold, so finger 7 still owns the pointer in the new frame.
  p.BeginFrame();
  p.FingerUp(8, {95, 95});
  EXPECT_TRUE(p.held()) << "only the owning finger releases";
  p.FingerUp(7, {13, 15});
  EXPECT_TRUE(p.wentUp());
  EXPECT_FALSE(p.held());
  // The lift itself carries a position, and the pointer ends there.
  EXPECT_EQ(p.position(), Vec2(13, 15));
}

TEST(PointerState, AnyFingerCountsAsATouchEvenWhenItDoesNotOwnThePointer) {
  PointerState p;
  p.Press({1, 1});  // mouse held
  p.BeginFrame();
  p.FingerDown(3, {5, 5});
  // Two separate signals: touchWentDown reports a finger landing, while wentDown reports the
  // pointer being pressed, and here the mouse already holds it.
  EXPECT_TRUE(p.touchWentDown());
  EXPECT_FALSE(p.wentDown());
  EXPECT_EQ(p.position(), Vec2(1, 1));
}

TEST(PointerState, MouseTapWithinAFrameShowsBothEdges) {
  PointerState p;
  p.Press({3, 4});
  p.Release({3, 4});
  EXPECT_TRUE(p.wentDown());
  EXPECT_TRUE(p.wentUp());
  EXPECT_FALSE(p.held());
  // Both edges stay readable until this call, which is what makes a tap within one frame visible.
  p.BeginFrame();
  EXPECT_FALSE(p.wentDown() || p.wentUp());
}

TEST(SdlKeyMap, TranslatesToTheGameNumbering) {
  // The two numberings agree for many printable keys but differ for others: SDL sets a high bit on
  // keys such as the arrows, while the game puts LeftArrow at 276. The entries with Key::None,
  // such as F16, have no game key.
  const std::pair<SDL_Keycode, int> cases[] = {
      {SDLK_a, Key::A},           {SDLK_z, Key::Z},          {SDLK_0, Key::Alpha0},
      {SDLK_9, Key::Alpha9},      {SDLK_RETURN, Key::Return}, {SDLK_ESCAPE, Key::Escape},
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_SPACE, Key::Space},
      {SDLK_MINUS, Key::Minus},   {SDLK_SLASH, Key::Slash},  {SDLK_BACKQUOTE, Key::BackQuote},
      {SDLK_UP, Key::UpArrow},    {SDLK_LEFT, Key::LeftArrow}, {SDLK_KP_ENTER, Key::KeypadEnter},
      {SDLK_KP_0, Key::Keypad0},  {SDLK_F1, Key::F1},        {SDLK_F15, Key::F15},
      {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RCTRL, Key::RightControl}, {SDLK_LGUI, Key::LeftWindows},
      {SDLK_PAUSE, Key::Pause},   {SDLK_PRINTSCREEN, Key::Print}, {SDLK_NUMLOCKCLEAR, Key::Numlock},
      {SDLK_F16, Key::None},      {SDLK_AUDIOPLAY, Key::None}, {0xE9, Key::None},  // é
      {SDLK_UNKNOWN, Key::None},
  };
  for (auto& [sym, key] : cases) EXPECT_EQ(KeyFromSdl(sym), key) << sym;
}

TEST(SdlKeyMap, MouseButtons) {
  EXPECT_EQ(MouseKeyFromSdl(SDL_BUTTON_LEFT), Key::Mouse0);
  EXPECT_EQ(MouseKeyFromSdl(SDL_BUTTON_RIGHT), Key::Mouse1);
  EXPECT_EQ(MouseKeyFromSdl(SDL_BUTTON_MIDDLE), Key::Mouse2);
  EXPECT_EQ(MouseKeyFromSdl(SDL_BUTTON_X2), Key::Mouse4);
  // SDL numbers its mouse buttons from 1, so 0 is as invalid as 200.
  EXPECT_EQ(MouseKeyFromSdl(0), Key::None);
  EXPECT_EQ(MouseKeyFromSdl(200), Key::None);
}

}  // namespace
}  // namespace eng
