#pragma once

#include <csignal>
#include <sys/resource.h>

// No file of the process can grow while it lives, as on a full disk: a settings store can
// still be read, but its writes fail, whoever runs the test (file modes do not stop root).
// Lines that the test log writes to a file meanwhile are lost.
class FullDisk
{
public:
    FullDisk()
    {
        // A write past the limit then fails, instead of ending the process.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
            return;
        rlimit none = limit;
        none.rlim_cur = 0;
        full = setrlimit(RLIMIT_FSIZE, &none) == 0;
    }

    ~FullDisk()
    {
        if (full)
            setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previousHandler);
    }

    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool isFull() const { return full; }

private:
    rlimit limit{};
    bool full = false;
    void (*previousHandler)(int) = nullptr;
};
