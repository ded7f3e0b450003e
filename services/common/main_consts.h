#pragma once
// MainConsts: the vocabulary every part of the game shares: the enumerations,
// two small records, the constant table Consts and the default table
// DefaultValues.
//
// Member names double as text: scene names, icon ids ("ability_" + name) and
// scene-file values are built from them letter for letter, so the odd
// spellings (standart, Abilitys, SpesialAbilitys) are the real names and must
// not be "fixed". ToString / TryParse convert both ways; eng::EnumNames lets
// scene files name the values.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/reflect.h"

namespace MainConsts {

// The hero's forms. The first four are also the index order of every
// per-form list; `none` (an ability box that unlocks nothing) is never an
// index.
enum class Abilitys : std::int32_t { standart = 0, arrow = 1, tank = 2, cane = 3, none = 4 };

// Forms that level events switch on and no save slot keeps.
enum class SpesialAbilitys : std::int32_t { car_ufo = 0, grix = 1 };

// Scenes and levels; the member names are the scene names. The six levels
// are exactly 0..5.
enum class LevelNames : std::int32_t {
  none = -1,
  city = 0,
  caves = 1,
  forest = 2,
  ufo = 3,
  small_island = 4,
  big_island = 5,
  menu = 6,
  map = 7,
  intro = 8,
  loading = 9,
  outro = 10,
};

// Story flags kept per save slot.
enum class PlotData : std::int32_t { intro = 0, firstSmallIsland = 1, getBigKey = 2, useBigKey = 3, outro = 4 };

// Direction of a passage between two of the camera's view blocks.
enum class OrientationGate : std::int32_t { Horizontal = 0, Vertical = 1 };

// Which way a passage between view blocks lets the camera through.
enum class AllowGate : std::int32_t { Default = 0, OnlyLeftOrDown = 1, OnlyRightOrUp = 2 };

// Run-time state of one form in a level; never saved.
struct AbilityData {
  std::int32_t EnergyCount = 0;
  std::int32_t EnergyMaxCount = 0;  // -1: unlimited
  bool Enabled = false;
};

// One row of a list dialog.
struct DialogRowIconed {
  std::string Text;              // text id of the label
  std::string AddText;           // appended after the translated label, "" for none
  std::function<void()> Func;    // run when the row is chosen; empty: the row does nothing
  std::string IconID;
  bool Visible = false;
};

// Compile-time constants shared by every subsystem.
struct Consts {
  static constexpr const char* LeftBtnName = "Left";
  static constexpr const char* RightBtnName = "Right";
  static constexpr const char* UpBtnName = "Up";
  static constexpr const char* DownBtnName = "Down";
  static constexpr const char* JumpBtnName = "Jump";
  static constexpr const char* FireBtnName = "Fire";
  static constexpr const char* SelectBtnName = "Select";
  static constexpr const char* StartBtnName = "Start";
  static constexpr const char* AxisName = "Axis";
  static constexpr const char* GamepadButtonName = "joystick button ";  // trailing blank is part of it
  static constexpr const char* GamepadCodeName = "JoystickButton";
  static constexpr float AxisPressForce = 0.5f;
  static constexpr const char* GamepadName = "gamepad";
  static constexpr const char* KeyboardName = "keyboard";
  static constexpr const char* GamepadInScreenKey = "int_input_btn_gamepad";
  static constexpr const char* GamepadInScreenAxis = "int_input_axis";
  static constexpr int PlayerLifeCountLimit = 24;
  static constexpr int PlayerAbilityCountLimit = 24;
  static constexpr int PlayerCoinForLife = 50;
  static constexpr float PlayerDamageAllTime = 1.0f;
  static constexpr float PlayerDamageInputTime = 0.4f;
  static constexpr float PlayerDamageForceX = 20.0f;
  static constexpr float PlayerDamageForceY = 100.0f;
  static constexpr float EnemyDeadForceX = 30.0f;
  static constexpr float EnemyDeadForceY = 80.0f;
  static constexpr int BossLifeMaxCount = 24;
  static constexpr int SlotsCount = 5;
};

// The eight virtual buttons; their index here is their identity in every
// handler list and binding list.
inline constexpr int VirtualBtnCount = 8;
inline constexpr std::array<const char*, VirtualBtnCount> VirtualBtnNames = {
    Consts::LeftBtnName, Consts::RightBtnName,  Consts::UpBtnName,     Consts::DownBtnName,
    Consts::JumpBtnName, Consts::FireBtnName, Consts::SelectBtnName, Consts::StartBtnName};

// Index of a virtual button name, or -1 for any other text.
int VirtualBtnIndex(const std::string& name);

struct DefaultValues {
  // Energy maximum per form, indexed by Abilitys (standart unlimited). Read-only.
  static constexpr std::array<std::int32_t, 4> abilityMaxList = {-1, 12, 12, 12};
  // Maximum life of a new slot (which stores it as -1).
  static constexpr int playerLife = 12;
};

}  // namespace MainConsts

