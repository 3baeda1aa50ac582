// Shared pieces of the main-window tests: the application object (offscreen), the engine, a
// scripted prompts service and a window fixture with its own per-user and program folders.
#pragma once

#include <QApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <memory>
#include <sstream>

#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/StandIns.h"

QApplication* TestApplication();

// A small series for the window's tests: the engine's picture reader, up to three pictures of
// the first one's size, no minimum size (the real series wants 500 pixels a side, too large
// for fast tests of the window's own rules). Refused pictures come back as messages.
class CFakeSeries : public ISeriesAccess {
public:
    bool CheckPicture(const QString& path, QString* why) const override;
    QStringList LoadPictures(const QStringList& paths) override;
    int Count() const override { return int(m_pictures.size()); }
    QString PicturePath(int index) const override;
    RgbImagePtr Master() const override { return m_pictures.empty() ? nullptr : m_pictures.front(); }
    void SetResult(RgbImagePtr result) override { m_result = std::move(result); }
    RgbImagePtr Result() const override { return m_result; }
    QString ProjectPath() const override { return m_projectPath; }
    void SetProjectPath(const QString& path) override { m_projectPath = path; }

private:
    std::vector<RgbImagePtr> m_pictures;
    RgbImagePtr m_result;
    QString m_projectPath;
};

// Answers boxes and file dialogs from queues and records every prompt.
class CScriptedPrompts : public IPrompts {
public:
    struct SPrompt {
        QString kind;  // "ask", "tell", "open", "opens", "save"
        QString title;
        QString text;
        QStringList buttons;
        QString folder;
        QString filter;
    };
    std::deque<int> answers;          // Ask: index of the clicked button (empty: -1)
    std::deque<QString> openFiles;    // OpenFile (empty: cancelled)
    std::deque<QStringList> openLists;
    std::deque<QString> saveFiles;
    QString selectedFilterOut;        // the filter the dialog reports as chosen
    std::vector<SPrompt> log;

    int Ask(EIcon, const QString& title, const QString& text, const QStringList& buttons,
            int) override {
        log.push_back({"ask", title, text, buttons, {}, {}});
        if (answers.empty()) return -1;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void Tell(EIcon, const QString& title, const QString& text) override {
        log.push_back({"tell", title, text, {}, {}, {}});
    }
    // The looks asked for, one per AskStyled (answered as Ask, whose log entry it adds).
    std::vector<SBoxStyle> styles;
    int AskStyled(EIcon icon, const QString& title, const QString& text, const QStringList& buttons,
                  int defaultButton, const SBoxStyle& style) override {
        styles.push_back(style);
        return Ask(icon, title, text, buttons, defaultButton);
    }
    QString OpenFile(const QString& title, const QString& folder, const QString& filter,
                     QString* selected) override {
        log.push_back({"open", title, {}, {}, folder, filter});
        if (selected && !selectedFilterOut.isEmpty()) *selected = selectedFilterOut;
        if (openFiles.empty()) return {};
        QString f = openFiles.front();
        openFiles.pop_front();
        return f;
    }
    QStringList OpenFiles(const QString& title, const QString& folder, const QString& filter,
                          QString* selected) override {
        log.push_back({"opens", title, {}, {}, folder, filter});
        if (selected && !selectedFilterOut.isEmpty()) *selected = selectedFilterOut;
        if (openLists.empty()) return {};
        QStringList f = openLists.front();
        openLists.pop_front();
        return f;
    }
    QString SaveFile(const QString& title, const QString& folder, const QString& filter,
                     QString* selected) override {
        log.push_back({"save", title, {}, {}, folder, filter});
        if (selected && !selectedFilterOut.isEmpty()) *selected = selectedFilterOut;
        if (saveFiles.empty()) return {};
        QString f = saveFiles.front();
        saveFiles.pop_front();
        return f;
    }
    int Count(const QString& kind) const {
        int n = 0;
        for (const SPrompt& p : log) n += p.kind == kind;
        return n;
    }
};

// Puts HOME back as it was when the fixture is gone.
struct SHomeRestore {
    QByteArray before = qgetenv("HOME");
    ~SHomeRestore() { qputenv("HOME", before); }
};

// A window in its own folders; the trace goes into `trace`. HOME points at `home` while the
// fixture lives, so what the window's dialogs keep under the user's home (the options file)
// stays with this case and never reaches the next.
struct SWindowFixture {
    SHomeRestore homeRestore;
    QTemporaryDir home;
    QTemporaryDir program;
    std::ostringstream trace;
    CScriptedPrompts prompts;
    std::unique_ptr<ZyrMainWindow> window;

    SWindowFixture();
    // Writes settings/shortcuts.ini of the program folder.
    void WriteShortcuts(const QString& text);
    // The fixture's options; the series is the fake unless realSeries.
    SMainWindowOptions Options(bool realSeries = false);
    ZyrMainWindow& Make(const QString& arguments = QString(), SMainWindowOptions options = {});
    QString HomePath() const { return home.path() + "/"; }
    // Switches the options' automatic denoise optimisation off, for cases that look at
    // something else than the search: a load then runs one preset instead of a walk of several.
    void NoDenoiseSearch();
};

// The calls a dock or dialog stand-in received (empty for a finished window).
QStringList CallsOf(const ZyrMainWindow& window, const QString& member);

// While it lives, answers the progress window's error prompt with "Weiter" (as a user would)
// and keeps the texts the window listed.
class CProgressContinuer {
public:
    CProgressContinuer();
    ~CProgressContinuer();
    QStringList logs;  // the progress window's log text, once per answered prompt

private:
    QTimer* m_timer;
};

// Waits until the window's worker jobs are done (at most timeoutMs).
bool WaitIdle(ZyrMainWindow& window, int timeoutMs = 20000);

// A small RGB48 test picture with noise, written as 16-bit PNG; the path.
QString WriteNoisyPicture(const QString& folder, const QString& name, int width, int height,
                          double sigma, unsigned seed);

// What a picture file holds, read by FreeImage from its content: the format's name ("TIFF",
// "JPEG", ...; empty when unknown), bits per colour channel (8, 16 or 32) and the size.
struct SPictureFileFacts {
    QString format;
    int bitsPerChannel = 0;
    int width = 0, height = 0;
};
SPictureFileFacts ReadPictureFileFacts(const QString& path);
