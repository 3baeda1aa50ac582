/*
 * Connects the compare dock and the compare window to the main window. The dock's picture provider
 * reads the window's images anew on each call and picks the pair by the checked state of the
 * post-processing action. The dock part unchecks the compare action when the dock closes. The
 * window part loads the default shortcut file and opens on the series and result images centred.
 */
#include "mainwindow/ComparePart.h"

#include <QAction>
#include <QCoreApplication>

#include "app/Shortcuts.h"
#include "docks/postprocessing/Magnifier.h"
#include "mainwindow/DockWiring.h"
#include "mainwindow/MainWindow.h"
#include "model/ModelServices.h"

namespace {

ZyrMainWindow* WindowOfPart(QWidget* part) {
    return part ? qobject_cast<ZyrMainWindow*>(part->parentWidget()) : nullptr;
}

}  // namespace

// A missing action counts as post-processing off. The before picture takes the display gamma
// setting as it is; the after picture takes it only outside post-processing. With gamma on and
// post-processing on, before is true and after is false.
SCompareDockPictures CMainWindowComparePictures::ComparePictures() const {
    SCompareDockPictures p;
    const auto* window = qobject_cast<const ZyrMainWindow*>(m_window);
    if (!window) return p;
    const QAction* post = window->Action("postProcessingAct");
    const bool postProcessing = post && post->isChecked();
    const SImageRef before = postProcessing ? window->GetSeriesImage() : window->GetFirstExposureImage();
    const SImageRef after = postProcessing ? window->GetResultImage() : window->GetSeriesImage();
    p.before = before.pixels;
    p.beforeWidth = before.width;
    p.beforeHeight = before.height;
    p.after = after.pixels;
    p.afterWidth = after.width;
    p.afterHeight = after.height;
    const bool gamma = Model::Settings().Options().displayGamma;
    p.gammaBefore = gamma;
    p.gammaAfter = gamma && !postProcessing;
    return p;
}

CCompareDockPart::CCompareDockPart(const QString&, QWidget* parent)
    : CCompareDockWidget(m_pictures, parent), m_pictures(parent) {
    // The title argument is ignored. The close hook is connected only when the parent is a main
    // window.
    if (ZyrMainWindow* window = WindowOfPart(this)) {
        connect(this, &CCompareDockWidget::SigClosed, window, [window] {
            if (QAction* action = window->Action("compareWindowAct")) action->setChecked(false);
        });
    }
}

CCompareWindowPart::CCompareWindowPart(QWidget* parent) : CSRCompareWindow(parent) {
    CShortcutRegistry shortcuts(CShortcutRegistry::DefaultFile(QCoreApplication::applicationDirPath()));
    RegisterShortcuts(shortcuts);
}

void CCompareWindowPart::Open() {
    Record(QStringLiteral("exec"));
    const ZyrMainWindow* window = WindowOfPart(this);
    // Without a main window as parent, Open records the call and shows nothing.
    if (!window) return;
    const SComparePictures p = PicturesOf(window->GetSeriesImage(), window->GetResultImage());
    Show(QCoreApplication::translate("ZyrPostProcessingDockWidget", "Vergleichsansicht").toStdWString(), p, 0.5f,
         0.5f);
}

int CCompareWindowPart::Show(const std::wstring& title, const SComparePictures& pictures, float centreX,
                             float centreY) {
    // The UTF-16 copy lives in a local variable so that data.title's pointer stays valid through
    // the modal Show call.
    const std::u16string title16 = QString::fromStdWString(title).toStdU16String();
    SCompareWindowData data;
    data.title = title16.c_str();
    data.originalImage = pictures.source;
    data.originalWidth = pictures.sourceWidth;
    data.originalHeight = pictures.sourceHeight;
    data.processedImage = pictures.result;
    data.processedWidth = pictures.resultWidth;
    data.processedHeight = pictures.resultHeight;
    data.initialCentreX = centreX;
    data.initialCentreY = centreY;
    const int result = CSRCompareWindow::Show(&data);
    return result;
}