// Scene files may name these enums' values.
template <>
struct eng::EnumNames<MainConsts::Abilitys> {
  using E = MainConsts::Abilitys;
  static constexpr std::pair<E, const char*> values[] = {
      {E::standart, "standart"}, {E::arrow, "arrow"}, {E::tank, "tank"}, {E::cane, "cane"}, {E::none, "none"}};
};
template <>
struct eng::EnumNames<MainConsts::SpesialAbilitys> {
  using E = MainConsts::SpesialAbilitys;
  static constexpr std::pair<E, const char*> values[] = {{E::car_ufo, "car_ufo"}, {E::grix, "grix"}};
};
template <>
struct eng::EnumNames<MainConsts::LevelNames> {
  using E = MainConsts::LevelNames;
  static constexpr std::pair<E, const char*> values[] = {
      {E::none, "none"},   {E::city, "city"},   {E::caves, "caves"},     {E::forest, "forest"},
      {E::ufo, "ufo"},     {E::small_island, "small_island"},           {E::big_island, "big_island"},
      {E::menu, "menu"},   {E::map, "map"},     {E::intro, "intro"},     {E::loading, "loading"},
      {E::outro, "outro"}};
};
template <>
struct eng::EnumNames<MainConsts::PlotData> {
  using E = MainConsts::PlotData;
  static constexpr std::pair<E, const char*> values[] = {{E::intro, "intro"},
                                                         {E::firstSmallIsland, "firstSmallIsland"},
                                                         {E::getBigKey, "getBigKey"},
                                                         {E::useBigKey, "useBigKey"},
                                                         {E::outro, "outro"}};
};
template <>
struct eng::EnumNames<MainConsts::OrientationGate> {
  using E = MainConsts::OrientationGate;
  static constexpr std::pair<E, const char*> values[] = {{E::Horizontal, "Horizontal"}, {E::Vertical, "Vertical"}};
};
template <>
struct eng::EnumNames<MainConsts::AllowGate> {
  using E = MainConsts::AllowGate;
  static constexpr std::pair<E, const char*> values[] = {
      {E::Default, "Default"}, {E::OnlyLeftOrDown, "OnlyLeftOrDown"}, {E::OnlyRightOrUp, "OnlyRightOrUp"}};
};

namespace MainConsts {

// The member's name ("small_island"); a value outside the enumeration gives
// its decimal number, the way an unnamed enum value prints.
template <class E>
  requires eng::NamedEnum<E>
std::string ToString(E value) {
  for (const auto& [v, name] : eng::EnumNames<E>::values)
    if (v == value) return name;
  return std::to_string(static_cast<std::int64_t>(value));
}

// The member of that exact name (case-sensitive), or nothing.
template <class E>
  requires eng::NamedEnum<E>
std::optional<E> TryParse(const std::string& text) {
  for (const auto& [v, name] : eng::EnumNames<E>::values)
    if (text == name) return v;
  return std::nullopt;
}

}  // namespace MainConsts
