/*
 * Compiles shaders and runs them through blits into small render textures, whose pixels are then
 * read back. A blit takes a source, a target and, where needed, a material, a pass and an area.
 * Since a target keeps its contents and a shader its uniforms between draws, the tests look
 * closely at what one draw may leave behind for the next.
 */
#include "engine/render/Shader.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "support/engine/DrawingTest.h"

namespace Engine {
namespace {

using ShaderTest = DrawingTest;

TEST_F(ShaderTest, EveryPassOfTheGamesShadersCompilesAndGivesItsColour) {
  constexpr Pixel kSource{200, 100, 0, 255};
  struct Case {
    std::string_view shader;
    std::string_view property;
    float value;
    Pixel afterFirstPass;
  };
  // The colours follow from the source: glow at 0.5 halves the distance to 255, so 200 becomes
  // 228, and brightness at 1.5 takes 100 to 150 and stops 200 at 255.
  constexpr Case kCases[] = {
      {"Custom/Gray", "", 0, {119, 119, 119, 255}},
      {"Sprites/Glow", "_Intensity", 0.5f, {228, 178, 128, 255}},
      {"Sprites/Brightness", "_Brightness", 1.5f, {255, 150, 0, 255}},
      {"Sprites/DiagonalSqueeze", "_Ratio", 1, kSource},
      {"Sprites/ScrollingMask", "", 0, kSource},
      {"Tessk/RadialBlur", "_IterationNumber", 15, kSource},
      {"Quarlo/PostEffect/Distortion", "_DistortCount", 10, kSource},
      {"Quarlo/PostEffect/BloomEffect", "_FilterParam", 1, kBlack},
  };
  Texture source(1, 1);
  source.SetPixels(std::array{kSource.r, kSource.g, kSource.b, kSource.a});
  RenderTexture result(1, 1);

  for (const auto& [name, property, value, expected] : kCases) {
    Material material(Shader::Find(name));
    // Stops here when a shader is not found, as the pass count below is read through it.
    ASSERT_TRUE(material.GetShader()) << name;
    material.SetFloat(property, value);
    // Runs backwards so that every pass is used and the first one draws last, leaving its colour
    // in the result.
    for (int pass = material.GetShader()->PassCount() - 1; pass >= 0; --pass) {
      Graphics::Blit(source, result, &material, pass);
    }
    EXPECT_THAT(Graphics::ReadPixels(result).At(0, 0), LooksLike(expected)) << name;
  }
}

// Array uniforms are sent whole, so that a shorter list does not keep what the last material that drew had there.
TEST_F(ShaderTest, AnArrayOfVectorsIsSentWholeAndZeroPastItsEnd) {
  const auto shader = std::make_shared<Shader>("sum", R"(
    uniform vec4 _Parts[3];
    uniform int _Count;
    vec4 Shade() {
      vec4 sum = vec4(0.0, 0.0, 0.0, 1.0);
      for (int i = 0; i < _Count; ++i) sum.rgb += _Parts[i].rgb;
      return sum;
    })");
  Texture source(1, 1);
  RenderTexture result(1, 1);
  const auto sum = [&](std::vector<Vec4> parts) {
    Material material(shader);
    // The count stays at 3 however many parts are given, so the loop in the shader also reads the
    // elements past the end of a shorter list.
    material.SetFloat("_Count", 3);
    material.SetVectors("_Parts", std::move(parts));
    Graphics::Blit(source, result, &material, 0);
    return Graphics::ReadPixels(result).At(0, 0);
  };

  EXPECT_THAT(sum({Vec4(0.2f, 0, 0, 0), Vec4(0, 0.4f, 0, 0), Vec4(0, 0, 0.6f, 0)}),
              LooksLike(Pixel{51, 102, 153, 255}));
  // The same shader drew three parts just before. Had the other two stayed, the result would again
  // be 51, 102, 153.
  EXPECT_THAT(sum({Vec4(0.2f, 0, 0, 0)}), LooksLike(Pixel{51, 0, 0, 255}));
  EXPECT_THAT(sum({}), LooksLike(Pixel{0, 0, 0, 255}));
}

TEST_F(ShaderTest, ABlitWithinAnAreaLeavesTheRestAsItWasAndACopyKeepsBoth) {
  constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
  Texture red(1, 1), green(1, 1);
  red.SetPixels(std::array{kRed.r, kRed.g, kRed.b, kRed.a});
  green.SetPixels(std::array{kGreen.r, kGreen.g, kGreen.b, kGreen.a});
  RenderTexture result(4, 4);
  Graphics::Blit(red, result);

  // The area is in fractions of the target: of 4 columns and rows, 0.5 to 1 covers columns 2 and
  // 3, and 0.25 to 0.75 covers rows 1 and 2.
  Graphics::Blit(green, result, nullptr, 0, Rect{{0.5f, 0.25f}, {1, 0.75f}});
  RenderTexture copy(4, 4);
  Graphics::Copy(result, copy);

  // Reads the copy and not the result, so one comparison covers both the limited blit and the
  // copying.
  const Bitmap picture = Graphics::ReadPixels(copy);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool inside = x >= 2 && y >= 1 && y <= 2;
      EXPECT_THAT(picture.At(x, y), LooksLike(inside ? kGreen : kRed)) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace Engine
