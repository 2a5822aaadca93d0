/*
 * Checks what the Genorama main window reads from and writes to its QSettings store across starts.
 * It covers the defaults on a first start, which stored numbers are kept or replaced, and that
 * stored strings survive. init clears the store before each slot, and startAndClose builds, shows
 * and closes a window so that it writes the store, which a fresh QSettings then reads. Other slots
 * check the initial geometry against the primary screen, the empty start state and the About box
 * reached through the Help menu.
 */
#include "genorama.h"
#include "temporarysettings.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

namespace {

QSettings store()
{
    return QSettings(QStringLiteral("Tessaly"), QStringLiteral("Genorama"));
}

// intKeys and intDefaults run in parallel: the key at index i falls back to the default at the
// same index, so maximumOverlapping falls back to 50.
const QStringList intKeys = {QStringLiteral("neighborhoodRadius"), QStringLiteral("minimumBitScore"),
                             QStringLiteral("minimumRelativeLength"),
                             QStringLiteral("maximumOverlapping"), QStringLiteral("trustworthyBitScore")};
const QList<int> intDefaults = {4, 33, 33, 50, 250};

// Builds a main window over the store as it stands and closes it, which writes the store.
void startAndClose()
{
    Genorama window;
    window.show();
    // close() returns true only if the close was accepted; the store is read back only after this
    // point.
    QVERIFY(window.close());
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartWritesDefaults();
    void storedValuesReadBack_data();
    void storedValuesReadBack();
    void zeroOverlappingSurvivesRestarts();
    void stringsAndValuesKept();
    void placement();
    void startsEmpty();
    void aboutBox();

private:
    TemporarySettings settings;
};

void TestMainWindow::init()
{
    // Clearing before each slot makes every start a first start, unless the slot stores something
    // itself.
    store().clear();
}

void TestMainWindow::firstStartWritesDefaults()
{
    startAndClose();
    // A fresh QSettings is opened after the window is gone, so it reads what the window wrote.
    const QSettings written = store();
    for (const QString &key : {QStringLiteral("databasePath"), QStringLiteral("loadPath"),
                               QStringLiteral("savePath")}) {
        QVERIFY2(written.contains(key), qPrintable(key));
        // The three paths are written even when empty: the key must exist and its value must be an
        // empty string.
        QCOMPARE(written.value(key).toString(), QString());
    }
    for (int i = 0; i < intKeys.size(); ++i)
        QCOMPARE(written.value(intKeys.at(i)).toInt(), intDefaults.at(i));
}

void TestMainWindow::storedValuesReadBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    // Three bad values for each key, namely text, a fraction stored as text and a negative number;
    // each falls back to that key's default.
    for (int i = 0; i < intKeys.size(); ++i) {
        const QByteArray key = intKeys.at(i).toLatin1();
        QTest::addRow("%s not a number", key.constData()) << intKeys.at(i) << QVariant(QStringLiteral("many")) << intDefaults.at(i);
        QTest::addRow("%s a fraction", key.constData()) << intKeys.at(i) << QVariant(QStringLiteral("7.5")) << intDefaults.at(i);
        QTest::addRow("%s negative", key.constData()) << intKeys.at(i) << QVariant(-1) << intDefaults.at(i);
    }
    // Each number within the range its dialog allows is kept, its bounds included; 0 is a
    // choice only for the maximum overlapping.
    QTest::newRow("radius 0") << QStringLiteral("neighborhoodRadius") << QVariant(0) << 4;
    // The rows set the bounds: radius 1 to 10, minimum score 25 to 100500, minimum length 1 to 100
    // and overlapping 0 to 100. Trustworthy keeps 25 and falls back for 0 and for 200000.
    QTest::newRow("radius 1") << QStringLiteral("neighborhoodRadius") << QVariant(1) << 1;
    QTest::newRow("radius 10") << QStringLiteral("neighborhoodRadius") << QVariant(10) << 10;
    QTest::newRow("radius 11") << QStringLiteral("neighborhoodRadius") << QVariant(11) << 4;
    QTest::newRow("radius 25") << QStringLiteral("neighborhoodRadius") << QVariant(25) << 4;
    QTest::newRow("minimum score 24") << QStringLiteral("minimumBitScore") << QVariant(24) << 33;
    QTest::newRow("minimum score 25") << QStringLiteral("minimumBitScore") << QVariant(25) << 25;
    QTest::newRow("minimum score 100500") << QStringLiteral("minimumBitScore") << QVariant(100500) << 100500;
    QTest::newRow("minimum score 100501") << QStringLiteral("minimumBitScore") << QVariant(100501) << 33;
    QTest::newRow("minimum length 0") << QStringLiteral("minimumRelativeLength") << QVariant(0) << 33;
    QTest::newRow("minimum length 1") << QStringLiteral("minimumRelativeLength") << QVariant(1) << 1;
    QTest::newRow("minimum length 100") << QStringLiteral("minimumRelativeLength") << QVariant(100) << 100;
    QTest::newRow("minimum length 101") << QStringLiteral("minimumRelativeLength") << QVariant(101) << 33;
    QTest::newRow("overlapping 0") << QStringLiteral("maximumOverlapping") << QVariant(0) << 0;
    // A '0' stored as text is kept as well, so keeping zero does not depend on the stored type.
    QTest::newRow("overlapping 0 as text") << QStringLiteral("maximumOverlapping") << QVariant(QStringLiteral("0")) << 0;
    QTest::newRow("overlapping 100") << QStringLiteral("maximumOverlapping") << QVariant(100) << 100;
    QTest::newRow("overlapping 101") << QStringLiteral("maximumOverlapping") << QVariant(101) << 50;
    QTest::newRow("trustworthy 0") << QStringLiteral("trustworthyBitScore") << QVariant(0) << 250;
    QTest::newRow("trustworthy 25") << QStringLiteral("trustworthyBitScore") << QVariant(25) << 25;
    QTest::newRow("trustworthy 200000") << QStringLiteral("trustworthyBitScore") << QVariant(200000) << 250;
}

