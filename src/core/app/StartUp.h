#pragma once

namespace Zorvik::StartUp {

/// Starts the managers that every scene needs, once the tables and the saves are loaded.
void InitManagers();

}  // namespace Zorvik::StartUp
