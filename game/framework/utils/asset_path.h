#pragma once
// AssetPath: loads an asset by its authored project path
// ("Assets/Resources/Levels/L1.json") through the runtime's resource loader,
// which names it by the part after the resources folder without the extension
// ("Levels/L1").

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

class AssetPath {
 public:
  static constexpr std::string_view RESOURCES_FOLDER_NAME = "/Resources/";
  static constexpr std::string_view ASSETS_FOLDER_NAME = "Assets/";

  /// The text after the first "/Resources/" up to the last '.'; all of that text
  /// when it has no '.'; empty for an empty path or one without "/Resources/".
  static std::string ConvertToResourcesPath(std::string_view projectPath);

  /// A data asset T (std::shared_ptr<T>) or the T on a template's root (engine::Ref<T>),
  /// at the converted path of the current runtime. None without a word for a path
  /// outside a resources folder; none, logged by the loader, when nothing loads there.
  template <class T>
  static auto Load(std::string_view projectPath);
};

template <class T>
auto AssetPath::Load(std::string_view projectPath) {
  static_assert(std::is_base_of_v<engine::Asset, T> || std::is_base_of_v<engine::Component, T>,
                "AssetPath::Load reads data assets and templates");
  using Result = std::conditional_t<std::is_base_of_v<engine::Asset, T>, std::shared_ptr<T>, engine::Ref<T>>;
  const std::string resourcesPath = ConvertToResourcesPath(projectPath);
  if (resourcesPath.empty()) return Result{};
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) {
    engine::Log::Error("AssetPath::Load(\"{}\") with no runtime", projectPath);
    return Result{};
  }
  engine::Resources& resources = engine::Resources::Of(*runtime);
  if constexpr (std::is_base_of_v<engine::Asset, T>) {
    return resources.Load<T>(resourcesPath);
  } else {
    return resources.LoadTemplate<T>(resourcesPath);
  }
}
