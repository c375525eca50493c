/*
 * Starts a child process with posix_spawn, and kills and reaps it on destruction.
 */
#include "Program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace brisfolk {

Program::Program(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    // The argument list must end with a null pointer.
    words.push_back(nullptr);
    if (posix_spawn(&_id, words.front(), nullptr, nullptr, words.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command.front());
}

Program::~Program() {
    kill(_id, SIGKILL);
    // Without the wait the killed child would stay a zombie.
    waitpid(_id, nullptr, 0);
}

} // namespace brisfolk
