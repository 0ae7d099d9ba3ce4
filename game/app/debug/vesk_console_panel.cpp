/*
 * Draws the developer controls with ImGui in immediate mode, so the panel keeps no state of its
 * own. On each call it reads the current values from the options object through getters and writes
 * one back only when its widget reports an edit. The two field helpers take the getter and setter
 * as member-function pointers, which lets each option be wired up in a single call.
 */
#include "game/app/debug/vesk_console_panel.h"

#include <imgui.h>

#include "game/app/debug/vesk_console_options.h"

namespace {

using Options = VeskConsoleOptions;

// The checkbox edits a local copy that lives for one frame. Checkbox returns true only on the
// frame of a click, so the setter does not run while the panel is merely shown.
void FlagField(Options& options, const char* label, bool (Options::*get)() const, void (Options::*set)(bool)) {
  bool value = (options.*get)();
  if (ImGui::Checkbox(label, &value)) (options.*set)(value);
}

// Works like FlagField for whole numbers. No range is applied here: a negative or very large entry
// reaches the setter as typed.
void NumberField(Options& options, const char* label, int (Options::*get)() const, void (Options::*set)(int)) {
  int value = (options.*get)();
  if (ImGui::InputInt(label, &value)) (options.*set)(value);
}

}  // namespace

void DrawVeskConsolePanel(VeskConsoleOptions& options) {
  // ImGui derives a widget's identity from its label, so the labels in this panel must stay
  // distinct.
  NumberField(options, "Level", &Options::CurrentLevel, &Options::SetCurrentLevel);
  if (ImGui::Button("Reload game")) options.ReloadGame();
  ImGui::SameLine();
  if (ImGui::Button("Reset upgrades")) options.ResetUpgrades();
  ImGui::SameLine();
  if (ImGui::Button("Clear save")) options.ClearSave();
  if (ImGui::Button("Simulate end of day")) options.SimulateEndOfDay();
  ImGui::Text("Days since launch %d (week %d, day %d)", options.TotalDaysSinceLaunch(), options.CurrentWeek(),
              options.CurrentDay());
  ImGui::Separator();
  FlagField(options, "Override environment", &Options::OverrideEnvironment, &Options::SetOverrideEnvironment);
  NumberField(options, "Environment", &Options::Environment, &Options::SetEnvironment);
  // If EnvironmentName returns a temporary string, it lives until the end of this statement, long
  // enough for Text to format it.
  ImGui::Text("Environment name: %s", options.EnvironmentName().c_str());
  FlagField(options, "Use jump segments", &Options::UseJumpSegments, &Options::SetUseJumpSegments);
  FlagField(options, "Override use city builder", &Options::OverrideUseCityBuilder,
            &Options::SetOverrideUseCityBuilder);
  // The value stays editable whether or not its override flag is on; the panel does not link the
  // two.
  FlagField(options, "Use city builder", &Options::UseCityBuilder, &Options::SetUseCityBuilder);
  FlagField(options, "Override city builder min level", &Options::OverrideCityBuilderMinLevel,
            &Options::SetOverrideCityBuilderMinLevel);
  NumberField(options, "City builder min level", &Options::CityBuilderMinLevel, &Options::SetCityBuilderMinLevel);
  FlagField(options, "Override city builder economy", &Options::OverrideCityBuilderEconomy,
            &Options::SetOverrideCityBuilderEconomy);
  NumberField(options, "City builder economy", &Options::CityBuilderEconomy, &Options::SetCityBuilderEconomy);
}
