/*
 * Reads the command line and environment into `Options`, runs the packer and reports its success
 * as the exit code.
 */
#include <thread>

#include <CLI/CLI.hpp>

#include "pack/Pack.h"

int main(int argc, char** argv) {
  // `hardware_concurrency` may give 0 when the count is unknown, hence at least one worker.
  Pack::Options options{.workerCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};
  CLI::App app("Turns the game's content into its resources and bundles.");
  app.add_option("content", options.content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  app.add_option("output", options.output, "The folder for resources and bundles")->required();
  app.add_option("--font", options.fonts, "Font files to take in")->check(CLI::ExistingFile);
  app.add_option("--cache", options.cache, "Where finished work is kept")
      ->envname("ZORVIK_CONTENT_CACHE")
      ->capture_default_str();
  app.add_option("--jobs", options.workerCount, "How many workers")->envname("ZORVIK_JOBS")->check(CLI::PositiveNumber);
  // Returns from `main` by itself on `--help` or bad arguments, so `Run` starts only after parsing
  // succeeds.
  CLI11_PARSE(app, argc, argv);
  return Pack::Run(options) ? 0 : 1;
}
