/*
 * Plays short scripts in the story reader and checks what taps, choices and waiting do to the node
 * on screen, the wallet and the windows. A test opens a script at a node, drives it with taps on
 * the scene or on named buttons, lets game time pass, then compares the shown node, the balances
 * or the view's own objects with what the script asks for. Waits matter as much as taps: cards,
 * typing, counters and scene changes take time, so another wait can land in another state. The
 * role, wardrobe, window and config managers are singletons that the tests read and change
 * directly.
 */
#include <chrono>
#include <cmath>

#include "ReaderFixture.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/ReaderRecords.h"
#include "economy/pay/PayManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "story/model/BookNode.h"
#include "story/reader/phone/PhoneView.h"
#include "ui/window/UIManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

// An option's parameters begin with the paragraph that it leads to, then name an attribute and its
// points: "30,1,2" goes to 30_10 and adds 2 to charm, while "20,0,0" only goes to 20_10. Paragraph
// 40 holds an option with no parameters and one whose paragraph is not a number; the tests that
// open it rely on both.
constexpr std::string_view kRoad = R"([
  {"paragraphId": 10, "number": 10, "content": "The lamps came on one by one.", "sceneType": "999_0"},
  {"paragraphId": 10, "number": 20, "role": 11, "dialguePos": 2, "sceneType": "999_0",
   "content": "Mind the step: the quay is slick after the rain, and the boats knock against it all night long, so nobody here sleeps much before the festival."},
  {"paragraphId": 10, "number": 30, "content": "Where to?", "optionType": 1, "sceneType": "999_0",
   "optionText1": "By boat", "optionParams1": "20,0,0", "optionText2": "On foot", "optionParams2": "30,0,0"},
  {"paragraphId": 20, "number": 10, "content": "Which lantern?", "role": 11, "dialguePos": 2, "optionType": 1,
   "sceneType": "999_0", "optionText1": "The gold one", "optionParams1": "30,1,2", "optionText2": "None",
   "optionParams2": "30,0,0"},
  {"paragraphId": 30, "number": 10, "content": "The end of the road.", "nextId": -1, "sceneType": "999_0"},
  {"paragraphId": 40, "number": 10, "content": "Choices without a way on.", "optionType": 1, "optionText1": "Lonely",
   "sceneType": "999_0"},
  {"paragraphId": 40, "number": 20, "content": "A choice that leads nowhere.", "optionType": 1, "sceneType": "999_0",
   "optionText1": "Broken", "optionParams1": "x,0,0", "optionText2": "Whole", "optionParams2": "30,0,0"}
])";

// The reply at 50_20 has no content of its own, only options, and both lead to 60_10, outside the
// chat.
constexpr std::string_view kChat = R"([
  {"paragraphId": 10, "number": 10, "content": "The phone buzzed.", "nextId": 1050, "sceneType": "999_0"},
  {"paragraphId": 50, "number": 10, "role": 11, "sayEffect": 3, "content": "Are you up?", "sceneType": "999_0"},
  {"paragraphId": 50, "number": 20, "role": 0, "sayEffect": 3, "content": "", "optionType": 1, "sceneType": "999_0",
   "optionText1": "Yes", "optionParams1": "60,0,0", "optionText2": "No", "optionParams2": "60,0,0"},
  {"paragraphId": 60, "number": 10, "content": "The phone went dark.", "sceneType": "999_0"}
])";

