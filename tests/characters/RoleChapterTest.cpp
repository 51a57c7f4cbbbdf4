/*
 * Checks how a chapter's cast is counted and built, how many spare models it leaves, and how one
 * role is copied into the rig that pictures it. The fixture plays the chapter's data: a source
 * function hands out pointers to its two maps for one book and chapter, and an empty result for
 * others. A test fills the maps first and then calls Roles(), which also writes to them by adding
 * looks to the lists. Preparation is a routine, so it moves on only while the game is stepped.
 */
#include "CastFixture.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "engine/routine/Routine.h"
#include "engine/ui/graphics/RawImage.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

constexpr int kBook = 1001, kChapter = 3;

class RoleChapterTest : public CastTest {
protected:
  void SetUp() override {
    CastTest::SetUp();
    Roles().chapterRoleSource = [this](int bookId, int chapter) {
      return bookId == kBook && chapter == kChapter ? ChapterRoles{&uses_, &looks_} : ChapterRoles{};
    };
  }
  // The source captures this fixture and points into its maps, so it is removed before the fixture
  // goes away.
  void TearDown() override {
    Roles().chapterRoleSource = nullptr;
    CastTest::TearDown();
  }
  // Runs the whole preparation and returns how often its callback fired. The callback holds a
  // reference to the local counter, so the routine has to be done before this returns.
  int Prepare() {
    int steps = 0;
    const RoutineHandle routine =
        StartRoutine(Owner::Run(), Roles().InitRoleItemByChapter(kBook, kChapter, [&steps] { ++steps; }));
    Game().Until([&] { return routine.IsDone(); }, "the chapter's cast");
    return steps;
  }
  static std::size_t Spares(int roleId) { return Roles().SpareModels(roleId).size(); }

  OrderedMap<int, int> uses_;
  OrderedMap<int, LookUse> looks_;
};

TEST_F(RoleChapterTest, CountsUsesAndTheSpritePartsOfRolesShownThreeTimesOrMore) {
  // The sum below is 18. Its last 2 is Tomas, whose two uses count without any parts because he is
  // under three; Odile's 0 and the unknown 4242 add nothing.
  uses_ = {{kMira, 3}, {kTomas, 2}, {kOdile, 0}, {4242, 5}};
  looks_[kMira] = {{ApprearancePos::Hair, {1, 2}}, {ApprearancePos::Cloth, {4, 77}}};
  // Mira: 3 uses, two hairs of 2 parts, cloth 4 of 5 parts and cloth 77 of none, and her bare body of 4.
  EXPECT_EQ(Roles().CaculateInitRoleItemByChapterFrameCount(kBook, kChapter), 3 + 2 + 2 + 5 + 0 + 4 + 2);
  // Counting is not read-only: it appends the bare body, cloth 0, to the chapter's own list.
  EXPECT_THAT(looks_[kMira][ApprearancePos::Cloth], ElementsAre(4, 77, 0));
  EXPECT_EQ(Roles().CaculateInitRoleItemByChapterFrameCount(kBook, 0), 0) << "not loaded";
}

TEST_F(RoleChapterTest, PreparingBuildsModelsSparesAndClonesEverySpriteOnce) {
  uses_ = {{kMira, 3}, {kTomas, 2}, {kOdile, 0}, {13, 5}};
  looks_[kMira] = {{ApprearancePos::Cloth, {4}}};
  const int steps = Prepare();
  // Mira's cloth 4 and her own cloth 1, five parts each; Tomas's own cloth, six parts; Juno's own cloth too.
  EXPECT_EQ(steps, 5 + 5 + 6 + 6);
  // The cloth she wears is appended to the list, which is why five more parts were cloned than the
  // chapter asked for.
  EXPECT_THAT(looks_[kMira][ApprearancePos::Cloth], ElementsAre(4, 1));
  // The role's own model covers one use, so three uses need two spares and Tomas's two need one.
  EXPECT_EQ(Spares(kMira), 2u);
  EXPECT_EQ(Spares(kTomas), 1u) << "a strategy role keeps spares";
  EXPECT_EQ(Spares(13), 0u) << "other supporting roles never do";
  EXPECT_TRUE(Roles().FindRole(kOdile)->Item()) << "a role used no times still gets its model";
  EXPECT_NE(Roles().cacheAttachmentMap->ValueOr("me_cloth4_top"), nullptr);

  // Two spares are left from the first run, so four uses call for three in all and not three more.
  uses_ = {{kMira, 4}};
  Prepare();
  EXPECT_EQ(Spares(kMira), 3u) << "spares from before are used again";
}

