/*
 * Checks how assets are shared and released, how pictures survive encoding, and how a manifest
 * chooses and orders bundles. The asset tests use Link, a tiny kind of asset that refers to
 * another of its kind, to build chains and circles from supplied XML. The bitmap and manifest
 * tests work on plain values and need no engine.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Bitmap.h"
#include "engine/assets/Manifest.h"
#include "engine/scene/World.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Link {
  static constexpr std::string_view kAssetKind = "Link";
  static std::shared_ptr<Link> Load(const AssetSource& source);

  std::shared_ptr<Link> next;
};

std::shared_ptr<Link> Link::Load(const AssetSource& source) {
  auto link = std::make_shared<Link>();
  // Reading the reference loads the named link in turn, so a chain is loaded depth first and a
  // circle comes back to a link still being loaded.
  source.Xml().Read("next", link->next);
  return link;
}

using AssetsTest = EngineTest;

TEST_F(AssetsTest, AreSharedWhileHeldAndForgottenAtShutDown) {
  Assets::SupplyXml(R"(<Links><Link name="a" next="b"/><Link name="b"/></Links>)");
  auto first = Assets::Get<Link>("a");
  const std::weak_ptr second = Assets::Get<Link>("b");
  EXPECT_EQ(second.lock(), first->next);
  // b was held only through a's next, so dropping a must free both; the cache itself keeps nothing
  // alive.
  first.reset();
  EXPECT_TRUE(second.expired());

  World::ShutDown();
  // Find is silent about a missing name, while Get reports it: hence one problem, not two.
  EXPECT_FALSE(Assets::Find<Link>("a"));
  EXPECT_FALSE(Assets::Get<Link>("b"));
  ExpectProblems(0, 1);
}

TEST_F(AssetsTest, ACircleOfReferencesIsAnErrorWithNameAndPlace) {
  Assets::SupplyXml("<Links>\n<Link name='a' next='b'/><Link name='b' next='a'/></Links>");
  EXPECT_THAT([] { Assets::Find<Link>("a"); }, ThrowsMessage<Error>(HasSubstr("Link \"a\": supplied:2")));
}

TEST(BitmapTest, SurvivesPngAndRefusesDamagedOrHugePictures) {
  Bitmap bitmap(3, 2, {1, 2, 3, 4});
  bitmap.At(2, 0) = {200, 100, 50, 255};
  std::string png = bitmap.EncodePng();
  EXPECT_EQ(Bitmap::Decode(png), bitmap);
  EXPECT_EQ(Bitmap::Measure(png.substr(0, Bitmap::kHeaderBytes)), (Bitmap::Size{3, 2}));

  // Nothing at all, a cut inside the header, a cut after it, and another format's signature.
  for (const std::string& bad : {std::string(), png.substr(0, 20), png.substr(0, 45), std::string("RIFF....WEBP")}) {
    EXPECT_THROW(Bitmap::Decode(bad), Error);
  }
  // Bytes 16 to 19 of a PNG hold the width, highest byte first, so this turns 3 into 65539.
  png[17] = 1;
  EXPECT_THAT([&] { Bitmap::Decode(png); }, ThrowsMessage<Error>(HasSubstr("UnsupportedSize")));
}

TEST(ManifestTest, PicksVariantsAndPutsDependenciesFirst) {
  Manifest manifest = Manifest::Parse(R"(<Manifest>
    <bundle name="ui" dependencies="art"/>
    <bundle name="art" dependencies="ui"><asset path="Sprite/a.xml"/></bundle>
    <bundle name="art" variant="hd" encoding="AES"><asset path="Sprite/a.xml"/></bundle>
  </Manifest>)");
  const auto& bundles = manifest.bundles;
  // The two bundles depend on each other. The circle must end, with the dependency ahead of the
  // bundle asked for and neither listed twice.
  EXPECT_THAT(manifest.WithDependencies({"ui", "art"}), testing::ElementsAre(&bundles[1], &bundles[0]));
  manifest.activeVariants = {"", "hd"};
  EXPECT_EQ(manifest.BundleOf("Sprite/a")->FullName(), "art.hd");
  EXPECT_THROW(manifest.WithDependencies({"none"}), Error);
  EXPECT_THROW(Manifest::Parse(R"(<Manifest><bundle name="../x"/></Manifest>)"), Error);
}

}  // namespace
}  // namespace Engine
