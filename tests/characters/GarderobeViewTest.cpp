/*
 * Plays whole visits to the wardrobe through its window: choosing, buying, saving, leaving,
 * touching the model and the guides of the early visits. SetUp opens the wardrobe from the hall,
 * so a test that needs another role or visit count leaves, changes the state and enters again.
 * Taps, direct calls and published messages drive the window; the checks then read the manager,
 * the save record, the worn look and the nodes. Looks go by catalogue id on cards and in the cart,
 * but by type on the model and in the save.
 */
#include "characters/wardrobe/GarderobeView.h"

#include <fmt/format.h>

#include "CastFixture.h"
#include "characters/wardrobe/GarderobeExitView.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "characters/wardrobe/ShoppingCarInfo.h"
#include "characters/wardrobe/ShowItemInfo.h"
#include "core/ConstDefine.h"
#include "core/app/GameDriver.h"
#include "core/config/ConfigManager.h"
#include "core/save/CommonServerData.h"
#include "economy/items/ItemManager.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/GoEliminateOriginType.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

constexpr int kWaves = 1201, kBraid = 1203, kShopDay = 1301, kHarbourWalk = 1302, kFestivalNight = 1303;
// Row 1203 is worn and saved as type 3, and so is row 1303, one as hair and the other as cloth.
constexpr int kBraidType = 3, kFestivalType = 3;
constexpr int kHairPos = ToInt(ApprearancePos::Hair), kClothPos = ToInt(ApprearancePos::Cloth);
/// The heroine's other role, which shares her model.
constexpr int kMiraToo = 2;

class GarderobeViewTest : public CastTest {
protected:
  void SetUp() override {
    CastTest::SetUp();
    Enter(EnterType::HALL);
  }
  void Enter(EnterType et) {
    GameDriver::Instance().GotoGarderobe(et);
    Game().Until([] { return UI::UIManager::Instance().IsShowWindow("GarderobeView"); }, "the wardrobe");
    Wait(1);
    // Fetched anew on each visit, so that the helpers below work on the window that is open now.
    view_ = UI::UIManager::Instance().GetWindow("GarderobeView").As<GarderobeView>();
    // A failure here ends the helper alone when a test body calls it; within SetUp it keeps the
    // body from running.
    ASSERT_TRUE(view_);
  }
  /// Ends the visit as every way out of the wardrobe does, and closes its windows.
  void Leave() {
    // Drops the dressed role and the cart, after which a test can change the state and call Enter
    // again.
    Wardrobe().ExitGarderobe();
    UI::UIManager::Instance().CloseAllWindow("");
    Wait(0.5f);
  }
  static GarderobeManager& Wardrobe() { return GarderobeManager::Instance(); }
  static AppearanceInfoData Row(int id) { return ConfigManager::Instance().GetAppearanceInfoData(id); }
  static int Diamonds() { return ItemManager::Instance().GetItemCount(Item::Diamond); }
  static void SetDiamonds(int count) {
    // Adds the difference: going from 25 to 15 adds -10.
    ItemManager::Instance().AddItemCount(Item::Diamond, count - Diamonds(), ItemChangeReason::None);
  }
  // The id must be among this visit's cards, as the result of Find is dereferenced as it is.
  ShowItemInfo& Card(int id) { return **view_->Cards().Find(id); }
  void Choose(int id) {
    // Calls the card's handler itself, so the card does not have to be in view; Step then lets the
    // window react.
    Card(id).OnItemClick(Row(id));
    Step();
  }
  void Press(const Node& node) {
    // Goes through a real tap at the node's place, so whatever blocks or covers it counts.
    Game().Tap(Canvas::LocalToScreen(node));
    Step();
  }
  /// Presses the way out, where the wardrobe asks what to do with the changes.
  Ref<GarderobeExitView> AskToLeave() {
    Run("tap GarderobeView closeWindowBtn");
    Wait(0.5f);
    // Without changes the wardrobe closes without this window, so tests check the result before
    // they use it.
    return UI::UIManager::Instance().GetWindow("GarderobeExitView").As<GarderobeExitView>();
  }
  // What the model on show wears, saved or not; it needs a visit with a role.
  Look Worn() const { return Wardrobe().curRoleObj->Item()->m_apprearanceDic; }
  // Hides the fixture's Shown, which tests here therefore call as CastTest::Shown.
  bool Shown(std::string_view path) { return view_->GetNode().Find(path)->IsActiveInHierarchy(); }
  int Published(std::string_view topic) {
    int count = 0;
    // Take hands over the messages gathered so far and empties the list, so tests call it once
    // before the act they count.
    const Engine::JsonValue messages = Game().Topics().Take();
    for (const auto& message : messages.Items()) count += message.Find("name")->AsString() == topic ? 1 : 0;
    return count;
  }

