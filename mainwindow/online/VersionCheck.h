// The version check of every start: one GET of "versions.ini" from the configured server (no
// request when the setting is empty), evaluated only when the answer comes within 2000 ms of the
// request (the clock is injectable); a late, failed or empty answer leaves the cache of an
// earlier run in place and that cache is evaluated instead. A newer version is announced through
// the show callback. GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "mainwindow/online/OnlineTexts.h"

class FileDownloader;

namespace Online {

struct SVersionCheckSetup {
    QString server;        // the server setting; empty: no request
    QString cacheFile;     // the per-user "versiondownload.ini"
    QString prefix;        // the versions file's key prefix (ProgramUsageName())
    QString locale;        // "de_DE", "fr_FR", ...
    std::function<double()> nowMs;                      // milliseconds of a steady clock
    std::function<void(const QString& html)> showBox;   // the update box (modal in the program)
    std::function<void(const QString& line)> trace;     // trace lines; may be empty
};

class CVersionCheck : public QObject {
    Q_OBJECT
public:
    explicit CVersionCheck(SVersionCheckSetup setup, QObject* parent = nullptr);
    ~CVersionCheck() override;

    // Issues the request (or nothing without a server). The stamp for lateness is taken here.
    void Start();
    bool RequestIssued() const { return m_downloader != nullptr; }

    // The notice of a newer version ("" while there is none) and the news of the last evaluation.
    QString UpdateText() const { return m_updateText; }
    QString NewsText() const { return m_newsText; }

    // The update box: the notice, or with showWhenCurrent the "current version" text.
    void ShowUpdateInformation(bool showWhenCurrent);

signals:
    void evaluated();

private:
    void OnDownloaded();
    void Evaluate();
    void Trace(const QString& line) const;

    SVersionCheckSetup m_setup;
    std::unique_ptr<FileDownloader> m_downloader;
    double m_startMs = 0.0;
    QString m_updateText;
    QString m_newsText;
};

}  // namespace Online
