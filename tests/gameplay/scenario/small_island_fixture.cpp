/*
 * Reads one file under the test's data directory whole.
 */
#include "small_island_fixture.h"

#include <fstream>
#include <sstream>

namespace scenario_test {

std::string SmallIslandScenarioTest::SaveFileText() const {
  std::ifstream in(std::filesystem::path(dataDir_.path()) / "Tolv" / "qsv.grix");
  std::stringstream text;
  // If the file did not open, nothing is inserted and the result is empty.
  text << in.rdbuf();
  return text.str();
}

}  // namespace scenario_test