TEST_F(ReaderTest, TapsWaitForTheCardSkipTheTypingAndThenHandTheNodeBack) {
  Open(kRoad, 10, 10);
  EXPECT_EQ(Shown(), "10_10");

  TapScene();
  EXPECT_EQ(Shown(), "10_20");
  TapScene();  // while the old card closes and the new one opens
  // Long enough for the new card to open, yet too short for the long line to be typed out, so the
  // next tap falls in the middle of the typing.
  Wait(0.7f);
  EXPECT_EQ(Shown(), "10_20");

  TapScene();  // while the long line is typed
  EXPECT_EQ(Shown(), "10_20");
  // The tap shows the rest of the line instead of moving on, and the click lock must be open again
  // or the next tap would be lost.
  EXPECT_EQ(Reader().GetNode().FindDeep<Text>("talkText")->VisibleCharacters(), Text::kAllCharacters);
  EXPECT_FALSE(Reader().m_clickLock);

  TapScene();
  EXPECT_EQ(Shown(), "10_30");
}

// A second line of the same speaker on the same side keeps the card open and starts at once; another speaker's line
// waits for the card to close.
TEST_F(ReaderTest, TheSameSpeakerKeepsTheCardOpen) {
  Open(R"([
    {"paragraphId": 10, "number": 10, "role": 11, "dialguePos": 2, "content": "First.", "sceneType": "999_0"},
    {"paragraphId": 10, "number": 20, "role": 11, "dialguePos": 2, "content": "Second.", "sceneType": "999_0"},
    {"paragraphId": 10, "number": 30, "content": "Narration.", "nextId": -1, "sceneType": "999_0"}
  ])",
       10, 10);
  // The same text object serves both speaker lines, so one reference is enough to follow the card
  // through the whole test.
  const Ref<Text> talk = Reader().GetNode().FindDeep<Text>("talkText");
  WaitForLine();
  TapScene();
  EXPECT_EQ(Shown(), "10_20");
  // Empty at once means that the typing has begun anew; had the card closed first, "First." would
  // still be there.
  EXPECT_EQ(talk->GetText(), "");
  WaitForLine();
  EXPECT_EQ(talk->GetText(), "Second.");
  TapScene();
  EXPECT_EQ(Shown(), "10_30");
  // The node has already changed, but the closing card keeps its old words until it is gone.
  EXPECT_EQ(talk->GetText(), "Second.");
}

TEST_F(ReaderTest, TicketsThenDiamondsPayOnceAndTheSecondReadingIsFree) {
  // At a third of the price, 6 diamonds make 2 tickets, which is all that the wallet below holds.
  Price(10, 30, 1, 6);
  Price(10, 10, 1, 9);  // another node's price: it must not leak
  Price(20, 10, 1, 9);
  Open(kRoad, 10, 30);
  SetWallet(25, 2);

  // The first tap swaps the price to tickets, the second makes the choice and pays 2 - 2 = 0
  // tickets.
  Run("tap StoryView dialogueNoRoleObj/options/optionItem1/cost/exchangeBtn");
  Run("tap StoryView dialogueNoRoleObj/options/optionItem1");
  EXPECT_EQ(Tickets(), 0);
  WaitForLine();
  EXPECT_EQ(Shown(), "20_10");

  // The swap to tickets stayed with the earlier choice: this one is in diamonds.
  Run("tap StoryView dialogueObj/options/optionItem1");
  // 25 - 9 = 16: the tickets paid for the first choice, so the diamonds were still whole here.
  EXPECT_EQ(Diamonds(), 16);
  EXPECT_TRUE(Reader().GetNode().FindDeep("attributeObject")->IsActive());
  EXPECT_EQ(Reader().GetNode().FindDeep<Text>("attributeText")->GetText(), "Charming +2");
  WaitForLine();
  EXPECT_EQ(Shown(), "30_10");

  // The 16 diamonds left would cover both prices again, so an unchanged balance shows that nothing
  // was charged, not that nothing could be.
  Open(kRoad, 10, 30);
  Run("tap StoryView dialogueNoRoleObj/options/optionItem1");
  WaitForLine();
  Run("tap StoryView dialogueObj/options/optionItem1");
  WaitForLine();
  EXPECT_EQ(Shown(), "30_10");
  EXPECT_EQ(Diamonds(), 16);
  EXPECT_EQ(Tickets(), 0);
}

