/*
 * Decides by scheme prefix whether a track address may be fetched, and turns file addresses into
 * local paths.
 */
#include "game/presentation/music/track_address.h"

#include <algorithm>
#include <cctype>

namespace Vesk::BackgroundMusicGenerator {

namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
  // The size test must come first, as std::equal would otherwise read past a short address.
  return url.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsAllowedTrackAddress(std::string_view url, bool developmentSchemes) {
  if (HasScheme(url, "https://")) return true;
  return developmentSchemes && (HasScheme(url, "http://") || IsFileAddress(url));
}

bool IsFileAddress(std::string_view url) { return HasScheme(url, "file://"); }

// Call only after IsFileAddress: the first seven characters are cut unchecked, and substr throws
// on anything shorter.
std::filesystem::path FileAddressPath(std::string_view url) {
  return std::filesystem::path(std::string(url.substr(std::string_view("file://").size())));
}

}  // namespace Vesk::BackgroundMusicGenerator
