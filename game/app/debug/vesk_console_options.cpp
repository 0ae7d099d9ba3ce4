/*
 * Backs a developer panel with integers in the preference store, the saved game, and a jump level
 * held in the component. Option getters go through ReadNumber, which adds the key prefix and
 * supplies the default. Resetting upgrades and clearing the save change the data first and end in
 * ReloadGame, which writes the level and then runs the restart hook, so the order decides what the
 * new run finds.
 */
#include "game/app/debug/vesk_console_options.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/render/render_system.h"
#include "game/app/config/remote_config.h"
#include "game/app/debug/vesk_console_panel.h"
#include "game/app/save/launch_days.h"
#include "game/app/save/save_game_manager.h"

void VeskConsoleOptions::Describe(engine::TypeBuilder<VeskConsoleOptions>& t) {
  t.Field<&VeskConsoleOptions::currentLevel>("_currentLevel");
}

void VeskConsoleOptions::OnAwake() {
  Singleton::OnAwake();
  // The callback captures this, so the panel must not outlive the component; OnDestroy removes it
  // by the same owner pointer.
  engine::RenderSystem::Of(GetRuntime()).AddDevPanel(this, "Console options", [this] { DrawVeskConsolePanel(*this); });
}

void VeskConsoleOptions::OnDestroy() {
  if (engine::RenderSystem* render = GetRuntime().FindService<engine::RenderSystem>()) render->RemoveDevPanels(this);
}

// ---- Actions ---------------------------------------------------------------------------

void VeskConsoleOptions::ReloadGame() {
  SaveGameManager* save = SaveGameManager::Instance();
  // The level is saved before the restart so the new run can pick it up. A currentLevel of 0 means
  // none was written and leaves the saved level alone.
  if (currentLevel > 0 && save) save->SetLevel(currentLevel);
  if (restartRun) {
    restartRun();
  } else {
    engine::Log::Warning("VeskConsoleOptions: no run restart was handed in; the saved level is set only");
  }
}

void VeskConsoleOptions::ResetUpgrades() {
  if (SaveGameManager* save = SaveGameManager::Instance()) {
    save->ResetUpgrade(UpgradeType::START_MONEY);
    save->ResetUpgrade(UpgradeType::IDLE_EARNINGS);
  }
  ReloadGame();
}

void VeskConsoleOptions::ClearSave() {
  if (SaveGameManager* save = SaveGameManager::Instance()) save->ClearSave();
  Store().DeleteAll();
  // Must precede ReloadGame, which would otherwise write the old jump level into the cleared save.
  // The console's stored options went with the preferences, so they read their defaults again.
  currentLevel = 1;
  ReloadGame();
}

void VeskConsoleOptions::SimulateEndOfDay() {
  LaunchDays::SimulateEndOfDay(Store(), GetRuntime().GetDeviceClock().Now().LocalDate());
}

int VeskConsoleOptions::TotalDaysSinceLaunch() const {
  return LaunchDays::ElapsedDays(Store(), GetRuntime().GetDeviceClock().Now().LocalDate());
}

// ---- Options ------------------------------------------------------------------------------

std::string VeskConsoleOptions::EnvironmentName() const {
  const int index = Environment();
  // The stored index can exceed the present list, for example when fewer names are set later, so
  // it is checked on reading too.
  return index >= 0 && index < static_cast<int>(worldNames.size()) ? worldNames[index] : std::string();
}

void VeskConsoleOptions::SetEnvironment(int value) {
  // The cast comes before the subtraction, so an empty list gives -1, raised to 0, instead of
  // wrapping around. With 3 worlds, a value of 7 is stored as 2.
  const int last = std::max(static_cast<int>(worldNames.size()) - 1, 0);
  WriteNumber("Environment", std::clamp(value, 0, last));
}

bool VeskConsoleOptions::UseJumpSegments() const {
  const RemoteConfig* config = RemoteConfig::Instance();
  // The remote value counts only while the option is not stored; without a RemoteConfig the
  // default is false.
  return ReadFlag("UseJumpSegments", config && config->UseJumpSegments());
}

bool VeskConsoleOptions::UseCityBuilder() const {
  const RemoteConfig* config = RemoteConfig::Instance();
  return ReadFlag("UseCityBuilder", config && config->UseCityBuilder());
}

int VeskConsoleOptions::CityBuilderMinLevel() const {
  const RemoteConfig* config = RemoteConfig::Instance();
  return ReadNumber("CityBuilderMinLevel", config ? config->CityBuilderMinLevel() : 0);
}

int VeskConsoleOptions::CityBuilderEconomy() const {
  const RemoteConfig* config = RemoteConfig::Instance();
  return ReadNumber("CityBuilderEconomy", config ? config->CityBuilderEconomy() : 0);
}

engine::PreferenceStore& VeskConsoleOptions::Store() const { return engine::Preferences::Of(GetRuntime()).Store(); }

bool VeskConsoleOptions::ReadFlag(const std::string& option, bool absent) const {
  return ReadNumber(option, absent ? 1 : 0) == 1;
}

int VeskConsoleOptions::ReadNumber(const std::string& option, int absent) const {
  return Store().GetInt(KEY_PREFIX + option, absent);
}

void VeskConsoleOptions::WriteNumber(const std::string& option, int value) {
  Store().SetInt(KEY_PREFIX + option, value);
}
