#pragma once

#include "colorscheme.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QSettings>
#include <QString>

class Database;
class MainWidget;
class QAction;
class QActionGroup;
class QColor;
class QComboBox;
class QLabel;
class QMenu;
class QPoint;
class QToolBar;

// The main window: owns the database for the program's whole life, keeps the
// neighbourhood radius, the four hit thresholds and the remembered folders, and hosts the
// view of the loaded list. The commands live in source files of their own, one per family.
class Genorama : public QMainWindow
{
    Q_OBJECT

public:
    Genorama();
    ~Genorama() override;

    void showGeneMenu(const QPoint &screenPosition);
    void chooseColor(const QString &key, const QColor &color);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private slots:
    void load();
    void save();
    void searchGenes();
    void specifyDatabase();
    void sortGenomesByTaxonomy(bool on);
    void markGenesOfMembraneProteins(bool on);
    void showIntergenes(bool on);
    void colorByDomainArchitectures();
    void colorByCOGArchitectures();
    void colorByDomains();
    void colorByCOGs();
    void loadColorScheme();
    void colorArchitectures();
    void setNeighborhoodRadius();
    void setValues();
    void about();
    void setColorGenesComboBox(QAction *action);
    void setColorGenesGroup(const int &index);
    void modifyNeighborhoodRadius(const int &index);
    void color();
    void decolor();

private:
    // A command may need an annotation type twice (a sorting hatches after its colouring has),
    // or two types whose reads leave out the same folder (a colouring by domains hatches too):
    // while one of these lives, a type is read at most once, and the folders that the reads
    // could not read are told once, when the outermost goes.
    class AnnotationCommand
    {
    public:
        explicit AnnotationCommand(Genorama &window);
        ~AnnotationCommand();
        AnnotationCommand(const AnnotationCommand &) = delete;
        AnnotationCommand &operator=(const AnnotationCommand &) = delete;

    private:
        Genorama &window;
    };

    void readSettings();
    void writeSettings();
    bool saveSettings(QSettings &settings);
    void placeWindow();
    void createActions();
    void createMenus();
    void createToolBars();
    void createColorGenesComboBox();
    void createNeighborhoodComboBox();
    void showStatus(const QString &message);
    void warn(const QString &message);
    void warnUnreadableFolders(const QStringList &folders);
    bool confirm(const QString &title, const QString &question);

    void showUnavailable();
    void loadTextFile(const QString &path);
    void loadSearchResults(const QString &path);
    bool replaceView(const QString &listPath, const QString &loadedMessage, QStringList &unreadableFolders);
    bool mayReplace(const QString &fileName);
    void savePdf(const QString &fileName);
    void warnNotSaved(const QString &fileName, const QString &reason);
    QString currentDatabaseFolder() const;
    bool hasView() const;

    bool readAnnotation(int type);
    void warnAnnotationNotRead(int type);
    void colorGenes(int type, void (MainWidget::*coloring)(), bool marksMembraneProteins,
                    const QString &message);
    void showColorModeInEffect();
    void reapplyColorMode();
    void copyThresholdsToView();
    bool storeColor(const QString &key, const QColor &color);
    bool storeColors(const QList<ColorScheme::Entry> &colors);

    // Held, never read nor written, for the window's life, which is the session: while one
    // settings object of the file lives, all of them share one copy of the store, the values
    // that could not be written among them. When the last one goes, Qt drops that copy, and
    // the unwritten values with it, if the file is empty or missing or Qt has read more than
    // 363 of its keys (such a copy does not fit its cache of spare copies); a store that cannot
    // be written would then give every key a new colour at every colouring.
    const QSettings sessionStore;
    Database *database;
    int neighborhoodRadius = 0;
    int minimumBitScore = 0;
    int minimumRelativeLength = 0;
    int maximumOverlapping = 0;
    int trustworthyBitScore = 0;
    MainWidget *mainWidget = nullptr;
    // The annotation reads of the command that runs: how deep it is nested, whether each type
    // read, and the folders left out.
    int annotationCommandDepth = 0;
    QHash<int, bool> annotationReads;
    QSet<QString> foldersLeftOut;

    QAction *loadAction;
    QAction *saveAction;
    QAction *exitAction;
    QAction *searchGenesAction;
    QAction *specifyDatabaseAction;
    QAction *sortGenomesAction;
    QAction *markGenesAction;
    QAction *showIntergenesAction;
    QAction *colorByDomainArchitecturesAction;
    QAction *colorByCOGArchitecturesAction;
    QAction *colorByDomainsAction;
    QAction *colorByCOGsAction;
    QAction *loadColorSchemeAction;
    QAction *colorArchitecturesAction;
    QAction *setNeighborhoodAction;
    QAction *advancedSettingsAction;
    QAction *aboutAction;
    QAction *colorAction;
    QAction *decolorAction;
    QActionGroup *colorGenesGroup;
    QComboBox *colorGenesComboBox;
    QComboBox *neighborhoodComboBox;
    QLabel *colorGenesLabel;
    QLabel *neighborhoodLabel;
    QMenu *fileMenu;
    QMenu *databaseMenu;
    QMenu *optionsMenu;
    QMenu *colorGenesMenu;
    QMenu *helpMenu;

    QString databasePath;
    QString lastAccession;
    // The last command's message, which a status tip hides only while it shows.
    QString commandMessage;
    // The message of the last save that succeeded.
    QString savedMessage;
    QString loadPath;
    QString savePath;

    QToolBar *fileToolBar;
    QToolBar *databaseToolBar;
    QToolBar *optionsToolBar;
};
