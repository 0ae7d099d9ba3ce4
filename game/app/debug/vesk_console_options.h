#pragma once
// VeskConsoleOptions: the developer console's options and actions. The stored
// options are integers in the runtime's preference store under
// "VeskConsoleOptions_<option>"; a boolean option reads true only when the
// stored integer is exactly 1. Absent options read their defaults (some the
// remote configuration's values). Nothing in the game reads the overrides yet:
// they are shown and stored only.
//
// The actions act on the saved game (SaveGameManager) and then restart the run
// through the hook the game hands in (SetRestartRun). In windowed runs the
// options and actions are a panel of the developer overlay (F1).

#include <functional>
#include <string>
#include <vector>

#include "engine/device/preference_store.h"
#include "engine/scene/reflection.h"
#include "game/framework/core/singleton.h"

class VeskConsoleOptions final : public PelkoBase::Singleton<VeskConsoleOptions> {
 public:
  static constexpr const char* KEY_PREFIX = "VeskConsoleOptions_";

  static void Describe(engine::TypeBuilder<VeskConsoleOptions>& t);

  /// The level ReloadGame jumps to; 0 until written. A written value below 2 is stored as 1.
  int CurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(int level) { currentLevel = level < 2 ? 1 : level; }

  // ---- Actions ------------------------------------------------------------------------
  /// What ReloadGame runs once the saved level is set: the game's restart of the
  /// current run on a normal level. Without one ReloadGame sets the level only.
  void SetRestartRun(std::function<void()> restart) { restartRun = std::move(restart); }
  /// Sets the saved level to CurrentLevel when one was written, then restarts the run.
  void ReloadGame();
  /// Resets the start-money and then the idle-earnings upgrades, then reloads.
  void ResetUpgrades();
  /// Clears the save and every preference, then reloads on level 1.
  void ClearSave();
  /// Moves the first launch back one day so the day counter sees one more day elapsed.
  void SimulateEndOfDay();

  // ---- Day counter (read only) -----------------------------------------------------------
  int TotalDaysSinceLaunch() const;
  int CurrentWeek() const { return TotalDaysSinceLaunch() / 7; }
  int CurrentDay() const { return TotalDaysSinceLaunch() % 7; }

  // ---- Worlds ----------------------------------------------------------------------------
  /// The world collection's names in order; Environment is clamped into it.
  void SetWorldNames(std::vector<std::string> names) { worldNames = std::move(names); }
  /// The name of the world at Environment; empty when there is no such world.
  std::string EnvironmentName() const;

  // ---- Stored options ----------------------------------------------------------------------
  bool OverrideEnvironment() const { return ReadFlag("OverrideEnvironment", false); }
  void SetOverrideEnvironment(bool value) { WriteFlag("OverrideEnvironment", value); }
  int Environment() const { return ReadNumber("Environment", 0); }
  /// Stores the value clamped to 0 ... worlds - 1 (0 while there are no worlds).
  void SetEnvironment(int value);
  bool UseJumpSegments() const;
  void SetUseJumpSegments(bool value) { WriteFlag("UseJumpSegments", value); }
  bool OverrideUseCityBuilder() const { return ReadFlag("OverrideUseCityBuilder", true); }
  void SetOverrideUseCityBuilder(bool value) { WriteFlag("OverrideUseCityBuilder", value); }
  bool UseCityBuilder() const;
  void SetUseCityBuilder(bool value) { WriteFlag("UseCityBuilder", value); }
  bool OverrideCityBuilderMinLevel() const { return ReadFlag("OverrideCityBuilderMinLevel", true); }
  void SetOverrideCityBuilderMinLevel(bool value) { WriteFlag("OverrideCityBuilderMinLevel", value); }
  int CityBuilderMinLevel() const;
  void SetCityBuilderMinLevel(int value) { WriteNumber("CityBuilderMinLevel", value); }
  bool OverrideCityBuilderEconomy() const { return ReadFlag("OverrideCityBuilderEconomy", true); }
  void SetOverrideCityBuilderEconomy(bool value) { WriteFlag("OverrideCityBuilderEconomy", value); }
  int CityBuilderEconomy() const;
  void SetCityBuilderEconomy(int value) { WriteNumber("CityBuilderEconomy", value); }

  void OnDestroy() override;

 protected:
  void OnAwake() override;

 private:
  engine::PreferenceStore& Store() const;
  bool ReadFlag(const std::string& option, bool absent) const;
  void WriteFlag(const std::string& option, bool value) { WriteNumber(option, value ? 1 : 0); }
  int ReadNumber(const std::string& option, int absent) const;
  void WriteNumber(const std::string& option, int value);

  int currentLevel = 0;
  std::vector<std::string> worldNames;
  std::function<void()> restartRun;
};
