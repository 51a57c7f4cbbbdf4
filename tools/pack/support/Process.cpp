/*
 * Runs a program and waits for it, with its output and errors gathered in one scratch file. That
 * file is read after the program ends, so it cannot stall on a full pipe.
 */
#include "pack/support/Process.h"

#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pack/support/Files.h"

namespace Pack {

// Taken by value, because `posix_spawnp` wants pointers to characters that are not const.
std::string RunProgram(std::vector<std::string> arguments) {
  const Scratch scratch;
  const Path log = scratch / "log";
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // A program that asks for input gets the end of the file instead of waiting.
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
  // Must follow the opening of the log, so that errors go there too.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, pointers.front(), &streams, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (failure) throw Error("cannot start {}: {}", arguments.front(), std::strerror(failure));

  int status = 0;
  // A status of 0 means exit code 0 and no ending by a signal.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string output = ReadFile(log);
  if (!succeeded) throw Error("{} failed: {}", arguments.front(), Engine::Trim(output));
  return output;
}

}  // namespace Pack
