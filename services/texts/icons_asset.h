#pragma once
// Icons: the icon table, pictures by icon name.
//
// Read from content/icons/NAME.json (or a text registered with
// ContentTable::RegisterText("icons", NAME, ...)):
//   {"iconList": [{"name": "empty", "sprite": "icon_empty"},
//                 {"name": "ability_arrow", "sprite": "icon_ability_arrow"}, ...]}
// "sprite" is an id of the sprite table (content/sprites/sprites.json), loaded
// with eng::Sprite::Load; null gives an entry without a picture. Entries keep
// their file order and duplicates (the icon service answers with the first).
//
// Failure contract: text that is not JSON, or has no "iconList" list, loads
// as null with an error. An entry without a string name is skipped with a
// warning; a sprite value that is neither a text nor null leaves the entry
// without a picture, with a warning. An unknown sprite id shows the sprite
// table's magenta stand-in (the sprite table warns about it).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

// One row of the icon table.
struct iconStr {
  std::string name;
  std::shared_ptr<eng::Sprite> sprite;  // null: no picture
};

class Icons {
 public:
  static constexpr const char* kFolder = "icons";

  // The table NAME; a fresh copy per call. Null with a logged error when
  // missing or broken.
  static std::shared_ptr<Icons> Load(const std::string& name);
  // The table from its JSON text. Null with a logged error (also written to
  // *error when given) when the text is not an icon table.
  static std::shared_ptr<Icons> FromJsonText(const std::string& name, const std::string& jsonText,
                                             std::string* error = nullptr);

  std::vector<iconStr> iconList;
};