  Ref<GarderobeView> view_;
};

TEST_F(GarderobeViewTest, OpensOnTheHeroinesLookWithEveryPositionsCards) {
  EXPECT_EQ(Wardrobe().curRoleName, "role_me");
  EXPECT_TRUE(Wardrobe().isInited);
  for (const int id : {1101, kWaves, kShopDay, kFestivalNight}) EXPECT_TRUE(view_->Cards().contains(id)) << id;
  EXPECT_TRUE(Card(kWaves).IsChosen()) << "the hair tab stays open on the worn look";
  EXPECT_FALSE(Card(kShopDay).cardRoot->IsActiveInHierarchy()) << "another tab's card";
  EXPECT_EQ(Wardrobe().originalAppearanceData.ValueOr(kClothPos), kShopDay);
  // Nothing has changed yet, so there is nothing to keep or to buy.
  EXPECT_FALSE(Shown("CenterDownArea/save") || Shown("CenterDownArea/buyAndSave"));
  Shot("wardrobe_open");
}

TEST_F(GarderobeViewTest, TheRoleThatStandsForTheMainOneBringsItsOwnLooks) {
  Leave();
  CommonData().currentMainRoleId = kTomas;
  CommonData().openGarderobeCount = 5;  // past the guides
  // The wardrobe is asked for role 1, but the current main role takes her place.
  Wardrobe().curRoleId = kMira;
  Enter(EnterType::HALL);
  EXPECT_EQ(Wardrobe().curRoleObj->m_data.id, kTomas);
  EXPECT_EQ(Wardrobe().curRoleName, "role_tomas");
  for (const auto& [id, card] : view_->Cards()) EXPECT_EQ(card->roleName, "role_tomas") << id;
  // The loop above would pass on an empty set of cards.
  EXPECT_FALSE(view_->Cards().empty());
  Run("tap GarderobeView showClothBtn");
  EXPECT_TRUE(Card(2301).IsChosen()) << "his worn waistcoat";
  Wait(1);
  Shot("wardrobe_tomas");
}

TEST_F(GarderobeViewTest, ASupportingRoleLaughsWithHisFaceWhenHisLookIsSavedAndGoesOnBreathing) {
  Leave();
  CommonData().openGarderobeCount = 5;  // past the guides
  Wardrobe().curRoleId = kTomas;
  Enter(EnterType::HALL);
  const RoleItem& tomas = *Wardrobe().curRoleObj->Item();
  // Reads the running animation by name: the body must stay on idle while the face's sprite
  // changes.
  const auto playing = [&] { return tomas.skeletonAnimation->Current()->Name(); };
  Wardrobe().SaveGarderobe();
  Wait(0.5f);
  EXPECT_EQ(playing(), "animation_idle");
  EXPECT_EQ(CastTest::Shown(tomas, "tomas_skin_face2"), "tomas_skin1_face1_laugh");
  // Two seconds after the save the laugh is over and the plain face is back.
  Wait(1.5f);
  EXPECT_EQ(playing(), "animation_idle");
  EXPECT_EQ(CastTest::Shown(tomas, "tomas_skin_face2"), "tomas_skin1_face1");
}

TEST_F(GarderobeViewTest, ARoleTheRegistryDoesNotHoldOpensAnEmptyWardrobeThatCanBeLeft) {
  Leave();
  Wardrobe().curRoleId = 4242;
  CommonData().openGarderobeCount = 5;  // past the guides
  Enter(EnterType::HALL);
  EXPECT_FALSE(Wardrobe().curRoleObj);
  // With no model on show a touch must be ignored and must not lock the window.
  Bus::Publish(ConstDefine::Event_GarderobeCollider, std::string("head"));
  EXPECT_FALSE(view_->IsEmotionLocked());
  Run("tap GarderobeView closeWindowBtn");
  Game().Until([] { return UI::UIManager::Instance().IsShowWindow("HallView"); }, "the hall");
}

