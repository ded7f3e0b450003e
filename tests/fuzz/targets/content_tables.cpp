// Fuzz target: the content tables. The input is read as each kind of table
// the game ships (texts, icons, sounds and the sprite table), inside one
// headless engine for the whole run, since reading a table creates no
// objects. A rejected table must be named by an error.
#include <memory>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "services/audio/sounds_asset.h"
#include "services/texts/icons_asset.h"
#include "services/texts/strings_asset.h"
#include "targets/fuzz_support.h"

namespace {

constexpr const char* kName = "fuzz_input";

// A table reader: null with *error naming the table, or a table.
template <class Table>
void Read(const std::string& text, const char* kind) {
  eng::LogCapture log;
  std::string error;
  if (Table::FromJsonText(kName, text, &error)) return;
  const std::string named = std::string(kind) + " table '" + kName + "'";
  if (error.find(named) == std::string::npos || !fuzz::HasError(log, error))
    fuzz::Violation("a rejected " + std::string(kind) + " table is not named in an error", &log);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Prepare();
  static eng::Engine engine(eng::EngineConfig{});
  const std::string text = fuzz::Text(data, size);
  Read<Strings>(text, "text");
  Read<Icons>(text, "icon");
  Read<Sounds>(text, "sound");
  eng::SpriteTable::Parse(text, engine.contentDir() + "/sprites");
  return 0;
}
