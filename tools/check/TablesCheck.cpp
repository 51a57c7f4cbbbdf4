/*
 * Loads the configuration tables within one item, which reports whatever goes wrong.
 */
#include "check/Check.h"
#include "core/config/ConfigManager.h"

namespace {

const Check::Register kCheck([] { Check::Item("tables", [] { Zorvik::ConfigManager::Instance().Init(); }); });

}  // namespace
