/*
 * Connects the option switches to the save and to the live haptics and audio. Awake attaches the
 * handlers, and Show then loads the saved values into the switches, so a switch that changes there
 * runs the same handler as a tap. Leaving by the back button tells listeners through overlayClosed
 * before the overlay hides.
 */
#include "game/screens/home/options_overlay.h"

#include "engine/audio/audio.h"
#include "engine/device/privacy_consent.h"
#include "engine/device/url_opener.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "game/screens/screen_buttons.h"

void OptionsOverlay::Describe(engine::TypeBuilder<OptionsOverlay>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&OptionsOverlay::gdprButton>("gdprButton");
  t.Field<&OptionsOverlay::privacyPolicyButton>("privacyPolicyButton");
  t.Field<&OptionsOverlay::backButton>("backButton");
  t.Field<&OptionsOverlay::hapticToggle>("hapticToggle");
  t.Field<&OptionsOverlay::soundToggle>("soundToggle");
  t.Field<&OptionsOverlay::music>("music");
  t.Field<&OptionsOverlay::privacyPolicyUrl>("privacyPolicyUrl");
}

void OptionsOverlay::Awake() {
  BindButton(gdprButton, this, &OptionsOverlay::OnGdprClicked);
  BindButton(privacyPolicyButton, this, &OptionsOverlay::OnPrivacyPolicyClicked);
  BindButton(backButton, this, &OptionsOverlay::OnBackClicked);
  if (hapticToggle)
    hapticToggle->onValueChanged.AddListener(engine::Listener<bool>::Bind(this, &OptionsOverlay::OnHapticToggled));
  if (soundToggle)
    soundToggle->onValueChanged.AddListener(engine::Listener<bool>::Bind(this, &OptionsOverlay::OnSoundToggled));
}

void OptionsOverlay::Show() {
  BasePanel::Show();
  const SaveGameManager* save = SaveGameManager::Instance();
  // If the saved value differs from the switch, OnHapticToggled runs, writes the same value back
  // and applies it to HapticManager.
  if (hapticToggle && save) hapticToggle->SetIsOn(save->HapticsOn());
  if (soundToggle) {
    soundToggle->Owner().SetActive(RemoteConfig::Of(GetRuntime()).UseSfx());
    // Set even when the switch is hidden, so the saved sound option can still reach the audio
    // through the handler.
    if (save) soundToggle->SetIsOn(save->SoundOn());
  }
  if (gdprButton) gdprButton->Owner().SetActive(engine::PrivacyConsent::Of(GetRuntime()).RequiresConsent());
}

void OptionsOverlay::OnHapticToggled(bool isOn) {
  if (SaveGameManager* save = SaveGameManager::Instance()) save->SetHapticsOn(isOn);
  HapticManager::SetIsActive(isOn);
}

void OptionsOverlay::OnSoundToggled(bool isOn) {
  if (SaveGameManager* save = SaveGameManager::Instance()) save->SetSoundOn(isOn);
  engine::Audio& audio = engine::Audio::Of(GetRuntime());
  // Muting applies whatever the music setting is; the return below leaves only the music
  // untouched.
  audio.SetMuted(!isOn);
  if (!RemoteConfig::Of(GetRuntime()).UseMusic()) return;
  if (!isOn) {
    audio.StopMusic();
  } else if (music) {
    music->PlayMusic();
  }
}

// The overlay neither waits for the prompt nor reads its answer.
void OptionsOverlay::OnGdprClicked() {
  engine::PrivacyConsent& consent = engine::PrivacyConsent::Of(GetRuntime());
  // Asked again at the click, since the button's visibility dates from the last Show.
  if (consent.RequiresConsent()) consent.StartPrompt();
}

void OptionsOverlay::OnPrivacyPolicyClicked() { engine::UrlOpener::Of(GetRuntime()).Open(privacyPolicyUrl); }

void OptionsOverlay::OnBackClicked() {
  // Only this path raises the event. Calling Hide directly would leave the home panel's lists
  // hidden, as they come back in its handler for overlayClosed.
  overlayClosed.Invoke();
  Hide();
}
