/*
 * Starts the helper process with a pipe to its standard input and another from its standard
 * output. The constructor waits for the word that the lock is held, and `release` closes the input
 * pipe and then waits for the process to end.
 */
#include "support/StoreHolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

extern char** environ;

namespace starwake {
namespace {

std::filesystem::path holdingProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hold-store";
}

}  // namespace

StoreHolder::StoreHolder(const std::filesystem::path& store) {
    int toHolder[2], fromHolder[2];
    // O_CLOEXEC keeps the original pipe ends out of the helper; only the two copies made by dup2
    // survive. A leftover write end would keep it from seeing the end of its input.
    if (pipe2(toHolder, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for hold-store");
    if (pipe2(fromHolder, O_CLOEXEC) != 0) {
        close(toHolder[0]);
        close(toHolder[1]);
        throw std::runtime_error("no pipe for hold-store");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toHolder[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromHolder[1], STDOUT_FILENO);
    const std::string program = holdingProgram().string(), file = store.string();
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()), nullptr};
    const int spawned = posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With these copies closed, the read below ends if the helper exits without an answer.
    close(toHolder[0]);
    close(fromHolder[1]);
    input_ = toHolder[1];
    if (spawned != 0) {
        process_ = -1;
        close(fromHolder[0]);
        // The destructor does not run when a constructor throws, so the cleanup is done here.
        release();
        throw std::runtime_error("cannot start " + program);
    }
    std::string answer;
    char letter;
    while (answer.size() < 5 && read(fromHolder[0], &letter, 1) == 1) answer += letter;
    close(fromHolder[0]);
    if (answer != "held\n") {
        release();
        throw std::runtime_error("hold-store could not lock " + file);
    }
}

void StoreHolder::release() {
    // Closing must come before waitpid(), as it is the signal to the helper. Both members are then
    // reset, so a second call does nothing.
    if (input_ >= 0) close(input_);
    input_ = -1;
    if (process_ > 0) waitpid(process_, nullptr, 0);
    process_ = -1;
}

}  // namespace starwake