// A priced choice brings the shared counter bar: its buttons lead to the shop and the ticket tip, and a payment counts
// down rather than jumping.
TEST_F(ReaderTest, TheCounterBarOfAPricedChoiceLeadsToTheShopAndCountsDown) {
  Price(10, 30, 1, 6);
  // The wallet is filled before the reader opens, since the bar is read straight afterwards and
  // must already show these amounts.
  SetWallet(25, 2);
  Open(kRoad, 10, 30);
  Node& bar = *Reader().GetNode().FindDeep("diamondObj");
  ASSERT_TRUE(bar.IsActiveInHierarchy());
  const Ref<Text> diamonds = bar.FindDeep<Text>("diamondText");
  EXPECT_EQ(diamonds->GetText(), "25");
  EXPECT_EQ(bar.FindDeep<Text>("ticketText")->GetText(), "2");

  for (const auto& [button, window] :
       {std::pair{"ticketPlus", "TicketTipView"}, std::pair{"diamondPlus", "ShopView"}}) {
    Run(fmt::format("tap StoryView {}", button));
    Wait(0.5f);
    EXPECT_TRUE(UIManager::Instance().IsShowWindow(window)) << button;
    // The window has to be gone before the next round, which taps a button of the reader beneath
    // it.
    UIManager::Instance().CloseWindow(window);
    Wait(0.5f);
  }

  Run("tap StoryView dialogueNoRoleObj/options/optionItem1");
  // The wallet itself drops at once, 25 - 6 = 19; only the label takes its time. It is looked at
  // after 0.1 s, on its way, and again after 0.6 s, when it must have arrived.
  EXPECT_EQ(Diamonds(), 19);
  Wait(0.1f);
  EXPECT_NE(diamonds->GetText(), "25");
  EXPECT_NE(diamonds->GetText(), "19") << "the count runs down to the new one";
  Wait(0.5f);
  EXPECT_EQ(diamonds->GetText(), "19");
}

// A node's points come with every choice made on it in this run, as when its chapter is read again: a node begun
// before a relaunch and never answered gives them too; a node answered in an earlier run gives none.
TEST_F(ReaderTest, AChoiceAddsItsPointsInThisRunUnlessAnsweredInAnEarlierOne) {
  constexpr int kTomas = 11;
  // Reads the role's points afresh at each call, so the checks compare live values with the one
  // kept in `before`.
  const auto charm = [] { return RoleManager::Instance().FindRole(kTomas)->m_attribute.ValueOr(RoleAttribute::Charm); };
  // One full reading: the node is opened anew, its first option, "30,1,2", is chosen, and the
  // story must reach 30_10. The points are thus 2 for a reading that counts.
  const auto choose = [this] {
    Open(kRoad, 20, 10);
    Run("tap StoryView dialogueObj/options/optionItem1");
    WaitForLine();
    EXPECT_EQ(Shown(), "30_10");
  };
  Open(kRoad, 20, 10);
  const int before = charm();
  const std::string node = StoryModel::NodeKey(1, 20, 10);
  // Marks the node as shown in both records without answering it. Being shown must not be taken
  // for being answered, or the first choice would add nothing.
  book_->nodeReadRecordDic[node] = true;
  book_->tempNodeReadRecordDic[node] = true;
  choose();
  EXPECT_EQ(charm(), before + 2) << "shown before a relaunch, answered after it";
  choose();
  EXPECT_EQ(charm(), before + 4) << "read again in this run";

  // Saving and loading carries over that the node was answered but ends the run, so the third
  // choice leaves the points at +4 rather than +6.
  book_->LoadServerData(book_->SaveServerData());  // as at the next launch
  choose();
  EXPECT_EQ(charm(), before + 4) << "answered in an earlier run";
}

// The wardrobe dresses the role on screen only when it is a strategy role; otherwise the heroine.
class WardrobeRoleTest : public ReaderTest, public testing::WithParamInterface<std::pair<int, int>> {};

