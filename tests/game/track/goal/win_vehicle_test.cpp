/*
 * Drives the goal's vehicles through the shared finish fixture, which supplies the runtime, the
 * track, the driver and the vehicle. Each test builds a track, adds a driver for one vehicle type,
 * wakes it and steps frames by hand, so what it sees depends on that order. The first tests follow
 * a vehicle's speed and landing and the helicopter's rotor. The rest rig a super bike with pose
 * bones and rider bones of differing counts and watch the rider copy come and go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/run/players/character_models.h"
#include "game/track/goal/win_vehicle_base.h"
#include "game/track/goal/win_vehicle_helicopter.h"
#include "game/track/goal/win_vehicle_rocket.h"
#include "game/track/goal/win_vehicle_super_bike.h"
#include "tests/game/track/goal/finish_fixture.h"

namespace {

using finish_test::FinishTrack;

constexpr float LENGTH = 40.0f;

struct LandingCase {
  const char* name;
  // A pointer to one instantiation of the fixture's template, so that a table row can pick the
  // vehicle type at run time; it is called on the fixture itself.
  PlayerLevelWin& (FinishTrack::*addDriver)();
  float speed;
  float landingDistance;
};

class VehicleLanding : public FinishTrack, public ::testing::WithParamInterface<LandingCase> {
 protected:
  /// Puts the driver this far before the track's end and runs a frame.
  void LeaveOnTrack(float distance) {
    // The follower takes a fraction of the track: 5.05 left of 40 gives 34.95 / 40 = 0.87375. The
    // frame after it lets the vehicle react to the new place.
    driver->Follower()->SetPercent((LENGTH - distance) / LENGTH);
    runtime.RunFrames(1, finish_test::STEP);
  }
};

TEST_P(VehicleLanding, TheSpeedRisesToSpeedAndDropsToAThirdOnceTheLandingDistanceIsLeft) {
  const LandingCase& c = GetParam();
  Build(LENGTH);
  (this->*c.addDriver)();
  Wake();
  // Frames pass before the start, so a vehicle that sets off by itself would fail here.
  runtime.RunFrames(2, finish_test::STEP);
  EXPECT_EQ(vehicle->Speed(), 0.0f);

  vehicle->StartMove();
  // The rise has to be over within this time, as the next check wants the full speed and not a
  // value near it.
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(vehicle->Speed(), c.speed);

  // The two calls bracket the threshold by 0.05 on each side; for the helicopter they leave 5.05
  // and then 4.95.
  LeaveOnTrack(c.landingDistance + 0.05f);
  EXPECT_FALSE(vehicle->IsLanding());
  LeaveOnTrack(c.landingDistance - 0.05f);
  EXPECT_TRUE(vehicle->IsLanding());
  RunSeconds(0.3);
  // The factor checked is 0.3: 20 drops to 6, 35 to 10.5 and 30 to 9.
  EXPECT_NEAR(vehicle->Speed(), 0.3f * c.speed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VehicleLanding,
    ::testing::Values(LandingCase{"Helicopter", &FinishTrack::AddDriver<WinVehicleHelicopter>, 20.0f, 5.0f},
                      LandingCase{"Rocket", &FinishTrack::AddDriver<WinVehicleRocket>, 35.0f, 1.0f},
                      LandingCase{"SuperBike", &FinishTrack::AddDriver<WinVehicleSuperBike>, 30.0f, 1.0f}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(FinishTrack, AVehicleWaitingOnAShortTrackDoesNotLandBeforeItMoves) {
  // At 3 long, the whole track is shorter than the helicopter's landing distance of 5, so distance
  // alone would start a landing at once.
  Build(3.0f);
  AddDriver<WinVehicleHelicopter>();
  Wake();
  RunSeconds(0.5);
  EXPECT_FALSE(vehicle->IsLanding());
}

TEST_F(FinishTrack, TheHelicopterRotorStaysLevelWhileTheVehicleClimbs) {
  Build(LENGTH);
  // A straight climb at 45 degrees, which gives a forward z of about 0.707.
  levelWin->Spline()->SetPoints({{.position = {0.0f, 0.0f, 0.0f}}, {.position = {0.0f, 20.0f, 20.0f}}});
  AddDriver<WinVehicleHelicopter>();
  auto& helicopter = static_cast<WinVehicleHelicopter&>(*vehicle);
  // As a child of the vehicle the rotor would inherit its pitch unless it is turned back.
  engine::SceneObject& rotor = runtime.CreateChild(helicopter.Owner(), "RotorHat");
  helicopter.rotationHat = &rotor;
  Wake();
  driver->Follower()->SetPercent(0.5);
  runtime.RunFrames(2, finish_test::STEP);

  // Guards the checks below: on a level vehicle, a rotor that is never corrected would pass them
  // too.
  ASSERT_LT(helicopter.GetTransform().Forward().z, 0.8f) << "the vehicle pitches up the climb";
  EXPECT_NEAR(glm::dot(rotor.GetTransform().Up(), engine::kUp), 1.0f, 1e-4f);
  // Up alone would still let the rotor spin about the vertical, so forward is checked as well.
  EXPECT_NEAR(glm::dot(rotor.GetTransform().Forward(), engine::kForward), 1.0f, 1e-4f);
}

struct RiderCase {
  const char* name;
  int poseBones;
  int riderBones;
};

// The rider's rig: bones B0.. under the skin model, each 1 above the last; the
// pose's bones stand at x = 10 + index.
class SuperBikeRider : public FinishTrack, public ::testing::WithParamInterface<RiderCase> {
 protected:
  void SetUpRig(const RiderCase& c) {
    for (int i = 0; i < c.riderBones; ++i) {
      runtime.CreateChild(*skinModel, "B" + std::to_string(i))
          .GetTransform()
          .SetLocalPosition({0.0f, static_cast<float>(i), 0.0f});
    }
    CharacterModels& models = CharacterModels::Of(runtime);
    // Lists the direct children in creation order, so B0 has index 0. The test relies on this
    // order to match rider bones with pose bones.
    models.bones = [](engine::SceneObject& rider) {
      std::vector<engine::SceneObject*> bones;
      for (const auto& child : rider.Children()) bones.push_back(child.get());
      return bones;
    };
    models.wearOutfit = [this](engine::SceneObject&, int outfit) { worn.push_back(outfit); };

    Build(LENGTH);
    AddDriver<WinVehicleSuperBike>();
    bike = static_cast<WinVehicleSuperBike*>(vehicle);
    bike->variables = variables;
    engine::SceneObject& seat = runtime.CreateChild(bike->Owner(), "Seat");
    engine::SceneObject& pose = runtime.CreateChild(seat, "MalePose");
    // Off the seat's origin, so a rider left at the origin cannot pass the position check.
    pose.GetTransform().SetLocalPosition({0.0f, 1.0f, -0.3f});
    bike->male = &pose;
    bike->female = &runtime.CreateChild(seat, "FemalePose");
    for (int i = 0; i < c.poseBones; ++i) {
      engine::SceneObject& bone = runtime.CreateChild(pose, "P" + std::to_string(i));
      // Set in world space, unlike the rider's bones, and far from them, so a bone that took its
      // pose is easy to tell.
      bone.GetTransform().SetPosition({10.0f + static_cast<float>(i), 5.0f, 0.0f});
      bike->maleBones.emplace_back(&bone);
    }
  }

  WinVehicleSuperBike* bike = nullptr;
  std::vector<int> worn;
};

TEST_P(SuperBikeRider, TheRiderCopyTakesThePoseOfTheBonesBothRigsHave) {
  const RiderCase& c = GetParam();
  SetUpRig(c);
  Wake();
  runtime.RunFrames(1, finish_test::STEP);
  EXPECT_FALSE(bike->male->ActiveSelf()) << "poses off on the first frame";

  bike->Activate(3);
  engine::SceneObject* rider = bike->Rider();
  ASSERT_NE(rider, nullptr);
  EXPECT_EQ(rider->Parent(), bike->male->Parent());
  EXPECT_NEAR(glm::distance(rider->GetTransform().Position(), bike->male->GetTransform().Position()), 0.0f, 1e-4f);
  // With 6 pose bones and 3 rider bones this is 3; with 2 and 5 it is 2, and rider bones 2 to 4
  // must keep their own local places.
  const int shared = std::min(c.poseBones, c.riderBones);
  for (int i = 0; i < c.riderBones; ++i) {
    const engine::SceneObject& bone = *rider->Children()[static_cast<std::size_t>(i)];
    if (i < shared) {
      EXPECT_NEAR(glm::distance(bone.GetTransform().Position(), engine::Vec3(10.0f + i, 5.0f, 0.0f)), 0.0f, 1e-4f)
          << "bone " << i;
    } else {
      EXPECT_EQ(bone.GetTransform().LocalPosition(), engine::Vec3(0.0f, static_cast<float>(i), 0.0f))
          << "bone " << i << " has no pose";
    }
  }
  // Exactly one entry: the outfit given to Activate arrives once and unchanged.
  EXPECT_EQ(worn, std::vector<int>{3});

  bike->Activate(1);  // a second boarding replaces the copy
  runtime.RunFrames(1, finish_test::STEP);
  // The old pointer is only compared here, not followed, since its object may be gone.
  EXPECT_NE(bike->Rider(), rider);

  bike->ReachedIsland();
  EXPECT_EQ(bike->Rider(), nullptr);
  EXPECT_FALSE(bike->male->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, SuperBikeRider,
                         ::testing::Values(RiderCase{"SameRigs", 4, 4}, RiderCase{"PoseHasMoreBones", 6, 3},
                                           RiderCase{"RiderHasMoreBones", 2, 5}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
