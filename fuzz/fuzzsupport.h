#pragma once

#include <QApplication>
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: the input as bytes, the one application object of a target
// that needs widgets, and a way to stop at a broken promise that libFuzzer records as a
// crash with the input that caused it.
namespace fuzz {

inline QByteArrayView bytesOf(const uint8_t *data, size_t size)
{
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}

[[noreturn]] inline void broken(const char *promise)
{
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

inline void require(bool kept, const char *promise)
{
    if (!kept)
        broken(promise);
}

// The Database is a progress dialog and needs a QApplication; one serves every input, as
// one serves the whole life of the program.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "genorama-fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication *application = nullptr;
    if (!application) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new QApplication(argc, argv);
    }
}

// The lines of an input cut at "\n", as a file's lines would be.
inline QList<QByteArrayView> linesOf(QByteArrayView input)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start <= input.size()) {
        const qsizetype end = input.indexOf('\n', start);
        const qsizetype stop = end < 0 ? input.size() : end;
        lines.append(input.sliced(start, stop - start));
        start = stop + 1;
    }
    return lines;
}

// The input cut at every line "%%", for targets that make several files of one input.
inline QList<QByteArrayView> piecesOf(QByteArrayView input)
{
    QList<QByteArrayView> pieces;
    const QByteArrayView separator("\n%%\n");
    for (qsizetype at = input.indexOf(separator); at >= 0; at = input.indexOf(separator)) {
        pieces.append(input.first(at));
        input = input.sliced(at + separator.size());
    }
    pieces.append(input);
    return pieces;
}

inline void writeFile(const QString &path, QByteArrayView content)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the fuzz files can be written");
    require(file.write(content.data(), content.size()) == content.size(), "the fuzz files are written whole");
}

} // namespace fuzz
