#pragma once

#include "core/Prelude.h"
#include "engine/base/Object.h"

namespace Zorvik::Match3Core {

/// The base of whatever lives for one level: a manager, a grid, a controller. `Managers::Clear` ends it, and with it
/// every timer, tween and routine that it owns. Whoever holds its memory keeps that to the end of the frame.
class LevelObject : public Object {
protected:
  LevelObject();

private:
  friend class LevelLifetime;
};

}  // namespace Zorvik::Match3Core
