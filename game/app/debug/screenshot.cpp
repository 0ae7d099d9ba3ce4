/*
 * Polls a key each frame and, while it is held, turns the enabled size settings into a list of
 * paths and pixel sizes, then renders and saves them one by one. PlanCapture and AddShot settle
 * names, folder and size limits beforehand, so Capture only walks a list of valid shots. One
 * timestamp is taken per capture and shared by its files.
 */
#include "game/app/debug/screenshot.h"

#include <SDL.h>
#include <fmt/format.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "game/app/save/save_location.h"

void IosResolution::Describe(engine::TypeBuilder<IosResolution>& t) {
  t.Field<&IosResolution::name>("name");
  t.Field<&IosResolution::portraitHeight>("portraitHeight");
  t.Field<&IosResolution::portraitWidth>("portraitWidth");
}

void Screenshot::Describe(engine::TypeBuilder<Screenshot>& t) {
  t.Field<&Screenshot::screenshot_iOS>("screenshot_iOS");
  t.Field<&Screenshot::iOS_isPortrait>("iOS_isPortrait");
  t.Field<&Screenshot::icon>("icon");
  t.Field<&Screenshot::screenshot_Android>("screenshot_Android");
  t.Field<&Screenshot::screenshot_PC>("screenshot_PC");
  t.Field<&Screenshot::texFormat>("texFormat");
  t.Field<&Screenshot::android_width>("android_width");
  t.Field<&Screenshot::android_height>("android_height");
  t.Field<&Screenshot::pc_width>("pc_width");
  t.Field<&Screenshot::pc_height>("pc_height");
  t.Field<&Screenshot::enlarge>("enlarge");
  t.Field<&Screenshot::screenshotKey>("screenshotKey");
  t.Field<&Screenshot::iosResolutions>("iosResolutions");
  t.Field<&Screenshot::iconResolution>("iconResolution");
  t.Field<&Screenshot::outputFolder>("outputFolder");
}

bool Screenshot::IsValidSize(engine::IVec2 size) {
  return size.x >= 1 && size.y >= 1 && size.x <= MAX_SIZE && size.y <= MAX_SIZE;
}

std::string Screenshot::Timestamp(const engine::DateTime& time) {
  using namespace std::chrono;
  // The offset is added before the split into day and clock, so the date rolls over with local
  // time: 23:30 UTC on 31 January at +02:00 gives 01:30 on 1 February.
  const auto local = floor<seconds>(time.utc + time.utcOffset);
  const auto day = floor<days>(local);
  const year_month_day date(day);
  const hh_mm_ss clock(local - day);
  return fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::string Screenshot::OutputFolder() const {
  const std::filesystem::path folder(outputFolder);
  if (folder.is_absolute()) return folder.string();
  // The join does not normalise, so a leading ".." stays in the returned path.
  return (SaveLocation::Of(GetRuntime()).Folder() / folder).string();
}

void Screenshot::AddShot(std::vector<Shot>& shots, std::string fileName, engine::IVec2 size) const {
  if (!IsValidSize(size)) {
    engine::Log::Error("Screenshot: {} x {} for \"{}\" is not 1 ... {} pixels each way; skipped", size.x, size.y,
                       fileName, MAX_SIZE);
    return;
  }
  shots.push_back({(std::filesystem::path(OutputFolder()) / fileName).string(), size});
}

std::vector<Screenshot::Shot> Screenshot::PlanCapture(const std::string& timestamp) {
  std::vector<Shot> shots;
  if (screenshot_iOS) {
    // Works on a copy, so adding the icon does not lengthen the authored list with every capture.
    std::vector<IosResolution> sizes = iosResolutions;
    if (icon) sizes.push_back(iconResolution);
    for (const IosResolution& r : sizes) {
      const engine::IVec2 portrait(r.portraitWidth, r.portraitHeight);
      // Landscape swaps the sides: 1242 x 2208 becomes 2208 x 1242. The icon takes the same swap,
      // which leaves its default square size unchanged.
      AddShot(shots, "iOS_" + r.name + "_" + timestamp + ".png",
              iOS_isPortrait ? portrait : engine::IVec2(portrait.y, portrait.x));
    }
  }
  // width and height refer to the component's own fields, so a fall-back stays for later captures.
  // With Android at 0 x 0 and enlarge 2, the fields become 800 x 480 and the shot 1600 x 960,
  // which is also the size in its file name.
  const auto sized = [&](const char* prefix, int& width, int& height, int fallbackWidth, int fallbackHeight) {
    if (width == 0) width = fallbackWidth;
    if (height == 0) height = fallbackHeight;
    // In 64 bits: a large enlarge factor must not overflow before the check.
    const auto scaled = [this](int side) {
      const long long value = static_cast<long long>(side) * enlarge;
      // A side over the limit becomes MAX_SIZE + 1, which fits an int and still fails IsValidSize:
      // 1600 enlarged 6 times is 9600 and turns into 8193.
      return value > MAX_SIZE ? MAX_SIZE + 1 : static_cast<int>(value);
    };
    const engine::IVec2 size(scaled(width), scaled(height));
    AddShot(shots, fmt::format("{}screen_{}x{}_{}.png", prefix, size.x, size.y, timestamp), size);
  };
  if (screenshot_Android) sized("ANDROID+", android_width, android_height, ANDROID_WIDTH, ANDROID_HEIGHT);
  if (screenshot_PC) sized("PC+", pc_width, pc_height, PC_WIDTH, PC_HEIGHT);
  return shots;
}

bool Screenshot::KeyHeld() const {
  // The name is looked up on each call, so a changed key takes effect in the next frame; a name
  // SDL does not know reads as not held.
  const SDL_Scancode key = SDL_GetScancodeFromName(screenshotKey.c_str());
  if (key == SDL_SCANCODE_UNKNOWN) return false;
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  return state && key < count && state[key] != 0;
}

void Screenshot::LateUpdate() {
  if (KeyHeld()) Capture();
}

void Screenshot::Capture() {
  takeHiResShot = true;
  engine::RenderSystem& render = engine::RenderSystem::Of(GetRuntime());
  const std::vector<Shot> shots = PlanCapture(Timestamp(GetRuntime().GetDeviceClock().Now()));
  std::error_code ec;
  if (!shots.empty()) std::filesystem::create_directories(OutputFolder(), ec);
  for (const Shot& shot : shots) {
    engine::Texture image(0, 0);
    if (!render.RenderOffscreen(shot.size, image)) {
      engine::Log::Error("Screenshot: nothing to render {} from (no window or camera)", shot.path);
      // Leaves the loop rather than the method, so the remaining shots are dropped but
      // takeHiResShot is still cleared below.
      break;
    }
    if (image.SavePng(shot.path, texFormat)) engine::Log::Info("Took screenshot to: {}", shot.path);
  }
  takeHiResShot = false;
}
