/*
 * Keeps the one `Scope`, made on first use, behind `Owner::Run` and `Owner::EndRun`.
 */
#include "engine/base/Object.h"

namespace Engine {
namespace {

Scope& RunScope() {
  static Scope scope;
  return scope;
}

}  // namespace

Owner Owner::Run() {
  return RunScope();
}

void Owner::EndRun() {
  RunScope().Reset();
}

}  // namespace Engine