void TestMainWindow::storedValuesReadBack()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    // Stores one key, then checks every numeric key after a start: the stored one against expected
    // and the rest against their defaults, so a bad value cannot disturb its neighbours.
    store().setValue(key, stored);
    startAndClose();
    const QSettings after = store();
    for (int i = 0; i < intKeys.size(); ++i)
        QCOMPARE(after.value(intKeys.at(i)).toInt(), intKeys.at(i) == key ? expected : intDefaults.at(i));
}

// A maximum overlapping of 0 chosen in "Advanced Settings" is kept through restarts.
void TestMainWindow::zeroOverlappingSurvivesRestarts()
{
    store().setValue(QStringLiteral("maximumOverlapping"), 0);
    startAndClose();
    // Two starts: the zero must survive being written once and then read back again.
    startAndClose();
    QCOMPARE(store().value(QStringLiteral("maximumOverlapping")).toInt(), 0);
}

void TestMainWindow::stringsAndValuesKept()
{
    {
        // Scoped so this QSettings is destroyed, and its values written out, before the window
        // starts.
        QSettings before = store();
        before.setValue(QStringLiteral("databasePath"), QStringLiteral("/data/genomes"));
        before.setValue(QStringLiteral("loadPath"), QStringLiteral("/data/lists"));
        before.setValue(QStringLiteral("savePath"), QStringLiteral("/data/pdf"));
        before.setValue(QStringLiteral("trustworthyBitScore"), 300);
        before.setValue(QStringLiteral("neighborhoodRadius"), 7);
    }
    startAndClose();
    const QSettings after = store();
    QCOMPARE(after.value(QStringLiteral("databasePath")).toString(), QStringLiteral("/data/genomes"));
    QCOMPARE(after.value(QStringLiteral("loadPath")).toString(), QStringLiteral("/data/lists"));
    QCOMPARE(after.value(QStringLiteral("savePath")).toString(), QStringLiteral("/data/pdf"));
    QCOMPARE(after.value(QStringLiteral("trustworthyBitScore")).toInt(), 300);
    QCOMPARE(after.value(QStringLiteral("neighborhoodRadius")).toInt(), 7);
    // A key that was never stored still gets its default, while the others keep their values.
    QCOMPARE(after.value(QStringLiteral("minimumBitScore")).toInt(), 33);
}

void TestMainWindow::placement()
{
    // Position is one tenth of the available width and height, and size eight tenths; a 1920 x
    // 1040 area gives dx 192, dy 104 and a size of 1536 x 832.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int dx = available.width() / 10;
    const int dy = available.height() / 10;
    Genorama window;
    QCOMPARE(window.pos(), QPoint(dx, dy));
    // Taken from the size hint while the window has no central widget, as now.
    const int hintWidth = window.sizeHint().width();
    // The minimum height is half the hint's width, and qMax turns an invalid negative hint into 0;
    // a hint 900 wide gives a minimum of 900 x 450.
    QCOMPARE(window.minimumSize(), QSize(qMax(hintWidth, 0), qMax(hintWidth / 2, 0)));
    // A screen too small for the tool bars leaves the window at its minimum width.
    QCOMPARE(window.size(), QSize(8 * dx, 8 * dy).expandedTo(window.minimumSize()));
}

void TestMainWindow::startsEmpty()
{
    Genorama window;
    QVERIFY(!window.centralWidget());
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
    // Accepts either no title or the application's name.
    QVERIFY(window.windowTitle().isEmpty() || window.windowTitle() == QCoreApplication::applicationName());
}

void TestMainWindow::aboutBox()
{
    Genorama window;
    QString title;
    QString text;
    // The box is modal and blocks inside trigger(), so a zero-delay timer inspects and accepts it
    // from within its event loop.
    QTimer::singleShot(0, &window, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    // Help > About, as the user opens it.
    QMenu *help = window.menuBar()->actions().constLast()->menu();
    QVERIFY(help);
    // About is the first entry of the last menu on the bar.
    help->actions().constFirst()->trigger();
    QCOMPARE(title, QStringLiteral("About Genorama"));
    // The full text is printed if the heading does not match.
    QVERIFY2(text.startsWith(QStringLiteral("<h2>Genorama</h2>")), qPrintable(text));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
