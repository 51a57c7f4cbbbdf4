/*
 * Plays the choice of a role's look through the reader's own buttons and checks what the story,
 * the wallet and the role hold afterwards. A test opens a short script, moves between the cards by
 * arrow or tap, confirms with apprearanceChooseBtn and waits kLookApplied before it looks at the
 * result. Names and prices to expect come from the config tables, so they follow the data. The
 * role lives in RoleManager, which is why a look chosen at one node can still be checked at a
 * later one.
 */
#include <cmath>

#include "ReaderFixture.h"
#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/config/ConfigManager.h"
#include "core/config/LookRecords.h"
#include "economy/pay/PayManager.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Text.h"

namespace Drive {
namespace {

using namespace Zorvik;

// Tests that may buy this look set the wallet to exactly its price, so a single purchase leaves 0
// diamonds.
constexpr int kBraid = 1203;

class LookPickerTest : public ReaderTest {
protected:
  // Looks the label up afresh and returns a copy, so a result taken before a tap does not change
  // with the label.
  std::string ChoiceName() {
    return std::string(Reader().GetNode().FindDeep<Engine::Text>("curChoiceText")->GetText());
  }
  static std::string NameOf(int lookId) { return ConfigManager::Instance().GetAppearanceInfoData(lookId).name; }
  // Rounds to the nearest whole number, where a bare cast would cut: a cost held as 8.9999 counts
  // as 9, not 8.
  static int PriceOf(int lookId) {
    return static_cast<int>(std::nearbyint(ConfigManager::Instance().GetAppearanceInfoData(lookId).cost));
  }
};

TEST_F(LookPickerTest, TheLeftArrowGoesRoundFromTheFirstLookToTheLast) {
  Open(kLooks, 10, 10);
  SetWallet(PriceOf(kBraid), 0);
  Run("tap StoryView leftBtn");
  EXPECT_EQ(ChoiceName(), NameOf(kBraid));
  Run("tap StoryView leftBtn");
  EXPECT_NE(ChoiceName(), NameOf(kBraid)) << "and back to the first";
  // The second tap went back to the first look, so this third one lands on the braid again before
  // the choice is confirmed. Run takes both commands in one string, one to a line.
  Run("tap StoryView leftBtn\ntap StoryView apprearanceChooseBtn");
  Wait(kLookApplied);
  EXPECT_EQ(Shown(), "30_10");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_TRUE(PayManager::Instance().IsPayApprearance(std::to_string(kBraid)));
}

// The model area holds a single page: a swipe across it changes nothing, and the choice goes on.
TEST_F(LookPickerTest, ASwipeAcrossTheModelAreaKeepsTheChosenLook) {
  Open(kLooks, 10, 10);
  SetWallet(PriceOf(kBraid), 0);
  // Moves off the first look before swiping; otherwise a swipe that threw the choice back to the
  // start would go unnoticed.
  Run("tap StoryView rightBtn");
  const Vec2 centre = Canvas::LocalToScreen(*Reader().GetNode().FindDeep("roleScroll"));
  // Both directions are tried from the same centre, and the name is checked after each, so a swipe
  // back cannot hide a change made by the one before.
  for (const float across : {-300.0f, 300.0f}) {
    Game().Drag(centre, centre + Vec2(across, 0));
    Wait(0.5f);
    EXPECT_EQ(ChoiceName(), NameOf(kBraid)) << across;
  }
  Run("tap StoryView apprearanceChooseBtn");
  Wait(kLookApplied);
  EXPECT_EQ(Shown(), "30_10");
}

// After the look is chosen the role asks whether to keep it; the other answer puts the role's own look back on.
constexpr std::string_view kConfirmLook = R"([
  {"paragraphId": 10, "number": 10, "role": 1, "dialguePos": 1, "optionType": 2, "position": 2, "sceneType": "999_0",
   "content": "How did you wear your hair?", "optionParams1": "1|20", "optionParams2": "3|20"},
  {"paragraphId": 20, "number": 10, "role": 1, "dialguePos": 1, "optionType": 1, "functionTag": 1,
   "sceneType": "999_0", "content": "Like this?", "optionText1": "Keep it", "optionParams1": "30,0,0",
   "optionText2": "Start again", "optionParams2": "30,0,0"},
  {"paragraphId": 30, "number": 10, "content": "Off to the festival.", "sceneType": "999_0"}
])";

