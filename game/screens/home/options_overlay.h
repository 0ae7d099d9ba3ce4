#pragma once
// OptionsOverlay: the options opened from the home screen: vibration and
// sound switches, the privacy-consent prompt (only where the player's region
// requires consent management for ad tailoring), the privacy policy in the
// browser, and the back button, which raises overlayClosed and hides it.
// Showing it sets each switch to the saved option; setting a switch to a
// state it does not have runs its handler.

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/framework/ui/base_panel.h"
#include "game/presentation/audio_sfx.h"

class OptionsOverlay final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<OptionsOverlay>& t);

  void Awake() override;
  void Show() override;

  void OnHapticToggled(bool isOn);
  void OnSoundToggled(bool isOn);
  void OnGdprClicked();
  void OnPrivacyPolicyClicked();
  void OnBackClicked();

  engine::Ref<engine::Button> gdprButton;
  engine::Ref<engine::Button> privacyPolicyButton;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Toggle> hapticToggle;
  engine::Ref<engine::Toggle> soundToggle;
  std::shared_ptr<AudioSfx> music;  // played from its start when sound is switched on
  std::string privacyPolicyUrl;     // an https address
  engine::Event<> overlayClosed;
};
