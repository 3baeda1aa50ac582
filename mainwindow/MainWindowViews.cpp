// ZyrMainWindow's window state, view commands and small services: the stored and the default
// layout with the three resets, the full-screen interface, the dock view commands, the event
// filter, drag acceptance, help, the histogram, the undo level and storage, the grain default
// mode with its first-start window, the before/after pixmaps and the add-on accessors.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QToolBar>
#include <QUrl>
#include <iostream>

#include "app/LanguageManager.h"
#include "app/Progress.h"
#include "app/widgets/Editors.h"
#include "mainwindow/ActionIcons.h"
#include "mainwindow/MainWindow.h"

#include <QWidgetAction>

#include "mainwindow/ExportPart.h"
#include "mainwindow/MainWindowProcessing.h"
#include "mainwindow/OnlinePart.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/ViewParts.h"
#include "mainwindow/WindowLayout.h"
#include "mainwindow/WindowServices.h"
#include "engine/core/EngineState.h"
#include "model/Exposure.h"
#include "model/PostProcessingPixmaps.h"
#include "presets/options/OptionsWindow.h"
#include "views/InfoDock.h"
#include "views/PreviewWidget.h"

namespace {

// Same translation context as the main window, so the texts share its translations.
QString TrViews(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

// Null for an absent part or for a part whose widget is not a QDockWidget, since qobject_cast
// returns null then.
QDockWidget* DockOf(IWindowPart* part) {
    return part ? qobject_cast<QDockWidget*>(part->Widget()) : nullptr;
}

// "Sicherheitsabfragen immer anzeigen" of the options (asked when no options exist).
bool SecurityQueriesShown() {
    const IProgressOptions* options = ProgressOptions();
    return !options || options->SecurityQueriesShown();
}

// A question with "Ja" and "Nein", asked only while confirmations are on; true to go on.
bool Confirmed(IPrompts& prompts, const QString& title, const QString& text) {
    // With confirmations off there is no dialog and the answer is yes. Otherwise only the answer
    // with index 0, the first of the two buttons, goes on; any other index stops.
    return !SecurityQueriesShown() ||
           prompts.Ask(IPrompts::eQuestion, title, text, {TrViews("Ja"), TrViews("Nein")}, 0) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Window state

Layout::SLayoutParts ZyrMainWindow::LayoutParts() const {
    Layout::SLayoutParts p;
    // The parts carry a non-const window pointer, so the const method casts it away for the layout
    // functions.
    p.window = const_cast<ZyrMainWindow*>(this);
    p.toolBar = m_pToolBar;
    p.toolBarImage = m_pToolBarImage;
    p.operatorDock = DockOf(m_parts.operatorDock);
    p.exposureDock = DockOf(m_parts.exposureDock);
    p.presetsDock = DockOf(m_parts.presetsDock);
    p.postProcessingDock = DockOf(m_parts.postProcessingDock);
    p.exifDock = DockOf(m_parts.exifDock);
    p.histogramDock = DockOf(m_parts.histogramDock);
    // The info and start docks are held as widgets already and go in directly, without DockOf.
    p.infoDock = m_pInfoDockWidget;
    p.startDock = m_pInfoDockWidgetStart;
    p.compareDock = DockOf(m_parts.compareDock);
    p.timelineDock = DockOf(m_parts.timelineDock);
    // value() gives nullptr for a name that was never registered, so each action field may be
    // null.
    p.infoAct = m_actions.value("showInfoAct");
    p.exifAct = m_actions.value("showExifAct");
    p.histogramMenuAct = m_actions.value("showHistogramMenuAct");
    p.histogramToolAct = m_actions.value("showHistogramAct");
    p.frameColorAct = m_actions.value("frameColorAct");
    p.compareAct = m_actions.value("compareWindowAct");
    p.timelineAct = m_actions.value("timelineWindowAct");
    p.postProcessingAct = m_actions.value("postProcessingAct");
    p.resetWindowAct = m_actions.value("restoreDefaultWindowStateAct");
    // Without a preview the three button fields keep their default values.
    if (m_pImagePreview) {
        p.additionalButton = m_pImagePreview->AdditionalButton();
        p.fitButton = m_pImagePreview->FitButton();
        p.actualSizeButton = m_pImagePreview->ActualSizeButton();
    }
    if (ITimelineDock* timeline = m_parts.timelineDock)
        p.undoPointCount = [timeline] { return timeline->UndoPointCount(); };
    return p;
}

void ZyrMainWindow::SaveWindowState(bool save) {
    // The file name is appended directly to m_strProgramHomePath, which therefore has to end in a
    // separator; the same holds for the other .ini files below.
    const QString file = m_strProgramHomePath + "window.ini";
    if (save) {
        Layout::WriteWindowState(file, LayoutParts());
        return;
    }
    Layout::ReadWindowState(file, LayoutParts());
    // The preview's tool bar belongs to a shown picture, whatever the stored state says.
    if (!m_document.pictureShown) m_pToolBarImage->hide();
    // The start page is fitted after the stored state has been applied.
    FitStartPage();
}

void ZyrMainWindow::SaveCollapsibleState(const QString& key, bool open) {
    Layout::SaveCollapsibleState(m_strProgramHomePath + "collapsibles.ini", key, open);
}

bool ZyrMainWindow::LoadCollapsibleState(const QString& key) const {
    return Layout::LoadCollapsibleState(m_strProgramHomePath + "collapsibles.ini", key);
}

bool ZyrMainWindow::HasCollapsibleState(const QString& key) const {
    return Layout::HasCollapsibleState(m_strProgramHomePath + "collapsibles.ini", key);
}

void ZyrMainWindow::SaveLastFileFilter(const QString& filter) {
    Layout::SaveLastFileFilter(m_strProgramHomePath + "lastfilefilter.ini", filter);
}

QString ZyrMainWindow::LoadLastFileFilter() const {
    return Layout::LoadLastFileFilter(m_strProgramHomePath + "lastfilefilter.ini");
}

void ZyrMainWindow::SyncTimelineAction() { Layout::SyncTimelineAction(LayoutParts()); }

void ZyrMainWindow::restoreDefaultWindowState() {
    CountStatistic("m_iWindowsResetted", 1);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the default layout is worked out for a 1280x800 screen that is
    // fully available.
    const QRect full = screen ? screen->geometry() : QRect(0, 0, 1280, 800);
    const QRect available = screen ? screen->availableGeometry() : full;
    Layout::RestoreDefaultLayout(LayoutParts(), full, available);
    // The info dock is size-constrained only while a series is loaded.
    m_pInfoDockWidget->SetSizeConstrained(m_pExposureSeries != nullptr);
}

void ZyrMainWindow::resetWindowState() {
    restoreDefaultWindowState();
    // On top of the default layout, the welcome window's show-always setting is reset.
    m_parts.welcomeWindow->ResetShowAlways();
}

void ZyrMainWindow::resetInterfaceSettings() {
    if (!Confirmed(*m_prompts, TrViews("Interface zurücksetzen"),
                   TrViews("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    // Triggering the actions runs their own slots, so entry 2 of the style sheets and font sizes
    // and the default layout are applied the same way as from the menu.
    m_actions.value("styleSheetActs[2]")->trigger();
    m_actions.value("fontSizeActs[2]")->trigger();
    m_actions.value("restoreDefaultWindowStateAct")->trigger();
}

void ZyrMainWindow::resetGfxCalcSettings() {
    if (!Confirmed(*m_prompts, TrViews("Berechnungseinstellungen zurücksetzen"),
                   TrViews("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    // The post-processing action's checked state decides the mode: finishing or series work.
    const bool finishing = m_actions.value("postProcessingAct")->isChecked();
    // In finishing mode the preset thumbnails pause during the reset and are recalculated right
    // after it, and the result is not refreshed.
    if (finishing) m_pProcessingView->SetPresetTimerRunning(false);
    m_parts.rawDevelopmentWindow->ResetCalculationSettings();
    if (finishing) {
        m_pProcessingView->RecalculatePresetPreviews();
        return;
    }
    // In series work the picture is calculated again only when a series is loaded.
    if (m_pExposureSeries) m_pCommands->refreshClicked();
}

ZyrMainWindow::ViewSlotPointer ZyrMainWindow::ViewSlot(const QString& slot) {
    // The table is built once; a lookup walks it in order and compares each name with the given
    // slot text.
    static const std::pair<const char*, ViewSlotPointer> kSlots[] = {
        {"showInfoClicked", &ZyrMainWindow::showInfoClicked},
        {"resetWindowState", &ZyrMainWindow::resetWindowState},
        {"resetInterfaceSettings", &ZyrMainWindow::resetInterfaceSettings},
        {"resetGrainEngineModeSettings", &ZyrMainWindow::resetGrainEngineModeSettings},
        {"showFullscreenClicked", &ZyrMainWindow::showFullscreenClicked},
        {"showExifClicked", &ZyrMainWindow::showExifClicked},
        {"showHistogramClicked", &ZyrMainWindow::showHistogramClicked},
        {"OnCompareWindowAct", &ZyrMainWindow::OnCompareWindowAct},
        {"OnTimelineWindowAct", &ZyrMainWindow::OnTimelineWindowAct},
        {"properties", &ZyrMainWindow::properties},
        {"statistic", &ZyrMainWindow::statistic},
        {"updateCheckOnMenu", &ZyrMainWindow::updateCheckOnMenu},
        {"shortcut", &ZyrMainWindow::shortcut},
        {"rawformat", &ZyrMainWindow::rawformat},
        {"sequencePlayer", &ZyrMainWindow::sequencePlayer},
        {"panoramaView", &ZyrMainWindow::panoramaView},
        {"help", &ZyrMainWindow::help},
    };
    for (const auto& [name, pointer] : kSlots)
        if (slot == QLatin1String(name)) return pointer;
    // An unknown name yields nullptr, which the caller has to check.
    return nullptr;
}

void ZyrMainWindow::CountDialogOpened(const QString& slot) {
    // Only the about and benchmark dialogs are counted; any other slot name leaves the statistics
    // alone.
    if (slot == QLatin1String("about")) {
        CountStatistic("m_iAboutOpened", 1);
    } else if (slot == QLatin1String("benchmark")) {
        CountStatistic("m_iBenchmarkOpened", 1);
        *m_trace << "IsPostProcessingModeActive(): "
                 << (m_actions.value("postProcessingAct")->isChecked() ? "true" : "false") << std::endl;
    }
}

void ZyrMainWindow::RunDialogPart(IDialogPart* dialog, const char* actionMember) {
    if (!dialog) return;
    dialog->Open();
    // A window that is still a stand-in says so and changes nothing.
    if (!dialog->IsBuilt()) TellNotAvailable(m_actions.value(QLatin1String(actionMember)));
}

void ZyrMainWindow::statistic() { RunDialogPart(m_parts.statisticWindow, "statisticAct"); }

void ZyrMainWindow::updateCheckOnMenu() {
    // The interactive check also reports an up-to-date version.
    if (m_pOnline) m_pOnline->ShowUpdateInformation(true);
}

void ZyrMainWindow::shortcut() { RunDialogPart(m_parts.shortcutWindow, "shortcutWindowAct"); }

void ZyrMainWindow::rawformat() { RunDialogPart(m_parts.rawformatWindow, "rawFormatWindowAct"); }

void ZyrMainWindow::sequencePlayer() {
    CountStatistic("m_iSequencePlayerOpened", 1);
    // The tile previews wait while the player runs and are drawn again afterwards.
    const bool thumbnails = m_pExposureSeries && m_actions.value("postProcessingAct")->isChecked();
    if (thumbnails) m_pProcessingView->SetPresetTimerRunning(false);
    RunDialogPart(m_parts.sequencePlayer, "sequencePlayerAct");
    if (thumbnails) m_pProcessingView->RecalculatePresetPreviews();
}

void ZyrMainWindow::panoramaView() {
    CountStatistic("m_iPanoramaViewerOpened", 1);
    // The viewer stops the tile previews before it runs and draws them again afterwards.
    RunDialogPart(m_parts.panoramaView, "panoramaAct");
}

void ZyrMainWindow::properties() {
    CountStatistic("m_iOptionsOpened", 1);
    const bool finishing = m_actions.value("postProcessingAct")->isChecked();
    // The thumbnails pause only with a series in finishing mode; the recalculation further down
    // needs the same two conditions.
    if (m_pExposureSeries && finishing) m_pProcessingView->SetPresetTimerRunning(false);
    m_parts.optionsWindow->Open();
    // Without a series nothing is recalculated, and the timer was not stopped either.
    if (!m_pExposureSeries) return;
    // Options applied while the window was open: undo storage within the new limits, and the
    // picture calculated again with the new settings.
    auto* options = dynamic_cast<ZyrOptionsWindow*>(m_parts.optionsWindow);
    // WasApplied is read only when the options window is a ZyrOptionsWindow; any other kind counts
    // as not applied.
    if (options && options->WasApplied()) {
        // Passing false removes any surplus undo points without asking.
        CheckUndoStorage(false);
        m_pCommands->refreshClicked();
    }
    if (finishing) m_pProcessingView->RecalculatePresetPreviews();
}

// ---------------------------------------------------------------------------------------------
// Tool bars

void ZyrMainWindow::FillMainToolBar(bool working) {
    // Records which set is shown: 1 for the working set, 0 for the start set.
    m_iToolBarLayout = int(working);
    // Clearing removes the previous actions and separators, so each call builds the bar from
    // scratch.
    m_pToolBar->clear();
    auto add = [this](const char* member) {
        // A name with no action is skipped silently; the separators around it are still added.
        if (QAction* a = m_actions.value(QLatin1String(member))) m_pToolBar->addAction(a);
    };
    if (!working) {
        // The news button waits for the update service; the start set follows.
        add("exposureSeriesBrowseAct");
        m_pToolBar->addSeparator();
        add("historyShowAct");
        m_pToolBar->addSeparator();
        add("loadImageAct");
        add("loadAndStackImagesAct");
        add("openProjectAct");
        m_pToolBar->addSeparator();
        add("batchProcessingAct");
        m_pToolBar->addSeparator();
        add("exampleProjectActs[0]");
        add("exampleProjectActs[1]");
        add("exampleProjectActs[2]");
    } else {
        add("newProjectAct");
        m_pToolBar->addSeparator();
        add("historyShowAct");
        m_pToolBar->addSeparator();
        add("saveProjectAct");
        m_pToolBar->addSeparator();
        add("rawModuleAct");
        add("postProcessingAct");
        m_pToolBar->addSeparator();
        add("saveResultImageAct");
        add("printResultImageAct");
        // The family programs' send action and combo box only while one is installed.
        if (QWidgetAction* family = m_pExportPart ? m_pExportPart->FamilyComboAction() : nullptr) {
            m_pToolBar->addSeparator();
            add("sendResultImageToVantixAct");
            m_pToolBar->addAction(family);
        }
        m_pToolBar->addSeparator();
        add("sendResultImageToAct");
        add("createExposureSeriesAct");
        m_pToolBar->addSeparator();
        add("setUndoAct");
        add("timelineWindowAct");
        m_pToolBar->addSeparator();
        add("showHistogramMenuAct");
    }
    // Gives the window the focus again after the rebuild.
    setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// View commands

void ZyrMainWindow::showFullscreenClicked() {
    const Layout::SLayoutParts parts = LayoutParts();
    // The action's checked state decides whether full screen is entered or left.
    if (m_actions.value("showFullscreenAct")->isChecked()) {
        // m_bInterfaceHidden guards against entering or leaving twice, so each entry pairs with
        // one exit on the same m_fullScreenMemory.
        if (m_bInterfaceHidden) return;
        m_bInterfaceHidden = true;
        Layout::EnterFullScreen(parts, m_fullScreenMemory);
    } else {
        if (!m_bInterfaceHidden) return;
        m_bInterfaceHidden = false;
        Layout::LeaveFullScreen(parts, m_fullScreenMemory);
        // The actions take the states the work gives them again.
        ApplyDocument();
    }
}

void ZyrMainWindow::showInfoClicked() {
    QAction* a = m_actions.value("showInfoAct");
    // The dock shows only while the action is both enabled and checked; a checked but disabled
    // action hides it.
    m_pInfoDockWidget->setVisible(a->isEnabled() && a->isChecked());
}

void ZyrMainWindow::showExifClicked() {
    const bool on = m_actions.value("showExifAct")->isChecked();
    if (on) CountStatistic("m_iExifViewed", 1);
    // Viewing is counted only when the dock is shown.
    if (on) m_parts.exifDock->Show();
    else m_parts.exifDock->Widget()->hide();
}

void ZyrMainWindow::exifDockClosed() { m_actions.value("showExifAct")->setChecked(false); }

void ZyrMainWindow::showHistogramClicked() {
    QAction* menu = m_actions.value("showHistogramMenuAct");
    QAction* tool = m_actions.value("showHistogramAct");
    // sender() is null for a direct call; then, and for any sender other than the tool action, the
    // menu action counts as the one that changed.
    QAction* sender = qobject_cast<QAction*>(QObject::sender());
    if (sender != tool) sender = menu;
    const bool on = sender->isChecked();
    QAction* other = sender == menu ? tool : menu;
    {
        // The other action follows silently, so its signals cannot run this slot again.
        const QSignalBlocker block(other);
        other->setChecked(on);
    }
    if (on) {
        m_parts.histogramDock->Show();
        CountStatistic("m_iHistogramViewed", 1);
    } else {
        m_parts.histogramDock->Widget()->hide();
    }
}

void ZyrMainWindow::histogramDockClosed() {
    // Both actions are unchecked with their signals blocked, so the closed dock is not hidden a
    // second time through their slots.
    for (const char* m : {"showHistogramMenuAct", "showHistogramAct"}) {
        const QSignalBlocker block(m_actions.value(m));
        m_actions.value(m)->setChecked(false);
    }
}

void ZyrMainWindow::OnCompareWindowAct() {
    if (m_actions.value("compareWindowAct")->isChecked()) {
        m_parts.compareDock->Show();
        CountStatistic("m_iCompareWindowViewed", 1);
    } else {
        m_parts.compareDock->Widget()->hide();
    }
}

void ZyrMainWindow::OnCompareWindowClosed() { m_actions.value("compareWindowAct")->setChecked(false); }

void ZyrMainWindow::OnTimelineWindowAct() {
    if (m_actions.value("timelineWindowAct")->isChecked()) m_parts.timelineDock->Show();
    else m_parts.timelineDock->Widget()->hide();
}

void ZyrMainWindow::OnTimelineWindowClosed() { m_actions.value("timelineWindowAct")->setChecked(false); }

QString ZyrMainWindow::HelpFilePath() const {
    const CLanguageManager* language = CLanguageManager::instance();
    // Without a language manager the help file for the de_DE locale is used.
    const QString locale = language ? language->m_strLocale : QStringLiteral("de_DE");
    // Beside the program: a desktop start has the home folder as its current directory.
    return WindowServices::HelpFilePath(m_options.programFolder, locale);
}

void ZyrMainWindow::help() {
    CountStatistic("m_iHelpOpened", 1);
    const QString path = HelpFilePath();
    *m_trace << "Öffne: " << path.toStdString() << std::endl;
    // Without the file the desktop would open nothing and say nothing.
    if (!QFileInfo(path).isFile()) {
        m_prompts->Tell(IPrompts::eWarning, TrViews("Hinweis"),
                        TrViews("Die Hilfedatei „%1“ wurde nicht gefunden.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The file is handed to the desktop's default program as a local file URL.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool ZyrMainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        // Tool tips only while the options allow them.
        auto* options = dynamic_cast<ZyrOptionsWindow*>(m_parts.optionsWindow);
        // Returning true consumes the tool tip event, so no tool tip appears anywhere the filter
        // is installed.
        if (options && !options->State().Current().toolTips) return true;
        break;
    }
    case QEvent::Wheel:
        // A plain combo box never changes its choice under the wheel; the program's own combo
        // boxes decide for themselves.
        if (qobject_cast<QComboBox*>(watched) && !qobject_cast<GUI::CComboBox*>(watched)) {
            *m_trace << "ZyrMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
            // The wheel event is consumed for a plain QComboBox; a GUI::CComboBox passes the check
            // and gets the event.
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            QAction* hide = m_actions.value("showFullscreenAct");
            // Escape leaves full screen only while it is active: the slot reads the action's
            // checked state, so the state is cleared before the call, and the key press is
            // consumed.
            if (hide && hide->isChecked()) {
                hide->setChecked(false);
                showFullscreenClicked();
                return true;
            }
        }
        break;
    default: break;
    }
    // Every event not consumed above goes on to the base class.
    return QMainWindow::eventFilter(watched, event);
}

void ZyrMainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted; any other drag is ignored.
    if (event->mimeData() && event->mimeData()->hasUrls()) event->acceptProposedAction();
    else event->ignore();
}

// ---------------------------------------------------------------------------------------------
// Histogram

void ZyrMainWindow::DrawHistogram(CExposure* source, bool usePostProcessing, int width, int height,
                                  bool toDock) {
    IHistogramDock* dock = m_parts.histogramDock;
    // The channel check boxes are read once; the large histogram and the 32x28 icon use the same
    // choice.
    const bool l = dock->IsLuminanceChecked(), r = dock->IsRedChecked(), g = dock->IsGreenChecked(),
               b = dock->IsBlueChecked(), c = dock->IsCumulativeChecked();
    QPixmap histogram, icon;
    if (source) {
        histogram = source->GetHistogramPixmap(width, height, l, r, g, b, c);
        // The 32x28 version becomes the icon of the histogram menu action.
        icon = source->GetHistogramPixmap(32, 28, l, r, g, b, c);
    } else if (usePostProcessing) {
        histogram = CreatePostProcessingHistogramPixmap(width, height, l, r, g, b, c);
        icon = CreatePostProcessingHistogramPixmap(32, 28, l, r, g, b, c);
    } else {
        // With no source and no post-processing nothing is drawn and the icon stays as it was.
        return;
    }
    if (!histogram.isNull()) {
        if (toDock) dock->SetHistogramPixmap(histogram);
        else if (m_pImagePreview) m_pImagePreview->SetPreviewPixmap(histogram);
    }
    if (!icon.isNull())
        if (QAction* action = m_actions.value("showHistogramMenuAct")) action->setIcon(QIcon(icon));
}

void ZyrMainWindow::DrawSeriesHistogram(int width, int height, bool toDock) {
    // The picture the exposure dock shows, else the series' result.
    const CExposureSeries* series = m_pExposureSeries ? m_pExposureSeries->ExposureSeries() : nullptr;
    // If the exposure the commands display exists, its histogram is drawn and the series image is
    // not used.
    if (CExposure* shown = series ? series->Exposure(m_pCommands->DisplayedExposure()) : nullptr) {
        DrawHistogram(shown, false, width, height, toDock);
        return;
    }
    const SImageRef image = GetSeriesImage();
    if (!image.pixels || image.width <= 0 || image.height <= 0) return;
    // A negative width or height means the picture's own size: a 6000x4000 series image with
    // (-1,-1) gives a 6000x4000 histogram.
    if (width < 0 || height < 0) {
        width = image.width;
        height = image.height;
    }
    IHistogramDock* dock = m_parts.histogramDock;
    const bool l = dock->IsLuminanceChecked(), r = dock->IsRedChecked(), g = dock->IsGreenChecked(),
               b = dock->IsBlueChecked(), c = dock->IsCumulativeChecked();
    const QPixmap histogram =
        IExposure::CreateHistogramPixmap(image.pixels, image.width, image.height, width, height, l, r, g, b, c);
    const QPixmap icon = IExposure::CreateHistogramPixmap(image.pixels, image.width, image.height, 32, 28, l, r, g, b, c);
    if (!histogram.isNull()) {
        if (toDock) dock->SetHistogramPixmap(histogram);
        else if (m_pImagePreview) m_pImagePreview->SetPreviewPixmap(histogram);
    }
    if (!icon.isNull())
        if (QAction* action = m_actions.value("showHistogramMenuAct")) action->setIcon(QIcon(icon));
}

void ZyrMainWindow::showHistogram() {
    if (!m_pExposureSeries || !m_document.pictureShown) return;
    // Series work draws the shown picture or the series; finishing draws the chain's result.
    if (!m_pCommands->IsFinishing()) {
        // Series work: the shown picture or the series at its own size.
        DrawSeriesHistogram(-1, -1, false);
    } else {
        // Finishing: the chain's result at the size of the working image.
        const SImageRef image = GetResultImage();
        // No result image yet: nothing is drawn and the preview keeps what it shows.
        if (!image.pixels) return;
        DrawHistogram(nullptr, true, image.width, image.height, false);
    }
    // The histogram is fitted into the preview, and the flag lets updateHistogram redraw it there
    // later.
    m_pImagePreview->FitToScreen();
    m_bPreviewShowsHistogram = true;
}

void ZyrMainWindow::updateHistogram() {
    if (!m_pExposureSeries || !m_document.pictureShown) return;
    const QSize size = m_parts.histogramDock->HistogramLabelSize();
    if (!m_pCommands->IsFinishing()) DrawSeriesHistogram(size.width(), size.height(), true);
    else if (GetResultImage().pixels) DrawHistogram(nullptr, true, size.width(), size.height(), true);
    // While the preview shows a histogram, it is drawn again with the new settings as well.
    if (m_bPreviewShowsHistogram) showHistogram();
}

// ---------------------------------------------------------------------------------------------
// Undo level and storage

void ZyrMainWindow::SetUndoLevel(int level) {
    // Every negative level folds to -1: -5 is stored as -1.
    const int stored = level < 0 ? -1 : level;
    m_document.undoLevel = stored;
    // The highest level only ever rises.
    m_iHighestUndoLevel = std::max(m_iHighestUndoLevel, stored);
    m_strUndoIcon = WindowServices::UndoIconName(stored);
    if (QAction* a = m_actions.value("getUndoAct")) a->setIcon(ActionIcon(m_strUndoIcon));
    // ApplyDocument gives the actions the states that belong to the new level.
    ApplyDocument();
}

int ZyrMainWindow::CheckUndoStorage(bool ask) {
    ITimelineDock* timeline = m_parts.timelineDock;
    if (!timeline) return 0;
    auto* options = dynamic_cast<ZyrOptionsWindow*>(m_parts.optionsWindow);
    // When the options window is not a ZyrOptionsWindow, the defaults for argument 0 give the
    // limits.
    const Options::SProgramOptions record =
        options ? options->State().Current() : Options::DefaultOptions(0);
    const int maxCount = Options::UndoAmount(record.undoAmountIndex);
    const double minFreeGB = record.undoSafetyGB;
    const int surplus = timeline->CountSurplusPoints(maxCount, minFreeGB);
    // A surplus of zero or less is returned as it is, and nothing is removed.
    if (surplus <= 0) return surplus;
    // Declining returns 0 and leaves the surplus points in place.
    if (ask && !Confirmed(*m_prompts, TrViews("Undo-Speicherplatz"),
                          TrViews("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur "
                                  "Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?")))
        return 0;
    timeline->RemoveSurplusPoints(maxCount, minFreeGB, surplus);
    // After the removal 0 is returned, so the method never returns a positive count.
    return 0;
}

void ZyrMainWindow::GetUndoThumbnailSize(int* width, int* height) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size is worked out for a screen width of 0.
    WindowServices::UndoThumbnailSize(screen ? screen->geometry().width() : 0, width, height);
}

// ---------------------------------------------------------------------------------------------
// Grain default mode

void ZyrMainWindow::LoadGrainDefaultMode() { WindowServices::LoadGrainDefaultMode(GrainDefaultModeFile()); }
void ZyrMainWindow::SaveGrainDefaultMode() { WindowServices::SaveGrainDefaultMode(GrainDefaultModeFile()); }
void ZyrMainWindow::DeleteGrainDefaultModeFile() {
    WindowServices::DeleteGrainDefaultModeFile(GrainDefaultModeFile());
}
void ZyrMainWindow::setDefaultGrainEngineMode() {
    WindowServices::SetDefaultGrainEngineMode(GrainDefaultModeFile());
}

void ZyrMainWindow::ShowGrainEngineModeWindow(bool initial) {
    if (initial) {
        // The first-start window is skipped in filter mode and when one of the three named
        // applications started the import.
        if (IsFilterMode()) return;
        const QString host = m_document.importApplication;
        if (host == QLatin1String("Lightroom") || host == QLatin1String("Photoshop") ||
            host == QLatin1String("Photoshop Elements"))
            return;
    }
    // The window opens only when no mode file exists.
    if (!QFileInfo::exists(GrainDefaultModeFile())) {
        m_parts.grainDefaultWindow->Open();
        const int mode = m_parts.grainDefaultWindow->ChosenMode();
        // A negative choice leaves the active mode and the file as they are.
        if (mode >= 0) {
            MP_UI_SetGrainEngineActiveMode(mode);
            // The file just written is read back, so the loaded state matches what was stored.
            SaveGrainDefaultMode();
            LoadGrainDefaultMode();
        }
    }
    // A dismissed window still leaves mode 1 stored.
    setDefaultGrainEngineMode();
    // The global post-processing dock may be null; its grain controls are then left alone.
    if (g_pPostProcessingDock) {
        g_pPostProcessingDock->ResetGrainAnalog();
        g_pPostProcessingDock->UpdateGrainControls();
    }
}

void ZyrMainWindow::showInitialGrainEngineModeWindow() {
    // The first-start question belongs over the window on the screen.
    if (isVisible()) ShowGrainEngineModeWindow(true);
}

void ZyrMainWindow::showInitialGrainEngineModeWindowFromMenu() { ShowGrainEngineModeWindow(false); }

void ZyrMainWindow::resetGrainEngineModeSettings() {
    const bool finishing = m_actions.value("postProcessingAct")->isChecked();
    if (m_pExposureSeries && finishing) m_pProcessingView->SetPresetTimerRunning(false);
    // The mode before the reset, compared after the window has closed.
    const int before = MP_UI_GetGrainEngineActiveMode();
    // Deleting the file makes ShowGrainEngineModeWindow open the window, since it asks only when
    // no file exists.
    DeleteGrainDefaultModeFile();
    ShowGrainEngineModeWindow(false);
    // The result is made again only when the choice changed the grain.
    if (m_pExposureSeries && finishing && MP_UI_GetGrainEngineActiveMode() != before) {
        updateCurrentPostProcessing();
        m_pProcessingView->RecalculatePresetPreviews();
    }
}

// ---------------------------------------------------------------------------------------------
// Before/after pixmaps and add-ons

void ZyrMainWindow::MakePixmap(QPixmap& pixmap, const uint16_t* image, int width, int height) {
    // A null buffer or a non-positive size leaves the pixmap untouched, so the callers return a
    // null pixmap.
    if (!image || width <= 0 || height <= 0) return;
    // The pixmap is made at the picture's full size.
    pixmap = CExposure::CreatePixmap(image, width, height, width, height);
}

QPixmap ZyrMainWindow::GetSourcePixmap() const {
    QPixmap pixmap;
    const SImageRef first = GetFirstExposureImage();
    MakePixmap(pixmap, first.pixels, first.width, first.height);
    return pixmap;
}

QPixmap ZyrMainWindow::GetResultPixmap() const {
    QPixmap pixmap;
    // Finishing mode shows the chain's result; otherwise the series image is used only when a
    // series and the exposure dock exist, and a null pixmap comes back in every other case.
    if (m_actions.value("postProcessingAct")->isChecked()) {
        const SImageRef result = GetResultImage();
        MakePixmap(pixmap, result.pixels, result.width, result.height);
    } else if (m_pExposureSeries && m_parts.exposureDock) {
        const SImageRef series = GetSeriesImage();
        MakePixmap(pixmap, series.pixels, series.width, series.height);
    }
    return pixmap;
}

bool ZyrMainWindow::IsAddonActive(int index) const {
    // Negative indices and indices past the end count as inactive, so the accessors below return
    // an empty string for them.
    return index >= 0 && size_t(index) < m_addons.size() && m_addons[size_t(index)].active;
}

QString ZyrMainWindow::GetAddonPPXmlFile(int index) const {
    return IsAddonActive(index) ? m_addons[size_t(index)].ppXml : QString();
}

QString ZyrMainWindow::GetAddonPresetsFolder(int index) const {
    return IsAddonActive(index) ? m_addons[size_t(index)].presets : QString();
}

bool ZyrMainWindow::AskImportOptionsForNewSeries() {
    IRawDevelopmentWindow* options = m_parts.rawDevelopmentWindow;
    // The raw development window opens only in raw development mode 1 and only while its
    // show-always box is checked.
    if (options && MP_UI_GetRawDevelopmentMode() == 1 && options->IsShowAlwaysChecked()) {
        options->Open();
        *m_trace << "rawDevelopment: " << options->IsConfirmed() << std::endl;
        // Without a confirmation the new series is refused and the de-ghost settings are not
        // taken.
        if (!options->IsConfirmed()) return false;
    }
    // Every path that goes on takes the operator dock's de-ghost settings before returning true.
    m_parts.operatorDock->TakeDeGhostSettings();
    return true;
}

void ZyrMainWindow::UpdateSendToActionTexts() {
    // The export part keeps the entries' texts (it also renews them when the menu opens).
    if (m_pExportPart) m_pExportPart->UpdateSendToActionTexts();
}
