/*
 * Checks which books and banners the hall offers, using tables of books and banners written for
 * the test. Launch writes both into an overlay folder and sets the option before its first
 * command, because that command starts the game. The tests then change the story's books or press
 * controls, and read the result from the nodes of the hall.
 */
#include <fstream>

#include "engine/base/Strings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "support/game/GameTest.h"
#include "ui/hall/BannerPanel.h"
#include "ui/hall/HallView.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// Book 1002 has no isOpen, which makes it the one coming soon, and 1003 is not recommended, so
// only a banner can offer it. The word BANNER is replaced at launch.
constexpr std::string_view kBooks = R"([
  {"id": 1001, "name": "Lanterns of Zorvik", "title": "Lanterns of Zorvik", "isOpen": true, "isRecommend": true, "order": 2, "viewNum": 10,
   "chapterNum": 8, "coverImg": "bg_loading", "desc": "A night of lanterns."},
  {"id": 1002, "name": "The Lighthouse", "title": "The Lighthouse", "isRecommend": true, "order": 1, "coverImg": "bg_wardrobe"},
  {"id": 1003, "name": "Not on offer", "title": "Not on offer", "isOpen": true, "order": 0, "bannerImage": "BANNER"}
])";

/// The hall over a shelf of three books. The third, open and not yet begun, has a banner picture when `bannerImage`
/// names one.
class HallShelfTest : public Drive::GameTest {
protected:
  void Launch(std::string_view bannerImage) {
    std::filesystem::create_directories(overlay_.GetPath() / "Json");
    std::ofstream(overlay_.GetPath() / "Json/book.json") << ReplaceAll(kBooks, "BANNER", bannerImage);
    // Without banner rows of their own the books offer theirs.
    std::ofstream(overlay_.GetPath() / "Json/banner.json") << "[]";
    options.overlay = overlay_.GetPath();
    Run("hall");
  }

  // Looked up at each call, since a test may close the hall and show it again.
  static Ref<HallView> Hall() { return UIManager::Instance().FindWindow<HallView>("HallView"); }
  // A node counts as shown only if its parents are active as well.
  static bool IsShown(std::string_view name) { return Hall()->FindDeep(name)->IsActiveInHierarchy(); }

  Engine::Files::TemporaryFolder overlay_;
};

TEST_F(HallShelfTest, RecommendedBooksComeInTheirOrderAndAClosedOneIsComingSoon) {
  Launch("bg_loading");
  const Ref<Node> list = Hall()->FindDeep("recommendTf");
  std::vector<std::string> titles;
  for (const Ref<Node>& card : list->Children()) {
    if (card->IsActive()) titles.push_back(card->Find<Text>("bookNameText")->GetText());
  }
  // A new player has begun the first book, which so stands in the library instead.
  EXPECT_THAT(titles, testing::ElementsAre("The Lighthouse"));
  EXPECT_TRUE(IsShown("libraryTf"));
  EXPECT_EQ(Hall()->FindDeep("libraryTf")->Child(0).Find<Text>("bookNameText")->GetText(), "Lanterns of Zorvik");
  EXPECT_TRUE(Hall()->FindDeep("libraryTf")->Child(0).Find("slider")->IsActive()) << "how far it is read";
  EXPECT_FALSE(list->Child(1).Find("slider")->IsActive()) << "a book not begun";

  // The index lies beyond the recommended books, so the call must pass without even a tip. Index 0
  // below is the closed lighthouse, which does bring one.
  Hall()->OpenRecommendBook(7);
  EXPECT_FALSE(UIManager::Instance().IsShowWindow("ShowTipView"));
  Hall()->OpenRecommendBook(0);
  EXPECT_EQ(UIManager::Instance().FindWindow("ShowTipView")->FindDeep<Text>("tipText")->GetText(), "Coming Soon!");
}

TEST_F(HallShelfTest, TheLibraryShowsTheBookOpenedLastFirst) {
  Launch("bg_loading");
  auto& story = StoryModel::StoryManager::Instance();
  // The shelf's own order would put the lighthouse first.
  story.FindBook(1001)->recentReadOrder = 1;
  story.FindBook(1002)->isRead = true;
  // The lower number comes first in the library: 1 puts the lanterns ahead of the lighthouse with
  // its 2.
  story.FindBook(1002)->recentReadOrder = 2;
  // Only the books were changed, so the hall is shown again to read them.
  UIManager::Instance().CloseWindow("HallView");
  UIManager::Instance().ShowWindow("HallView");
  Wait(0.1f);

  std::vector<std::string> titles;
  for (const Ref<Node>& card : Hall()->FindDeep("libraryTf")->Children()) {
    if (card->IsActive()) titles.push_back(card->Find<Text>("bookNameText")->GetText());
  }
  EXPECT_THAT(titles, testing::ElementsAre("Lanterns of Zorvik", "The Lighthouse"));
  // Both recommended books are read by now, which leaves the list nothing to show.
  EXPECT_FALSE(IsShown("recommendScroll")) << "a book read is no longer recommended";
}

TEST_F(HallShelfTest, ABannerWithItsPictureTakesThePlaceOfTheEmptyShelfNote) {
  Launch("bg_loading");
  const auto banners = Ref<BannerPanel>(Hall()->GetNode().GetInChildren<BannerPanel>());
  EXPECT_EQ(banners->BannerCount(), 1);
  // The count takes in the item node itself, which stands beside the one banner.
  EXPECT_EQ(banners->FindDeep("item")->Parent()->ChildCount(), 2);
  EXPECT_FALSE(IsShown("emptyNote"));
  // One banner needs no dots.
  EXPECT_FALSE(banners->FindDeep("flags")->ChildCount() > 1);

  // Its book opens where the banner says, not on a window either book was left on.
  auto& story = StoryModel::StoryManager::Instance();
  // The current book is a different one from the banner's 1003, so the press is checked both for
  // the book it leaves and for the book it opens.
  story.currentSelectBook = story.FindBook(1001);
  for (const int id : {1001, 1003}) story.FindBook(id)->currentViewName = "NextChapterView";
  for (const Ref<Node>& banner : banners->FindDeep("item")->Parent()->Children()) {
    if (banner->IsActive()) banner->Get<Button>()->clicked.Emit();
  }
  Wait(0.2f);
  for (const int id : {1001, 1003}) EXPECT_EQ(story.FindBook(id)->currentViewName, "") << id;
}

TEST_F(HallShelfTest, ABannerWithoutItsPictureIsLeftOut) {
  Launch("");
  // The picture's name is empty and the banner table has no rows, so neither source yields a
  // banner.
  EXPECT_EQ(Ref<BannerPanel>(Hall()->GetNode().GetInChildren<BannerPanel>())->BannerCount(), 0);
  EXPECT_TRUE(IsShown("emptyNote"));
}

}  // namespace
}  // namespace Zorvik
