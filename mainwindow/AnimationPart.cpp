/*
 * Writes an animation that sets the processed current picture against the unprocessed series
 * picture, either as a QuickTime video or as a web page with an image sequence. Each save copies
 * both pictures on the GUI thread into a shared job, asks for a target, and then hands the frame
 * writing to a worker started through the window's Jobs(). Finish runs when the worker is done: it
 * reports the error text the worker left, or opens the result. The part is a child object of the
 * window, reused by Of, and its clock, launcher, folder dialog and crop window are reached through
 * hooks set in the constructor.
 */
#include "mainwindow/AnimationPart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include "app/Progress.h"
#include "docks/postprocessing/DockHost.h"
#include "info/Statistic.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/WorkerJobs.h"
#include "mainwindow/export/Animation.h"
#include "mainwindow/export/MovieWriter.h"
#include "mainwindow/export/SaveCommand.h"
#include "mainwindow/export/WebPage.h"
#include "mainwindow/output/DialogMemory.h"
#include "presets/options/OptionsWindow.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }
// Progress-window titles use their own translation context, separate from the window's texts.
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

}  // namespace

// Both pictures copied on the GUI thread, with the writer's options.
struct SAnimationPictures {
    // Held through a shared_ptr so that the worker lambda keeps the pixel copies alive after the
    // save method has returned.
    Export::SAnimationJob job;
};

// Looks only among the window's direct children, so repeated calls return the one part created on
// first use.
CAnimationPart& CAnimationPart::Of(ZyrMainWindow& window) {
    if (auto* part = window.findChild<CAnimationPart*>(QString(), Qt::FindDirectChildrenOnly)) return *part;
    return *new CAnimationPart(window);
}

// Parenting to the window lets Of find the part again and makes the window delete it.
CAnimationPart::CAnimationPart(ZyrMainWindow& window) : QObject(&window), m_w(window) {
    m_hooks.launcher = std::make_shared<Export::CSystemLauncher>();
    m_hooks.now = [] { return QDateTime::currentDateTime(); };
    // An empty result, as on cancel, makes SaveWebAnimation stop.
    m_hooks.askFolder = [this](const QString& title, const QString& folder) {
        return QFileDialog::getExistingDirectory(&m_w, title, folder, QFileDialog::ShowDirsOnly);
    };
    // Without a crop window a default-constructed result is returned.
    m_hooks.cropWindow = [this] {
        ICropWindow* crop = m_w.m_parts.cropWindow;
        return crop ? crop->ShowCrop(0) : SCropResult{};
    };
}

void CAnimationPart::Save(const SWebAnimationRequest& request) {
    if (request.video)
        SaveVideo(request.quality, request.title, request.author);
    else
        SaveWebAnimation(request.quality, request.title, request.author);
}

// The results folder from the options window wins; with no options window or an empty setting, the
// window's last dialog path is used.
QString CAnimationPart::StartFolder() const {
    const QString results =
        m_w.m_parts.optionsWindow ? m_w.m_parts.optionsWindow->ExternalEditors().resultsFolder : QString();
    return results.isEmpty() ? m_w.LastDialogPath() : results;
}

QString CAnimationPart::DisplayName() const { return QCoreApplication::translate("Program", "VERSION_NAME QUIETRA"); }

bool CAnimationPart::TakePictures(SAnimationPictures& pictures, const QString& title) {
    const SImageRef processed = m_w.GetCurrentImage();
    const SImageRef unprocessed = m_w.GetSeriesImage();
    // Both pictures must be present and of the same size, at least 1 by 1, because frames blend
    // them pixel for pixel.
    if (!processed.pixels || !unprocessed.pixels || processed.width < 1 || processed.height < 1 ||
        processed.width != unprocessed.width || processed.height != unprocessed.height) {
        m_w.m_prompts->Tell(IPrompts::eInformation, title,
                            Tr("Für die Animation muss ein Bild geladen und berechnet sein."));
        return false;
    }
    Export::SAnimationJob& job = pictures.job;
    // Three values per pixel, counted in size_t so large pictures do not overflow int; 1920 by
    // 1080 gives 6,220,800.
    const size_t n = size_t(processed.width) * size_t(processed.height) * 3;
    try {
        job.processed.assign(processed.pixels, processed.pixels + n);
        job.unprocessed.assign(unprocessed.pixels, unprocessed.pixels + n);
    } catch (const std::bad_alloc&) {
        m_w.m_prompts->Tell(IPrompts::eCritical, title, Tr("Nicht genügend Arbeitsspeicher für die Animation."));
        return false;
    }
    job.width = processed.width;
    job.height = processed.height;
    // Options are taken only from a ZyrOptionsWindow; otherwise the job keeps its default options.
    if (auto* options = dynamic_cast<ZyrOptionsWindow*>(m_w.m_parts.optionsWindow))
        job.options = Export::WriterOptionsFrom(options->State().Current(), 0);
    return true;
}

void CAnimationPart::Finish(const QString& path, const QString& error) {
    if (!error.isEmpty()) {
        // A cancelled job gets no error box, but animationWritten still reports failure.
        if (!m_w.Jobs().Cancelled()) m_w.m_prompts->Tell(IPrompts::eCritical, Tr("Fehler"), error);
        emit animationWritten(path, false);
        return;
    }
    m_hooks.launcher->OpenWithDesktop(path);
    emit animationWritten(path, true);
}

