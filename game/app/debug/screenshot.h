#pragma once
// Screenshot: the store-screenshot tool. In every frame the capture key is
// held (checked in LateUpdate, before the frame is drawn) it renders the
// active camera off-screen at each enabled store size and writes one PNG per
// size into the output folder, logging "Took screenshot to: <path>".
// Files of the same second share a name and are overwritten.
//
// Sizes must be 1 ... MAX_SIZE pixels each way (after the enlarge factor); a
// size outside that is skipped with an error line. An Android or PC width or
// height of 0 is replaced by its fall-back size and stored.

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

struct IosResolution {
  static void Describe(engine::TypeBuilder<IosResolution>& t);

  std::string name;
  int portraitHeight = 0;
  int portraitWidth = 0;
};

class Screenshot final : public engine::Component {
 public:
  static constexpr int MAX_SIZE = 8192;
  static constexpr int ANDROID_WIDTH = 800;
  static constexpr int ANDROID_HEIGHT = 480;
  static constexpr int PC_WIDTH = 1600;
  static constexpr int PC_HEIGHT = 900;

  /// One image of a capture.
  struct Shot {
    std::string path;
    engine::IVec2 size;
  };

  static void Describe(engine::TypeBuilder<Screenshot>& t);

  /// Whether size is 1 ... MAX_SIZE each way.
  static bool IsValidSize(engine::IVec2 size);
  /// "yyyy-MM-dd_HH-mm-ss" of the local time.
  static std::string Timestamp(const engine::DateTime& time);

  /// The images one capture writes at the timestamp, in order (iOS, icon,
  /// Android, PC); invalid sizes are logged and left out. Fills in the
  /// fall-back Android and PC sizes.
  std::vector<Shot> PlanCapture(const std::string& timestamp);
  /// The folder the files go to: outputFolder, relative to the data folder.
  std::string OutputFolder() const;

  void LateUpdate() override;

  bool screenshot_iOS = true;
  bool iOS_isPortrait = true;
  bool icon = false;
  bool screenshot_Android = false;
  bool screenshot_PC = false;
  int android_width = ANDROID_WIDTH;
  int android_height = ANDROID_HEIGHT;
  int pc_width = PC_WIDTH;
  int pc_height = PC_HEIGHT;
  int enlarge = 1;
  engine::TextureFormat texFormat = engine::TextureFormat::RGB24;  // of the files written: no alpha
  std::string screenshotKey = "F8";                                // a key name as the platform's keyboard names it
  std::vector<IosResolution> iosResolutions = {
      {"iPhone-5.5", 2208, 1242}, {"iPhone-6.5", 2688, 1242}, {"iPadPro-12.9", 2732, 2048}};
  IosResolution iconResolution{"Icon", 2048, 2048};
  std::string outputFolder = "../screenshots";  // relative to the data folder unless absolute
  bool takeHiResShot = false;

 private:
  bool KeyHeld() const;
  void AddShot(std::vector<Shot>& shots, std::string fileName, engine::IVec2 size) const;
  void Capture();
};