// The parameters are a node number in paragraph 10 and the id of the role to be dressed. Tomas
// speaks at 10_20, so 11 is expected; 10_10 is narration with nobody on screen, so the heroine, 1,
// is.
TEST_P(WardrobeRoleTest, TheWardrobeButtonDressesAStrategyRoleOrElseTheHeroine) {
  const auto [nodeNumber, dressed] = GetParam();
  Open(kRoad, 10, nodeNumber);
  // The heroine of the first book stands in as the heroine of the test's own.
  RoleManager::Instance().GetRoleObject(1)->m_data.bookId = kBookId;
  Run("tap StoryView clothBtn");
  EXPECT_EQ(GarderobeManager::Instance().curRoleId, dressed);
}

INSTANTIATE_TEST_SUITE_P(Nodes, WardrobeRoleTest, testing::Values(std::pair{20, 11}, std::pair{10, 1}));

// Node 40_10 has a text for its option but no parameters, so there is no button to press; the
// scene must take the tap, or the reader would be stuck there.
TEST_F(ReaderTest, ChoiceTextsWithoutButtonsLetTheSceneGoOn) {
  Open(kRoad, 40, 10);
  TapScene();
  EXPECT_EQ(Shown(), "40_20");
}

// The first option's paragraph is "x". The wallet could pay its 6 diamonds, so a balance still at
// 25 proves that the check comes before the payment.
TEST_F(ReaderTest, MalformedChoiceIsRefusedBeforeItIsPaidFor) {
  Price(40, 20, 1, 6);
  Open(kRoad, 40, 20);
  SetWallet(25, 0);

  Run("tap StoryView dialogueNoRoleObj/options/optionItem1");
  EXPECT_EQ(Diamonds(), 25);
  EXPECT_EQ(Shown(), "40_20");
  // A lock left closed by the refusal would swallow the tap on the second, whole option.
  EXPECT_FALSE(Reader().m_clickLock);

  Run("tap StoryView dialogueNoRoleObj/options/optionItem2");
  WaitForLine();
  EXPECT_EQ(Shown(), "30_10");
}

TEST_F(ReaderTest, AutoPlayReadsPlainLinesAndWaitsAtAChoice) {
  Open(kRoad, 10, 10);
  Run("tap StoryView autoBtn");
  // Time enough to read both plain lines without a tap. The choice at 10_30 stops the reading but
  // does not switch auto play off, so its label stays until the scene is tapped.
  Wait(8);
  EXPECT_EQ(Shown(), "10_30");
  EXPECT_EQ(Reader().GetNode().FindDeep<Text>("autoPlayText")->GetText(), "Auto");

  TapScene();
  EXPECT_EQ(Reader().GetNode().FindDeep<Text>("autoPlayText")->GetText(), "");
}

TEST_F(ReaderTest, AConfirmedLookIsFixedWhateverIsTappedAfterwards) {
  Open(kLooks, 10, 10);
  SetWallet(25, 0);
  Run("tap StoryView apprearanceChooseBtn");
  // This card is the braid, tapped after the free waves were confirmed; it must neither light up
  // nor be charged for.
  Run("tap StoryView showInfoItem[1]");
  std::vector<bool> lit;
  for (const auto& card : Reader().GetNode().FindDeep("roleInfoScrollContent")->Children()) {
    // Inactive cards are passed over, so the list has one entry for each look on offer.
    if (card->IsActive()) lit.push_back(card->Find("showItemChooseBg")->IsActive());
  }
  EXPECT_EQ(lit, (std::vector<bool>{true, false})) << "the confirmed look stays lit";
  // Published directly, the event goes round the card's button, so whatever listens to it has to
  // hold the confirmed look by itself.
  Bus::Publish(ConstDefine::Event_StoryShowItemClicked, 1);
  Wait(kLookApplied);
  // The look "1|20" leads to paragraph 20; had the braid won, this would be 30_10.
  EXPECT_EQ(Shown(), "20_10");
  EXPECT_EQ(Diamonds(), 25);
}

