/*
 * Reads the command line into launch options, then runs the game under a handler that turns an
 * escaped standard exception into a message and a failing exit code.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) {
  Engine::LaunchOptions options{.isOnDesktop = true};
  CLI::App commandLine("Zorvik: match-3 puzzles and story books in a harbour town.", "zorvik");
  commandLine.add_option("--data", options.dataFolder, "The folder for saves and the log")->type_name("DIR");
  commandLine.add_flag_callback(
      "--verbose", [] { Engine::Log::SetConsoleVerbose(true); }, "Print the whole log");
  commandLine.set_version_flag("--version", fmt::format("Zorvik {}", Engine::Application::Version()));
  // Returns from `main` itself for `--help`, `--version` or a bad argument, so no application is
  // constructed then.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Engine::Application(options).Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "zorvik: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
