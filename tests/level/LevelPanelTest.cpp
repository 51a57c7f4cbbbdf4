/*
 * Plays with the level's panel as a player would: goals, boosters, the settings drawer, the move
 * counter, the video gift and the heroine's lines. Each panel test starts a small level, opens the
 * panel by script, then taps or sends the panel a window message, and compares its nodes with the
 * managers behind it. Several steps block the board for a while, so the cell input manager is
 * asked both during and after them. The waits are fitted to the length of the animations, and
 * changing those means changing the waits.
 */
#include <algorithm>

#include "economy/items/ItemManager.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/assets/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "level/hud/UIPropItem.h"
#include "level/start/UIStart.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/LevelTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using UI::UILevelPanel;

using BoosterUnlockTest = EngineTest;

TEST_F(BoosterUnlockTest, OnlyTheThreeInLevelBoostersHaveAnUnlockLevel) {
  EXPECT_EQ(UILevelPanel::GetPropUnlockDict(Item::Hammer), 7);
  EXPECT_EQ(UILevelPanel::GetPropUnlockDict(Item::Cross), 30);
  EXPECT_EQ(UILevelPanel::GetPropUnlockDict(Item::Glove), 35);
  // An item that is not unlocked within a level gives -1, which no level number can match.
  EXPECT_EQ(UILevelPanel::GetPropUnlockDict(Item::LineBooster), -1);
}

class LevelPanelTest : public LevelTest {
protected:
  Ref<UILevelPanel> Panel() { return Managers::goalManager->TopUI(); }
};

TEST_F(LevelPanelTest, GoalItemsCountDownToTheirTickAndUpAgain) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}, .goals = "[target_s0]2[target_s0]"});
  const Ref<UILevelPanel> panel = Panel();
  ASSERT_TRUE(panel);
  const GoalType goal = Managers::goalManager->Counts().begin()->first;
  EXPECT_EQ(panel->ShownCount(goal), 2);
  panel->Collect(goal);
  EXPECT_EQ(panel->ShownCount(goal), 1);
  panel->Collect(goal);
  // The goal is two, so this third collect takes the count to -1 while the panel shows 0. The
  // first AddCount brings it back to 0 and the second to 1, so the panel must keep the true count
  // and limit just what it shows.
  panel->Collect(goal);
  EXPECT_EQ(panel->ShownCount(goal), 0);
  panel->AddCount(goal);
  EXPECT_EQ(panel->ShownCount(goal), 0) << "one up from below zero is still nothing to show";
  panel->AddCount(goal);
  EXPECT_EQ(panel->ShownCount(goal), 1);
  EXPECT_EQ(panel->GetTargetPosition(GoalType::bottle), Vec3{}) << "a goal without an item";
}

TEST_F(LevelPanelTest, ArmingABoosterNoneOwnedBuysOneThatStaysAfterDisarming) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  Run("give 1013 100\nshow UILevelPanel\nwait 0.5");
  ItemManager& items = ItemManager::Instance();
  const int diamonds = items.GetItemCount(Item::Diamond);
  const int price = items.GetItemPrice(Item::Hammer);
  // The tap below buys only when none is owned, so a hammer left in the purse would make the test
  // check nothing.
  ASSERT_EQ(items.GetItemCount(Item::Hammer), 0);
  ASSERT_GE(diamonds, price);

  Run("tap UILevelPanel HammerProp/SelectBtn\nwait 0.2");
  EXPECT_TRUE(Managers::cellInputManager->UseMagicHammerNext());
  EXPECT_EQ(items.GetItemCount(Item::Hammer), 1);
  EXPECT_EQ(items.GetItemCount(Item::Diamond), diamonds - price);

  // Arming the cross disarms the hammer. The hammer was not used, so the one just bought must
  // still be there at the end.
  Run("tap UILevelPanel CrossProp/AddButton\nwait 0.2");
  EXPECT_FALSE(Managers::cellInputManager->UseMagicHammerNext()) << "one booster at a time";
  EXPECT_TRUE(Managers::cellInputManager->UseMagicBombNext());
  Run("tap UILevelPanel CrossProp/SelectBtn\nwait 0.2");
  EXPECT_FALSE(Managers::cellInputManager->UseMagicBombNext());
  EXPECT_EQ(items.GetItemCount(Item::Hammer), 1);
  Run("expect UILevelPanel/HammerProp/PropCount 1");
}

