#include "StoryFixture.h"
#include "core/config/ConfigManager.h"
#include "economy/pay/PayManager.h"

namespace Zorvik::StoryModel {
namespace {

// Paragraph 10 reads on to a choice priced at 20 diamonds; paragraph 20 follows it.
constexpr std::string_view kChapter = R"([
    {"paragraphId": 10, "number": 10, "optionType": 0, "content": "Morning.", "nextId": 20},
    {"paragraphId": 10, "number": 20, "optionType": 1, "optionParams1": "20,0,0", "optionParams2": "20,0,0"},
    {"paragraphId": 20, "number": 10, "optionType": 0, "content": "Later."}])";

class JumpOfferTest : public StoryFixture {
protected:
  void SetUp() override {
    StoryFixture::SetUp();
    Script(kJsonBook, "chapter_1", std::string(kChapter));
    ConfigManager::Instance().payNodeDic[PayManager::PayPoint(kJsonBook, 1, 10, 20, 1)] = {.diamond = 20};
  }
  static StoryBook& Book() { return *Stories().FindBook(kJsonBook); }
};

// The offer after going back to an earlier chapter: the book plays the node of the first choice not paid for.
TEST_F(JumpOfferTest, TheOfferedNodeIsPlayedInTheCurrentChapter) {
  Open(kJsonBook);
  ASSERT_EQ(NodeKey(), "1_10_10");
  const auto offered = Book().GetNotPayNode();
  ASSERT_TRUE(offered);
  Book().Play(*offered);
  EXPECT_EQ(NodeKey(), "1_10_20");
  EXPECT_EQ(Book().currentParagraph, 10);
  EXPECT_EQ(Book().currentNodeNumber, 20);
}

}  // namespace
}  // namespace Zorvik::StoryModel
