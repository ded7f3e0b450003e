#pragma once
// The screen shapes the game plays at, and a table of cases repeated on
// each: a case type with a label and screenWidth, screenHeight fields gets
// one copy per shape, its label suffixed with the shape's name.
#include <deque>
#include <string>
#include <vector>

namespace scenario_test {

struct ScreenShape {
  const char* suffix;  // appended to a case's label; "" for the widest
  int width, height;
};

inline constexpr ScreenShape kScreenShapes[] = {{"", 1280, 720}, {"_4x3", 1024, 768}, {"_5x4", 1280, 1024}};

template <class Case>
std::vector<Case> OnEachScreenShape(const std::vector<Case>& cases) {
  static std::deque<std::string> labels;  // the labels the copies point at
  std::vector<Case> all;
  for (const Case& one : cases)
    for (const ScreenShape& shape : kScreenShapes) {
      labels.push_back(std::string(one.label) + shape.suffix);
      Case copy = one;
      copy.label = labels.back().c_str();
      copy.screenWidth = shape.width;
      copy.screenHeight = shape.height;
      all.push_back(copy);
    }
  return all;
}

}  // namespace scenario_test
