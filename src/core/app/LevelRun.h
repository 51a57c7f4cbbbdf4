#pragma once

#include <functional>

/// Puts the level's managers together, gives them their turns in each frame, and takes them apart.
namespace Zorvik::LevelRun {

/// Builds the loaded level, its board hidden, calls `onComplete`, reports the start and plays the music.
void Start(const std::function<void()>& onComplete);

// These do nothing for a manager that does not exist.
void Update();
void LateUpdate();
void FixedUpdate();

/// Drops the managers and the cell pools.
void Clear();

}  // namespace Zorvik::LevelRun