void CAnimationPart::SaveVideo(int quality, const QString& title, const QString& author) {
    auto pictures = std::make_shared<SAnimationPictures>();
    if (!TakePictures(*pictures, Tr("Video speichern"))) return;
    // The default file name is built from the program name, "_" and the current time from the
    // hook.
    const QString name = Export::AnimationName(DisplayName(), QStringLiteral("_"), m_hooks.now());
    QString selected;
    const QString answer = m_w.m_prompts->SaveFile(Tr("Video speichern"), StartFolder() + "/" + name,
                                                   QStringLiteral("Quicktime (*.mov)"), &selected);
    if (answer.isEmpty()) return;
    const QString path = Export::MovieFilePath(answer);
    // Counted once a path is chosen, before the worker runs, so a failed write is counted too.
    if (m_w.m_pZyrStatistic) m_w.m_pZyrStatistic->AddValue("m_iVideoCreated", 1);
    Export::SAnimationJob& job = pictures->job;
    job.movie = true;
    job.jpegQuality = quality;
    job.withCaption = true;
    // Video captions use fixed settings: subtitle at the bottom with background, size 0, text from
    // title and author.
    job.caption.bCropUsed = true;
    job.caption.bSubtitleBottom = true;
    job.caption.bSubtitleBackground = true;
    job.caption.iSubtitleSize = 0;
    job.caption.strText = Export::AnimationCaption(title, author);
    // Shared so the worker can write the error and the finish callback read it afterwards.
    auto error = std::make_shared<QString>();
    m_w.Jobs().Start(
        TrTitle("Video"), 1, 0,
        [pictures, path, error] {
            ZyrProgressThread::AddStep(Export::kAnimationStep, false);
            // The frames live in a private folder (owner only) that goes with the job.
            QTemporaryDir frames;
            if (!frames.isValid()) {
                *error = Tr("Der temporäre Ordner für die Bilder der Animation konnte nicht angelegt werden.");
                return;
            }
            Export::SAnimationJob& job = pictures->job;
            job.folder = frames.path();
            const QStringList files = Export::WriteAnimationFrames(
                job, [](float p) { ZyrProgressThread::SendProgress(Export::kAnimationStep, p); }, error.get());
            // The movie is skipped when no frame files came back.
            if (!files.isEmpty())
                Export::WriteJpegMovie(files, path, Export::kMovieWidth, Export::kMovieHeight, Export::kAnimationFrameMs,
                                       error.get());
            // Marks the step complete whether or not frames were written; the early return above
            // skips it.
            ZyrProgressThread::SendProgress(Export::kAnimationStep, 1.0f);
        },
        [this, path, error] { Finish(path, *error); });
}

void CAnimationPart::SaveWebAnimation(int quality, const QString& title, const QString& author) {
    auto pictures = std::make_shared<SAnimationPictures>();
    if (!TakePictures(*pictures, Tr("Web-Animation speichern"))) return;
    const QString folder = m_hooks.askFolder(Tr("Speicherpfad auswählen"), StartFolder());
    if (folder.isEmpty()) return;
    const SCropResult crop = m_hooks.cropWindow();
    // Rejecting the crop window cancels the whole save.
    if (crop.m_bRejected) return;
    if (m_w.m_pZyrStatistic) m_w.m_pZyrStatistic->AddValue("m_iWebAnimCreated", 1);
    const QDateTime now = m_hooks.now();
    const QString animation = folder + "/" + Export::AnimationName(DisplayName(), QStringLiteral("_html_"), now);
    Export::SAnimationJob& job = pictures->job;
    job.jpegQuality = quality;
    // A caption is drawn only when the crop is used or there is caption text.
    job.withCaption = crop.m_Data.bCropUsed || !crop.m_Data.strText.isEmpty();
    job.caption = crop.m_Data;
    // The frames go into an ImageSequence subfolder of the animation folder, and the page lies
    // beside it as Web.html.
    job.folder = animation + QStringLiteral("/ImageSequence");
    Export::SWebPageTexts texts;
    texts.pageTitle = Export::WebPageTitle(DisplayName(), QCoreApplication::translate("Program", "EDITION_NAME QUIETRA"));
    texts.heading = Export::AnimationCaption(title, author);
    texts.dateText = now.date().toString(Qt::TextDate);
    texts.timeText = now.time().toString(Qt::TextDate);
    texts.createdWith = Tr("Erstellt mit");
    texts.homepage = m_w.HomepageUrl();
    const QString page = animation + QStringLiteral("/Web.html");
    auto error = std::make_shared<QString>();
    m_w.Jobs().Start(
        TrTitle("Web-Animation"), 1, 0,
        [pictures, animation, texts, error] {
            ZyrProgressThread::AddStep(Export::kAnimationStep, false);
            const QString frames = pictures->job.folder;
            // mkpath also creates the animation folder above ImageSequence; a failure is passed to
            // Finish as the error.
            if (!QDir().mkpath(frames)) {
                *error = Tr("Der Ordner „%1“ konnte nicht angelegt werden.").arg(QDir::toNativeSeparators(frames));
                return;
            }
            const QStringList files = Export::WriteAnimationFrames(
                pictures->job, [](float p) { ZyrProgressThread::SendProgress(Export::kAnimationStep, p); }, error.get());
            if (!files.isEmpty()) Export::WriteWebPage(animation, texts, error.get());
            ZyrProgressThread::SendProgress(Export::kAnimationStep, 1.0f);
        },
        [this, page, error] { Finish(page, *error); });
}
