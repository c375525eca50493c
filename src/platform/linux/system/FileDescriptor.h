#pragma once

#include <unistd.h>

namespace brisfolk {

/// Closes a file descriptor when it goes. A negative one, from a call that failed, is allowed.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (valid())
            close(number);
    }

    int get() const { return number; }
    bool valid() const { return number >= 0; }

private:
    int number;
};

} // namespace brisfolk
