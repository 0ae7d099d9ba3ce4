// Content documents: the input is one content file, loaded with every engine and
// game type registered, the way the game loads it: as a data asset, as a
// template and as a scene (whose objects then wake up, as at a scene load).

#include <cstddef>
#include <cstdint>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "game/game_types.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder = [] {
    fuzz::SilenceLogs();
    RegisterGameTypes();
    return fuzz::ScratchFolder("content");
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::ScratchFolder& folder = Folder();
  folder.Clear();
  folder.Write("Resources/Fuzz.json", fuzz::Bytes(data, size));
  folder.Write("Scenes/Fuzz.json", fuzz::Bytes(data, size));
  engine::Runtime runtime;
  engine::Resources::InstallSceneSource(runtime);
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(folder.Path());
  (void)resources.LoadAsset("Fuzz");
  (void)resources.LoadTemplate("Fuzz");
  (void)runtime.LoadSceneNow("Fuzz");
  return 0;
}
