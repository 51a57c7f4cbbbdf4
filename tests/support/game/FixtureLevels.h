#pragma once

#include <filesystem>
#include <string>

/// The small levels of tests/support/levels, which between them use the whole format. Each file says what it holds.
namespace Zorvik::FixtureLevels {

inline constexpr int kPieces = 901, kObstacles = 902, kLayers = 903, kFootCloth = 904;
inline constexpr int kLarge = 905, kWays = 906, kStacks = 907, kTutorial = 908, kAreas = 909, kRefills = 912;
inline constexpr int kClashing = 913, kDeadColumn = 914, kWalledLift = 915, kStoreys = 916, kLiftAcrossDead = 917;

/// As an overlay, it adds them to the game's levels.
std::filesystem::path Folder();
std::string Text(int level);

}  // namespace Zorvik::FixtureLevels
