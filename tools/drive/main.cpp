/*
 * Reads commands line by line from a script or standard input, runs them through one Driver and
 * prints JSON answers on standard output. The main function parses the options, opens the input
 * and builds the Driver; Play runs the lines and then quits the game. A failure that leaves Play
 * is printed as a last answer, and the program ends with a failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace {

using namespace Engine;

constexpr int kLargestSide = 4096;

void Answer(bool isOk, const JsonValue& fields) {
  JsonValue answer = JsonValue::Object({{"ok", isOk}});
  for (const auto& [key, value] : fields.Members()) answer.Set(key, value);
  // The flush of endl matters to a program that talks over a pipe and waits for this answer before
  // it sends its next line.
  std::cout << answer.ToText() << std::endl;
}

void AnswerFailure(const std::string& reason) {
  Answer(false, JsonValue::Object({{"error", reason}}));
}

Ticks ParseClock(const std::string& text) {
  const auto moment = Clock::Parse(text);
  if (!moment) throw CLI::ValidationError("--clock", "write it as 2024-01-01T12:00:00Z");
  return *moment;
}

glm::ivec2 ParseSize(const std::string& text) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  // A side that is no number becomes 0, which the clamp below changes to 1, so one comparison
  // stops bad text, sides under 1 and sides over kLargestSide. 540x960x2 fails on its count of
  // sides.
  const glm::ivec2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
  if (sides.size() != 2 || size != glm::clamp(size, 1, kLargestSide)) {
    throw CLI::ValidationError("--size", "write it as 540x960");
  }
  return size;
}

/// A script stops at its first failure, which throws; a conversation on standard input, which has no name, goes on.
void Play(Drive::Driver& driver, std::istream& input, const std::string& scriptName) {
  int lineNumber = 0;
  for (std::string line; std::getline(input, line);) {
    ++lineNumber;
    // Skipped lines get no answer but have been counted, so an error still names the right line of
    // the script.
    if (Drive::WithoutComment(line).empty()) continue;
    try {
      Answer(true, driver.Run(line));
    } catch (const std::exception& error) {
      if (!scriptName.empty()) throw Error("{}:{}: {}", scriptName, lineNumber, error.what());
      AnswerFailure(error.what());
    }
  }
  // A failed script line never gets here. The check for problems comes after quitting, so it
  // follows whatever the shutdown does, and a conversation goes without it.
  driver.Quit();
  if (!scriptName.empty()) driver.CheckProblems();
}

}  // namespace

int main(int argc, char** argv) {
  Drive::Options options;
  std::string script;
  CLI::App commandLine("Plays Zorvik from a script, with no display. The command \"help\" lists the commands.");
  commandLine.add_option("--data", options.dataFolder, "The data folder; by default a temporary one")->type_name("DIR");
  commandLine.add_option("--overlay", options.overlay, "Files that replace resources")->check(CLI::ExistingDirectory);
  commandLine.add_option("--seed", options.seed, "Of every random source")->capture_default_str();
  commandLine.add_option_function<std::string>(
      "--clock", [&](const std::string& text) { options.clock = ParseClock(text); },
      "Where the wall clock starts; by default 2024-01-01T12:00:00Z");
  commandLine.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Of the picture; by default 540x960");
  commandLine.add_flag("--draw", options.drawsEveryFrame, "Draw every frame");
  commandLine.add_flag_callback(
      "--verbose", [] { Log::SetConsoleVerbose(true); }, "Print the whole log on standard error");
  commandLine.add_option("SCRIPT", script, "By default, standard input")->check(CLI::ExistingFile);
  // Returns from main on a bad option or on --help, with CLI11's own text and not a JSON answer.
  // The errors thrown by ParseClock and ParseSize end here too.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    // Without a script the name is empty and this stream goes unused, so its state is an error
    // only when a script was named.
    std::ifstream file(script);
    if (!script.empty() && !file) throw Error("cannot read {}", script);
    Drive::Driver driver(options);
    Play(driver, script.empty() ? std::cin : file, script);
  } catch (const std::exception& error) {
    AnswerFailure(error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
