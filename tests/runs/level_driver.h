#pragma once
// LevelDriver: what a scripted player needs from whoever runs the game
// headless: frames of exactly 1/60 s and the virtual buttons. The test
// fixtures (game_test::GameDriverTest) provide it, for one level's own run
// and for the whole game's.
#include <string>

namespace level_runs {

class LevelDriver {
 public:
  virtual ~LevelDriver() = default;
  // One frame of the game.
  virtual void Frame() = 0;
  // The input service sees each edge in the next frame.
  virtual void Press(const std::string& button) = 0;
  virtual void Release(const std::string& button) = 0;
};

}  // namespace level_runs
