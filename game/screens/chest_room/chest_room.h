#pragma once
// ChestRoom: the room where three chest keys found on the track open chests at
// the end of a level. One chest hides the best prize (an item's reward, or ten
// times the money reward); whether a click wins it is rolled at the click, with
// odds that rise with the videos watched for more keys, and the prize moves
// into or out of the clicked chest accordingly. Each click spends a key and the
// save file is written at once with the key count and the reward. At 0 keys the
// room offers three more keys behind a rewarded video while chests are left,
// with the next button beside it; once every chest is open the next button
// shows whatever keys are left. Next closes the room.
//
// The run mode creates it hidden; the end-of-level flow sets BestReward and
// calls Show, which shows the room only with exactly 3 keys.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/routines/routine.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/ads/rewarded_video_button.h"
#include "game/framework/core/value_assets.h"
#include "game/framework/ui/base_panel.h"
#include "game/meta/items/chest_reward_data.h"
#include "game/meta/kit/rewarded_video_placement.h"
#include "game/screens/chest_room/best_prize_probability.h"
#include "game/screens/chest_room/chest_room_key.h"
#include "game/screens/chest_room/chest_room_random.h"
#include "game/screens/chest_room/room_chest.h"

class ChestRoom final : public PelkoBase::BasePanel {
 public:
  static constexpr int KEYS_TO_OPEN = 3;
  static constexpr int KEYS_PER_VIDEO = 3;
  /// Real seconds between two chests appearing, and from the spent-keys message to the video offer.
  static constexpr float CHEST_REVEAL_STEP = 0.1f;
  static constexpr float MORE_KEYS_DELAY = 1.0f;

  static void Describe(engine::TypeBuilder<ChestRoom>& t);

  ChestRoom();
  ~ChestRoom() override;

  /// Collects the chests, hides them and the key blocks, checks the content, listens to clicks.
  void Awake() override;
  /// The showing: resets the prize and videos, follows the keys, starts the reveal.
  void OnEnable() override;
  void OnDisable() override;

  /// Shows the room only when CanBeOpened, then raises onOpened.
  void Show() override;
  /// Raises onClosed, then hides the room. Keys left stay in the counter.
  void Hide() override;

  /// The key counter holds exactly 3 keys.
  bool CanBeOpened() const;
  /// Some chest is still closed (false without chests).
  bool HasMoreChestsToOpen() const;
  /// The provider's odds for the videos used; a new draw at every read after two videos.
  float BestPrizeProbability();

  const std::optional<ChestRewardData>& BestReward() const { return bestReward; }
  /// Stores the best reward (none: money); refills the chests at once while the room is shown.
  void SetBestReward(std::optional<ChestRewardData> reward);

  /// The more-keys video was watched: 3 keys, and the next video uses secondRvPlacement.
  void OnMoreKeysClicked();
  void SetBestPrizeBottomLabel(const std::string& label);
  /// The player took note of the won prize: the full-screen panel goes, the room stays.
  void HideBestPrizeFullScreen();

  const std::vector<engine::Ref<RoomChest>>& Chests() const { return chests; }
  bool HasGotBestPrize() const { return hasGotBestPrize; }
  int NumberOfRvUsed() const { return numberOfRvUsed; }

  /// Replaces the draws (the global generator's by default); it must outlive the room.
  void SetRandom(ChestRoomRandom& random) { randomSource = &random; }
  void SetBestPrizeProbabilityProvider(std::unique_ptr<ChestRoomBestPrizeProbability> provider);

  std::shared_ptr<RewardedVideoPlacement> firstRvPlacement;
  std::shared_ptr<RewardedVideoPlacement> secondRvPlacement;
  std::vector<engine::Ref<ChestRoomKey>> keys;
  engine::Ref<engine::SceneObject> keysCounter;
  engine::Ref<engine::SceneObject> noMoreKeysText;
  engine::Ref<engine::SceneObject> moreKeysButtonGroup;
  engine::Ref<PelkoBase::RewardedVideoButton> moreKeysButton;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Image> bestPrizeIcon;
  engine::Ref<engine::Text> bestPrizeAmount;
  engine::Ref<engine::Text> bestPrizeBottomLabel;
  engine::Ref<engine::SceneObject> bestPrizeIcon3d;
  engine::Ref<engine::Text> bestPrizeAmount3d;
  engine::Ref<engine::SceneObject> bestPrizeFullScreenPanel;
  engine::Ref<engine::Image> bestPrizeFullScreenIcon;
  engine::Ref<engine::SceneObject> bestPrizeFullScreenIcon3D;
  std::shared_ptr<PelkoBase::IntValue> playerKeys;
  ChestRewardData gemBaseReward;
  int gemBestPrizeAmountMultiplier = 10;
  /// One amount per chest but the best prize's.
  std::vector<int> defaultGemRewardAmounts;
  /// Raised when the room is shown and when it is hidden.
  engine::Event<> onOpened;
  engine::Event<> onClosed;

 private:
  engine::Routine Reveal();
  engine::Routine OfferMoreKeys();
  void FillChestsWithRewards();
  void SetBestPrize(const ChestRewardData& best);
  void OnChestClicked(RoomChest& chest);
  void OnPlayerKeysChanged(int count);
  RoomChest* ChestHoldingBestPrize() const;
  RoomChest* PickClosedNormalChest();
  bool Roll();
  void Swap(RoomChest& a, RoomChest& b);
  void ShowNextButton(bool shown);
  ChestRoomRandom& Random() { return *randomSource; }

  std::vector<engine::Ref<RoomChest>> chests;
  std::vector<engine::ScopedConnection> chestClicks;
  engine::ScopedConnection keysChanged;
  std::optional<ChestRewardData> bestReward;
  bool hasGotBestPrize = false;
  int numberOfRvUsed = 0;
  GlobalChestRoomRandom globalRandom;
  ChestRoomRandom* randomSource = &globalRandom;
  std::unique_ptr<ChestRoomBestPrizeProbability> bestPrizeProbability;
};
