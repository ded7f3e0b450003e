#pragma once
// Strings: the text table, every text of the game in eight languages.
//
// Read from content/texts/NAME.json (or a text registered with
// ContentTable::RegisterText("texts", NAME, ...)):
//   {"allTexts": [
//     {"id": "int_back", "ruText": "...", "enText": "Back", "znText": "...",
//      "frText": "...", "itText": "...", "deText": "...", "spText": "...",
//      "jpText": "..."}, ...]}
// Entries keep their file order and their duplicates: the text service
// answers with the first entry of an id. A missing or null text is "".
//
// Failure contract: text that is not JSON, or has no "allTexts" list, loads
// as null with an error (in a scene field that makes the scene load fail,
// naming the asset). An entry without a string id is skipped, a text that is
// not a string reads as "", and a member no entry has is ignored; each with a
// warning naming the entry, so one typo never hides the rest of the table.
#include <memory>
#include <string>
#include <vector>

// One row of the text table: an id and its eight translations.
struct textStr {
  std::string id;
  std::string ruText;
  std::string enText;
  std::string znText;
  std::string frText;
  std::string itText;
  std::string deText;
  std::string spText;
  std::string jpText;
};

class Strings {
 public:
  static constexpr const char* kFolder = "texts";

  // The table NAME; a fresh copy per call (the tables are read once, by the
  // services object's start). Null with a logged error when missing or broken.
  static std::shared_ptr<Strings> Load(const std::string& name);
  // The table from its JSON text. Null with a logged error (also written to
  // *error when given) when the text is not a text table.
  static std::shared_ptr<Strings> FromJsonText(const std::string& name, const std::string& jsonText,
                                               std::string* error = nullptr);

  std::vector<textStr> allTexts;
};
