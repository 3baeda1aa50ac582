// The information windows, thin widgets over the pages of InfoPages.h and the counters of
// ZyrStatistic: the statistics report, the RAW camera list, the shortcut list and the welcome
// window. Each is a ZyrInfoDialog without the help area; links leave the program only through
// Info::OpenWebLink.
#pragma once

#include <QString>
#include <QStringList>

#include "app/DialogBases.h"

class CShortcutRegistry;
class QCheckBox;
class QComboBox;
class QLabel;
class ZyrStatistic;

// The usage counters' report, rebuilt from the counters in memory at every show.
class ZyrStatisticWindow : public ZyrInfoDialog {
    Q_OBJECT
public:
    explicit ZyrStatisticWindow(QWidget* parent = nullptr, ZyrStatistic* statistic = nullptr);
    void SetStatistic(ZyrStatistic* statistic) { m_pStatistic = statistic; }
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QPushButton* ExitButton() const { return m_pExitButton; }

public slots:
    void exitClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ZyrStatistic* m_pStatistic = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
};

// The frame of the two list windows: a fixed-size page browser sized from the primary screen,
// "im Browser öffnen" (export to the per-user folder and open) and "Schließen".
class CInfoPageWindow : public ZyrInfoDialog {
    Q_OBJECT
public:
    const QString& Html() const { return m_sHtml; }
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QPushButton* BrowserButton() const { return m_pBrowserButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }
    QString ExportPath() const { return m_strFolder + m_strFileName; }

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    CInfoPageWindow(QWidget* parent, const QString& folder, const QString& fileName,
                    const char* context);
    // Adds the browser and the button row below what the derived window placed.
    void AddBrowserAndButtons(const char* browserTip, const char* closeTip);
    void SetPage(const QString& html);

    QVBoxLayout* m_pLayout = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QString m_sHtml;

private:
    QString m_strFolder, m_strFileName;
    const char* m_context;
};

// The RAW cameras the program develops, by maker, with a maker filter.
class ZyrRawformatWindow : public CInfoPageWindow {
    Q_OBJECT
public:
    ZyrRawformatWindow(QWidget* parent, const QString& folder);
    void UpdateHtml();
    QComboBox* ProducerComboBox() const { return m_pProducerComboBox; }
    const QStringList& Models() const { return m_slModels; }
    const QStringList& Producers() const { return m_slProducers; }

public slots:
    void producerSelected(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_pProducerLabel = nullptr;
    QComboBox* m_pProducerComboBox = nullptr;
    QStringList m_slModels, m_slProducers;
};

// The keyboard shortcuts set up at start, by category; the page is built once.
class ZyrShortcutWindow : public CInfoPageWindow {
    Q_OBJECT
public:
    ZyrShortcutWindow(QWidget* parent, const QString& folder);
    void BuildShortcutList(const CShortcutRegistry* registry);
};

// The welcome page with "Fenster immer anzeigen", kept in "welcome.ini" ("ShowAlways").
class ZyrWelcomeWindow : public ZyrInfoDialog {
    Q_OBJECT
public:
    ZyrWelcomeWindow(const QString& welcomeText, const QString& folder, QWidget* parent);
    void SetSettingsPath(const QString& folder) { m_sSettingsPath = folder; }
    void LoadShowAlways();
    void SaveShowAlways();
    // Checks the box and writes it.
    void ResetShowAlways();
    bool IsShowAlwaysChecked() const;
    QCheckBox* ShowAlwaysCheckBox() const { return m_pShowAlwaysCheckBox; }
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_sWelcomeText;
    QString m_sSettingsPath;
    QCheckBox* m_pShowAlwaysCheckBox = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
};
