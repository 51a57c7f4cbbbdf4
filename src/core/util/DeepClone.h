#pragma once

#include "core/Prelude.h"
#include "engine/json/Json.h"

namespace Zorvik::Util {

/// A copy that shares nothing with the record, not even what its `shared_ptr`s lead to. It follows `Fields`, so a
/// record whose `Fields` calls its base's is copied with its base.
template <class T>
T DeepCloneObject(const T& record) {
  return Json::FromValue<T>(Json::ToValue(record));
}

}  // namespace Zorvik::Util