TEST_F(LevelPanelTest, ALockedBoosterTellsWhenItUnlocksAndHidesItsBubbleAgain) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}, .screen = "[magic_gaming]none[magic_gaming]"});
  Run("show UILevelPanel\nwait 0.5");
  Run("tap UILevelPanel CrossProp/LockBtn\nexpect UILevelPanel/CrossProp/InfoTxt \"Unlock in level 30\"");
  Run("tap UILevelPanel HammerProp/LockBtn\nwait 0.1");
  Run("expect UILevelPanel/HammerProp/InfoTxt \"Unlock in level 7\"");
  EXPECT_FALSE(Panel()->PropDict().ValueOr(Item::Cross)->FindDeep("InfoObj")->IsActive()) << "one bubble at a time";
  // The bubble closes by itself about two seconds after it opened, with no tap.
  Run("wait 2.1");
  EXPECT_FALSE(Panel()->PropDict().ValueOr(Item::Hammer)->FindDeep("InfoObj")->IsActive());
}

TEST_F(LevelPanelTest, TheDrawerStopsTheBoardAndAlwaysGivesItBack) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  Run("show UILevelPanel\nwait 0.5");
  Run("tap UILevelPanel SettingBtn\nwait 0.2");
  EXPECT_TRUE(Panel()->IsSettingOpen());
  EXPECT_FALSE(Managers::cellInputManager->AllowOperation());
  Run("tap UILevelPanel MaskBtn\nwait 0.2");
  EXPECT_FALSE(Panel()->IsSettingOpen());
  EXPECT_TRUE(Managers::cellInputManager->AllowOperation());
}

TEST_F(LevelPanelTest, TheDebugFieldJumpsToAnyLevelThatHasAFilePastTheLastOneOffered) {
  constexpr int kFarLevel = 2700;
  // The file is supplied under the name the game looks for, as the jump goes by whether a file
  // exists and not by the highest level on offer.
  Resources::Supply(fmt::format("Levels/MainMap/level_001_{:03}", kFarLevel), Sketch{.rows = {"0 1 2", "1 2 0"}});
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  EliminateManager::Instance().HadShowUIStart = true;
  Run("show UILevelPanel\nwait 0.5");
  // This message brings up the debug controls, which have to be there before the script can tap
  // and type into them.
  UI::UIManager::Instance().SendWndMsg("UILevelPanel", UI::UIMsgType::LevelPanel_SwitchGM);
  Run(fmt::format("tap UILevelPanel LevelArea\ntype {}\ntap UILevelPanel JumpBtn", kFarLevel));
  Run("until window UIStart\nwait 0.5");
  EXPECT_EQ(EliminateManager::Instance().Prepare2Level(), kFarLevel);
  Run(fmt::format("expect UIStart/LevelText \"Puzzle {}\"", kFarLevel));
  EXPECT_TRUE(UI::UIManager::Instance().FindWindow<UI::UIStart>("UIStart")->IsLevelLoaded());
}

TEST_F(LevelPanelTest, TheBonusIsSkippedOnceAndItsRewardPaidOnce) {
  Run("level 3");
  EliminateManager::Instance().HadShowUIStart = true;
  const int tickets = ItemManager::Instance().GetItemCount(Item::Ticket);
  ASSERT_EQ(Run("play").Find("result")->AsString(), "won");
  const Ref<Node> skip = Panel()->FindDeep("SkipBtn");
  // The bonus begins some time after the win, so frames are stepped until the button appears, with
  // a limit of 600 so that a missing button fails the test and does not hang it.
  for (int frame = 0; frame < 600 && !skip->IsActive(); ++frame) Step();
  ASSERT_TRUE(skip->IsActive()) << "the bonus can be skipped";
  // The second tap comes 0.05 s after the first, while the button is still there, and must not
  // start the skip or the reward again. The waits add up to 0.11 s, just past the 0.1 s it takes
  // to go.
  Run("tap UILevelPanel SkipBtn\nwait 0.05\ntap UILevelPanel SkipBtn\nwait 0.06");
  EXPECT_FALSE(skip && skip->IsActive()) << "gone 0.1 s after the first tap";
  Run("until window UIReward\nwait 1\ntap UIReward ContinueBtn\nuntil window UIStart\nwait 0.5");
  // One ticket more, not two, shows that the double tap paid a single reward.
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Ticket), tickets + 1);
  Run("expect UIStart/LevelText \"Puzzle 4\"");
}

