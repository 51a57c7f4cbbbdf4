#pragma once

namespace Drive {

class Driver;

/// Runs until no scene or loading screen is under way.
void FinishLoading(Driver& driver);
/// From anywhere, and with its pop-ups dismissed.
void GoToHall(Driver& driver);

}  // namespace Drive
