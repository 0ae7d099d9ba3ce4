// The music cache's rules: the file name an address is kept under, which
// addresses are fetched at all, and the bound on the cache's size.

#include "game/presentation/music/track_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/presentation/music/track_address.h"
#include "tests/game/presentation/music/music_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace Vesk::BackgroundMusicGenerator;

struct NameCase {
  const char* name;
  std::string url;
  std::string fileName;  // after "<hash8>-"; "" when refused
};

class CacheFileName : public testing::TestWithParam<NameCase> {};

TEST_P(CacheFileName, IsTheLastPartOfTheAddressBehindAHash) {
  const NameCase& c = GetParam();
  const TrackCacheName result = TrackCacheFileName(c.url);
  if (c.fileName.empty()) {
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.name, "");
    EXPECT_NE(result.error, "");
    return;
  }
  ASSERT_TRUE(result.Ok()) << result.error;
  ASSERT_GT(result.name.size(), 9u) << result.name;
  EXPECT_EQ(result.name.find_first_not_of("0123456789abcdef"), 8u)
      << "eight hex digits, then the name: " << result.name;
  EXPECT_EQ(result.name[8], '-') << result.name;
  EXPECT_EQ(result.name.substr(9), c.fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, CacheFileName,
    testing::Values(NameCase{"Plain", "https://tracks.example/music/song.mp3", "song.mp3"},
                    NameCase{"QueryCut", "https://tracks.example/song.mp3?filename=x.mp3", "song.mp3"},
                    NameCase{"FragmentCut", "https://tracks.example/song.mp3#t=10", "song.mp3"},
                    NameCase{"FragmentWithSlashCut", "https://tracks.example/song.mp3#a/b", "song.mp3"},
                    NameCase{"NoSlashIsTheWholeAddress", "song.ogg?v=2", "song.ogg"},
                    NameCase{"LongestName", "https://t.example/" + std::string(MAX_TRACK_FILE_NAME, 'a'),
                             std::string(MAX_TRACK_FILE_NAME, 'a')},
                    NameCase{"EndsInASlash", "https://tracks.example/music/", ""},
                    NameCase{"OnlyAQuery", "https://tracks.example/?song.mp3", ""}, NameCase{"Empty", "", ""},
                    NameCase{"Dot", "https://tracks.example/.", ""},
                    NameCase{"DotDot", "https://tracks.example/..", ""},
                    NameCase{"DotDotBeforeAQuery", "https://tracks.example/..?x=song.mp3", ""},
                    NameCase{"ControlCharacter", "https://tracks.example/so\x01ng.mp3", ""},
                    NameCase{"NewLine", "https://tracks.example/song\n.mp3", ""},
                    NameCase{"TooLong", "https://t.example/" + std::string(MAX_TRACK_FILE_NAME + 1, 'a'), ""}),
    music_test::CaseName<NameCase>);

TEST(CacheFileNames, DifferentAddressesNeverShareAFile) {
  const std::vector<std::string> addresses = {"https://a.example/song.mp3", "https://b.example/song.mp3",
                                              "https://a.example/old/song.mp3", "https://a.example/song.mp3?v=2",
                                              "http://a.example/song.mp3"};
  std::set<std::string> names;
  for (const std::string& address : addresses) names.insert(TrackCacheFileName(address).name);
  EXPECT_EQ(names.size(), addresses.size());
}

TEST(CacheFileNames, OnlyTheFragmentApartIsTheSameFile) {
  EXPECT_EQ(TrackCacheFileName("https://a.example/song.mp3#intro").name,
            TrackCacheFileName("https://a.example/song.mp3").name);
}

struct AddressCase {
  const char* name;
  const char* url;
  bool released;     // fetched in every build
  bool development;  // fetched in development builds
};

class TrackAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(TrackAddress, HttpsAlwaysOthersOnlyInDevelopment) {
  const AddressCase& c = GetParam();
  EXPECT_EQ(IsAllowedTrackAddress(c.url, false), c.released);
  EXPECT_EQ(IsAllowedTrackAddress(c.url, true), c.development);
}

INSTANTIATE_TEST_SUITE_P(Schemes, TrackAddress,
                         testing::Values(AddressCase{"Https", "https://t.example/a.ogg", true, true},
                                         AddressCase{"HttpsUpperCase", "HTTPS://t.example/a.ogg", true, true},
                                         AddressCase{"Http", "http://127.0.0.1:8080/a.ogg", false, true},
                                         AddressCase{"File", "file:///music/a.ogg", false, true},
                                         AddressCase{"Ftp", "ftp://t.example/a.ogg", false, false},
                                         AddressCase{"NoScheme", "t.example/a.ogg", false, false},
                                         AddressCase{"HttpsWithoutSlashes", "https:a.ogg", false, false}),
                         music_test::CaseName<AddressCase>);

TEST(TrackAddress, AFileAddressIsItsPath) {
  EXPECT_EQ(FileAddressPath("file:///music/a.ogg"), fs::path("/music/a.ogg"));
}

struct TrimCase {
  const char* name;
  std::uintmax_t maxBytes;
  int keep;                   // index of the file kept whatever its age
  std::vector<bool> remains;  // per file, oldest first
};

class CacheTrim : public testing::TestWithParam<TrimCase> {};

TEST_P(CacheTrim, RemovesTheOldestFilesPastTheTotal) {
  const TrimCase& c = GetParam();
  test_support::TempDir dir;
  std::vector<fs::path> files;
  const auto oldest = fs::file_time_type::clock::now() - std::chrono::hours(10);
  for (int i = 0; i < 4; ++i) {
    files.push_back(dir / ("track" + std::to_string(i) + ".ogg"));
    dir.Write(files.back().filename().string(), std::string(100, 'x'));
    fs::last_write_time(files.back(), oldest + std::chrono::hours(i));
  }
  TrimTrackCache(dir.Path(), c.maxBytes, files.at(static_cast<std::size_t>(c.keep)));
  std::vector<bool> remains;
  for (const fs::path& file : files) remains.push_back(fs::exists(file));
  EXPECT_EQ(remains, c.remains);
}

INSTANTIATE_TEST_SUITE_P(Totals, CacheTrim,
                         testing::Values(TrimCase{"UnderTheTotal", 400, 3, {true, true, true, true}},
                                         TrimCase{"OneOver", 399, 3, {false, true, true, true}},
                                         TrimCase{"RoomForTwo", 250, 3, {false, false, true, true}},
                                         TrimCase{"TheKeptFileStaysThoughOldest", 150, 0, {true, false, false, false}},
                                         TrimCase{"NoRoomAtAllKeepsTheKeptOne", 0, 2, {false, false, true, false}}),
                         music_test::CaseName<TrimCase>);

}  // namespace
