/*
 * Lists the stems of a folder's .score files, sorted because directory order is unspecified; a
 * folder that can't be opened gives an empty list.
 */
#include "theme_scores.h"

#include <algorithm>
#include <filesystem>

namespace synth {

std::vector<std::string> ScoreNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".score") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace synth
