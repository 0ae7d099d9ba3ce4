#pragma once
// Which web addresses the music manager fetches tracks from.

#include <filesystem>
#include <string_view>

namespace Vesk::BackgroundMusicGenerator {

/// "https:" addresses always; "http:" and "file:" ones only with developmentSchemes
/// (development builds and tests). Schemes in any letter case.
bool IsAllowedTrackAddress(std::string_view url, bool developmentSchemes);

/// True for a "file:" address.
bool IsFileAddress(std::string_view url);
/// The local path of a "file://" address ("file:///music/a.ogg" gives "/music/a.ogg").
std::filesystem::path FileAddressPath(std::string_view url);

}  // namespace Vesk::BackgroundMusicGenerator
