// The end-of-level gift's schedule as content: an occurence of 0 is an error
// naming the template and the field when it loads, and the screen keeps its
// default, so the schedule never divides by it.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "game/game_types.h"
#include "game/screens/gifts/get_gift_screen.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(GiftContent, AnOccurenceOfZeroIsAContentErrorAndTheDefaultStays) {
  RegisterGameTypes();
  test_support::TempDir folder;
  folder.Write("Resources/UI/Gift.json", R"({"template": {"name": "Gift", "components": [
      {"type": "GetGiftScreen", "fields": {"firstLevel": 3, "occurence": 0}}]}})");
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(folder.Path());
  test_support::ExpectErrorLog(R"(Gift.json: field "occurence" of GetGiftScreen on "Gift": 0 is outside 1..1000)");
  const engine::Ref<engine::SceneObject> gift = resources.LoadTemplate("UI/Gift");
  ASSERT_TRUE(gift);
  const GetGiftScreen* screen = gift->GetComponent<GetGiftScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->occurence, 5);
}

}  // namespace
