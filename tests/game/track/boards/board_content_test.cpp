// The shipped boards: the tuning names both templates, they load without
// faults with everything the boards need wired, and a board created by the
// shipped investment segment plays to its published result.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/audio/audio_output.h"
#include "engine/render/sprite.h"
#include "engine/scene/runtime.h"
#include "game/app/tuning/variables.h"
#include "game/framework/ui/base_panel.h"
#include "game/framework/ui/ui_elements_collection.h"
#include "game/game_types.h"
#include "game/track/boards/board_popularity.h"
#include "game/track/boards/board_stock.h"
#include "game/track/boards/invest_overlay.h"
#include "game/track/stocks/segment_invest.h"
#include "tests/game/shipped_content_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// Checks the shipped boards from their wiring to a finished play. The tuning loaded in the
// constructor names the two board templates, and the investment segment is given that tuning
// before it runs. From there the order is fixed: SetStocks, a few frames in which the segment
// creates its board, then ShowBoard. The board plays, turns itself off and publishes its result
// through stockCompleted.
class BoardContent : public game_test::ShippedContentFixture<> {
 protected:
  BoardContent() {
    engine::AudioOutput::Of(runtime).silent = true;
    // The cast gives null both for a missing asset and for one of another type.
    variables = std::dynamic_pointer_cast<Variables>(resources.LoadAsset("Tuning/Variables"));
  }

  /// A live copy of the shipped investment segment, on the shipped tuning.
  SegmentInvest* InvestSegment() {
    // Null if the template's root has no SegmentInvest; the tests assert on it before use.
    SegmentInvest* invest = Make("Segments/Invest").GetComponent<SegmentInvest>();
    // Assigned before a frame has run, so the segment already has its tuning when it creates the
    // board.
    if (invest) invest->variables = variables;
    return invest;
  }

  // Gives the loaded asset itself, not a copy, so a change made by a test stays in it. Null if the
  // name is unknown or the asset is not a StockData.
  std::shared_ptr<StockData> Stock(const char* name) {
    return std::dynamic_pointer_cast<StockData>(resources.LoadAsset(std::string("Stocks/Companies/") + name));
  }

  static void ExpectWiredBase(const Board& board) {
    EXPECT_NE(board.Positioner(), nullptr);
    EXPECT_TRUE(board.content);
    EXPECT_TRUE(board.lookAt);
    EXPECT_TRUE(board.variables);
    EXPECT_TRUE(board.stockCompleted);
    // Without this, an empty list would pass the loop below with nothing checked.
    EXPECT_FALSE(board.contentRenderers.empty());
    for (const auto& renderer : board.contentRenderers) EXPECT_TRUE(renderer);
  }

  std::shared_ptr<Variables> variables;
};

TEST_F(BoardContent, BothTemplatesLoadWithEverythingTheBoardsNeed) {
  ASSERT_TRUE(variables);
  const engine::SceneObject* bright = variables->board.brightTemplate.Get();
  const engine::SceneObject* choice = variables->board.choiceBoard.Get();
  ASSERT_NE(bright, nullptr);
  ASSERT_NE(choice, nullptr);

  // The parts are checked on a live copy, so the template's inner references must also survive
  // instantiation.
  const BoardStock& stock = *runtime.Instantiate(*bright).GetComponent<BoardStock>();
  ExpectWiredBase(stock);
  // The references have different types and cannot share one list; turned into bools they can go
  // through one loop.
  for (bool wired : {static_cast<bool>(stock.companyName), static_cast<bool>(stock.changeText),
                     static_cast<bool>(stock.arrow), static_cast<bool>(stock.result), static_cast<bool>(stock.graphHat),
                     static_cast<bool>(stock.lineGraph), static_cast<bool>(stock.lineArrow)}) {
    EXPECT_TRUE(wired);
  }
  ASSERT_TRUE(stock.arrow && stock.arrow->sprite);
  // A sprite can be assigned while its image is not available, so the texture is checked
  // separately.
  EXPECT_NE(stock.arrow->sprite->GetTexture(), nullptr);

  const BoardPopularity& popularity = *runtime.Instantiate(*choice).GetComponent<BoardPopularity>();
  ExpectWiredBase(popularity);
  for (bool wired : {static_cast<bool>(popularity.leftBar), static_cast<bool>(popularity.rightBar),
                     static_cast<bool>(popularity.leftLogo), static_cast<bool>(popularity.rightLogo),
                     static_cast<bool>(popularity.leftArrow), static_cast<bool>(popularity.rightArrow)}) {
    EXPECT_TRUE(wired);
  }
  for (const BoardChoiceValue* label : {popularity.leftValue.Get(), popularity.rightValue.Get()}) {
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text);
    ASSERT_TRUE(label->pumpAnimation);
    // The pump effect has to start switched off in the template.
    EXPECT_FALSE(label->pumpAnimation->ActiveSelf());
  }
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(BoardContent, TheUiCreatesTheInvestOverlayFromItsTemplate) {
  const auto ui = std::dynamic_pointer_cast<PelkoBase::UiElementsCollection>(resources.LoadAsset("UI/UiElements"));
  ASSERT_TRUE(ui);
  int overlays = 0;
  // Counts over the whole list instead of stopping at the first match, so a second overlay
  // template fails as well as none. A null entry adds 0.
  for (const auto& panel : ui->panels) overlays += panel && dynamic_cast<const InvestOverlay*>(panel.Get()) ? 1 : 0;
  EXPECT_EQ(overlays, 1);
}

