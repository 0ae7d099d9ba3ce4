/*
 * Routes static haptic requests through two per-runtime stores: a switch that says whether impacts
 * play, and a singleton slot that holds the manager playing them. Awake marks a manager as created
 * and copies the saved option into the switch. Instance fills the slot when first needed, and
 * OnDestroy empties it.
 */
#include "game/presentation/haptics/haptic_manager.h"

#include <typeinfo>

#include "engine/scene/runtime.h"
#include "game/app/save/save_game_manager.h"

namespace {

// The switch of one runtime; the manager in use lives in the runtime's singleton slot.
class HapticSwitch final : public engine::RuntimeService {
 public:
  explicit HapticSwitch(engine::Runtime&) {}
  // Stays true until Awake finds a save manager or SetIsActive changes it.
  bool isActive = true;
};

engine::SingletonSlot& ManagerSlot(engine::Runtime& runtime) { return runtime.Singleton(typeid(HapticManager)); }

}  // namespace

void HapticManager::Describe(engine::TypeBuilder<HapticManager>& t) {
  t.Field<&HapticManager::lightImpactPlayer>("lightImpactPlayer");
  t.Field<&HapticManager::mediumImpactPlayer>("mediumImpactPlayer");
  t.Field<&HapticManager::heavyImpactPlayer>("heavyImpactPlayer");
}

HapticManager* HapticManager::Instance() {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) return nullptr;
  engine::SingletonSlot& slot = ManagerSlot(*runtime);
  // The cast holds because the slot is keyed by HapticManager's type and is filled below with that
  // type only.
  if (slot.instance) return static_cast<HapticManager*>(slot.instance.Get());
  for (HapticManager* manager : runtime->FindAll<HapticManager>()) {
    // Skips a manager whose Awake has not run, since it has not yet copied the saved option into
    // the switch.
    if (!manager->created) continue;
    slot.instance = engine::Ref<engine::Component>(manager);
    return manager;
  }
  return nullptr;
}

void HapticManager::PlayHaptic(HapticType type) {
  if (!IsActive()) return;
  const HapticManager* manager = Instance();
  if (!manager) return;
  switch (type) {
    case HapticType::LIGHT:
      manager->PlayLightHaptic();
      break;
    case HapticType::MEDIUM:
      manager->PlayMediumHaptic();
      break;
    case HapticType::HEAVY:
      manager->PlayHeavyHaptic();
      break;
    case HapticType::NONE:
      break;
  }
}

void HapticManager::SetIsActive(bool isActive) {
  if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Service<HapticSwitch>().isActive = isActive;
}

bool HapticManager::IsActive() {
  engine::Runtime* runtime = engine::Runtime::Current();
  return runtime && runtime->Service<HapticSwitch>().isActive;
}

void HapticManager::Awake() {
  created = true;
  if (const SaveGameManager* save = SaveGameManager::Instance()) {
    GetRuntime().Service<HapticSwitch>().isActive = save->HapticsOn();
  }
}

void HapticManager::OnDestroy() {
  engine::SingletonSlot& slot = ManagerSlot(GetRuntime());
  // Destroying a manager that is not in use must leave the slot alone. Once emptied, the next
  // Instance call searches again.
  if (slot.instance.Get() == this) slot.instance = {};
}

void HapticManager::PlayImpact(const std::shared_ptr<engine::ImpactPlayer>& player) const {
  if (player) player->Play(GetRuntime());
}
