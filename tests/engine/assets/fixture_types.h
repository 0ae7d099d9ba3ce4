/*
 * Defines the assets and components that the content tests read from JSON. Describe lists the
 * fields under the names the files use, and members left out of it are records that the types
 * write themselves. OnLoaded and Awake copy what they find into those records, so a test can check
 * afterwards what was ready at that moment. The types must be registered before a file names them.
 */
#pragma once
// Types the content tests load: an asset with a field of every kind, assets
// that refer to each other, and components that record what they saw in Awake.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/animation_curve.h"
#include "engine/assets/gradient.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace assets_test {

// The gap between the values lets a test tell an enumerator's value from its position.
enum class Mood { Calm = 0, Angry = 5 };

struct Reward {
  int amount = 0;
  std::string label = "none";

  static void Describe(engine::TypeBuilder<Reward>& t) {
    t.Field<&Reward::amount>("amount").Range(0, 1000);
    t.Field<&Reward::label>("label");
  }
};

class Palette : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<Palette>& t) {
    t.Field<&Palette::main>("main");
    t.Field<&Palette::next>("next");
  }
  // Counts its calls, so a test can see that a shared palette was finished once. The flag looks
  // two links ahead: for A -> B -> A it is true in A only if B's link back was already set.
  void OnLoaded() override {
    ++loadedCalls;
    nextWasLinkedAtOnLoaded = next && next->next != nullptr;
  }

  engine::Color main{0.0f};
  // An owning pointer, so files that refer to each other form a cycle that reference counting
  // alone does not free.
  std::shared_ptr<Palette> next;
  int loadedCalls = 0;
  bool nextWasLinkedAtOnLoaded = false;
};

class Tuning : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<Tuning>& t) {
    t.Field<&Tuning::flag>("flag");
    t.Field<&Tuning::count>("count").Range(0, 100);
    t.Field<&Tuning::big>("big");
    t.Field<&Tuning::small>("small");
    t.Field<&Tuning::speed>("speed").Range(0, 10);
    t.Field<&Tuning::precise>("precise");
    t.Field<&Tuning::title>("title");
    t.Field<&Tuning::offset>("offset");
    t.Field<&Tuning::position>("position");
    t.Field<&Tuning::color>("color");
    t.Field<&Tuning::turn>("turn");
    t.Field<&Tuning::mood>("mood");
    t.Field<&Tuning::reward>("reward");
    t.Field<&Tuning::rewards>("rewards");
    t.Field<&Tuning::numbers>("numbers").Range(-5, 5);
    t.Field<&Tuning::names>("names");
    t.Field<&Tuning::curve>("curve");
    t.Field<&Tuning::tint>("tint");
    t.Field<&Tuning::palette>("palette");
    t.Field<&Tuning::palettes>("palettes");
    t.Field<&Tuning::target>("target");
    t.Field<&Tuning::cached>("cached").RuntimeOnly();
  }
  // Leaves three distinct results: 0 if this never ran, -1 if it ran without a palette, and
  // otherwise the palette's main at that moment.
  void OnLoaded() override { paletteMainAtOnLoaded = palette ? palette->main : engine::Color(-1.0f); }

  bool flag = false;
  int count = 1;
  std::int64_t big = 0;
  unsigned char small = 0;
  float speed = 1.0f;
  double precise = 0.0;
  std::string title = "untitled";
  engine::Vec2 offset{0.0f};
  engine::Vec3 position{0.0f};
  engine::Vec4 color{1.0f};
  engine::Quat turn = engine::IdentityQuat();
  Mood mood = Mood::Calm;
  Reward reward;
  std::vector<Reward> rewards;
  std::vector<int> numbers;
  std::vector<std::string> names;
  engine::AnimationCurve curve;
  engine::Gradient tint;
  std::shared_ptr<Palette> palette;
  std::vector<std::shared_ptr<Palette>> palettes;
  engine::Ref<engine::SceneObject> target;
  int cached = 0;
  engine::Color paletteMainAtOnLoaded{0.0f};
};

class Mover : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Mover>& t) {
    t.Field<&Mover::speed>("speed").Range(0, 100);
    t.Field<&Mover::target>("target");
    t.Field<&Mover::buddy>("buddy");
    t.Field<&Mover::palette>("palette");
  }
  // Takes a snapshot of the fields at wake time. Reading the fields later could not show whether
  // they were set before or after Awake.
  void Awake() override {
    ++awakeCalls;
    speedAtAwake = speed;
    buddyAtAwake = buddy.Get();
    // True only if the palette's own OnLoaded had run exactly once by now.
    paletteLoadedAtAwake = palette && palette->loadedCalls == 1;
  }

  float speed = 1.0f;
  engine::Ref<engine::SceneObject> target;
  engine::Ref<Mover> buddy;
  std::shared_ptr<Palette> palette;
  int awakeCalls = 0;
  // Below the range of speed, so it marks a Mover that has not woken.
  float speedAtAwake = -1.0f;
  Mover* buddyAtAwake = nullptr;
  bool paletteLoadedAtAwake = false;
};

// Does nothing itself. It holds a reference to a Mover that may sit on another object, for tests
// of how such references resolve.
class Marker : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Marker>& t) { t.Field<&Marker::mover>("mover"); }
  engine::Ref<Mover> mover;
};

/// Switches its target on when it wakes (a root that starts another one authored inactive).
class Starter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Starter>& t) { t.Field<&Starter::target>("target"); }
  void Awake() override {
    // An unset target is skipped. Otherwise the target wakes from inside this Awake, while other
    // roots of the scene may still be waiting.
    if (target) target->SetActive(true);
  }
  engine::Ref<engine::SceneObject> target;
};

/// Registers the types above by name (idempotent).
void RegisterFixtureTypes();

}  // namespace assets_test

template <>
struct engine::EnumNames<assets_test::Mood> {
  // The numbers repeat the values of Mood by hand, so the two must change together.
  static EnumInfo Make() { return {{{"Calm", 0}, {"Angry", 5}}}; }
};