TEST_F(BoardContent, TheShippedInvestSegmentPlaysItsBoardToAPublishedResult) {
  SegmentInvest* invest = InvestSegment();
  ASSERT_NE(invest, nullptr);
  const std::shared_ptr<StockData> left = Stock("BikeToWork");
  const std::shared_ptr<StockData> right = Stock("CasinoNight");
  ASSERT_TRUE(left && right);
  invest->SetStocks(left, right, ChoiceType::Stock);
  // The segment creates its board during these frames, so GetBoard is asked afterwards.
  runtime.RunFrames(2, 0.02);
  Board* board = invest->GetBoard();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->stockCompleted);
  invest->ShowBoard(left);
  // Ends when the board turns itself off. The limit of 400 frames of 0.02 s, 8 s of play, keeps a
  // board that never finishes from hanging the test; the check below then fails.
  for (int frame = 0; frame < 400 && board->Owner().ActiveSelf(); ++frame) runtime.Frame(0.02);
  EXPECT_FALSE(board->Owner().ActiveSelf());
  const float drawn = board->Result();
  EXPECT_GE(drawn, left->percentChange.min);
  EXPECT_LE(drawn, left->percentChange.max);
  // Exact equality is meant: the published number must be the very one the board drew, not a
  // second draw from the range.
  EXPECT_EQ(board->stockCompleted->Value().result, drawn);
  // Compares pointers, so the published stock must be the same asset that was shown.
  EXPECT_EQ(board->stockCompleted->Value().stock, left);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(BoardContent, TheChoiceBoardShowsTheStocksLogosAtTheAuthoredSize) {
  SegmentInvest* invest = InvestSegment();
  ASSERT_NE(invest, nullptr);
  // A pair of the choice list: the shipped segment's gate takes the kind from its catalogue on the first frame.
  const std::shared_ptr<StockData> left = Stock("BikeToWork");
  const std::shared_ptr<StockData> right = Stock("SportsCarLoan");
  ASSERT_TRUE(left && right);
  // One path that can be read and one that cannot, to cover both outcomes in a single showing.
  left->logo = "Resources/Track/Boards/Textures/LineHead.png";
  right->logo = "Resources/Track/Boards/Textures/Missing.png";
  invest->SetStocks(left, right, ChoiceType::Choice);
  runtime.RunFrames(2, 0.02);
  auto* board = dynamic_cast<BoardPopularity*>(invest->GetBoard());
  ASSERT_NE(board, nullptr);
  // Holding the authored sprites keeps them alive for the comparisons after the board has swapped
  // one out.
  const std::shared_ptr<engine::Sprite> authoredLeft = board->leftLogo->sprite;
  const std::shared_ptr<engine::Sprite> authoredRight = board->rightLogo->sprite;
  // Announced before ShowBoard, because the load that logs this error happens inside that call.
  test_support::ExpectErrorLog("Missing.png");
  invest->ShowBoard(left);
  EXPECT_NE(board->leftLogo->sprite, authoredLeft);
  EXPECT_EQ(board->leftLogo->sprite->texturePath, left->logo);
  // The new logo takes over the world size of the authored one, whatever the size of its own
  // image.
  EXPECT_EQ(board->leftLogo->sprite->WorldSize(), authoredLeft->WorldSize());
  EXPECT_EQ(board->rightLogo->sprite, authoredRight);  // unreadable: the authored badge stays
  // The paths were written into the loaded assets themselves, so they are cleared again at the
  // end.
  left->logo.clear();
  right->logo.clear();
}

}  // namespace
