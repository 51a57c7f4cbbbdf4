#pragma once

#include <string_view>

#include <gmock/gmock.h>

#include "engine/scene/Node.h"

namespace Engine {

/// Gives each test a fresh world, and fails it when an exception was caught or a name was missing.
class EngineTest : public testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60;

  void TearDown() override;

  static void Step(int frames = 1);
  static void Wait(float seconds);
  /// Instantiates a template written in place, under its plain name.
  static Ref<Node> Spawn(std::string_view xml, const Ref<Node>& parent = {});
  /// For a test that means to cause them: checks the counts and forgets them.
  static void ExpectProblems(int exceptions, int missing);
};

MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
  return glm::distance(arg, decltype(arg - arg)(expected)) < 1e-3f;
}

}  // namespace Engine

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i ? " " : "") << vector[i];
}

}  // namespace glm