TEST_F(LevelPanelTest, AWatchedVideoGiftPutsASpecialPieceOnTheBoard) {
  levelNumber = 12;
  // The video's readiness and its outcome are set before the level starts, so that the gift can be
  // offered and the tap on it ends in a watched video.
  Run("native video-ready true\nnative video success");
  Start(Sketch{.rows = {"0 1 2 3", "1 2 3 0", "2 3 0 1"}});
  // Videos are offered to players who are short of diamonds.
  Run("give 1013 -20\nshow UILevelPanel\nwait 0.5");
  Bus::Publish(ConstDefine::Event_ShowAdGift, true);
  // The box is a skeleton: it appears where it comes in, and waits beside the boosters once it has jumped there.
  const Ref<SkeletonGraphic> box = Panel()->FindDeep<SkeletonGraphic>("box");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Current()->Name(), "act_create");
  Run("wait 2.5");
  EXPECT_EQ(box->Current()->Name(), "act_idle");
  EXPECT_TRUE(box->Current()->IsLooping());
  Run("tap UILevelPanel adGiftBtn\nwait 0.1");
  EXPECT_EQ(box->Current()->Name(), "act_bomb");
  Run("wait 3");
  int specials = 0;
  // The sketch holds plain digits only, so any of these signs on the board must come from the
  // gift.
  for (const std::string& row : Rows())
    specials += static_cast<int>(
        std::ranges::count_if(row, [](char c) { return std::string_view("-|BFS").find(c) != std::string_view::npos; }));
  EXPECT_EQ(specials, 1);
  EXPECT_FALSE(box->GetNode().IsActiveInHierarchy()) << "the box is gone once opened";
}

TEST_F(LevelPanelTest, BoughtMovesCountUpWithARingForEachNewNumberAndGiveTheBoardBack) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  Run("show UILevelPanel\nwait 0.5");
  const Ref<Node> counter = Panel()->StepText();
  // The arguments are the number already shown and the moves to add: from 0, five more.
  UI::UIManager::Instance().SendWndMsg("UILevelPanel", UI::UIMsgType::LevelPanel_ShowAddStepAnim, 0, 5);
  EXPECT_FALSE(Managers::cellInputManager->AllowOperation()) << "no move while the counter runs";
  Wait(0.9f);
  const auto rings = std::ranges::count_if(counter->Children(), [](const Ref<Node>& child) {
    // The rings are told from the counter's other children by the start of their name, whatever
    // follows it, and one that has been switched off is not counted.
    return child->IsActive() && child->Name().starts_with("effect_circle");
  });
  EXPECT_EQ(rings, 5) << "1 to 5; the first number, 0, is the one already shown";
  Run("expect UILevelPanel/StepText 5");
  Wait(0.4f);
  EXPECT_TRUE(Managers::cellInputManager->AllowOperation());
  // The counter swells while it runs and must return to its own size, or each purchase would leave
  // it changed.
  EXPECT_FLOAT_EQ(counter->LocalScale().x, 1);
}

