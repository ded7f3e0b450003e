// Fuzz target: the save file, read as the game reads it. The input is written
// as the save file of a scratch save folder and loaded by a fresh store with
// the cipher off and with it on; then it is enciphered as the game writes it
// and loaded with the cipher on, which must give what the plain load gave.
// A loaded document is saved and loaded again and must come back unchanged;
// a rejected file must be named by an error and moved aside.
#include <memory>

#include "engine/core/files.h"
#include "services/save/crypting.h"
#include "services/save/json_parser.h"
#include "targets/fuzz_support.h"

namespace {

std::string SavePath() { return fuzz::ScratchFolder() + "/" + JsonParser::saveFileName + JsonParser::ownExtension; }

std::shared_ptr<JsonParser> NewStore(bool crypt) {
  auto store = std::make_shared<JsonParser>();
  store->SetFolderOverride(fuzz::ScratchFolder());
  store->isCrypt = crypt;
  store->isLog = false;
  store->keyCrypt = JsonParser::defaultKeyCrypt;
  return store;
}

struct Outcome {
  bool loaded = false;
  std::string document;  // the loaded document as the game writes it
};

// Loads fileText as the save file; a rejection must be logged naming the file.
Outcome Load(const std::string& fileText, bool crypt) {
  const std::string path = SavePath();
  if (!eng::Files::WriteTextAtomic(path, fileText)) fuzz::Violation("cannot write " + path);
  eng::LogCapture log;
  auto store = NewStore(crypt);
  store->LoadData();
  Outcome out;
  out.loaded = eng::Files::FileExists(path);
  if (!out.loaded && !fuzz::HasError(log, path))
    fuzz::Violation("a rejected save file is not named in an error", &log);
  eng::Files::Remove(path);
  eng::Files::Remove(path + JsonParser::badFileSuffix);
  out.document = SaveRecords::ToJsonText(store->allSaves);
  if (out.loaded) {
    if (!store->SaveData()) fuzz::Violation("a loaded document cannot be saved");
    auto again = NewStore(crypt);
    again->LoadData();
    eng::Files::Remove(path);
    if (SaveRecords::ToJsonText(again->allSaves) != out.document)
      fuzz::Violation("a saved document loads back different");
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Prepare();
  const std::string text = fuzz::Text(data, size);
  const Outcome plain = Load(text, false);
  Load(text, true);
  const Outcome deciphered = Load(Crypt::Crypting::Crypt(text, JsonParser::defaultKeyCrypt), true);
  if (plain.loaded != deciphered.loaded || plain.document != deciphered.document)
    fuzz::Violation("the enciphered file reads differently from the plain one");
  return 0;
}
