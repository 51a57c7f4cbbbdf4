/*
 * Registers a rest condition that holds while no booster is working, which includes having no
 * booster manager at all.
 */
#include "drive/Registry.h"
#include "match3/board/Managers.h"
#include "match3/props/boosters/MagicPropManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

const RestCondition kBoostersAtRest("a booster", [] {
  return !Managers::magicPropManager || !Managers::magicPropManager->IsWorking();
});

}  // namespace
}  // namespace Drive