// The fold button takes the panel below the role away and back, half a second apart at the least; a confirmed look
// takes the arrows, the page flags and the fold button away.
TEST_F(ReaderTest, TheLookPanelFoldsAwayAndConfirmingClearsItsControls) {
  Open(kLooks, 10, 10);
  Node& view = Reader().GetNode();
  // Looks at the whole hierarchy, so a control also counts as gone when only a parent was switched
  // off.
  const auto live = [&view](std::string_view name) { return view.FindDeep(name)->IsActiveInHierarchy(); };
  const auto panelY = [&view] { return view.FindDeep("lookPanel")->Rect().AnchoredPosition().y; };
  const auto folded = [&view] { return view.FindDeep("pickBtn")->Find("pickImg")->IsActive(); };
  EXPECT_TRUE(live("curPageFlag"));
  EXPECT_TRUE(live("pickBtn"));
  Run("tap StoryView pickBtn");
  Run("tap StoryView pickBtn");  // too soon: ignored
  Wait(kLookApplied);
  // Had the second tap been obeyed, the panel would be back at 0 by now.
  EXPECT_LT(panelY(), -500);
  EXPECT_TRUE(folded());
  Run("tap StoryView pickBtn");
  Wait(kLookApplied);
  EXPECT_FLOAT_EQ(panelY(), 0);
  EXPECT_FALSE(folded());

  Run("tap StoryView apprearanceChooseBtn");
  for (const std::string_view name : {"pickBtn", "curPageFlag", "appearanceFrame"}) EXPECT_FALSE(live(name)) << name;
  Wait(kLookApplied);
  EXPECT_EQ(Shown(), "20_10");
  // Checked again on the next node, since moving on must not bring the flag back.
  EXPECT_FALSE(live("curPageFlag"));
}

TEST_F(ReaderTest, APremiumLookIsPaidOnceAndOwnedAfterwards) {
  Open(kLooks, 10, 10);
  // The price comes from the look's own record, rounded to whole diamonds, so the test follows the
  // table. A price of 0 would make the checks below meaningless, hence the assertion.
  const int price = static_cast<int>(std::nearbyint(ConfigManager::Instance().GetAppearanceInfoData(1203).cost));
  ASSERT_GT(price, 0);
  UseEmptyWindow("ShopView");
  UseEmptyWindow("ShowTipView");
  // One diamond short, the nearest that a wallet can come to the price without paying it.
  SetWallet(price - 1, 0);
  // The free look is the one chosen on opening; this moves on to the braid.
  Run("tap StoryView rightBtn");
  const Node* shimmer = Reader().GetNode().TryFindDeep("effect_rehandling_idle");
  EXPECT_TRUE(shimmer && shimmer->IsActiveInHierarchy());
  Run("tap StoryView apprearanceChooseBtn");
  Wait(kLookApplied);
  EXPECT_EQ(Shown(), "10_10");  // short of diamonds, the choice stays
  EXPECT_TRUE(IsShowing("ShopView"));
  UIManager::Instance().CloseWindow("ShopView");

  SetWallet(price, 0);
  Run("tap StoryView apprearanceChooseBtn");
  Wait(kLookApplied);
  EXPECT_EQ(Shown(), "30_10");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_TRUE(PayManager::Instance().IsPayApprearance("1203"));

  // The wallet can pay once more, so keeping the full price shows that the look is owned rather
  // than out of reach.
  SetWallet(price, 0);
  Open(kLooks, 10, 10);
  Run("tap StoryView rightBtn");
  Run("tap StoryView apprearanceChooseBtn");
  Wait(kLookApplied);
  EXPECT_EQ(Shown(), "30_10");
  EXPECT_EQ(Diamonds(), price);
}

