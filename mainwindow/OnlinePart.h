// The main window's online services over mainwindow/online: at the start the versions file (the
// update box when a newer version is offered), the welcome page's digest and, only when the user
// opted in, the usage request naming this platform; the "Updateprüfung" command, the news button
// and the home-page command. The server comes from the options ("online/server" in options.ini,
// empty by default: no request at all); the usage request from "online/usageStatistics"
// (default off). Boxes go through the window's prompts service, the browser through an
// exchangeable opener. GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "mainwindow/online/VersionCheck.h"

class FileDownloader;
class IPrompts;
class QPushButton;
class QWidget;

class COnlinePart : public QObject {
    Q_OBJECT
public:
    struct SSetup {
        QString homePath;       // per-user folder with a trailing "/"
        QString programFolder;  // the program's data folder (settings/link_quietra.ini)
        IPrompts* prompts = nullptr;
        std::function<void(const QString&)> trace;
        std::function<void()> countHomepage;  // the usage counter of the home-page command
    };
    COnlinePart(SSetup setup, QWidget* window);
    ~COnlinePart() override;

    // Issues the requests of this start (none without a server setting).
    void Start();
    // The update box: the notice, or with showWhenCurrent the current-version text.
    void ShowUpdateInformation(bool showWhenCurrent) { m_versions->ShowUpdateInformation(showWhenCurrent); }
    // The news button: the news in a box, without news the home page.
    void ShowNews();
    void OpenHomepage();

    QString CaptionSuffix() const { return m_captionSuffix; }
    QString HomepageAddress() const { return m_homepageAddress; }
    QPushButton* NewsButton() const { return m_newsButton; }
    Online::CVersionCheck& Versions() const { return *m_versions; }
    bool UsageRequested() const { return m_usage != nullptr; }
    bool WelcomeRequested() const { return m_welcome != nullptr; }
    // What opens addresses in the browser (tests replace it); only https addresses reach it.
    std::function<void(const QUrl&)> openUrl;
    // The clock of the 2000 ms rule (milliseconds; tests replace it before Start()).
    std::function<double()> nowMs;

signals:
    // The welcome page's answer was taken (or skipped).
    void welcomeDone();

private:
    void OnWelcome();
    void OnUsage();
    bool Late() const;

    SSetup m_setup;
    QString m_server, m_locale;
    bool m_usageOptIn = false;
    double m_startMs = 0.0;
    std::unique_ptr<Online::CVersionCheck> m_versions;
    std::unique_ptr<FileDownloader> m_welcome, m_usage;
    QPushButton* m_newsButton = nullptr;
    QString m_captionSuffix, m_homepageAddress;
};