TEST_F(GarderobeViewTest, ACartOfTwoIsPaidOwnedSavedForTheModelsRolesAndWornAfterARestart) {
  Choose(kBraid);
  Run("tap GarderobeView showClothBtn");
  Choose(kFestivalNight);
  EXPECT_EQ(Wardrobe().ShoppingCarInfoDic.size(), 2u);
  // 8 for the braid and 12 for the festival dress; out of 25 diamonds that leaves the 5 checked
  // below.
  EXPECT_EQ(Wardrobe().GetShoppingCarItemsCost(), 20);
  EXPECT_TRUE(Shown("CenterDownArea/buyAndSave"));
  EXPECT_FALSE(Shown("CenterDownArea/save"));
  Run("tap GarderobeView shoppingCarBtn");
  Shot("wardrobe_cart");
  // Drops the messages so far, so that just those of the purchase are counted.
  Game().Topics().Take();

  Run("tap GarderobeView buyAndSaveBtn");
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_TRUE(GarderobeManager::IsAppearancePaid(kBraid) && GarderobeManager::IsAppearancePaid(kFestivalNight));
  EXPECT_TRUE(Wardrobe().ShoppingCarInfoDic.empty());
  EXPECT_TRUE(Wardrobe().isSaved);
  EXPECT_EQ(Published("Event_GarderobeSaved"), 2) << "the purchase saves, and so does the save that follows it";
  for (const int role : {kMira, kMiraToo}) {
    EXPECT_EQ(SavedLook(role).ValueOr(ApprearancePos::Hair), kBraidType) << role;
    EXPECT_EQ(SavedLook(role).ValueOr(ApprearancePos::Cloth), kFestivalType) << role;
  }
  Wait(0.5f);
  Shot("wardrobe_bought");

  // After the restart the looks and the diamonds have to come from the save, and the registry must
  // be filled again before a role is read.
  Run("restart");
  Drive::FinishLoading(Game());
  Roles().Init();
  EXPECT_EQ(Role(kMira).m_apprearanceDic.ValueOr(ApprearancePos::Hair), kBraidType);
  EXPECT_EQ(Role(kMira).m_apprearanceDic.ValueOr(ApprearancePos::Cloth), kFestivalType);
  EXPECT_EQ(Diamonds(), 5);
}

TEST_F(GarderobeViewTest, ACartTheDiamondsDoNotCoverChargesNothingAndOpensTheShop) {
  // 15 would pay for either look, 8 or 12, but not for both at 20.
  SetDiamonds(15);
  Choose(kBraid);
  Run("tap GarderobeView showClothBtn");
  Choose(kFestivalNight);
  Run("tap GarderobeView buyAndSaveBtn");
  Wait(0.5f);
  EXPECT_EQ(Diamonds(), 15) << "the first look alone was affordable";
  EXPECT_TRUE(UI::UIManager::Instance().IsShowWindow("ShopView")) << "out of diamonds";
  EXPECT_FALSE(GarderobeManager::IsAppearancePaid(kBraid));
  EXPECT_EQ(Wardrobe().ShoppingCarInfoDic.size(), 2u);
  EXPECT_TRUE(Shown("CenterDownArea/buyAndSave"));
  Run("tap ShopView closeBtn\nuntil closed ShopView");
  Wait(2.5f);

  // The exit question pays the same way.
  const Ref<GarderobeExitView> exit = AskToLeave();
  ASSERT_TRUE(exit);
  // An unpaid look in the cart brings the button that buys in place of the one that saves, and the
  // taller panel, 827 against 536, goes with the cart's list.
  EXPECT_TRUE(exit->GetNode().FindDeep("BuyExitBtn")->IsActive());
  EXPECT_FALSE(exit->GetNode().FindDeep("SaveBtn")->IsActive());
  EXPECT_EQ(exit->GetNode().FindDeep("bg")->Rect().Size().y, 827);
  EXPECT_EQ(exit->GetNode().FindDeep<Text>("TotalPrice")->GetText(), "20");
  Shot("wardrobe_exit_cart");
  Run("tap GarderobeExitView BuyExitBtn");
  Wait(0.5f);
  EXPECT_EQ(Diamonds(), 15);
  EXPECT_TRUE(UI::UIManager::Instance().IsShowWindow("GarderobeExitView"));
  EXPECT_EQ(Wardrobe().ShoppingCarInfoDic.size(), 2u);
}

