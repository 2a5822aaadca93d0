/*
 * Checks LineReader on a QBuffer and on TrickleDevice, which hands out a set number of bytes per
 * read. Each case of lines_data is read line by line with readLine and also visited with
 * forEachLine, from the whole buffer and at steps of 1, 2 and a megabyte. Every way must give the
 * same lines, with line ends and a leading byte order mark removed. Further tests cover cutting an
 * overlong line, readBlock handing out whole lines, and rewind starting a second pass.
 */
#include "linereader.h"
#include "trickledevice.h"

#include <QBuffer>
#include <QtTest>

class TestLineReader : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void longLineIsCut();
    void blocksHoldWholeLines();
    void rewind_data();
    void rewind();
};

namespace {

// Each view is copied into an owning QByteArray at once, so the list does not rest on the reader,
// which is destroyed on return.
QList<QByteArray> readAll(QIODevice &device)
{
    LineReader reader(device);
    QList<QByteArray> lines;
    QByteArrayView line;
    while (reader.readLine(line))
        lines.append(line.toByteArray());
    return lines;
}

QList<QByteArray> visitAll(QIODevice &device)
{
    LineReader reader(device);
    QList<QByteArray> lines;
    reader.forEachLine([&lines](QByteArrayView line) { lines.append(line.toByteArray()); });
    return lines;
}

QList<QByteArray> readAll(const QByteArray &content)
{
    QBuffer device;
    device.setData(content);
    device.open(QIODevice::ReadOnly);
    return readAll(device);
}

} // namespace

void TestLineReader::lines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QByteArray>>("lines");

    QTest::newRow("empty") << QByteArray() << QList<QByteArray>();
    QTest::newRow("LF") << QByteArray("a\nbb\n") << QList<QByteArray>{"a", "bb"};
    QTest::newRow("CRLF") << QByteArray("a\r\nbb\r\n") << QList<QByteArray>{"a", "bb"};
    QTest::newRow("no final line end") << QByteArray("a\nbb") << QList<QByteArray>{"a", "bb"};
    QTest::newRow("empty lines count") << QByteArray("\n\na\n") << QList<QByteArray>{"", "", "a"};
    QTest::newRow("lone CR stays") << QByteArray("a\rb\n") << QList<QByteArray>{"a\rb"};
    QTest::newRow("byte order mark skipped") << QByteArray("\xEF\xBB\xBFx\n") << QList<QByteArray>{"x"};
    QTest::newRow("part of a mark is text") << QByteArray("\xEF\xBB") << QList<QByteArray>{"\xEF\xBB"};
    QTest::newRow("mark after the first line is text")
        << QByteArray("a\n\xEF\xBB\xBF") << QList<QByteArray>{"a", "\xEF\xBB\xBF"};
    // The explicit length 4 keeps the NUL byte, where the plain C-string constructor would stop.
    // The NUL and 0xff stay inside the line.
    QTest::newRow("binary") << QByteArray("\0\xff\n\x01", 4) << QList<QByteArray>{QByteArray("\0\xff", 2), "\x01"};

    // Lines across the boundaries of the reads, a CRLF split between two of them.
    QList<QByteArray> many;
    QByteArray content;
    // Each line is a multiple of 7919, so line lengths change from line to line. Every line whose
    // index divides by 3 ends with CRLF and the rest with LF: "0\r\n", then "7919\n", then
    // "15838\n".
    for (int i = 0; i < 50000; ++i) {
        many.append(QByteArray::number(i * 7919));
        content += many.last() + (i % 3 ? "\n" : "\r\n");
    }
    QTest::newRow("many lines") << content << many;
    const QByteArray wide(300000, 'x');
    // The 300000-byte line ends in CRLF and "b" has no line end. One row thus holds a line wider
    // than a read, a CR before its LF, and an unterminated last line.
    QTest::newRow("a line wider than a read") << QByteArray("a\n" + wide + "\r\nb")
                                              << QList<QByteArray>{"a", wide, "b"};
}

// Every row also read from a device that hands out one or two bytes at a time, and one that
// hands out a megabyte: a byte order mark split over the first reads was once taken for
// text, and a long line was searched again after every short read. Visiting the lines gives
// what reading them one by one gives.
void TestLineReader::lines()
{
    QFETCH(QByteArray, content);
    QTEST(readAll(content), "lines");
    for (const qint64 step : {1, 2, 1 << 20}) {
        TrickleDevice device(content, step);
        QTEST(readAll(device), "lines");
        TrickleDevice visited(content, step);
        QTEST(visitAll(visited), "lines");
    }
}

void TestLineReader::longLineIsCut()
{
    const QByteArray head(LineReader::maximumLineLength, 'h');
    // The middle line is maximumLineLength bytes of h followed by a megabyte of t. Only the h part
    // comes back; the rest up to the newline is dropped, and "last" is still read as the third
    // line.
    const QList<QByteArray> lines = readAll("first\n" + head + QByteArray(1000000, 't') + "\nlast\n");
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QByteArray("first"));
    QVERIFY(lines.at(1) == head);
    QCOMPARE(lines.at(2), QByteArray("last"));
}

void TestLineReader::blocksHoldWholeLines()
{
    QByteArray content;
    for (int i = 0; i < 80000; ++i)
        content += "key" + QByteArray::number(i) + "\tPF00001\n";
    content += "tail";
    QBuffer device(&content);
    device.open(QIODevice::ReadOnly);
    LineReader reader(device);
    QByteArray joined;
    QByteArrayView block;
    int blocks = 0;
    // Every block but the last ends in a newline. Joined, the blocks give back the content byte
    // for byte, line ends included, and more than two blocks shows the content was not handed out
    // whole.
    while (reader.readBlock(block)) {
        ++blocks;
        if (!block.endsWith('\n'))
            QCOMPARE(block, QByteArrayView("tail"));
        joined += block.toByteArray();
    }
    QVERIFY(blocks > 2);
    QCOMPARE(joined, content);
}

void TestLineReader::rewind_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("fromBuffer");
    QTest::newRow("small file, from the buffer") << 100 << true;
    QTest::newRow("large file, read again") << 200000 << false;
}

void TestLineReader::rewind()
{
    QFETCH(int, lineCount);
    QFETCH(bool, fromBuffer);
    // The mark and the CRLF ends must be stripped again in the second pass, so the first line
    // reads "0\tPF00001" after each rewind.
    QByteArray content = "\xEF\xBB\xBF";
    for (int i = 0; i < lineCount; ++i)
        content += QByteArray::number(i) + "\tPF00001\r\n";
    QBuffer device(&content);
    device.open(QIODevice::ReadOnly);
    LineReader reader(device);
    QByteArrayView line;
    for (int pass = 0; pass < 2; ++pass) {
        int count = 0;
        while (reader.readLine(line)) {
            if (count == 0)
                QCOMPARE(line, QByteArrayView("0\tPF00001"));
            ++count;
        }
        QCOMPARE(count, lineCount);
        QVERIFY(reader.rewind());
        // A second pass over a file held whole needs the device no more.
        if (fromBuffer)
            device.close();
    }
}

QTEST_APPLESS_MAIN(TestLineReader)
#include "tst_linereader.moc"
