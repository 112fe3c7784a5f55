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

std::filesystem::path helperProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hold-store";
}

}  // namespace

StoreHolder::StoreHolder(const std::filesystem::path& store) {
    int toHelper[2], fromHelper[2];
    if (pipe2(toHelper, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for hold-store");
    if (pipe2(fromHelper, O_CLOEXEC) != 0) {
        close(toHelper[0]);
        close(toHelper[1]);
        throw std::runtime_error("no pipe for hold-store");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toHelper[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromHelper[1], STDOUT_FILENO);
    const std::string program = helperProgram().string(), file = store.string();
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()), nullptr};
    const int spawned = posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toHelper[0]);
    close(fromHelper[1]);
    input_ = toHelper[1];
    if (spawned != 0) {
        process_ = -1;
        close(fromHelper[0]);
        release();
        throw std::runtime_error("cannot start " + program);
    }
    std::string answer;
    char letter;
    while (answer.size() < 5 && read(fromHelper[0], &letter, 1) == 1) answer += letter;
    close(fromHelper[0]);
    if (answer != "held\n") {
        release();
        throw std::runtime_error("hold-store could not lock " + file);
    }
}

void StoreHolder::release() {
    if (input_ >= 0) close(input_);
    input_ = -1;
    if (process_ > 0) waitpid(process_, nullptr, 0);
    process_ = -1;
}

}  // namespace starwake
