#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/base/Xml.h"
#include "engine/render/DrawList.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "support/engine/DrawingTest.h"

namespace Engine {
namespace {

/// Four bands, the top one first: a page that takes several frames to send ahead, whose rows show if they are
/// sent to the wrong place.
constexpr int kSide = 2048;
constexpr std::array kBands = {Pixel{255, 0, 0, 255}, Pixel{0, 255, 0, 255}, Pixel{0, 0, 255, 255},
                               Pixel{255, 255, 255, 255}};
constexpr auto kPatience = std::chrono::seconds(20);

Bitmap Banded() {
  Bitmap bitmap(kSide, kSide, {});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) bitmap.At(x, y) = kBands[y * kBands.size() / kSide];
  }
  return bitmap;
}

/// Half the side of the square that the picture is drawn on, in world units: most of the screen.
constexpr float kHalfSide = 8;

/// Draws one picture over most of the screen.
class Backdrop final : public Renderer {
public:
  void Draw(DrawList& list) override {
    if (picture) list.AddRect({picture}, Mat4(1), {Vec2(-kHalfSide), Vec2(kHalfSide)}, {Vec2(0), Vec2(1)}, {});
  }

  const Texture* picture = nullptr;
};

class TextureAheadTest : public DrawingTest {
protected:
  void SetUp() override {
    DrawingTest::SetUp();
    Spawn("<Camera name='camera'/>");
    backdrop_ = Node::Create("backdrop")->Add<Backdrop>();
    // The game paints every frame, and pictures are decoded ahead only while it does.
    Capture();
    Step();
  }

  /// A picture decoded from a file, counting the times its whole file is read.
  std::shared_ptr<Texture> Counted(std::string file) {
    return Texture::Load(AssetSource("ahead", "ahead", [file = std::move(file), reads = reads_](std::size_t limit) {
      if (limit > Bitmap::kHeaderBytes) ++*reads;
      return file.substr(0, limit);
    }));
  }

  /// Paints frames that show nothing until `done` holds; false if it never does.
  bool PaintUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Capture();
      Step();
    }
    return true;
  }

  /// The middle of each band as drawn.
  std::vector<Pixel> DrawnBands(const Texture& texture) {
    backdrop_->picture = &texture;
    Capture();
    std::vector<Pixel> drawn;
    for (std::size_t band = 0; band < kBands.size(); ++band) {
      drawn.push_back(At(0, kHalfSide * (1 - (2 * band + 1.0f) / kBands.size())));
    }
    return drawn;
  }

  std::shared_ptr<std::atomic<int>> reads_ = std::make_shared<std::atomic<int>>(0);
  Ref<Backdrop> backdrop_;
};

TEST_F(TextureAheadTest, APictureDecodedAheadIsSentOverSeveralFramesAndDrawsTheSame) {
  const std::string file = Banded().EncodePng();
  const auto whole = Texture::FromFileBytes("whole", file);
  const auto ahead = Counted(file);
  ahead->Prefetch();
  ASSERT_TRUE(PaintUntil([&] { return ahead->RowsOnGpu() > 0; }));
  EXPECT_LT(ahead->RowsOnGpu(), kSide) << "one frame sends only part of a page";
  EXPECT_FALSE(ahead->HasGpuCopy());

  // Drawn halfway, the rest is sent at once.
  EXPECT_THAT(DrawnBands(*ahead), testing::ElementsAreArray(DrawnBands(*whole)));
  EXPECT_THAT(DrawnBands(*ahead), testing::ElementsAreArray(kBands));
  EXPECT_EQ(ahead->RowsOnGpu(), kSide);
  EXPECT_EQ(*reads_, 1);
}

TEST_F(TextureAheadTest, NothingIsDecodedAheadWhileNoFrameIsPainted) {
  Step();
  Step();
  const auto ahead = Counted(Banded().EncodePng());
  ahead->Prefetch();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(*reads_, 0) << "its pixels would wait in memory for a frame that sends them";

  EXPECT_THAT(DrawnBands(*ahead), testing::ElementsAreArray(kBands));
  EXPECT_EQ(*reads_, 1);
}

TEST_F(TextureAheadTest, ATemplatesPicturesAreOnTheGpuBeforeItIsShown) {
  Assets::SupplyPicture("card", Banded());
  Assets::SupplyPicture("backdrop", Bitmap(64, 32, kBlue));
  const Template window(XmlElement::Parse(R"(<Node name="window">
      <Image name="card" sprite="card"/>
      <RawImage name="back" texture="backdrop"/>
      <Image name="unknown" sprite="nothing by that name"/>
    </Node>)",
                                          "window.xml"));
  const auto pictures = PrefetchPictures(window);
  ASSERT_EQ(pictures.size(), 2);
  EXPECT_TRUE(PaintUntil([&] { return std::ranges::all_of(pictures, &Texture::HasGpuCopy); }))
      << "decoded and sent ahead with nothing drawn";
  const auto card = Assets::Get<Sprite>("card");
  EXPECT_THAT(DrawnBands(*card->texture), testing::ElementsAreArray(kBands));
}

}  // namespace
}  // namespace Engine
