#pragma once

#include <QMainWindow>
#include <QString>

class Database;
class MainWidget;

// The main window: owns the database for the program's whole life, keeps the
// neighbourhood radius, the four hit thresholds and the remembered folders, and hosts the
// view of the loaded list.
class Genorama : public QMainWindow
{
    Q_OBJECT

public:
    Genorama();
    ~Genorama() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void about();

private:
    void readSettings();
    void writeSettings();
    void placeWindow();
    void showStatus(const QString &message);
    void warn(const QString &message);

    Database *database;
    int neighborhoodRadius = 0;
    int minimumBitScore = 0;
    int minimumRelativeLength = 0;
    int maximumOverlapping = 0;
    int trustworthyBitScore = 0;
    MainWidget *mainWidget = nullptr;
    QString databasePath;
    QString lastAccession;
    QString loadPath;
    QString savePath;
};
