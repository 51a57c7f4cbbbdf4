/*
 * Throws the error that `Ref` raises when a handle is empty or its target is freed.
 */
#include "engine/base/Ref.h"

#include "engine/base/Error.h"
#include "engine/base/TypeName.h"

namespace Engine {

void ThrowDeadRef(const std::type_info& pointerType) {
  throw Error("used an empty or dead reference to {}", TypeName(pointerType));
}

}  // namespace Engine
