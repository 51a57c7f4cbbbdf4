/*
 * Checks how a look's row turns into attachment and sprite names, and how the cloth changer puts
 * sprites on the heroine and lets them glow. The changer's tests work on the model of the
 * registered role, fill the replacement table or start a curve, and then read the slots back from
 * the skeleton.
 */
#include "CastFixture.h"
#include "characters/LookParts.h"
#include "characters/SkeletonClothChanger.h"
#include "core/config/LookRecords.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/base/Curve.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/Sprite.h"
#include "support/engine/LogCapture.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FloatNear;

constexpr auto kCloth = ApprearancePos::Cloth;

auto Part(std::string_view attachmentKey, std::string_view spriteName) {
  return testing::AllOf(Field(&LookPart::attachmentKey, attachmentKey), Field(&LookPart::spriteName, spriteName));
}

// With type 3, body gives girl_cloth3_body for girl_cloth_body, while bag2 carries its own number
// and gives girl_bag2 for girl_bag. The empty pieces between bars yield no part.
TEST(LookPartsTest, EveryPartNamesItsAttachmentAndTheSpriteOfTheLooksType) {
  AppearanceData row;
  row.slotName = "girl_cloth";
  row.type = 3;
  row.combine = "body|arm||bag2|";
  EXPECT_THAT(LookParts(row), ElementsAre(Part("girl_cloth_body", "girl_cloth3_body"),
                                          Part("girl_cloth_arm", "girl_cloth3_arm"), Part("girl_bag", "girl_bag2")));
  row.combine = "";
  EXPECT_TRUE(LookParts(row).empty());
}

class ClothChangerTest : public CastTest {
protected:
  // Returns -1 when the slot shows no sprite, which keeps that case apart from a glow of 0.
  static float Glow(RoleItem& model, std::string_view slot) {
    const AttachmentPtr shown = model.skeletonAnimation->ShownAttachment(slot);
    return shown && shown->sprite ? model.skeletonAnimation->GlowOf(*shown->sprite) : -1;
  }
};

TEST_F(ClothChangerTest, ASpriteTheBundleLacksKeepsWhatTheSlotShowedAndABackdropStaysPending) {
  RoleItem& mira = *Role(kMira).Item();
  SkeletonClothChanger& changer = *mira.clothChanger;
  mira.SetAppearance(kCloth, 3);
  ASSERT_EQ(Shown(mira, "me_cloth_top"), "me_cloth3_top");

  changer.replaceSpriteDic[kCloth] = {{"me_cloth_top", "me_cloth42_top"}, {"me_cloth_skirt", "me_cloth4_skirt"}};
  changer.ChangeSkin(kCloth);
  EXPECT_EQ(Shown(mira, "me_cloth_top"), "me_cloth3_top") << "the missing sprite leaves the top as it was";
  EXPECT_EQ(Shown(mira, "me_cloth_skirt"), "me_cloth4_skirt");
  EXPECT_THAT(Diagnostics::Missing(), ElementsAre("Sprite me_cloth42_top"));
  Game().AcceptMissing();

  LogCapture log;
  // ChangeSkin finds no place for a backdrop on the model: the entry is neither applied nor
  // dropped, so each call logs it again.
  changer.replaceSpriteDic[ApprearancePos::Background] = {{"me_bg", "me_bg2"}};
  changer.ChangeSkin();
  changer.ChangeSkin();
  EXPECT_THAT(log.Take(),
              ElementsAre("ChangeSkin can't find pos = Background", "ChangeSkin can't find pos = Background"));
  EXPECT_EQ(changer.replaceSpriteDic[ApprearancePos::Background].size(), 1u);
}

TEST_F(ClothChangerTest, ASpeakersGlowFollowsItsCurveAndANewOneStopsTheOld) {
  RoleItem& mira = *Role(kMira).Item();
  SkeletonClothChanger& changer = *mira.clothChanger;
  KeyFrames<float> rising, steady;
  // A curve runs for as many seconds as it has keys.
  ParseValue("0: 0, 2: 1, 3: 1", rising);
  ParseValue("0: 0.3", steady);

  // One second into the climb from 0 at 0 to 1 at 2 the glow is near 0.5; the tolerance leaves
  // room for frame steps.
  changer.SkinHighLight("role_me", mira.m_apprearanceDic, rising);
  Wait(1);
  EXPECT_THAT(Glow(mira, "me_cloth_top"), FloatNear(0.5f, 0.06f));

  changer.SkinHighLight("role_me", mira.m_apprearanceDic, steady);
  Wait(0.1f);
  EXPECT_THAT(Glow(mira, "me_cloth_top"), FloatNear(0.3f, 0.001f));
  // By the end of this wait the rising curve would be 2.6 seconds in and at 1, so 0.3 shows that
  // it was stopped.
  Wait(1.5f);
  EXPECT_THAT(Glow(mira, "me_cloth_top"), FloatNear(0.3f, 0.001f))
      << "the steady glow is over and its last value stays; the rising one went no further";
}

}  // namespace
}  // namespace Zorvik
