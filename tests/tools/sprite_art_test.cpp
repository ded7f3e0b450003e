// Every sprite id the shipped content names has art: walked through every
// scene, template, animator controller and the icon table, an id missing
// from the sprite table, or one that still loads as a placeholder (a shape
// entry, or an SVG that is missing or broken), fails here instead of showing
// as a labelled box in the game.
//
// Development scenes (names ending in "_demo", and "empty") try engine
// features with stand-in pictures: their ids must exist in the table, but may
// be placeholders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kContent = CAT_CONTENT_DIR;

struct SpriteUse {
  std::string id;
  std::string where;   // the content file naming it
  bool shipped = true;  // false in development scenes
};

Json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return in ? Json::parse(in, nullptr, false) : Json();
}

bool IsDevelopmentScene(const fs::path& file) {
  std::string name = file.stem().string();
  return name == "empty" || (name.size() > 5 && name.compare(name.size() - 5, 5, "_demo") == 0);
}

// The fields that name sprites: "sprite" (components, icons), "sprFrame"
// (the pictures of the frame cut scenes), the frame lists of shots, bombs,
// movers and random scenery, a breakable wall's cracked looks, and the
// Megadog's legs.
bool IsSpriteField(const std::string& key) {
  for (const char* field : {"sprite", "sprFrame", "sprList", "sprChange", "brokenList", "legsJumpSpr", "legsStaticSpr"})
    if (key == field) return true;
  return false;
}

// Every string value of a sprite field, or string of its list, at any depth.
void CollectSpriteFields(const Json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      const bool spriteField = IsSpriteField(it.key());
      if (spriteField && it.value().is_string()) {
        out.push_back(it.value().get<std::string>());
      } else if (spriteField && it.value().is_array()) {
        for (const Json& e : it.value())
          if (e.is_string()) out.push_back(e.get<std::string>());
      } else {
        CollectSpriteFields(it.value(), out);
      }
    }
  } else if (j.is_array()) {
    for (const Json& e : j) CollectSpriteFields(e, out);
  }
}

// The ids keyed by the sprite curves of an animator controller, at any depth
// (states may carry their clips inline).
void CollectSpriteCurves(const Json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    if (j.value("property", "") == "sprite" && j.contains("keys") && j["keys"].is_array())
      for (const Json& key : j["keys"])
        if (key.is_array() && key.size() == 2 && key[1].is_string()) out.push_back(key[1].get<std::string>());
    for (auto it = j.begin(); it != j.end(); ++it) CollectSpriteCurves(it.value(), out);
  } else if (j.is_array()) {
    for (const Json& e : j) CollectSpriteCurves(e, out);
  }
}

std::vector<SpriteUse> AllSpriteUses() {
  std::vector<SpriteUse> uses;
  auto walk = [&](const char* folder, bool curves) {
    for (const auto& entry : fs::directory_iterator(kContent / folder)) {
      if (entry.path().extension() != ".json") continue;
      Json j = ReadJson(entry.path());
      EXPECT_FALSE(j.is_discarded()) << entry.path() << " is not JSON";
      std::vector<std::string> ids;
      if (curves) CollectSpriteCurves(j, ids);
      else CollectSpriteFields(j, ids);
      bool shipped = std::string(folder) != "scenes" || !IsDevelopmentScene(entry.path());
      for (auto& id : ids) uses.push_back({id, entry.path().filename().string(), shipped});
    }
  };
  walk("scenes", false);
  walk("templates", false);
  walk("animators", true);
  walk("icons", false);
  return uses;
}

TEST(SpriteArt, EverySpriteTheContentNamesIsInTheTableAndShippedOnesHaveArt) {
  std::vector<SpriteUse> uses = AllSpriteUses();
  // The walk must find the content it checks (the hero, the HUD, the icons).
  ASSERT_GT(uses.size(), 50u);
  eng::SpriteTable& table = eng::SpriteTable::ForContent(kContent.string());
  std::set<std::string> reported;
  for (const SpriteUse& use : uses) {
    if (!reported.insert(use.id + "@" + use.where).second) continue;
    if (!table.Has(use.id)) {
      ADD_FAILURE() << use.where << " names sprite '" << use.id << "', which is not in sprites.json";
      continue;
    }
    std::shared_ptr<eng::Sprite> sprite = table.Get(use.id);
    sprite->nativeSize();  // reads an SVG, so a broken file shows as a placeholder
    if (use.shipped && sprite->isPlaceholder())
      ADD_FAILURE() << use.where << " shows sprite '" << use.id << "' as a placeholder; it needs art";
  }
}

}  // namespace
