/*
 * Exercises the scene tree: component steps, transforms, rectangles, cloning, templates and scene
 * changes. Probe components write their steps to a shared journal, and tests take its text to
 * compare the exact order in which things ran. Taking the journal also empties it, so each
 * comparison covers just what happened since the one before. Most trees are spawned from short XML
 * templates and then advanced frame by frame.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string journal;

class Probe final : public Component {
public:
  void Describe(Fields& fields) override {
    Component::Describe(fields);
    fields("speed", speed);
    fields("friend", partner);
  }

  float speed = 0;
  Ref<Probe> partner;
  int fixedSteps = 0;
  std::function<void()> onUpdate;

private:
  void Note(std::string_view step) { journal += fmt::format("{}.{} ", GetNode().Name(), step); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("on"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { ++fixedSteps; }
  // A handler replaces the journal entry, so a probe with onUpdate set shows no update step in the
  // journal.
  void Update() override { onUpdate ? onUpdate() : Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("off"); }
  void OnDestroy() override { Note("destroy"); }
};

// Ties the class to the tag that templates use, before the tests run.
const RegisterComponent<Probe> kRegistration("Probe");

class NodeTest : public EngineTest {
protected:
  void SetUp() override { journal.clear(); }
  static std::string TakeJournal() { return std::exchange(journal, {}); }
};

TEST_F(NodeTest, ComponentsGoThroughTheirStepsInOrder) {
  const auto a = Spawn("<Probe name='a'><Probe name='b'/><Probe name='c' active='false'/></Probe>");
  // Children wake before their parent. The inactive c gets no step at all, neither now nor when
  // the tree is destroyed.
  EXPECT_EQ(TakeJournal(), "b.awake b.on a.awake a.on ");
  Step();
  EXPECT_EQ(TakeJournal(), "b.start a.start b.update a.update b.late a.late ");
  a->Find("b")->SetActive(false);
  Step();
  EXPECT_EQ(TakeJournal(), "b.off a.update a.late ");
  a->Destroy();
  // Destruction goes from the parent down, the reverse of waking. b was already switched off, so
  // it gets no second off.
  EXPECT_EQ(TakeJournal(), "a.off a.destroy b.destroy ");
}

TEST_F(NodeTest, FixedStepsFollowScaledTime) {
  const Ref<Probe> probe = Node::Create("a")->Add<Probe>();
  // 61 frames at 60 a second make 1.017 s, which holds 50 fixed steps of 0.02 s; the extra frame
  // keeps rounding at exactly 1 s from deciding the count.
  Step(61);
  Time::SetScale(0);
  Step(60);
  EXPECT_EQ(probe->fixedSteps, 50);
}

TEST_F(NodeTest, HandlerMayDestroyItsOwnTreeAndRunOn) {
  const auto window = Spawn("<Probe name='w'><Probe name='label'/></Probe>");
  const Ref<Probe> label = window->Find<Probe>("label");
  label->onUpdate = [&] {
    window->Destroy();
    // The reference tests false as soon as the tree is destroyed, yet the object can still be
    // written to until the handler returns. After the step, the same access throws.
    EXPECT_FALSE(label);
    label->speed = 1;
    EXPECT_FALSE(Node::Create("late", window)->Add<Probe>());
  };
  TakeJournal();
  Step();

  EXPECT_EQ(TakeJournal(), "label.start w.start w.off w.destroy label.off label.destroy ");
  EXPECT_EQ(World::NodeCount(), 0);
  EXPECT_THAT([&] { label->speed = 2; }, ThrowsMessage<Error>(HasSubstr("Probe")));
}

TEST_F(NodeTest, ReparentingKeepsWhatItIsAskedTo) {
  const auto parent = Spawn("<Node name='p' pos='10 0' rot='90' scale='-2 2 1'/>");
  const auto child = Spawn("<Node name='c' pos='1 2'/>");
  child->SetParent(parent);
  // Scaling (1, 2) by (-2, 2) gives (-2, 4), turning that by 90 degrees gives (-4, -2), and adding
  // (10, 0) gives (6, -2).
  EXPECT_THAT(child->Position(), IsNear(Vec3(6, -2, 0)));

  child->SetParent({}, Keep::World);
  EXPECT_THAT(child->LocalPosition(), IsNear(Vec3(6, -2, 0)));
  EXPECT_THAT(child->LocalRotation(), IsNear(Vec3(0, 0, 90)));
  EXPECT_THAT(child->LocalScale(), IsNear(Vec3(-2, 2, 1)));
  // A node cannot become the child of its own child, as that would close a loop.
  EXPECT_THROW(parent->SetParent(Node::Create("inner", parent)), Error);
}

TEST_F(NodeTest, RectanglesFollowTheirParent) {
  const auto panel = Spawn(R"(
    <Node name="panel" size="400 200">
      <Node name="bar" anchor="fill-top" pivot="top" size="0 50" margin="10 0 30 0">
        <Node name="icon" anchor="right" size="20"/>
      </Node>
    </Node>)");
  // The panel spans -200 to 200; margins of 10 on the left and 30 on the right leave -190 to 170.
  // Hung from the top at 100, the bar reaches down to 50.
  EXPECT_EQ(panel->Find("bar")->Rect().WorldRect(), (Rect{{-190, 50}, {170, 100}}));
  panel->Rect().SetSize({600, 400});
  // In the larger panel the bar's right edge is 300 - 30 = 270 and its height runs from 150 to
  // 200, so the icon's centre sits at 175.
  EXPECT_THAT(panel->FindDeep("icon")->Position(), IsNear(Vec3(270, 175, 0)));
}

TEST_F(NodeTest, CloneCopiesLiveFieldsAndLeadsInnerReferencesToTheCopies) {
  const auto list = Spawn(R"(
    <Probe name="list">
      <Probe name="row" friend="cell"><Probe name="cell" friend="list"/></Probe>
    </Probe>)");
  // Set after spawning, so the copy can have it only from the live component and not from the
  // template.
  list->Find<Probe>("row")->speed = 3;
  const auto copy = list->Find("row")->Clone(list);

  EXPECT_EQ(copy->Path(), "list/row(Clone)");
  EXPECT_EQ(copy->Get<Probe>()->speed, 3);
  EXPECT_EQ(copy->Get<Probe>()->partner, copy->Find<Probe>("cell"));
  // The list lies outside the cloned branch, so this reference keeps pointing to the original.
  EXPECT_EQ(copy->Find<Probe>("cell")->partner.Get(), list->Get<Probe>());
}

TEST_F(NodeTest, BadTemplatesSayWhereAndLeaveNothing) {
  for (const char* line : {"<Prob name='b'/>", "<Probe sped='1'/>", "<Probe speed='x'/>", "<Probe friend='nobody'/>",
                           "<Node name='b' anchor='middle'/>", "<Probe><data/></Probe>", "<Node/>"}) {
    // The newline puts the faulty element on the second line, which the message must name.
    EXPECT_THAT([&] { Spawn(fmt::format("<Probe name='a'>\n{}</Probe>", line)); },
                ThrowsMessage<Error>(HasSubstr("test.xml:2")))
        << line;
  }
  // No probe woke, not even the sound outer one, so a template fails before its components start.
  EXPECT_EQ(TakeJournal(), "");
  EXPECT_FALSE(Node::Create("a")->Find<Probe>("b"));
  ExpectProblems(0, 1);
}

TEST_F(NodeTest, SceneLoadsOnALaterFrameAndSparesPersistentNodes) {
  Assets::SupplyXml("Template", "<Node name='Harbour'/>");
  const auto old = Spawn("<Node name='old'><Node name='driver'/></Node>");
  const auto driver = old->Find("driver");
  driver->MakePersistent();
  std::string loaded;
  Scenes::Loaded().Add(*driver, [&](const std::string& name) { loaded += name; });

  Scenes::Load("Harbour");
  // Loading is put off: the old scene is still whole when the call returns.
  EXPECT_TRUE(old);
  Step(2);

  EXPECT_EQ(loaded, "Harbour");
  EXPECT_FALSE(old);
  EXPECT_TRUE(driver);
}

}  // namespace
}  // namespace Engine
