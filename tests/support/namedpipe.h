#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe that the program must never open. Opening a pipe for reading waits for a
// writer, so a writer stands by in a thread of its own: once anybody opens the pipe, it
// writes the line, closes the pipe and notes that the pipe was opened. A reader that should
// not have opened the pipe thus gets the line and the end of the input, and the test fails
// instead of waiting for ever.
class NamedPipe
{
public:
    NamedPipe(const QString &path, const QByteArray &line)
        : name(QFile::encodeName(path)), made(mkfifo(name.constData(), 0600) == 0), writer([this, line] { feed(line); })
    {
    }

    ~NamedPipe()
    {
        stopped = true;
        writer.join();
        unlink(name.constData());
    }

    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool isMade() const { return made; }
    bool wasOpened() const { return opened; }

private:
    // Opening for writing without blocking fails at once while nobody has the pipe open
    // for reading.
    void feed(const QByteArray &line)
    {
        while (made && !stopped) {
            const int pipe = open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (pipe >= 0) {
                opened = true;
                const ssize_t written = write(pipe, line.constData(), size_t(line.size()));
                Q_UNUSED(written);
                close(pipe);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    const QByteArray name;
    const bool made;
    std::atomic<bool> stopped{false};
    std::atomic<bool> opened{false};
    std::thread writer;
};