TEST_F(ReaderTest, TheClothButtonDressesAStrategyRoleOnStageElseTheMainRole) {
  constexpr int kTomas = 11;  // a strategy role, with a wardrobe of his own
  struct Case {
    int paragraph, number, role;
  };
  // At 10_20 Tomas is on stage; at 10_10 nobody is, and the main role's id comes out as 0.
  for (const Case& at : {Case{10, 20, kTomas}, Case{10, 10, 0}}) {
    SCOPED_TRACE(at.number);
    Open(kRoad, at.paragraph, at.number);
    // A value that no case expects, so an id left by the case before cannot pass for the answer.
    GarderobeManager::Instance().curRoleId = -1;
    Run("tap StoryView clothBtn");
    EXPECT_EQ(GarderobeManager::Instance().curRoleId, at.role) << "the fixture's book has no main role";
    Game().Until([] { return UIManager::Instance().IsShowWindow("GarderobeView"); }, "the wardrobe");
    EXPECT_EQ(GarderobeManager::Instance().GetEnterType(), EnterType::STORY);
    if (at.role == kTomas) {
      EXPECT_EQ(GarderobeManager::Instance().curRoleName, "role_tomas");
    }
    // The wardrobe lies over the reader and must be closed before the next case opens and taps it.
    UIManager::Instance().CloseAllWindow();
    Wait(0.5f);
  }
}

TEST_F(ReaderTest, ResumingOnAChatReplyOffersTheReplies) {
  Open(kChat, 50, 20);
  const auto phone = UIManager::Instance().FindWindow<UI::PhoneView>("PhoneView");
  ASSERT_TRUE(phone);
  EXPECT_TRUE(phone->GetNode().FindDeep("optionItem1")->IsActiveInHierarchy());
  // The chat is shown from its first message, not from the reply alone.
  std::vector<std::string> shownMessages;
  for (const Ref<Node>& bubble : phone->GetNode().FindDeep("content")->Children()) {
    // Bubbles not in use stay in the list as inactive nodes and are no messages.
    if (bubble->IsActive()) shownMessages.push_back(bubble->FindDeep<Text>("text")->GetText());
  }
  EXPECT_EQ(shownMessages, std::vector<std::string>{"Are you up?"});

  // At a reply this button must not lead past the choice; only an option does.
  Run("tap PhoneView talkBtn");
  Wait(1.5f);
  EXPECT_EQ(Shown(), "50_20");

  Run("tap PhoneView optionItem1");
  Wait(2);
  EXPECT_EQ(Shown(), "60_10");
  EXPECT_FALSE(UIManager::Instance().IsShowWindow("PhoneView"));
}

// Each node but two asks for something that does not exist: role 4242, an effect or a scene. The
// plain nodes 10_40 and 10_60 show that the story still runs after them.
TEST_F(ReaderTest, UnknownRolesEffectsAndScenesAreSkippedAndTheStoryGoesOn) {
  constexpr std::string_view kStrays = R"([
    {"paragraphId": 10, "number": 10, "role": 4242, "dialguePos": 1, "content": "Who speaks?", "sceneType": "999_0"},
    {"paragraphId": 10, "number": 20, "content": "Sparks?", "effect": "effect_none_such", "sceneType": "999_0"},
    {"paragraphId": 10, "number": 30, "content": "Elsewhere.", "sceneType": "4242_1"},
    {"paragraphId": 10, "number": 40, "content": "Still here.", "sceneType": "999_0"},
    {"paragraphId": 10, "number": 50, "role": 4242, "optionType": 2, "position": 2, "content": "Whose hair?",
     "optionParams1": "1", "optionParams2": "2", "sceneType": "999_0"},
    {"paragraphId": 10, "number": 60, "content": "Nobody's.", "sceneType": "999_0"}
  ])";
  Open(kStrays, 10, 10);
  EXPECT_EQ(Shown(), "10_10");
  for (const std::string_view next : {"10_20", "10_30", "10_40"}) {
    TapScene();
    WaitForLine();
    // Added to the wait for the line, to leave time for a change of scene.
    Wait(kFirstSceneSeconds);
    EXPECT_EQ(Shown(), next);
  }
  // A look choice for nobody is left out by itself.
  TapScene();
  WaitForLine();
  // One tap leads from 10_40 to 10_60, because the look choice at 10_50 has no role to dress.
  EXPECT_EQ(Shown(), "10_60");
  EXPECT_FALSE(Reader().GetNode().FindDeep("apprearanceObj")->IsActive());
}

