#pragma once

#include <QByteArray>
#include <QIODevice>

#include <cstring>

// A read-only device that hands out its bytes a few at a time, as a pipe or a network file
// system may: a reader must not take a short read for the whole of what is there. It has a
// size and can seek, like the files the readers are given.
class TrickleDevice : public QIODevice
{
public:
    TrickleDevice(const QByteArray &content, qint64 step) : content(content), step(step)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    qint64 size() const override { return content.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(qMin(maxSize, step), size() - pos());
        std::memcpy(data, content.constData() + pos(), size_t(count));
        return count;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray content;
    qint64 step;
};
