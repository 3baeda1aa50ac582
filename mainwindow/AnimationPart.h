// The comparison animation of the post-processing dock's web-animation area: the result slides
// in over the unprocessed picture in 14 frames, written as a QuickTime movie ("Video") or as a
// folder with "Web.html" and its frames ("Web-Animation"). The questions come first on the GUI
// thread (file or folder, crop window), the pictures are copied, and the frames, the movie and
// the page are written in a worker job under the progress window; the file is opened with the
// desktop's program only when it was written.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "batch/crop/CropData.h"
#include "mainwindow/export/Platform.h"

class ZyrMainWindow;
struct SWebAnimationRequest;

class CAnimationPart : public QObject {
    Q_OBJECT
public:
    // The window's part, made on first use.
    static CAnimationPart& Of(ZyrMainWindow& window);

    // What tests replace: the desktop opener, the clock, the folder dialog and the crop window.
    struct SHooks {
        std::shared_ptr<Export::ILauncher> launcher;
        std::function<QDateTime()> now;
        std::function<QString(const QString& title, const QString& folder)> askFolder;
        std::function<SCropResult()> cropWindow;
    };
    SHooks& Hooks() { return m_hooks; }

    // quality 10..100 (100: the options' JPEG quality), the dock's title and author texts.
    void SaveVideo(int quality, const QString& title, const QString& author);
    void SaveWebAnimation(int quality, const QString& title, const QString& author);
    void Save(const SWebAnimationRequest& request);

signals:
    // The movie or the page, and whether it was written.
    void animationWritten(const QString& path, bool ok);

private:
    explicit CAnimationPart(ZyrMainWindow& window);
    bool TakePictures(struct SAnimationPictures& pictures, const QString& title);
    QString StartFolder() const;
    QString DisplayName() const;
    void Finish(const QString& path, const QString& error);

    ZyrMainWindow& m_w;
    SHooks m_hooks;
};