TEST_F(RoleChapterTest, ASceneChangeDuringThePreparationEndsItQuietly) {
  uses_ = {{kMira, 3}, {kTomas, 2}};
  const RoutineHandle routine = StartRoutine(Owner::Run(), Roles().InitRoleItemByChapter(kBook, kChapter, {}));
  // A few steps leave the routine part way, so Dispose takes the roles from under it. It must
  // still finish, and must not bring any role back.
  Step(3);
  Roles().Dispose();
  Game().Until([&] { return routine.IsDone(); }, "the end of the preparation");
  EXPECT_TRUE(Roles().Roles().empty());
  Roles().Init();
}

TEST_F(RoleChapterTest, TheRigShowsACopyInTheAskedLookAndLeavesTheRoleAlone) {
  DataManager::Instance().GetData<CommonServerData>().currentMainRoleId = 2;
  // The last argument picks the cloth: the copy wears 7 while role 2 itself keeps 2.
  const std::unique_ptr<RoleObject> copy = Roles().CreateRoleModelRenderTexture({}, 1, -1, -1, 7);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->m_data.id, 2) << "role 1 stands for the current main role";
  EXPECT_EQ(Shown(*copy->Item(), "me_cloth_top"), "me_cloth7_top");
  EXPECT_EQ(Roles().FindRole(2)->m_apprearanceDic.ValueOr(ApprearancePos::Cloth), 2) << "its own jumper";
  // Held here to see the node go: the reference tests false once the next call has replaced the
  // rig.
  const Ref<Node> rig = Roles().modelShowCameraObject;
  EXPECT_TRUE(copy->Item()->modelRoot->IsUnder(*rig));
  EXPECT_EQ(copy->Item()->modelRoot->GetLayer(), Layer::Model);

  const std::unique_ptr<RoleObject> again = Roles().CreateRoleModelRenderTexture({}, kTomas, -1, -1, -1);
  EXPECT_FALSE(rig) << "one rig at a time";
  EXPECT_FALSE(Roles().CreateRoleModelRenderTexture({}, 4242, -1, -1, -1));
  EXPECT_TRUE(Roles().modelShowCameraObject) << "the empty rig stays";
  Roles().DestroyRoleModel();
  Roles().SetRenderRawImage({});
  EXPECT_FALSE(Roles().modelShowCameraObject);
}

TEST_F(RoleChapterTest, TheRigsPictureShowsTheWholeFigure) {
  const Ref<Node> picture =
      Node::Create("rigPicture", UI::UIManager::Instance().GetUILayerTransform(UI::UILayer::Notice));
  picture->Rect().Fill();
  const Ref<RawImage> image = picture->Add<RawImage>();
  const std::unique_ptr<RoleObject> copy = Roles().CreateRoleModelRenderTexture(image, kTomas, -1, -1, 3);
  // A looping idle and half a second give the rig time to draw before the texture is checked and
  // the shot taken.
  copy->Item()->Play("idle", true, false);
  Wait(0.5f);
  EXPECT_TRUE(image->GetTexture());
  Shot("rig");
  Roles().DestroyRoleModel();
  // The test owns the copy, so it is disposed here in addition to the rig's model being destroyed.
  copy->Dispose();
}

}  // namespace
}  // namespace Zorvik
