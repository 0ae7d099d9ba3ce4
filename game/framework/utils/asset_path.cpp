/*
 * Cuts the loader's name out of a project path; without a dot, rfind's npos makes substr keep
 * everything.
 */
#include "game/framework/utils/asset_path.h"

std::string AssetPath::ConvertToResourcesPath(std::string_view projectPath) {
  const std::size_t folder = projectPath.find(RESOURCES_FOLDER_NAME);
  if (folder == std::string_view::npos) return {};
  const std::string_view rest = projectPath.substr(folder + RESOURCES_FOLDER_NAME.size());
  return std::string(rest.substr(0, rest.rfind('.')));
}