TEST_F(GarderobeViewTest, ACardsBuyButtonWaitsHalfASecondAndThenPaysForItsLook) {
  ShowItemInfo& braid = Card(kBraid);
  Choose(kBraid);
  const Node& buy = *braid.cardRoot->Find("showItemBuyInfo/showItemBuyBtn");
  Press(buy);
  EXPECT_EQ(Diamonds(), 25) << "blocked";
  Choose(kWaves);
  Choose(kBraid);
  // 0.3 seconds after the last choice is still inside the block; the 0.4 that follow bring it to
  // 0.7.
  Wait(0.3f);
  EXPECT_TRUE(braid.IsBuyBlocked()) << "choosing again blocks it anew";
  Wait(0.4f);
  Press(buy);
  EXPECT_EQ(Diamonds(), 17);
  EXPECT_TRUE(GarderobeManager::IsAppearancePaid(kBraid));
  EXPECT_TRUE(braid.IsChosen());
  EXPECT_FALSE(braid.cardRoot->Find("showItemPrice")->IsActive() ||
               braid.cardRoot->Find("showItemBuyInfo")->IsActive());
  // Buying from the card also takes the look out of the cart, but the save still waits.
  EXPECT_TRUE(Wardrobe().ShoppingCarInfoDic.empty());
  EXPECT_TRUE(Shown("CenterDownArea/save")) << "bought, but not kept yet";
}

TEST_F(GarderobeViewTest, TheOpenCartLeavesTheModelsFaceInView) {
  /// The head's touch box, as the window's template gives it.
  constexpr Vec2 kHeadBox{132, 150};
  Choose(kBraid);
  Run("tap GarderobeView showClothBtn");
  Choose(kFestivalNight);
  Run("tap GarderobeView shoppingCarBtn");
  Node& cart = *view_->GetNode().FindDeep<Node>("shoppingCarScroll");
  const Node& head = *view_->GetNode().FindDeep<Node>("head");
  // Takes two opposite corners to the screen and sorts them, since the way to screen space may
  // swap which is the smaller.
  const auto onScreen = [](const Node& node, Vec2 min, Vec2 max) {
    const Vec2 a = Canvas::LocalToScreen(node, min), b = Canvas::LocalToScreen(node, max);
    return Rect{glm::min(a, b), glm::max(a, b)};
  };
  const Rect cartArea = onScreen(cart, cart.Rect().LocalRect().min, cart.Rect().LocalRect().max);
  // The box lies centred on the head's node, hence half its size to either side.
  const Rect face = onScreen(head, -kHeadBox / 2.0f, kHeadBox / 2.0f);
  ASSERT_TRUE(cart.IsActiveInHierarchy());
  EXPECT_TRUE(cartArea.Intersect(face).IsEmpty())
      << "cart " << cartArea.min.y << ".." << cartArea.max.y << ", face " << face.min.y << ".." << face.max.y;
}

TEST_F(GarderobeViewTest, ACardShowsItsDiscountTagOnlyWhenTheLookHasADiscount) {
  struct Case {
    float discount;
    bool isShown;
    std::string_view text;
  };
  ShowItemInfo& braid = Card(kBraid);
  // Each 0 follows a shown tag, so the card has to hide it again; 12.5 keeps its decimal where 30
  // shows none.
  for (const Case& c : {Case{30, true, "30"}, Case{0, false, ""}, Case{12.5f, true, "12.5"}, Case{0, false, ""}}) {
    AppearanceInfoData row = Row(kBraid);
    row.discount = c.discount;
    ConfigManager::Instance().appearanceInfoDic[kBraid] = row;
    braid.RefreshData(row);
    Node& tag = *braid.cardRoot->Find("discountTag");
    EXPECT_EQ(tag.IsActive(), c.isShown) << c.discount;
    if (c.isShown) {
      EXPECT_EQ(tag.Find<Text>("showItemDiscountTagTxt")->GetText(), c.text);
    }
  }
}

