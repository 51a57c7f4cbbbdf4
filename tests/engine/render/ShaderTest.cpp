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
    ASSERT_TRUE(material.GetShader()) << name;
    material.SetFloat(property, value);
    for (int pass = material.GetShader()->PassCount() - 1; pass >= 0; --pass) {
      Graphics::Blit(source, result, &material, pass);
    }
    EXPECT_THAT(Graphics::ReadPixels(result).At(0, 0), LooksLike(expected)) << name;
  }
}

}  // namespace
}  // namespace Engine