// Night falls on the same scene: the picture changes a second later, not at once, and the night picture's effect row
// places its effect mirrored and scaled; back at the first scene's day there is no effect.
TEST_F(ReaderTest, AnotherTimeOfDayChangesThePictureAfterASecondWithItsEffect) {
  constexpr std::string_view kNightfall = R"([
    {"paragraphId": 10, "number": 10, "content": "The harbour by day.", "sceneType": "101_0"},
    {"paragraphId": 10, "number": 20, "content": "The harbour by night.", "sceneType": "101_1"},
    {"paragraphId": 10, "number": 30, "content": "Morning again.", "sceneType": "101_0"}
  ])";
  Open(kNightfall, 10, 10);
  const SceneData harbour = ConfigManager::Instance().sceneDataDic.ValueOr(101);
  // The row is keyed by the night picture's name, so the day picture of the same scene must show
  // no effect.
  BgEffectData sparkle{.bgName = harbour.pictureNight,
                       .posX = 120,
                       .posY = 340,
                       .effectName = "effect_emotion_happy",
                       .scale = 0.5f,
                       .flip = true};
  ConfigManager::Instance().bgEffectDic[sparkle.bgName] = sparkle;
  const Ref<RawImage> backdrop = Reader().GetNode().FindDeep<RawImage>("bgImage");
  const auto picture = [&] { return backdrop->GetTexture() ? backdrop->GetTexture()->Name() : std::string(); };
  const auto effect = [&]() -> Node* {
    for (const auto& child : backdrop->GetNode().Children()) {
      // Compares only the beginning of the name, so anything that an instance adds after it does
      // no harm.
      if (child->Name().starts_with("effect_emotion_happy")) return &*child;
    }
    return nullptr;
  };
  EXPECT_THAT(picture(), testing::HasSubstr(harbour.pictureDay));
  EXPECT_EQ(effect(), nullptr);

  TapScene();
  Wait(0.4f);  // the card closes, and the scene changes
  Wait(0.8f);
  // 1.2 s after the tap: the card took up to 0.4 s to close, and the second that follows is not
  // over. At 1.6 s it is, and the night picture must be there.
  EXPECT_THAT(picture(), testing::HasSubstr(harbour.pictureDay)) << "the picture waits for the transition";
  Wait(0.4f);
  EXPECT_THAT(picture(), testing::HasSubstr(harbour.pictureNight));
  ASSERT_NE(effect(), nullptr);
  // The flip turns only x negative: a scale of 0.5 becomes (-0.5, 0.5, 0.5).
  EXPECT_EQ(effect()->LocalScale(), Vec3(-0.5f, 0.5f, 0.5f));
  EXPECT_EQ(effect()->Rect().AnchoredPosition(), Vec2(120, 340));

  Wait(3);
  ASSERT_EQ(Shown(), "10_20");
  TapScene();
  Wait(3);
  EXPECT_THAT(picture(), testing::HasSubstr(harbour.pictureDay));
  EXPECT_EQ(effect(), nullptr);
  // The table belongs to the shared manager, so the row would otherwise be seen by later tests.
  ConfigManager::Instance().bgEffectDic.erase(sparkle.bgName);
}

}  // namespace
}  // namespace Drive
