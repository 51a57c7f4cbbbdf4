#pragma once

#include <string>
#include <vector>

namespace Drive {

/// What is wrong with the choices shown by the reader and the phone: a pill that reaches out of the screen, a wording
/// that leaves its pill or shrinks to fit it, a price or a button over a wording. Empty when all are sound.
std::vector<std::string> ChoiceFaults();

/// How many choices are shown.
int ShownChoices();

}  // namespace Drive