TEST_F(GarderobeViewTest, TakingACartRowBackPutsOnTheSavedLook) {
  Choose(kBraid);
  // The row stays in place and is shown or hidden with the cart's entry, so the reference can
  // still be read after the removal.
  const ShoppingCarInfo& row = **view_->CartRows().Find(kHairPos);
  ASSERT_TRUE(row.IsShown());
  Run("tap GarderobeView shoppingCarBtn");
  Press(*row.rowRoot->Find("shoppingCarRemoveBtn"));
  EXPECT_TRUE(Wardrobe().ShoppingCarInfoDic.empty());
  EXPECT_FALSE(row.IsShown());
  EXPECT_EQ(Worn().ValueOr(ApprearancePos::Hair), 1);
  EXPECT_TRUE(Card(kWaves).IsChosen());
  EXPECT_TRUE(Wardrobe().isSaved);
}

TEST_F(GarderobeViewTest, ClosingAsksOnlyAboutChangesAndLeavingWithoutSavingKeepsTheOldLook) {
  // This look is owned, so the window offers to save it and no purchase comes up.
  Choose(kHarbourWalk);
  EXPECT_TRUE(Shown("CenterDownArea/save"));
  const Ref<GarderobeExitView> exit = AskToLeave();
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->GetNode().FindDeep("SaveBtn")->IsActive());
  EXPECT_FALSE(exit->GetNode().FindDeep("shoppingCarScroll")->IsActive());
  EXPECT_EQ(exit->GetNode().FindDeep("bg")->Rect().Size().y, 536);
  Shot("wardrobe_exit_keep");
  // This button goes back to the wardrobe; ForceExitBtn further down leaves and drops the change.
  Run("tap GarderobeExitView CloseBtn");
  Wait(0.5f);
  EXPECT_EQ(Worn().ValueOr(ApprearancePos::Cloth), 2) << "back in the wardrobe as it was";

  Run("tap GarderobeView closeWindowBtn");
  Wait(0.5f);
  Run("tap GarderobeExitView ForceExitBtn");
  Game().Until([] { return UI::UIManager::Instance().IsShowWindow("HallView"); }, "the hall");
  EXPECT_FALSE(Wardrobe().curRoleObj);
  Roles().Init();
  EXPECT_EQ(Role(kMira).m_apprearanceDic.ValueOr(ApprearancePos::Cloth), 1);
}

TEST_F(GarderobeViewTest, TheExitQuestionKeepsOrBuysTheLookAndLeavesOnceTheModelHasLaughed) {
  CommonData().openGarderobeCount = 5;  // past the guides
  struct Case {
    int look;
    const char* button;
    int diamondsLeft;
  };
  // Diamonds carry over between the rounds: the owned look costs nothing and leaves 25, the
  // festival dress takes 12 and leaves 13.
  for (const Case& at : {Case{kHarbourWalk, "SaveBtn", 25}, Case{kFestivalNight, "BuyExitBtn", 13}}) {
    SCOPED_TRACE(at.button);
    Run("tap GarderobeView showClothBtn");
    Choose(at.look);
    Run("tap GarderobeView closeWindowBtn\nuntil window GarderobeExitView\nwait 0.5");
    Run(fmt::format("tap GarderobeExitView {}", at.button));
    Wait(1);
    const auto exit = UI::UIManager::Instance().GetWindow("GarderobeExitView");
    ASSERT_TRUE(exit) << "it waits while the model laughs";
    // The panel is hidden by now, but the window stays until the laugh is done and the hall opens.
    EXPECT_FALSE(exit->GetNode().FindDeep("bg")->IsActive());
    EXPECT_EQ(Wardrobe().curRoleObj->Item()->lastAnimaName, "laugh");
    Game().Until([] { return UI::UIManager::Instance().IsShowWindow("HallView"); }, "the hall");
    EXPECT_EQ(Diamonds(), at.diamondsLeft);
    EXPECT_TRUE(GarderobeManager::IsAppearancePaid(at.look));
    EXPECT_EQ(SavedLook(kMira).ValueOr(ApprearancePos::Cloth), Row(at.look).type);
    EXPECT_EQ(SavedLook(kMiraToo).ValueOr(ApprearancePos::Cloth), Row(at.look).type);
    Enter(EnterType::HALL);
  }
}

