#include "genorama.h"
#include "temporarysettings.h"

#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

namespace {

QSettings store()
{
    return QSettings(QStringLiteral("Tessaly"), QStringLiteral("Genorama"));
}

const QStringList intKeys = {QStringLiteral("neighborhoodRadius"), QStringLiteral("minimumBitScore"),
                             QStringLiteral("minimumRelativeLength"),
                             QStringLiteral("maximumOverlapping"), QStringLiteral("trustworthyBitScore")};
const QList<int> intDefaults = {4, 33, 33, 50, 250};

// Builds a main window over the store as it stands and closes it, which writes the store.
void startAndClose()
{
    Genorama window;
    window.show();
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
    void stringsAndValuesKept();
    void placement();
    void startsEmpty();
    void aboutBox();

private:
    TemporarySettings settings;
};

void TestMainWindow::init()
{
    store().clear();
}

void TestMainWindow::firstStartWritesDefaults()
{
    startAndClose();
    const QSettings written = store();
    for (const QString &key : {QStringLiteral("databasePath"), QStringLiteral("loadPath"),
                               QStringLiteral("savePath")}) {
        QVERIFY2(written.contains(key), qPrintable(key));
        QCOMPARE(written.value(key).toString(), QString());
    }
    for (int i = 0; i < intKeys.size(); ++i)
        QCOMPARE(written.value(intKeys.at(i)).toInt(), intDefaults.at(i));
}

void TestMainWindow::storedValuesReadBack_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("readsAsDefault");
    QTest::newRow("zero") << QVariant(0) << true;
    QTest::newRow("zero as text") << QVariant(QStringLiteral("0")) << true;
    QTest::newRow("not a number") << QVariant(QStringLiteral("many")) << true;
    QTest::newRow("a number") << QVariant(7) << false;
}

void TestMainWindow::storedValuesReadBack()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, readsAsDefault);
    {
        QSettings before = store();
        for (const QString &key : intKeys)
            before.setValue(key, stored);
    }
    startAndClose();
    const QSettings after = store();
    for (int i = 0; i < intKeys.size(); ++i)
        QCOMPARE(after.value(intKeys.at(i)).toInt(), readsAsDefault ? intDefaults.at(i) : 7);
}

void TestMainWindow::stringsAndValuesKept()
{
    {
        QSettings before = store();
        before.setValue(QStringLiteral("databasePath"), QStringLiteral("/data/genomes"));
        before.setValue(QStringLiteral("loadPath"), QStringLiteral("/data/lists"));
        before.setValue(QStringLiteral("savePath"), QStringLiteral("/data/pdf"));
        before.setValue(QStringLiteral("trustworthyBitScore"), 300);
        before.setValue(QStringLiteral("neighborhoodRadius"), 25);
    }
    startAndClose();
    const QSettings after = store();
    QCOMPARE(after.value(QStringLiteral("databasePath")).toString(), QStringLiteral("/data/genomes"));
    QCOMPARE(after.value(QStringLiteral("loadPath")).toString(), QStringLiteral("/data/lists"));
    QCOMPARE(after.value(QStringLiteral("savePath")).toString(), QStringLiteral("/data/pdf"));
    QCOMPARE(after.value(QStringLiteral("trustworthyBitScore")).toInt(), 300);
    QCOMPARE(after.value(QStringLiteral("neighborhoodRadius")).toInt(), 25);
    QCOMPARE(after.value(QStringLiteral("minimumBitScore")).toInt(), 33);
}

void TestMainWindow::placement()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int dx = available.width() / 10;
    const int dy = available.height() / 10;
    Genorama window;
    QCOMPARE(window.pos(), QPoint(dx, dy));
    QCOMPARE(window.size(), QSize(8 * dx, 8 * dy));
    // Taken from the size hint while the window has no central widget, as now.
    const int hintWidth = window.sizeHint().width();
    QCOMPARE(window.minimumSize(), QSize(qMax(hintWidth, 0), qMax(hintWidth / 2, 0)));
}

void TestMainWindow::startsEmpty()
{
    Genorama window;
    QVERIFY(!window.centralWidget());
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
    QVERIFY(window.windowTitle().isEmpty() || window.windowTitle() == QCoreApplication::applicationName());
}

void TestMainWindow::aboutBox()
{
    Genorama window;
    QString title;
    QString text;
    QTimer::singleShot(0, &window, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    QMetaObject::invokeMethod(&window, "about");
    QCOMPARE(title, QStringLiteral("About Genorama"));
    QVERIFY2(text.startsWith(QStringLiteral("<h2>Genorama</h2>")), qPrintable(text));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