TEST_F(LookPickerTest, AnsweringNoToTheConfirmationPutsTheRolesOwnLookBack) {
  constexpr int kHeroine = 1;
  constexpr int kBun = 3;
  Open(kConfirmLook, 10, 10);
  SetWallet(PriceOf(kBraid), 0);
  // The index counts from 0, so [1] is the second card, "3|20": hairstyle 3, then paragraph 20.
  Run("tap StoryView showInfoItem[1]");
  Run("tap StoryView apprearanceChooseBtn");
  Wait(kLookApplied);
  ASSERT_EQ(Shown(), "20_10");
  WaitForLine();
  const RoleObject* heroine = RoleManager::Instance().FindRole(kHeroine);
  ASSERT_TRUE(heroine);
  ASSERT_EQ(heroine->m_apprearanceDic.ValueOr(ApprearancePos::Hair), kBun);
  const int skin = heroine->m_apprearanceDic.ValueOr(ApprearancePos::Skin);
  const auto spares = RoleManager::Instance().SpareModels(kHeroine);
  // With no spare models the loops below would run zero times and the test would pass without
  // checking anything.
  ASSERT_FALSE(spares.empty());
  for (const auto& model : spares) {
    // Dresses the spares wrongly on purpose: a skin one above the role's and hair 1 instead of 3.
    // The skin and hair expected below can then only come from the answer, not from what the
    // models wore already.
    model->SetAppearance({{ApprearancePos::Skin, skin + 1}, {ApprearancePos::Hair, 1}, {ApprearancePos::Cloth, 4}});
  }
  // Both answers lead to paragraph 30, so the node shown cannot tell them apart; what the models
  // wear does.
  Run("tap StoryView dialogueObj/options/optionItem2");
  // The clothes go back to the role's own; the face and the hair stay those the player chose.
  const RoleData row = ConfigManager::Instance().GetRoleDataById(kHeroine);
  // A defaultClothes of 0 means that the row names none, and cloth 1 is expected instead; a row
  // with 5 would expect 5.
  const int cloth = row.defaultClothes != 0 ? row.defaultClothes : 1;
  for (const auto& model : spares) {
    EXPECT_EQ(model->m_apprearanceDic.ValueOr(ApprearancePos::Skin), skin);
    EXPECT_EQ(model->m_apprearanceDic.ValueOr(ApprearancePos::Hair), kBun);
    EXPECT_EQ(model->m_apprearanceDic.ValueOr(ApprearancePos::Cloth), cloth);
  }
  WaitForLine();
  EXPECT_EQ(Shown(), "30_10");
}