TEST_F(GarderobeViewTest, ALaughCutShortByLeavingNeverEndsAfterTheWardrobe) {
  int completions = 0;
  Run("tap GarderobeView showClothBtn");
  Choose(kHarbourWalk);
  Wardrobe().SaveGarderobe([&] { ++completions; });
  // Set by hand so that closing leaves without a question while the laugh's timer still runs.
  Wardrobe().isSaved = true;
  ASSERT_TRUE(Wardrobe().modelAnimTimer);
  Run("tap GarderobeView closeWindowBtn");
  Game().Until([] { return UI::UIManager::Instance().IsShowWindow("HallView"); }, "the hall");
  EXPECT_FALSE(Wardrobe().modelAnimTimer) << "the laugh's end goes with the wardrobe's scene";
  // Longer than the laugh would have lasted, so a timer that had survived would have called the
  // step by now.
  Wait(2);
  EXPECT_EQ(completions, 0);
}

// The pictures and the model of a visit go with their last holder: leaving leaves nothing of them to release.
TEST_F(GarderobeViewTest, LeavingFreesTheWardrobesPicturesAndModel) {
  // A weak pointer watches the picture without keeping it alive; the check that it has not expired
  // shows that it was loaded in the first place.
  const std::weak_ptr<Texture> backdrop = Engine::Assets::Find<Texture>("bg_wardrobe");
  ASSERT_FALSE(backdrop.expired());
  Run("tap GarderobeView closeWindowBtn");
  Game().Until([] { return UI::UIManager::Instance().IsShowWindow("HallView"); }, "the hall");
  Wait(0.5f);
  EXPECT_TRUE(backdrop.expired());
  EXPECT_FALSE(Wardrobe().curRoleObj);
}

TEST_F(GarderobeViewTest, AnUnpaidLookOutlastsALevelStartedFromTheWardrobe) {
  Choose(kBraid);
  // Sends the message of a level start without playing one.
  Bus::Publish(ConstDefine::Event_OnStartEnterLevel, 1);
  EXPECT_FALSE(Wardrobe().curRoleObj) << "the visit ends when the level starts";
  EXPECT_EQ(Wardrobe().tempAppearanceDic.ValueOr(ApprearancePos::Hair), kBraidType);
  UI::UIManager::Instance().CloseAllWindow("");
  Wait(0.5f);

  // Entering as from a level dresses the model in the look kept aside and puts the unpaid part
  // back in the cart.
  Enter(EnterType::Eliminate);
  EXPECT_EQ(Worn().ValueOr(ApprearancePos::Hair), kBraidType);
  EXPECT_EQ(Wardrobe().ShoppingCarInfoDic.ValueOr(kHairPos).id, kBraid);
  EXPECT_EQ(Wardrobe().RealEnterType(), EnterType::HALL) << "leaving still goes back to the hall";
  EXPECT_NE(SavedLook(kMira).ValueOr(ApprearancePos::Hair), kBraidType);
}

