/*
 * Starts a program that lies beside the running test binary, waits for it and returns its status
 * and what it wrote. Input and output pass through files in a temporary home, so the child can
 * write any amount while the parent merely waits.
 */
#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace deepworks::test {

ProgramResult RunProgram(std::string_view program, std::vector<std::string> arguments,
                         std::string_view input) {
  const TempFolder home;
  home.Write("input", input);
  home.Write("output", "");
  home.Write("errors", "");
  // Without a display, a message box cannot wait for a click that never comes.
  const ScopedVariable variables[] = {{"HOME", home.Path().c_str()},
                                      {"XDG_CONFIG_HOME", nullptr},
                                      {"XDG_DATA_HOME", nullptr},
                                      {"DISPLAY", nullptr},
                                      {"WAYLAND_DISPLAY", nullptr}};

  std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  // These pointers lead into path and arguments, so neither may change before the spawn.
  std::vector<char*> argv{path.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Actions run in the child in this order, so the relative names below are found in the new
  // folder. The files must exist already, since no flag here creates them.
  posix_spawn_file_actions_addchdir_np(&actions, home.Path().c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "input", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "errors", O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  int status = 0;
  if (error != 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot run " + path);
  // An exit with code 3 gives 3, and an end by signal 9 gives -9.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), home.Read("output"),
          home.Read("errors")};
}

}  // namespace deepworks::test