// A choice of suits: a card for each, an arrow goes on from the tapped card, and the outfit goes on and never branches.
// It changes the clothes only: the complexion and hairstyle chosen before stay, for the rest of the book. Over the
// cards stand the outfit's name and its words.
TEST_F(LookPickerTest, ASuitChangesTheClothesOnlyAndTheStoryGoesOn) {
  constexpr int kHeroine = 1;
  constexpr int kHoney = 2;
  constexpr int kCurls = 2;
  constexpr std::string_view kSuits = R"([
    {"paragraphId": 10, "number": 10, "role": 1, "dialguePos": 1, "optionType": 2, "position": 1, "optionParams1": "2",
     "sceneType": "999_0", "content": "Which complexion?"},
    {"paragraphId": 10, "number": 20, "role": 1, "dialguePos": 1, "optionType": 2, "position": 2, "optionParams1": "2",
     "sceneType": "999_0", "content": "Which hair?"},
    {"paragraphId": 10, "number": 30, "role": 1, "dialguePos": 1, "optionType": 2, "position": 3, "suitList": "1,2,3,1",
     "sceneType": "999_0", "content": "What to wear?"},
    {"paragraphId": 10, "number": 40, "content": "Dressed.", "sceneType": "999_0"}
  ])";
  Open(kSuits, 10, 10);
  // The first two nodes offer one look each, number 2, so confirming without touching a card is
  // enough. They leave complexion 2 and hair 2, which the suit must not change.
  for (int look = 0; look < 2; ++look) {
    Run("tap StoryView apprearanceChooseBtn");
    Wait(kLookApplied);
    WaitForLine();
  }
  ASSERT_EQ(Shown(), "10_30");
  Node& root = Reader().GetNode();
  int cards = 0;
  // Counts active children only, as hidden ones are not cards on offer. The list "1,2,3,1" names
  // suit 1 twice and still gives four cards.
  for (const auto& card : root.FindDeep("roleInfoScrollContent")->Children()) cards += card->IsActive() ? 1 : 0;
  EXPECT_EQ(cards, 4);
  EXPECT_TRUE(root.FindDeep<ScrollRect>("changeClothScrollRect")->IsHorizontal()) << "more than three cards scroll";

  Run("tap StoryView showInfoItem[1]\ntap StoryView rightBtn");
  RoleObject& heroine = *RoleManager::Instance().FindRole(kHeroine);
  // Card [1] of "1,2,3,1" is suit 2, and the right arrow goes one further, to suit 3. Had the
  // arrow started from the first card, it would have stopped at suit 2.
  const SuitData suit = ConfigManager::Instance().suitDataDic.ValueOr(3);
  // The heading is not the suit's own: it is the name of the cloth the suit refers to, found by
  // the role's resPath, the Cloth position and the cloth number. The words under it come from the
  // suit itself.
  const AppearanceData cloth =
      ConfigManager::Instance().GetAppearanceData(heroine.m_data.resPath, ToInt(ApprearancePos::Cloth), suit.cloth);
  EXPECT_EQ(ChoiceName(), NameOf(cloth.appearanceId));
  EXPECT_EQ(root.FindDeep<Engine::Text>("apprearanceText")->GetText(), suit.desc);
  // Two empty texts would also compare equal above, so both must hold something.
  EXPECT_FALSE(ChoiceName().empty() || suit.desc.empty());
  Run("tap StoryView apprearanceChooseBtn");
  Wait(kLookApplied);
  EXPECT_EQ(Shown(), "10_40");
  const Look& look = heroine.m_apprearanceDic;
  EXPECT_EQ(look.ValueOr(ApprearancePos::Skin), kHoney);
  EXPECT_EQ(look.ValueOr(ApprearancePos::Hair), kCurls);
  EXPECT_EQ(look.ValueOr(ApprearancePos::Cloth), suit.cloth);
}

// A cloth chosen for the moment is worn over the saved look, which keeps its own cloth.
TEST_F(LookPickerTest, AClothForTheMomentLeavesTheSavedLookAsItWas) {
  constexpr int kHeroine = 1;
  constexpr int kApron = 6;
  constexpr std::string_view kApronChoice = R"([
    {"paragraphId": 10, "number": 10, "role": 1, "dialguePos": 1, "optionType": 2, "position": 3, "isTempCloth": 1,
     "sceneType": "999_0", "content": "Put something on for the workshop?", "optionParams1": "6",
     "optionParams2": "2"},
    {"paragraphId": 10, "number": 20, "content": "Ready.", "sceneType": "999_0"}
  ])";
  Open(kApronChoice, 10, 10);
  RoleObject& heroine = *RoleManager::Instance().FindRole(kHeroine);
  // Read before the choice, to have something to compare with afterwards. If the saved cloth were
  // already the apron, the last check could not tell a temporary cloth from a saved one, so the
  // test stops there.
  const int savedCloth = heroine.m_apprearanceDic.ValueOr(ApprearancePos::Cloth);
  ASSERT_NE(savedCloth, kApron);
  Run("tap StoryView apprearanceChooseBtn");
  Wait(kLookApplied);
  EXPECT_EQ(Shown(), "10_20");
  // The apron is the first card, so it is confirmed without moving. It must turn up in
  // m_tempClothId alone, while the Cloth entry of the dictionary keeps its old number.
  EXPECT_EQ(heroine.m_tempClothId, kApron);
  EXPECT_EQ(heroine.m_apprearanceDic.ValueOr(ApprearancePos::Cloth), savedCloth);
}

}  // namespace
}  // namespace Drive
