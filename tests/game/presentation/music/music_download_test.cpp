// Tracks from web addresses against a small HTTP server on 127.0.0.1: what a
// download must be to be kept and played, the cache on later loads, refused
// addresses, and the rule that only the latest music request switches the track.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/device/atomic_file.h"
#include "game/presentation/music/music_manager.h"
#include "game/presentation/music/track_cache.h"
#include "game/presentation/music/track_download.h"
#include "tests/game/presentation/music/music_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/run_frames_until.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using music_test::MusicManager;
using music_test::PlayingPlacement;
using test_support::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;
using Vesk::BackgroundMusicGenerator::CheckTrackFile;
using Vesk::BackgroundMusicGenerator::TrackCacheFileName;

// 65536 bytes; the smallest oversized answer below is one byte more, 65537.
constexpr std::size_t BODY_CAP = 64 * 1024;

class MusicDownload : public testing::Test {
 protected:
  // The limits are set before any load begins. The total timeout of one second keeps the cases
  // with a stalled or absent answer short, and the small body cap lets an oversized answer be
  // built in memory.
  MusicDownload() {
    engine::AudioOutput::Of(runtime).silent = true;
    manager = &music_test::StartManager(runtime, music_test::MakeDatabase(dir.Path()), dir / "Music");
    manager->developmentAddresses = true;  // the test server speaks plain http
    manager->downloadLimits.totalTimeoutSeconds = 1;
    manager->downloadLimits.maxBodyBytes = BODY_CAP;
  }

  /// Starts the load and waits until it has finished.
  void Load(const std::string& url) {
    manager->LoadFromURL(url);
    // A failed ASSERT leaves only this function, not the test that called it, so the test's later
    // checks still run and may fail as well.
    ASSERT_TRUE(test_support::RunFramesUntil(runtime, [this] { return !manager->IsLoading(); })) << url;
  }
  fs::path CacheFile(const std::string& url) const { return dir / "Music" / TrackCacheFileName(url).name; }
  // False when there is no current clip. The full path is compared, so the same track playing from
  // another place does not count.
  bool Plays(const fs::path& file) const {
    const std::shared_ptr<engine::AudioClip> clip = manager->CurrentClip();
    return clip && clip->file == file.string();
  }
  std::vector<std::string> CachedFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code given, a folder that does not exist yields no entries instead of
    // throwing, so the list is empty before anything has been cached.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / "Music", ec)) {
      names.push_back(entry.path().filename().string());
    }
    // The order of a directory listing is unspecified, so callers compare the names only when at
    // most one is expected, and otherwise just the count.
    return names;
  }

  // The order of these members matters: the track is written into the folder, so dir must be built
  // first, and since members are destroyed in reverse, the runtime goes before the folder its
  // manager uses.
  test_support::TempDir dir;
  /// A short WAV track, as a server would send it.
  const std::string track = *engine::ReadWholeFile(audio_test::WriteTone(dir / "track.wav", {.seconds = 0.05}));
  engine::Runtime runtime;
  MusicManager* manager = nullptr;
};

struct OutcomeCase {
  const char* name;
  // A function rather than a finished reply, because the case table is built outside the fixture
  // and the track exists only once a test's fixture does.
  Reply (*reply)(const std::string& track);
  const char* failure;  // in the warning; "" when the track is kept and played
};

class DownloadOutcome : public MusicDownload, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(DownloadOutcome, OnlyAPlayableCompleteAnswerIsKeptAndPlayed) {
  const OutcomeCase& c = GetParam();
  LoopbackHttpServer server(c.reply(track));
  const std::string url = server.Url("/music/song.wav?from=test");
  Load(url);

  // An empty failure text marks the case that must succeed. Its single cached name also shows that
  // no temporary file was left beside the track.
  if (*c.failure == '\0') {
    EXPECT_TRUE(Plays(CacheFile(url)));
    EXPECT_EQ(CachedFiles(), std::vector<std::string>{TrackCacheFileName(url).name});
    EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Info, "Track downloaded, playing it..."));
  } else {
    EXPECT_EQ(PlayingPlacement(*manager), "Idle") << "the music goes on";
    EXPECT_EQ(CachedFiles(), std::vector<std::string>{}) << "nothing is kept, no temporary file either";
    EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "Failed to download file: "));
    EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, c.failure));
  }
}

