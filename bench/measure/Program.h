#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace brisfolk {

/// Another program, which runs for as long as this object lives and is then killed.
class Program {
public:
    /// The path of the program, and its arguments. Throws when it cannot be started.
    explicit Program(std::vector<std::string> command);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    pid_t id() const { return _id; }

private:
    pid_t _id = 0;
};

} // namespace brisfolk
