#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/Assets.h"

/// The content check. Every bundle is open while a check runs, and the engine starts afresh for each.
/// A feature adds its own in a file of this folder:
///
///     const Check::Register kCheck([] {
///       for (const auto& good : ReadGoods()) {
///         Check::Item(fmt::format("good {}", good.id), [&] { Check::RequireAsset<Sprite>(good.icon); });
///       }
///     });
namespace Check {

struct Register {
  explicit Register(void (*check)());
};

/// Checks one thing. Whatever it throws, logs as an error or finds missing is reported under `subject`, and the
/// check goes on with the next. Items may nest.
void Item(std::string_view subject, const std::function<void()>& check);

template <Engine::Asset T>
void RequireAsset(std::string_view name) {
  Engine::Assets::Get<T>(name);
}

void RequireResource(std::string_view path);

/// Runs every registered check and gives the number of problems, each of which it has printed.
int RunAll();

}  // namespace Check
