/*
 * Checks when a texture's GPU copy is let go and how often its file is decoded. The fixture puts a
 * backdrop under the test camera and makes five pictures too large to fit the budget together. A
 * test shows pictures by index, lets frames pass with nothing drawn, then reads which copies
 * remain. The order of showing matters, because it decides which picture has gone undrawn longest.
 */
#include <array>
#include <atomic>

#include "engine/assets/AssetSource.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/engine/DrawingTest.h"

namespace Engine {
namespace {

constexpr int kSide = 2048;  // 16 MiB a picture on the GPU: five of them pass the budget by one.
constexpr int kIdleFrames = 1801;

/// Draws one picture over the whole screen.
class Backdrop final : public Renderer {
public:
  void Draw(DrawList& list) override {
    // A null picture adds nothing to the list, so idle frames count as use of no texture.
    if (picture) list.AddRect({picture}, Mat4(1), {Vec2(-1), Vec2(1)}, {Vec2(0), Vec2(1)}, {});
  }

  const Texture* picture = nullptr;
};

class TextureMemoryTest : public DrawingTest {
protected:
  void SetUp() override {
    DrawingTest::SetUp();
    Spawn("<Camera name='camera'/>");
    backdrop_ = Node::Create("backdrop")->Add<Backdrop>();
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
      const Pixel color{static_cast<std::uint8_t>(40 * i), 0, 255, 255};
      pictures_[i] = Texture::FromFileBytes(fmt::format("picture{}", i), Bitmap(kSide, kSide, color).EncodePng());
    }
  }

  /// A frame that shows the picture.
  void Show(std::size_t index) {
    backdrop_->picture = pictures_[index].get();
    Capture();
    Step();
  }
  void Idle(int frames) {
    backdrop_->picture = nullptr;
    Step(frames);
  }
  std::vector<bool> OnGpu() const {
    std::vector<bool> copies;
    for (const auto& picture : pictures_) copies.push_back(picture->HasGpuCopy());
    return copies;
  }

  std::array<std::shared_ptr<Texture>, 5> pictures_;
  Ref<Backdrop> backdrop_;
};

TEST_F(TextureMemoryTest, PastTheBudgetTheLeastRecentlyDrawnPictureIsLetGoAndComesBackWhole) {
  for (std::size_t i = 0; i < pictures_.size(); ++i) Show(i);
  // Picture 0 has now gone undrawn for at most 5 + 1791 = 1796 steps, so being over the budget
  // alone frees nothing.
  Idle(kIdleFrames - 10);
  EXPECT_THAT(OnGpu(), testing::Each(true)) << "drawn a moment ago";

  // At 1806 steps the oldest copy goes. The other four, 64 MiB, fit the budget, so they stay
  // although they have idled almost as long.
  Idle(10);
  EXPECT_THAT(OnGpu(), testing::ElementsAre(false, true, true, true, true));

  Show(0);
  EXPECT_EQ(At(0, 0), (Pixel{0, 0, 255, 255}));
  Idle(kIdleFrames);
  EXPECT_THAT(OnGpu(), testing::ElementsAre(true, false, true, true, true));
}

TEST_F(TextureMemoryTest, APictureDecodedAheadIsDecodedOnceAndDrawnWhole) {
  const std::string file = Bitmap(kSide, kSide, Pixel{9, 0, 255, 255}).EncodePng();
  auto reads = std::make_shared<std::atomic<int>>(0);
  pictures_[0] = Texture::Load(AssetSource("ahead", "ahead", [file, reads](std::size_t limit) {
    // Reads of no more than the header are left out of the count, so it stands for full reads of
    // the file.
    if (limit > Bitmap::kHeaderBytes) ++*reads;
    return file.substr(0, limit);
  }));
  pictures_[0]->Prefetch();
  pictures_[0]->Prefetch();
  Show(0);
  EXPECT_EQ(At(0, 0), (Pixel{9, 0, 255, 255}));
  EXPECT_EQ(*reads, 1);
  pictures_[0]->Prefetch();
  EXPECT_EQ(*reads, 1) << "on the GPU already";
}

}  // namespace
}  // namespace Engine
