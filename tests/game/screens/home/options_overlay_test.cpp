// The options overlay: the switches follow and change the saved options, the
// sound switch mutes and stops or restarts the music, the privacy buttons.

#include "game/screens/home/options_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/device/privacy_consent.h"
#include "engine/device/url_opener.h"
#include "game/framework/ui/ui_manager.h"
#include "tests/game/recording_haptics.h"
#include "tests/game/screens/home/home_fixture.h"

namespace {

using HapticType = HapticManager::HapticType;

// Opens the options through the home panel's own button, clicks a switch and checks the saved
// option together with the system behind it, haptics or audio. Open loads the whole scene first,
// so a saved game, remote values or a replaced launcher have to be in place before it is called.
// The overlay is fetched from the UI manager by type and can be closed and opened again under the
// same reference, as the privacy test does.
class Options : public home_test::HomeTest {
 protected:
  OptionsOverlay& Open(int level = 2) {
    MainPanel& panel = EnterHome(level);
    panel.optionsButton->Click();
    OptionsOverlay* options = nullptr;
    EXPECT_TRUE(PelkoBase::UiManager::Instance()->TryGetOverlay(options));
    return *options;
  }
};

TEST_F(Options, TheSwitchesShowTheSavedOptions) {
  // The two options differ, so a switch tied to the wrong one would fail.
  WriteSave({{"level", 2}, {"hapticsOn", false}, {"soundOn", true}});
  OptionsOverlay& options = Open();
  EXPECT_FALSE(options.hapticToggle->IsOn());
  EXPECT_TRUE(options.soundToggle->IsOn());
  EXPECT_TRUE(options.soundToggle->Owner().ActiveSelf());
  EXPECT_FALSE(HapticManager::IsActive());  // the manager read the saved option when it was made
}

TEST_F(Options, TheSoundSwitchHidesWithoutSounds) {
  SetRemote({{"B_SFX", false}});
  EXPECT_FALSE(Open().soundToggle->Owner().ActiveSelf());
}

TEST_F(Options, TheVibrationSwitchStopsHaptics) {
  OptionsOverlay& options = Open();
  options.hapticToggle->Click();
  EXPECT_FALSE(Save().HapticsOn());
  HapticManager::PlayHaptic(HapticType::MEDIUM);
  EXPECT_TRUE(haptics.Played().empty());
  options.hapticToggle->Click();
  EXPECT_TRUE(Save().HapticsOn());
  HapticManager::PlayHaptic(HapticType::MEDIUM);
  // Exactly one entry: the call made while haptics were off was dropped, not kept for later.
  EXPECT_EQ(haptics.Played(), std::vector<HapticType>{HapticType::MEDIUM});
}

TEST_F(Options, SoundOffMutesAndStopsTheMusicAndOnRestartsIt) {
  SetRemote({{"B_MUSIC", true}});
  OptionsOverlay& options = Open();
  engine::Audio& audio = engine::Audio::Of(runtime);
  ASSERT_TRUE(audio.IsMusicPlaying());
  // Kept to tell a restart from a resume, since IsMusicPlaying is true in both cases.
  const engine::AudioHandle before = audio.Music();

  options.soundToggle->Click();
  EXPECT_FALSE(Save().SoundOn());
  EXPECT_TRUE(audio.IsMuted());
  EXPECT_FALSE(audio.IsMusicPlaying());

  options.soundToggle->Click();
  EXPECT_TRUE(Save().SoundOn());
  EXPECT_FALSE(audio.IsMuted());
  EXPECT_TRUE(audio.IsMusicPlaying());
  EXPECT_NE(audio.Music(), before);  // a new play, from the start
}

TEST_F(Options, WithoutRemoteMusicTheSoundSwitchOnlyMutes) {
  SetRemote({{"B_MUSIC", false}});
  OptionsOverlay& options = Open();
  engine::Audio& audio = engine::Audio::Of(runtime);
  // The test takes the music as it finds it; the switch must leave that state alone, whichever it
  // is.
  const bool musicBefore = audio.IsMusicPlaying();
  options.soundToggle->Click();
  EXPECT_TRUE(audio.IsMuted());
  EXPECT_EQ(audio.IsMusicPlaying(), musicBefore);
}

TEST_F(Options, ThePrivacyChoicesShowWhereTheRegionRequiresThem) {
  engine::PrivacyConsent& consent = engine::PrivacyConsent::Of(runtime);
  OptionsOverlay& options = Open();
  EXPECT_FALSE(options.gdprButton->Owner().ActiveSelf());
  options.backButton->Click();

  // The requirement changes while the overlay is closed, and the button follows it at the next
  // opening.
  consent.SetRequiresConsent(true);
  Current<MainPanel>()->optionsButton->Click();
  EXPECT_TRUE(options.gdprButton->Owner().ActiveSelf());
  options.gdprButton->Click();
  EXPECT_EQ(consent.PromptCount(), 1);
}

TEST_F(Options, ThePrivacyPolicyOpensItsHttpsAddress) {
  std::vector<std::vector<std::string>> started;
  // Records the command and reports success in place of running it, so the test starts no browser.
  engine::UrlOpener::Of(runtime).SetLauncher([&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
  });
  OptionsOverlay& options = Open();
  options.privacyPolicyButton->Click();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0][0], "xdg-open");
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the address begins with https.
  EXPECT_EQ(started[0][1].rfind("https://", 0), 0u) << started[0][1];
}

}  // namespace
