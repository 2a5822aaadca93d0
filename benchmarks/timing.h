#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QElapsedTimer>
#include <QMap>
#include <QVector>

#include <algorithm>
#include <functional>

// The wall-clock time of the work, in milliseconds.
inline double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The middle of the times, the upper one of an even count.
inline double median(QVector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Each step's times, in the order the steps first ran.
struct StepTimes
{
    QByteArrayList order;
    QMap<QByteArray, QVector<double>> times;

    void add(const QByteArray &step, double time)
    {
        if (!order.contains(step))
            order << step;
        times[step] << time;
    }
};
