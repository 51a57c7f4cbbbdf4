/*
 * Prices one paragraph's choices and checks two questions asked of them: the dearest unpaid option
 * of the current node, and the node a jump should offer. The prices come from the config tables,
 * keyed by book, chapter, paragraph, node and option, not from the numbers in optionParams.
 * Recording a payment changes the next answer, so the order of the calls within each test matters.
 */
#include "StoryFixture.h"
#include "core/config/ConfigManager.h"
#include "economy/pay/PayManager.h"

namespace Zorvik::StoryModel {
namespace {

// Paragraph 10: a look choice with a price, then a choice whose only price is on option 4, then two priced choices.
constexpr std::string_view kChapter = R"([
    {"paragraphId": 10, "number": 10, "optionType": 2, "optionParams1": "1", "optionParams2": "2"},
    {"paragraphId": 10, "number": 20, "optionType": 1, "optionParams4": "20,0,0"},
    {"paragraphId": 10, "number": 30, "optionType": 1, "optionParams2": "20,0,0", "optionParams3": "30,0,0"},
    {"paragraphId": 10, "number": 40, "optionType": 1, "optionParams1": "20,0,0"}])";

class PricedChoicesTest : public StoryFixture {
protected:
  void SetUp() override {
    StoryFixture::SetUp();
    Script(kJsonBook, "chapter_1", std::string(kChapter));
    ConfigManager& config = ConfigManager::Instance();
    Price(10, 1, 50);
    Price(20, 4, 99);
    Price(30, 2, 30);
    Price(40, 1, 5);
    // This option has no diamond price of its own: look_45 leads to appearance 77, whose cost is
    // 45.
    config.payNodeDic[PayManager::PayPoint(kJsonBook, 1, 10, 30, 3)] = {.apprearancePayId = "look_45"};
    config.roleApprearancePayDic["look_45"] = {.apprearancePayId = "look_45", .id = 77};
    config.appearanceInfoDic[77] = {.id = 77, .cost = 45};
    Stories().StartLoadBook(kJsonBook);
  }
  static void Price(int node, int option, int diamonds) {
    ConfigManager::Instance().payNodeDic[PayManager::PayPoint(kJsonBook, 1, 10, node, option)] = {.diamond = diamonds};
  }
  static StoryBook& Book() { return *Stories().FindBook(kJsonBook); }
  static int MaxPrice(bool& isCloth) { return Stories().GetCurrentBookOptionMaxCostDiamond(isCloth); }
};

TEST_F(PricedChoicesTest, TheDearestUnpaidChoiceOfTheNodeIsReported) {
  // The node is set directly, without playing up to it.
  Stories().currentNode = Book().CurrentChapter()->FindParagraph(10)->Find(30);
  bool isCloth = false;
  // Option 3's look at 45 beats option 2's 30 diamonds, and isCloth tells that a look won.
  EXPECT_EQ(MaxPrice(isCloth), 45);
  EXPECT_TRUE(isCloth);
  PayManager::Instance().RecordPayApprearance("look_45");
  EXPECT_EQ(MaxPrice(isCloth), 30);
  EXPECT_FALSE(isCloth);
  PayManager::Instance().RecordPayOption(kJsonBook, 1, 10, 30, 2, 30);
  EXPECT_EQ(MaxPrice(isCloth), 0);
}

TEST_F(PricedChoicesTest, TheJumpOfferSkipsLooksAndTheFourthChoice) {
  // Node 10 at 50 and node 20's fourth option at 99 are both dearer and earlier, yet are passed
  // over.
  EXPECT_EQ(Book().GetNotPayNode()->m_data.number, 30);
  PayManager::Instance().RecordPayOption(kJsonBook, 1, 10, 30, 2, 30);
  EXPECT_EQ(Book().GetNotPayNode()->m_data.number, 40);
  PayManager::Instance().RecordPayOption(kJsonBook, 1, 10, 40, 1, 5);
  // With the diamond prices of nodes 30 and 40 paid, the offer returns to node 30, whose look_45
  // is still unpaid.
  EXPECT_EQ(Book().GetNotPayNode()->m_data.number, 30);
}

}  // namespace
}  // namespace Zorvik::StoryModel