TEST_F(GarderobeViewTest, AnUnpaidLookIsStillWornAfterPlayingALevelFromTheWardrobeAndQuittingIt) {
  // With the flag set, the level button opens UIStart directly instead of the ticket tip.
  EliminateManager::Instance().HadShowUIStart = true;
  CommonData().openGarderobeCount = 5;  // past the guides
  Choose(kBraid);
  Run("tap GarderobeView gameBtn\nuntil window UIStart\nwait 0.5");
  Run("tap UIStart PlayBtn1\nuntil window UILevelPanel\nuntil rest\nwait 3");
  Run("tap UILevelPanel SettingBtn\ntap UILevelPanel QuitBtn\nuntil window UIGameOver\nwait 0.5");
  Run("tap UIGameOver YesBtn\nwait 0.5\ntap UIGameOver YesBtn\nuntil window GarderobeView\nwait 1");
  // The game opened this window by itself, not through Enter, so view_ has to be fetched here.
  view_ = UI::UIManager::Instance().GetWindow("GarderobeView").As<GarderobeView>();
  ASSERT_TRUE(view_);
  EXPECT_EQ(Worn().ValueOr(ApprearancePos::Hair), kBraidType);
  EXPECT_EQ(Wardrobe().ShoppingCarInfoDic.ValueOr(kHairPos).id, kBraid);
  EXPECT_NE(SavedLook(kMira).ValueOr(ApprearancePos::Hair), kBraidType);
  EXPECT_TRUE(Shown("CenterDownArea/buyAndSave"));
  EXPECT_FALSE(Wardrobe().isSaved) << "the cart is not empty";
  Shot("wardrobe_after_level");

  // Leaving without saving puts the saved look back on.
  Run("tap GarderobeView closeWindowBtn\nuntil window GarderobeExitView\nwait 0.5");
  Run("tap GarderobeExitView ForceExitBtn");
  Game().Until([] { return UI::UIManager::Instance().IsShowWindow("HallView"); }, "the hall");
  Roles().Init();
  EXPECT_EQ(Role(kMira).m_apprearanceDic.ValueOr(ApprearancePos::Hair), 1);
}

// The very first level start shows the ticket tip; either of its ways on keeps the wardrobe as the way back.
TEST_F(GarderobeViewTest, TheTicketTipOpenedFromTheWardrobeLeadsBackToIt) {
  CommonData().openGarderobeCount = 5;  // past the guides
  for (const char* onward : {"MaskBtn", "playBtn"}) {
    SCOPED_TRACE(onward);
    // Cleared in each round, or the tip would not show a second time.
    EliminateManager::Instance().HadShowUIStart = false;
    Run("tap GarderobeView gameBtn\nuntil window TicketTipView\nwait 1");
    Run(fmt::format("tap TicketTipView {}\nuntil window UIStart\nwait 0.5", onward));
    // The tip must hand on where the player came from, so that quitting the level leads back here.
    EXPECT_EQ(EliminateManager::Instance().OriginType, GoEliminateOriginType::Garderobe);
    EXPECT_FALSE(UI::UIManager::Instance().IsShowWindow("TicketTipView"))
        << "the tip is not left under the start window";
    // Only the first round closes the start window, to reach the level button again; the second
    // leaves it open for the play below.
    if (std::string_view(onward) == "MaskBtn") Run("tap UIStart CloseBtn\nuntil closed UIStart\nwait 0.5");
  }
  Run("tap UIStart PlayBtn1\nuntil window UILevelPanel\nuntil rest\nwait 3");
  Run("tap UILevelPanel SettingBtn\ntap UILevelPanel QuitBtn\nuntil window UIGameOver\nwait 0.5");
  Run("tap UIGameOver YesBtn\nwait 0.5\ntap UIGameOver YesBtn\nuntil window GarderobeView");
}

TEST_F(GarderobeViewTest, ATouchedPartMakesAFaceAndIgnoresTouchesUntilItEnds) {
  Bus::Publish(ConstDefine::Event_GarderobeCollider, std::string("elbow"));
  EXPECT_FALSE(view_->IsEmotionLocked()) << "a part without a row";
  Bus::Publish(ConstDefine::Event_GarderobeCollider, std::string("head"));
  EXPECT_TRUE(view_->IsEmotionLocked());
  EXPECT_EQ(Wardrobe().curRoleObj->Item()->lastAnimaName, "smile");
  Bus::Publish(ConstDefine::Event_GarderobeCollider, std::string("rightHand"));
  EXPECT_EQ(Wardrobe().curRoleObj->Item()->lastAnimaName, "smile") << "ignored while the smile plays";
  // The lock must go by itself when the smile ends; the wait gives up at the limit of 10.
  Game().Until([this] { return !view_->IsEmotionLocked(); }, "the smile to end", 10);

  // A press on the model's head finds its collider.
  Game().Topics().Take();
  Press(*view_->GetNode().FindDeep("roleCollider")->Find("head"));
  EXPECT_EQ(Published("Event_GarderobeCollider"), 1);

  // The model can be dragged aside, and the locate button brings it back.
  const Node& picture = *view_->GetNode().Find("modeImage");
  const Vec3 home = picture.LocalPosition();
  Game().Drag(Canvas::LocalToScreen(picture), Canvas::LocalToScreen(picture, {200, 0}));
  Wait(0.3f);
  // The drag covers 200, and the check asks for more than half of it, which leaves room for a part
  // that does not count as dragging.
  EXPECT_GT(picture.LocalPosition().x, home.x + 100);
  Run("tap GarderobeView locateRoleModelBtn");
  EXPECT_EQ(picture.LocalPosition(), home);
}

