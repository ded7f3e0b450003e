/*
 * Builds a three-row list and turns Left and Right into volume steps for the selected row. Row 0
 * only closes the dialog; for the others the audio index is the row number less one, so row 1 is
 * index 0. Volumes are read from and written to the audio service the list has found, with no copy
 * kept here. Outside the menu Show resumes the music and the list's close action pauses it again.
 */
#include "ui/dialogs/dlg_audio.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/ui/text.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "services/input/handler_layer.h"

ENG_REGISTER_COMPONENT(DlgAudio);

namespace {
constexpr const char* kSelf = "DlgAudio";
constexpr int kBackRow = 0;
}  // namespace

void DlgAudio::Start() {
  globalManager = SceneLookup::ComponentOn<GlobalManager>(ObjectNames::kServices, kSelf, "GlobalManager");
  isMenu = globalManager && globalManager->GetNextScene() == MainConsts::LevelNames::menu;
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), kSelf, "DialogCommon");
  if (!ownDlg) return;
  Init();
}

// Rows are added before the list's Init, which builds their objects and the button layer.
// InitLeftRight then replaces entries in that layer, and CollectPercentTexts finds the children of
// the built rows before VolumeInit writes to them.
void DlgAudio::Init() {
  ownDlg->AddRow("int_back", "resume", HandlerOf(this, &DlgAudio::Hide), true);
  ownDlg->AddRow("int_musik", "music", nullptr, true);
  ownDlg->AddRow("int_sound", "audio", nullptr, true);
  ownDlg->Init(false, "", false);
  ownDlg->SetActionClose(HandlerOf(this, &DlgAudio::ThemePause));
  ownDlg->InitLeftRight(HandlerOf(this, &DlgAudio::VolumeMinus), HandlerOf(this, &DlgAudio::VolumePlus));
  CollectPercentTexts();
  VolumeInit();
}

void DlgAudio::CollectPercentTexts() {
  percentTextList.clear();
  const auto& rows = ownDlg->GetObjRaws();
  for (size_t i = 0; i < rows.size(); ++i) {
    eng::GameObject* text = rows[i] ? rows[i]->transform().Find(txtPercent) : nullptr;
    if (!text)
      eng::Log::Warning(std::string(kSelf) + ": row " + std::to_string(i) + " of \"" + gameObject()->name() +
                        "\" has no \"" + txtPercent + "\"; its volume shows nowhere");
    // A missing text is stored as null, so an index into this list stays the row number.
    percentTextList.emplace_back(text);
  }
  HideBackRowVolume();
}

// The back row has no volume: its percent text and its arrows are hidden.
void DlgAudio::HideBackRowVolume() const {
  if (percentTextList.empty()) return;
  if (eng::GameObject* text = percentTextList.front().get()) text->SetActive(false);
  eng::GameObject* row = ownDlg->GetObjRaws().front().get();
  for (const char* arrow : {kMinusArrow, kPlusArrow})
    if (eng::GameObject* object = row ? row->transform().Find(arrow) : nullptr) object->SetActive(false);
}

void DlgAudio::VolumeInit() {
  ModelAudio* audio = Audio();
  if (!audio) return;
  for (int row = 1; row < static_cast<int>(percentTextList.size()); ++row)
    WritePercent(row, audio->GetVolume(row - 1));
}

void DlgAudio::WritePercent(int row, std::int32_t volume) const {
  if (row < 0 || row >= static_cast<int>(percentTextList.size())) return;
  eng::GameObject* object = percentTextList[static_cast<size_t>(row)].get();
  auto* text = object ? object->GetComponent<eng::Text>() : nullptr;
  if (text) text->text = std::to_string(volume) + "%";
}

void DlgAudio::Show() {
  if (!ownDlg) return;
  ownDlg->Show(true);
  if (!isMenu)
    if (ModelAudio* audio = Audio()) audio->ThemePause(false);
}

void DlgAudio::Hide() {
  // The music is not handled here: the list's close action does that, so closing with "Fire"
  // pauses it as well.
  if (ownDlg) ownDlg->Hide();
}

void DlgAudio::ThemePause() {
  if (isMenu) return;
  if (ModelAudio* audio = Audio()) audio->ThemePause(true);
}

void DlgAudio::VolumeChange(int delta) {
  ModelAudio* audio = Audio();
  const int row = ownDlg ? ownDlg->GetSelectNumber() : -1;
  // Stops both when nothing is selected (-1) and on the back row, whose audio index would come out
  // as -1.
  if (!audio || row <= kBackRow) return;
  const int index = row - 1;
  const std::int32_t volume = audio->GetVolume(index) + deltaChange * delta;
  // The whole step is refused: from 5, a step down gives -5, so the volume stays 5, with no sound
  // and no save.
  if (volume > ModelAudio::kMaxVolume || volume < 0) return;
  audio->SetVolume(index, volume);
  WritePercent(row, volume);
  if (index == ModelAudio::kSoundsIndex) audio->SoundPlay(kJumpSound);
  audio->SaveVolume();
}