TEST_F(LevelPanelTest, ARaisedBoosterButtonStaysWithinItsOrders) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  const Ref<UI::UIPropItem> button = Panel()->PropDict().ValueOr(Item::Hammer);
  const auto orderOf = [&](std::string_view path) {
    Node& node = path.empty() ? button->GetNode() : *button->FindDeep(path);
    return node.Get<Canvas>()->SortingOrder();
  };
  struct Case {
    int add;
    int self;
    int picture;
    int count;
  };
  // The raise is limited and not added up: a second 400 leaves the button at 401, and taking 400
  // off ends at 101, not at 1. Picture and count keep one and two above the button, so they stay
  // drawn over it.
  for (const Case& step : {Case{400, 401, 402, 403}, Case{400, 401, 402, 403}, Case{-400, 101, 102, 103}}) {
    button->AddSortOrder(step.add);
    EXPECT_EQ(orderOf(""), step.self) << step.add;
    EXPECT_EQ(orderOf("Img"), step.picture) << step.add;
    EXPECT_EQ(orderOf("NumRoot"), step.count) << step.add;
  }
}

TEST_F(LevelPanelTest, ALongLineIsBrokenBeforeTheWordThatWouldOverrunTheBubble) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  Run("show UILevelPanel\nwait 1.5");
  const std::string line =
      "Every piece you match brings the wedding closer, so keep an eye on the moves and aim for the goals first";
  UI::UIManager::Instance().SendWndMsg("UILevelPanel", UI::UIMsgType::LevelPanel_RoleTalking, RoleTalkType::Level_Begin,
                                       1.f, line);
  Wait(1.3f);
  const Ref<Text> typed = Panel()->FindDeep<Text>("talkTextComponent");
  const std::string& text = typed->GetText();
  EXPECT_NE(text.find('\n'), std::string::npos) << text;
  EXPECT_EQ(text.back(), ' ') << "each word is followed by a space";
  // The break goes after the space that ends a word. A break put before that space would indent
  // the new line.
  EXPECT_EQ(text.find("\n "), std::string::npos) << "a new line starts with its word";
  std::string joined = text;
  std::erase(joined, '\n');
  EXPECT_EQ(joined, line + " ") << "nothing but the breaks is added";
  // -1 stands for no limit on the visible characters, which is how a fully typed line is left.
  EXPECT_EQ(typed->VisibleCharacters(), -1) << "typed out within 0.8 s";
  Wait(1.5f);
  EXPECT_FALSE(Panel()->FindDeep("DialogueObj")->IsActive()) << "closed after its second and the closing step";
}

// The canvas order a node is drawn at: the higher one draws over the lower.
int DrawnAt(const Node& node) {
  // The walk starts at the node itself, so its own canvas counts before its parents', and a node
  // with no canvas above it is at 0.
  for (const Node* at = &node; at; at = at->Parent()) {
    if (const auto canvas = at->Get<Canvas>()) return canvas->SortingOrder();
  }
  return 0;
}

TEST_F(LevelPanelTest, TheOpenDrawerStandsOverTheHeroinesLineAndItsDim) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  Run("show UILevelPanel\nwait 1.5");
  // The line is asked to stay three seconds, so that it is still up for the checks with the drawer
  // open and closed again.
  UI::UIManager::Instance().SendWndMsg("UILevelPanel", UI::UIMsgType::LevelPanel_RoleTalking, RoleTalkType::Level_Begin,
                                       3.f, std::string("The festival kitchen is a mess. This one is tricky!"));
  Wait(1);
  Node& line = *Panel()->FindDeep("TalkBody");
  Node& quit = *Panel()->FindDeep("QuitBtn");
  Node& dim = *Panel()->FindDeep("MaskBtn");
  const int shown = DrawnAt(line);
  EXPECT_GT(shown, DrawnAt(dim)) << "over the bars while the drawer is closed";
  Run("tap UILevelPanel SettingBtn\nwait 0.5");
  EXPECT_LT(DrawnAt(line), DrawnAt(quit));
  EXPECT_LT(DrawnAt(line), DrawnAt(dim));
  Run("tap UILevelPanel SettingBtn\nwait 0.5");
  // The exact order from before must come back; merely being above the dim again would let it
  // drift with each opening.
  EXPECT_EQ(DrawnAt(line), shown);
}

}  // namespace
}  // namespace Zorvik