// The failures cover each stage of a download: the status, the size, the time and the content. An
// empty body has a good status and size and is only caught as unplayable. The oversized answer
// without a length sends 131072 bytes unannounced, so the cap can only take effect as the body
// arrives.
INSTANTIATE_TEST_SUITE_P(
    Answers, DownloadOutcome,
    testing::Values(
        OutcomeCase{"AudioFile", [](const std::string& body) { return Reply::Ok(body); }, ""},
        OutcomeCase{"NotFound", [](const std::string&) { return Reply::Status("404 Not Found", "gone"); },
                    "status 404"},
        // An error status fails even when its body would play.
        OutcomeCase{"ServerErrorWithATrack",
                    [](const std::string& body) { return Reply::Status("500 Internal Server Error", body); },
                    "status 500"},
        OutcomeCase{"NotAudio", [](const std::string&) { return Reply::Ok("<html>no track here</html>"); },
                    "not a playable track"},
        OutcomeCase{"EmptyBody", [](const std::string&) { return Reply::Ok(""); }, "not a playable track"},
        OutcomeCase{"Oversized", [](const std::string&) { return Reply::Ok(std::string(BODY_CAP + 1, 'x')); },
                    "larger than"},
        OutcomeCase{"OversizedWithoutLength",
                    [](const std::string&) { return Reply::Ok(std::string(BODY_CAP * 2, 'x')).WithoutContentLength(); },
                    "larger than"},
        OutcomeCase{"StalledBody", [](const std::string& body) { return Reply::Stalling(body); }, "timed out"},
        OutcomeCase{"NoAnswer", [](const std::string&) { return Reply::Silent(); }, "timed out"}),
    music_test::CaseName<OutcomeCase>);

TEST_F(MusicDownload, TheSameAddressAgainPlaysTheCachedCopy) {
  LoopbackHttpServer server(Reply::Ok(track));
  const std::string url = server.Url("/song.wav");
  Load(url);
  // Another track is started in between; otherwise the first load's clip would still be playing
  // and the last check would pass without the second load doing anything.
  manager->SwitchToTrack("Gameplay");
  Load(url);
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_TRUE(Plays(CacheFile(url)));
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Info, "Track already downloaded, playing it..."));
}

// The cached name must depend on more than the last part of the address, or the second load would
// find the first one's song.wav and play the wrong track.
TEST_F(MusicDownload, AnotherAddressEndingInTheSameFileNameIsDownloadedToo) {
  LoopbackHttpServer server(Reply::Ok(track));
  Load(server.Url("/old/song.wav"));
  Load(server.Url("/new/song.wav"));
  EXPECT_EQ(server.Requests(), 2);
  EXPECT_EQ(CachedFiles().size(), 2u);
  EXPECT_TRUE(Plays(CacheFile(server.Url("/new/song.wav"))));
}

TEST_F(MusicDownload, ACachedFileThatDoesNotPlayIsDownloadedAgain) {
  LoopbackHttpServer server(Reply::Ok(track));
  const std::string url = server.Url("/song.wav");
  // Nothing has been downloaded yet, so the cache folder is made here before the broken copy can
  // be planted under the name the load will look for.
  fs::create_directories(CacheFile(url).parent_path());
  ASSERT_TRUE(engine::WriteFileAtomically(CacheFile(url), "half a track").Ok());
  Load(url);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "Failed to load file '"));
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_TRUE(Plays(CacheFile(url)));
  EXPECT_EQ(CheckTrackFile(CacheFile(url)), "") << "the download replaced the broken copy";
}

TEST_F(MusicDownload, TheCacheKeepsToItsTotalSizeRemovingTheOldest) {
  // Room for one and a half tracks: if a track had 1000 bytes, the cap would be 1500, so one fits
  // and two do not. The second download must push out the first and not itself, as it is the one
  // playing.
  manager->cacheBytes = track.size() * 3 / 2;
  LoopbackHttpServer server(Reply::Ok(track));
  Load(server.Url("/first.wav"));
  Load(server.Url("/second.wav"));
  EXPECT_EQ(CachedFiles(), std::vector<std::string>{TrackCacheFileName(server.Url("/second.wav")).name});
  EXPECT_TRUE(Plays(CacheFile(server.Url("/second.wav"))));
}

TEST_F(MusicDownload, AFileAddressIsReadInDevelopment) {
  const std::string url = "file://" + (dir / "track.wav").string();
  Load(url);
  // The file is not played from where it lies: the clip comes from the cache folder, as it does
  // for a web address.
  EXPECT_TRUE(Plays(CacheFile(url)));
}

