/*
 * The header only declares the clip's type, so these accessors are defined where it is complete.
 */
#include "engine/animation/skeleton/TrackEntry.h"

#include "engine/animation/skeleton/SkeletonData.h"

namespace Engine {

const std::string& TrackEntry::Name() const {
  return clip_.name;
}

float TrackEntry::Length() const {
  return clip_.length;
}

}  // namespace Engine