TEST_F(GarderobeViewTest, AReactionTheModelCannotPlayOrVoiceHoldsNoLock) {
  auto& rows = ConfigManager::Instance().emotionDic;
  // A copy of the row, put back after one touch, so the second touch meets the real reaction.
  const EmotionData head = *rows.Find("head");
  // Neither the animation nor the sound can be played, and no lock may be left waiting for an end
  // that will not come.
  rows["head"] = EmotionData{"head", RoleExpressType::BreastShaking, "no_such_sound", "", ""};
  Bus::Publish(ConstDefine::Event_GarderobeCollider, std::string("head"));
  rows["head"] = head;
  EXPECT_FALSE(view_->IsEmotionLocked()) << "the heroine has no such animation";
  Bus::Publish(ConstDefine::Event_GarderobeCollider, std::string("head"));
  EXPECT_TRUE(view_->IsEmotionLocked()) << "the next touch still makes a face";
  EXPECT_EQ(Wardrobe().curRoleObj->Item()->lastAnimaName, "smile");
  Run("expect missing.0 contains no_such_sound");
}

using GarderobeGuideTest = GarderobeViewTest;

TEST_F(GarderobeGuideTest, TheSecondVisitTypesItsLineAndReleasesTheModelOnATap) {
  Leave();
  // The count holds the visits before this one: 1 makes this the second, and opening raises it to
  // 2.
  CommonData().openGarderobeCount = 1;
  Enter(EnterType::HALL);
  EXPECT_EQ(CommonData().openGarderobeCount, 2);
  EXPECT_TRUE(view_->IsTouchLocked());
  // The line has to be typed out first, so that the tap below dismisses it.
  Game().Until([this] { return !view_->IsTyping(); }, "the line", 2);
  Shot("wardrobe_guide_second");
  Run("tap GarderobeView dialogBtn");
  Step(2);
  EXPECT_FALSE(view_->IsTouchLocked());
  EXPECT_FALSE(Shown("dialogueObj"));
}

TEST_F(GarderobeGuideTest, TheFirstVisitPointsAtThePuzzles) {
  Leave();
  CommonData().isFirstLogin = false;
  // 0 makes this the first visit; the count goes up when a level is started from here.
  CommonData().openGarderobeCount = 0;
  Enter(EnterType::HALL);
  Wait(2);
  EXPECT_FALSE(view_->IsTyping());
  // The guide marks the level button and not the model, whose touches stay locked.
  EXPECT_TRUE(view_->GetNode().FindDeep("gameBtnMask")->IsActive());
  EXPECT_FALSE(view_->GetNode().FindDeep("roleMask")->IsActive());
  EXPECT_TRUE(view_->IsTouchLocked());
  Shot("wardrobe_guide_first");

  // Only the level button answers; starting a level counts the visit, and the next one runs the second guide.
  EliminateManager::Instance().HadShowUIStart = true;
  Run("tap GarderobeView gameBtn\nuntil window UIStart\nwait 0.5\ntap UIStart PlayBtn1\nuntil window UILevelPanel");
  EXPECT_EQ(CommonData().openGarderobeCount, 1);
  EXPECT_TRUE(CommonData().isFirstLogin);
  UI::UIManager::Instance().CloseAllWindow("");
  Wait(0.5f);
  Enter(EnterType::HALL);
  EXPECT_EQ(CommonData().openGarderobeCount, 2);
  EXPECT_TRUE(Shown("dialogueObj"));
}

}  // namespace
}  // namespace Zorvik