struct RefusedCase {
  const char* name;
  const char* path;  // on the test server; "" for a file address
  bool development;  // developmentAddresses
  bool withCacheFolder;
  const char* warning;
};

class RefusedLoad : public MusicDownload, public testing::WithParamInterface<RefusedCase> {};

// The server is running and would send a good track, so zero requests show that the address was
// refused and not that a fetch failed.
TEST_P(RefusedLoad, FetchesNothingAndTheMusicGoesOn) {
  const RefusedCase& c = GetParam();
  LoopbackHttpServer server(Reply::Ok(track));
  manager->developmentAddresses = c.development;
  if (!c.withCacheFolder) manager->cacheFolder.clear();
  const std::string url = *c.path ? server.Url(c.path) : "file://" + (dir / "track.wav").string();
  manager->LoadFromURL(url);
  // Checked before any frame runs: a refusal is settled within the call itself. The frames after
  // it give a wrongly started load time to show up.
  EXPECT_FALSE(manager->IsLoading());
  runtime.RunFrames(3);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, c.warning));
  EXPECT_EQ(server.Requests(), 0);
  EXPECT_EQ(PlayingPlacement(*manager), "Idle");
  EXPECT_EQ(CachedFiles(), std::vector<std::string>{});
}

// The first two cases turn developmentAddresses off, so their addresses are refused for their
// scheme. The others leave it on, so that only the absent file name or the cleared cache folder
// can be the reason.
INSTANTIATE_TEST_SUITE_P(
    Addresses, RefusedLoad,
    testing::Values(RefusedCase{"HttpInARelease", "/song.wav", false, true, "https addresses only"},
                    RefusedCase{"FileInARelease", "", false, true, "https addresses only"},
                    RefusedCase{"NoFileName", "/music/", true, true, "names no file"},
                    RefusedCase{"DotDot", "/music/..", true, true, "names no file"},
                    RefusedCase{"NoCacheFolder", "/song.wav", true, false, "No folder to keep downloaded tracks"}),
    music_test::CaseName<RefusedCase>);

TEST_F(MusicDownload, ASwitchToATrackSupersedesAPendingLoad) {
  LoopbackHttpServer slow(Reply::Held(Reply::Ok(track)));
  const std::string url = slow.Url("/slow.wav");
  manager->LoadFromURL(url);
  // Waits until the server has the request, so the switch comes while the download is truly under
  // way; the held reply cannot finish before Release.
  ASSERT_TRUE(test_support::RunFramesUntil(runtime, [&] { return slow.Requests() == 1; }));
  manager->SwitchToTrack("Gameplay");
  slow.Release();
  // The late download must have ended before the placement is checked, or the test would pass
  // before it had a chance to replace the track.
  ASSERT_TRUE(test_support::RunFramesUntil(runtime, [this] { return !manager->IsLoading(); }));
  EXPECT_EQ(PlayingPlacement(*manager), "Gameplay");
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Info, "A newer music request came meanwhile"));
  EXPECT_TRUE(fs::exists(CacheFile(url))) << "the late download is still kept for later";
}

TEST_F(MusicDownload, AnEarlierLoadFinishingLastDoesNotReplaceTheLaterOne) {
  LoopbackHttpServer slow(Reply::Held(Reply::Ok(track)));
  const std::string slowUrl = slow.Url("/slow.wav");
  const std::string cachedUrl = slow.Url("/cached.wav");
  fs::create_directories(dir / "Music");
  // The second address is put into the cache beforehand, so its load can finish while the server
  // still holds back the first.
  ASSERT_TRUE(engine::WriteFileAtomically(CacheFile(cachedUrl), track).Ok());

  manager->LoadFromURL(slowUrl);
  ASSERT_TRUE(test_support::RunFramesUntil(runtime, [&] { return slow.Requests() == 1; }));
  manager->LoadFromURL(cachedUrl);
  // Waits for the clip and not for IsLoading, since the held first load is still pending at this
  // point.
  ASSERT_TRUE(test_support::RunFramesUntil(runtime, [&] { return Plays(CacheFile(cachedUrl)); }));
  slow.Release();
  ASSERT_TRUE(test_support::RunFramesUntil(runtime, [this] { return !manager->IsLoading(); }));

  // The slow track has arrived last and is kept in the cache, yet the later request still decides
  // what plays.
  EXPECT_TRUE(Plays(CacheFile(cachedUrl)));
  EXPECT_TRUE(fs::exists(CacheFile(slowUrl)));
  EXPECT_EQ(slow.Requests(), 1) << "the cached track needed no request";
}

}  // namespace
