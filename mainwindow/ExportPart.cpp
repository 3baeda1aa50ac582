/*
 * Carries out the main window's result and series output commands. It handles sending the result
 * to an external editor, to a program of the product family, or back to the importing plug-in;
 * printing; and exporting the series or a synthetic series made from the result. The window's slot
 * names reach it through Handles and Run. Each command checks the filter mode, example projects
 * and the shown picture, then writes through the window's result writer or as a worker job, and
 * finishes on the GUI thread by emitting sent, printed or seriesWritten. The launcher, clock and
 * temp root sit in m_hooks, so they can be replaced.
 */
#include "mainwindow/ExportPart.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidgetAction>

#include <iostream>

#include "app/Progress.h"
#include "app/StartupFiles.h"
#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "info/Statistic.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProjectPart.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/StartArgumentsPart.h"
#include "mainwindow/WorkerJobs.h"
#include "mainwindow/export/PrintPage.h"
#include "mainwindow/export/SaveCommand.h"
#include "mainwindow/export/SendTo.h"
#include "mainwindow/export/SeriesExport.h"
#include "mainwindow/output/DialogMemory.h"
#include "model/Exposure.h"
#include "model/Series.h"
#include "pipeline/chain/KernelRunner.h"
#include "presets/operators/OperatorDock.h"
#include "presets/options/OptionsRecord.h"
#include "presets/options/OptionsWindow.h"
#include "docks/postprocessing/ExportArea.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// Progress step ids passed to ZyrProgressThread for each kind of job.
constexpr int kSeriesStep = 4;      // the series export's progress step
constexpr int kPrintStep = 31;      // printing
constexpr int kSyntheticStep = 18;  // the synthetic series
// Passed to the window's filter-mode information when a send is refused.
constexpr int kFilterRefusalSend = 5;

// The fixed slot names; the numbered editor slots are recognised by their pattern in Handles.
const char* const kSlots[] = {"sendResultImageToAction", "sendResultImageToVantix", "printResultImage",
                              "createExposureSeries"};

}  // namespace

// The hooks default to the system launcher, the current time and the system temp folder. The
// export area's exportRequested signal is taken away from the start-arguments part and joined to
// SendResultToSourceApplication. The operator dock's export hook is routed here as well, so both
// docks' export buttons reach the same path. The send-to menu texts are refreshed each time the
// menu opens, when the options window asks for it, and once here.
CExportPart::CExportPart(ZyrMainWindow& window) : QObject(&window), m_w(window) {
    m_hooks.launcher = std::make_shared<Export::CSystemLauncher>();
    m_hooks.now = [] { return QDateTime::currentDateTime(); };
    m_hooks.tempRoot = QDir::tempPath();
    LoadFamilyPrograms(Startup::FamilyFolder());
    // The host editor's export buttons: the post-processing dock's go through the hand-over part
    // until now; both docks' buttons take the editor slot of the hand-over's application here.
    if (CExportArea* area = m_w.StartArgumentsPart().ExportArea()) {
        disconnect(area, SIGNAL(exportRequested()), &m_w.StartArgumentsPart(), nullptr);
        connect(area, &CExportArea::exportRequested, this, &CExportPart::SendResultToSourceApplication);
    }
    if (auto* dock = dynamic_cast<ZyrOperatorDockWidget*>(m_w.m_parts.operatorDock))
        dock->hooks.exportToHost = [this] { SendResultToSourceApplication(); };
    if (auto* options = dynamic_cast<ZyrOptionsWindow*>(m_w.m_parts.optionsWindow))
        options->updateSendToTexts = [this] { UpdateSendToActionTexts(); };
    if (QAction* send = m_w.Action(QStringLiteral("sendResultImageToAct")); send && send->menu())
        connect(send->menu(), &QMenu::aboutToShow, this, &CExportPart::UpdateSendToActionTexts);
    UpdateSendToActionTexts();
}

CExportPart::~CExportPart() = default;

// Besides the four fixed names, any slot of the form "sendResultImageToNo…Action" is taken; for
// example, "sendResultImageToNo3Action".
bool CExportPart::Handles(const QString& slot) {
    for (const char* name : kSlots)
        if (slot == QLatin1String(name)) return true;
    return slot.startsWith(QLatin1String("sendResultImageToNo")) && slot.endsWith(QLatin1String("Action"));
}

void CExportPart::Run(const QString& slot) {
    if (slot == QLatin1String("sendResultImageToAction")) {
        sendResultImageToAction();
    } else if (slot == QLatin1String("sendResultImageToVantix")) {
        sendResultImageToVantix();
    } else if (slot == QLatin1String("printResultImage")) {
        printResultImage();
    } else if (slot == QLatin1String("createExposureSeries")) {
        createExposureSeries();
    } else if (slot.startsWith(QLatin1String("sendResultImageToNo"))) {
        // The text between the prefix and the trailing "Action" is the editor number; for example,
        // "sendResultImageToNo3Action" gives "3", which toInt turns into 3. A non-number gives 0,
        // which sendResultImageToNoAction ignores.
        const QString number = slot.mid(int(qstrlen("sendResultImageToNo"))).chopped(int(qstrlen("Action")));
        sendResultImageToNoAction(number.toInt());
    }
}

// ---------------------------------------------------------------------------------------------
// Send-to

bool CExportPart::RefusedInFilterMode() {
    if (!m_w.IsFilterMode()) return false;
    m_w.ShowFilterPluginModeInfo(kFilterRefusalSend);
    return true;
}

// A refused example project shows its message and stops the command; without a project part,
// nothing is refused.
bool CExportPart::RefusedForExample() {
    if (!m_w.m_pProjectPart || !m_w.m_pProjectPart->IsExample()) return false;
    m_w.m_prompts->Tell(IPrompts::eInformation, Tr("Export nicht möglich"),
                        Tr("Beispielprojekte können nicht exportiert werden."));
    return true;
}

// Gives the options' selected editor path. When that is empty and choose is set, the user is asked
// to pick one. The result is empty without an options window or when neither step gives a path.
QString CExportPart::Program(bool choose) {
    IOptionsWindow* options = m_w.m_parts.optionsWindow;
    if (!options) return {};
    QString program = options->SelectedExternalEditorPath();
    if (program.isEmpty() && choose) program = options->ChooseExternalEditor();
    return program;
}

// Gives -1 when no series exists or its master reports no positive dpi, so the writer is never
// handed 0.
int CExportPart::MasterDpi() const {
    ISeriesAccess* access = m_w.m_pExposureSeries.get();
    const CExposureSeries* series = access ? access->ExposureSeries() : nullptr;
    const int dpi = series ? series->MasterDpi() : 0;
    return dpi > 0 ? dpi : -1;
}

// Gives an empty function while the exposure dock is hidden or missing. Otherwise the dynamics
// come from the operator dock's sigmoid slider, or 0.5 without one. The lambda holds its own
// shared_ptr to the series access, so the access stays alive while the job calls it.
std::function<bool(FIBITMAP*)> CExportPart::FloatFusion() const {
    QWidget* dock = m_w.m_parts.exposureDock ? m_w.m_parts.exposureDock->Widget() : nullptr;
    if (!dock || !dock->isVisible()) return {};
    auto* operators = dynamic_cast<ZyrOperatorDockWidget*>(m_w.m_parts.operatorDock);
    const float dynamics = operators && operators->SigmoidSlider() ? operators->SigmoidSlider()->valueRel() : 0.5f;
    const std::shared_ptr<ISeriesAccess> series = m_w.m_pExposureSeries;
    // The job runs while the window leaves the series alone.
    return [series, dynamics](FIBITMAP* bitmap) {
        const CExposureSeries* s = series ? series->ExposureSeries() : nullptr;
        return s && s->FuseToFloat(bitmap, dynamics);
    };
}

// The series' combined name comes first, then the master picture's base name; when both are empty,
// the translated "MyImage" is used.
QString CExportPart::CombinedName() const {
    QString name;
    ISeriesAccess* access = m_w.m_pExposureSeries.get();
    if (CExposureSeries* series = access ? access->ExposureSeries() : nullptr) {
        name = series->GetCombinedFileName(30);
    } else if (const RgbImagePtr master = access ? access->Master() : nullptr) {
        name = QFileInfo(master->sourcePath).completeBaseName();
    }
    return name.isEmpty() ? Tr("MyImage") : name;
}

// A results folder set in the options is always the start; only without one does the window's last
// dialog path apply.
QString CExportPart::StartFolder() const {
    const QString results = m_w.m_parts.optionsWindow ? m_w.m_parts.optionsWindow->ExternalEditors().resultsFolder : QString();
    return results.isEmpty() ? m_w.LastDialogPath() : results;
}

// A launch failure is only reported to the user; the caller is not told.
void CExportPart::StartEditor(const QString& program, const QStringList& files) {
    if (!m_hooks.launcher->StartDetached(QDir::toNativeSeparators(program), files))
        m_w.m_prompts->Tell(IPrompts::eWarning, Tr("Hinweis"),
                            Tr("Das Programm „%1“ konnte nicht gestartet werden.").arg(QDir::toNativeSeparators(program)));
}

// Only entries for the configured names are touched; an entry with an empty name is hidden, and
// actions past the list keep their state.
void CExportPart::UpdateSendToActionTexts() {
    const SExternalEditorSettings editors =
        m_w.m_parts.optionsWindow ? m_w.m_parts.optionsWindow->ExternalEditors() : SExternalEditorSettings();
    for (int i = 0; i < int(editors.names.size()); ++i) {
        QAction* entry = m_w.Action(QStringLiteral("sendResultImageToActs[%1]").arg(i));
        if (!entry) continue;
        // Names come from the options file: shown as plain text, "&" not taken as a mnemonic.
        QString text = editors.names[size_t(i)];
        // For example, the name "A&B" becomes "A&&B", which the menu shows as "A&B" with no
        // mnemonic.
        text.replace('&', QStringLiteral("&&"));
        entry->setText(text);
        entry->setVisible(!text.isEmpty());
    }
}

void CExportPart::sendResultImageToAction() {
    if (RefusedInFilterMode()) return;
    sendResultImageTo();
}

// Numbers outside 1 to 12 are ignored. The 1-based slot number selects editor k - 1 in the options
// before the send.
void CExportPart::sendResultImageToNoAction(int k) {
    if (k < 1 || k > 12 || RefusedInFilterMode()) return;
    if (m_w.m_parts.optionsWindow) m_w.m_parts.optionsWindow->SelectExternalEditor(k - 1);
    sendResultImageTo();
}

void CExportPart::sendResultImageTo() {
    // In filter mode no program is looked up, because saveResultImageAndSendTo hands the picture
    // to the plug-in before it would use one.
    if (RefusedForExample() || !m_w.m_document.pictureShown) return;
    QString program;
    if (!m_w.IsFilterMode()) {
        program = Program(true);
        if (program.isEmpty()) return;
    }
    const SExternalEditorSettings editors =
        m_w.m_parts.optionsWindow ? m_w.m_parts.optionsWindow->ExternalEditors() : SExternalEditorSettings();
    saveResultImageAndSendTo(program, editors.useOriginalPath, Options::ExportExtension(editors.saveFormat));
}

// An import application without an editor slot gives a negative slot, and nothing is sent. This
// path does not check filter mode, so a plug-in hand-over can arrive here.
void CExportPart::SendResultToSourceApplication() {
    const int slot = Export::SourceApplicationSlot(m_w.m_document.importApplication);
    if (slot < 0) return;
    if (m_w.m_parts.optionsWindow) m_w.m_parts.optionsWindow->SelectExternalEditor(slot);
    sendResultImageTo();
}

void CExportPart::sendResultImageToVantix() {
    if (RefusedInFilterMode() || RefusedForExample() || !m_w.m_document.pictureShown) return;
    // Without a family combo box the index is -1, and the command does nothing.
    const int index = m_familyCombo ? m_familyCombo->currentIndex() : -1;
    if (index < 0 || index >= int(m_family.size())) return;
    const SExternalEditorSettings editors =
        m_w.m_parts.optionsWindow ? m_w.m_parts.optionsWindow->ExternalEditors() : SExternalEditorSettings();
    saveResultImageAndSendTo(m_family[size_t(index)].program, editors.useOriginalPath,
                             Options::ExportExtension(editors.saveFormat));
}

void CExportPart::saveResultImageAndSendTo(const QString& editor, bool useOriginalPath, const QString& format) {
    std::ostream& trace = *m_w.m_trace;
    // Filter mode: the picture goes back to the plug-in in its exchange form, then the program ends.
    if (m_w.IsFilterMode()) {
        m_w.StartArgumentsPart().SendToImportApplication();
        return;
    }
    const RgbImagePtr master = m_w.m_pExposureSeries ? m_w.m_pExposureSeries->Master() : nullptr;
    if (!master) return;
    const SExternalEditorSettings editors =
        m_w.m_parts.optionsWindow ? m_w.m_parts.optionsWindow->ExternalEditors() : SExternalEditorSettings();
    Export::SSendRequest request;
    request.baseName = CombinedName();
    request.useOriginalPath = useOriginalPath;
    request.sourcePath = m_w.m_document.sourcePath;
    request.masterPath = master->sourcePath;
    request.prefix = editors.prefix;
    request.suffix = editors.suffix;
    request.format = format;
    // With the original path, the target sits beside the hand-over's source file, or beside the
    // master when there is no source, and its folder is only traced. Otherwise a private folder
    // under the temp root is used and cleared of older exports.
    if (useOriginalPath) {
        trace << "MasterPath: " << Export::FolderOf(request.sourcePath.isEmpty() ? request.masterPath : request.sourcePath).toStdString()
              << std::endl;
    } else {
        QString why;
        request.exportFolder = Export::PrivateExportFolder(m_hooks.tempRoot, &why);
        // When the private folder cannot be used, the reason goes to the trace, the user sees the
        // folder name, and sent reports failure with an empty path.
        if (request.exportFolder.isEmpty()) {
            trace << why.toStdString() << std::endl;
            m_w.m_prompts->Tell(IPrompts::eCritical, Tr("Fehler"),
                                Tr("Der Exportordner „%1“ kann nicht benutzt werden.")
                                    .arg(QDir::toNativeSeparators(m_hooks.tempRoot + "/QuietraExport")));
            emit sent(QString(), false);
            return;
        }
        for (const QString& removed : Export::ClearOldExports(request.exportFolder))
            trace << "Remove File: " << removed.toStdString() << std::endl;
    }
    // The existence check lets SendTargetPath choose a name that does not clash with a file
    // already there.
    const QString path = Export::SendTargetPath(request, m_hooks.now(), [](const QString& file) { return QFileInfo::exists(file); });
    if (useOriginalPath) trace << "MasterName: " << QFileInfo(path).completeBaseName().toStdString() << std::endl;
    // An empty path, or a target the window refuses, reports failure with that path, and nothing
    // is written.
    if (path.isEmpty() || !m_w.CheckResultTarget(path)) {
        emit sent(path, false);
        return;
    }
    Export::SWriterOptions writerOptions;
    if (auto* options = dynamic_cast<ZyrOptionsWindow*>(m_w.m_parts.optionsWindow))
        writerOptions = Export::WriterOptionsFrom(options->State().Current(), -1);
    writerOptions.seriesMasterDpi = MasterDpi();
    m_w.WriteResultFile(path, writerOptions, nullptr, [this, path, editor](const QString& error) {
        // The writer may change the target, so the file actually written is asked for here and
        // used for both the editor and the signal.
        const QString written = Export::ResultTargetFile(path);
        if (!error.isEmpty()) {
            // Nothing to hand over: no program is started.
            emit sent(written, false);
            return;
        }
        // Only a successful write counts as an exported image and starts the editor; sent is then
        // emitted with the written file.
        if (m_w.m_pZyrStatistic) m_w.m_pZyrStatistic->AddValue("m_iImagesExported", 1);
        StartEditor(editor, {QDir::toNativeSeparators(written)});
        emit sent(written, true);
    }, true);
}

// ---------------------------------------------------------------------------------------------
// Family programs

void CExportPart::LoadFamilyPrograms(const QString& familyFolder) {
    m_family = Export::ListFamilyPrograms(familyFolder);
    std::ostream& trace = *m_w.m_trace;
    const std::string line(61, '_');
    trace << line << "\nLooking for installed Vantix products\n";
    for (const Export::SFamilyProgram& p : m_family) trace << p.name.toStdString() << "\n";
    trace << line << std::endl;
    if (m_family.empty()) return;
    // The combo box and its widget action are made only on the first load; the action owns the
    // combo box as its default widget.
    if (!m_familyCombo) {
        m_familyCombo = new GUI::CComboBox(nullptr);
        m_familyCombo->setToolTip("<H4><p>" + Tr("Wählen Sie eine Anwendung der 'Vantix'-Produktfamilie für die Übertragung.") +
                                  "</p></H4><p></p>");
        m_familyCombo->setMaxVisibleItems(30);
        m_familyAction = new QWidgetAction(this);
        m_familyAction->setDefaultWidget(m_familyCombo);
    }
    // The blocker keeps the refill and the restored selection from being stored as a choice. The
    // old connection to this object is dropped, so a reload does not connect the handler twice.
    const QSignalBlocker block(m_familyCombo);
    m_familyCombo->disconnect(this);
    m_familyCombo->clear();
    for (const Export::SFamilyProgram& p : m_family) m_familyCombo->addItem(QIcon(), p.name);
    m_familyCombo->setFixedWidth(m_familyCombo->sizeHint().width());
    Output::LoadSelectedExternal(m_w.m_strProgramHomePath, m_familyCombo);
    // Connected after the saved selection is restored, so only the user's own changes are stored,
    // and only for indexes within the list.
    connect(m_familyCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < int(m_family.size()))
            Output::StoreSelectedExternal(m_w.m_strProgramHomePath, m_family[size_t(index)].name);
    });
}

QWidgetAction* CExportPart::FamilyComboAction() const { return m_family.empty() ? nullptr : m_familyAction; }

// ---------------------------------------------------------------------------------------------
// Printing

void CExportPart::printResultImage() {
    // Without a master or a shown picture, the user is warned and printed reports failure before
    // any dialog opens.
    const RgbImagePtr master = m_w.m_pExposureSeries ? m_w.m_pExposureSeries->Master() : nullptr;
    if (!master || !m_w.m_document.pictureShown) {
        m_w.m_prompts->Tell(IPrompts::eWarning, Tr("Warnung"), Tr("Es ist kein Bild zum Drucken geladen."));
        emit printed(false);
        return;
    }
    // While the finishing action is checked, the presets dock's previews are stopped during
    // printing. They are recalculated both when the dialog is declined and after the print job.
    const bool finishing = m_w.Action(QStringLiteral("postProcessingAct")) &&
                           m_w.Action(QStringLiteral("postProcessingAct"))->isChecked();
    IPresetsDock* presets = m_w.m_parts.presetsDock;
    if (finishing && presets) presets->StopPreviewCreation();
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(Export::PrintsLandscape(master->width, master->height) ? QPageLayout::Landscape
                                                                                       : QPageLayout::Portrait);
    // The askPrinter hook replaces the print dialog; without it, a QPrintDialog is shown on the
    // shared printer.
    const bool accepted = m_hooks.askPrinter ? m_hooks.askPrinter(*printer) : [&] {
        QPrintDialog dialog(printer.get(), nullptr);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!accepted) {
        if (finishing && presets) presets->RecalculatePreviews(true);
        emit printed(false);
        return;
    }
    // WithFullSizeResult runs the print on the full-size result in a job; each failure status
    // becomes the message the finish handler shows.
    m_w.WithFullSizeResult(
        TrTitle("Druck wird vorbereitet"),
        [printer](const SRgb48Image& result, QString* error) {
            ZyrProgressThread::AddStep(kPrintStep, false);
            const Export::EPrintStatus status =
                Export::PrintPicture(*printer, result.pixels.data(), result.width, result.height,
                                     [](float p) { ZyrProgressThread::SendProgress(kPrintStep, p); });
            if (status == Export::EPrintStatus::NoMemory) *error = Tr("Nicht genug Arbeitsspeicher vorhanden.");
            else if (status == Export::EPrintStatus::PrinterFailed) *error = Tr("Der Drucker hat die Seite nicht angenommen.");
            else if (status == Export::EPrintStatus::NoPicture) *error = Tr("Es ist kein Bild zum Drucken geladen.");
        },
        [this, finishing, presets](const QString& error) {
            // No message is shown when the job was cancelled, but printed still reports failure
            // whenever an error is set.
            if (!error.isEmpty() && !m_w.Jobs().Cancelled()) m_w.m_prompts->Tell(IPrompts::eWarning, Tr("Warnung"), error);
            if (finishing && presets) presets->RecalculatePreviews(true);
            emit printed(error.isEmpty());
        });
}

// ---------------------------------------------------------------------------------------------
// Series out

void CExportPart::exportExposureSeries(const QString& filePath) {
    // Without a file path, the user is asked for one. TIFF 16-bit is the default filter, and the
    // chosen filter settles the extension.
    if (RefusedInFilterMode()) return;
    CExposureSeries* series = m_w.m_pExposureSeries ? m_w.m_pExposureSeries->ExposureSeries() : nullptr;
    if (!series || series->Count() == 0) return;
    QString path = filePath;
    if (path.isEmpty()) {
        const QString results = m_w.m_parts.optionsWindow ? m_w.m_parts.optionsWindow->ExternalEditors().resultsFolder : QString();
        QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
        const QString answer = m_w.m_prompts->SaveFile(Tr("Belichtungsreihe exportieren"), StartFolder() + "/" + CombinedName(),
                                                       QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"), &selected);
        if (answer.isEmpty()) return;
        path = Export::ResultPathForFilter(answer, selected);
        // The dialog's folder is remembered only when no results folder is set, so a configured
        // results folder stays the start.
        if (results.isEmpty()) m_w.StoreLastDialogPath(path);
    }
    auto files = std::make_shared<QStringList>();
    m_w.Jobs().Start(
        TrTitle("Belichtungsreihe exportieren"), 1, 0,
        [series, path, files] {
            ZyrProgressThread::AddStep(kSeriesStep, false);
            ZyrProgressThread::SendMessage(kSeriesStep, Tr("Belichtungsreihe wird exportiert."), 0, 0.0f);
            // The pictures at full size; the series is only read here while the window waits.
            std::vector<Export::SSeriesPicture> pictures;
            QString masterPath;
            int width = 0, height = 0;
            // The size is taken from the first exposure present. The master's path wins over the
            // first exposure's path; when several exposures are marked as master, the last one
            // wins.
            for (int i = 0; i < series->Count(); ++i) {
                const CExposure* e = series->Exposure(i);
                if (!e) continue;
                if (pictures.empty()) width = e->m_iWidth, height = e->m_iHeight;
                if (e->m_bMaster || masterPath.isEmpty()) masterPath = e->GetFilePath();
                pictures.push_back({e->m_pImage, e->m_pWeightMap, e->m_pWeightAdjustMap});
            }
            *files = Export::ExportSeriesPictures(path, pictures, width, height, masterPath, -1,
                                                  Output::ProgressSaveReport(),
                                                  [](float p) { ZyrProgressThread::SendProgress(kSeriesStep, p); });
            ZyrProgressThread::SendProgress(kSeriesStep, 1.0f);
        },
        [this, files] {
            emit seriesWritten(*files);
            if (files->isEmpty()) return;
            const QString program = Program(true);
            if (program.isEmpty()) return;
            if (m_w.m_pZyrStatistic) m_w.m_pZyrStatistic->AddValue("m_iExposureSeriesExported", 1);
            StartEditor(program, *files);
        });
}

// Asks three questions in turn, and any answer outside the listed choices ends the command. The
// buttons Drei to Elf give 0 to 4, so n = 3 + 2 × answer; for example, Sieben is answer 2 and
// gives 7 exposures.
void CExportPart::createExposureSeries(const QString& filePath) {
    if (!m_w.m_document.pictureShown || !m_w.m_pExposureSeries || !m_w.m_pExposureSeries->Master()) return;
    IPrompts& prompts = *m_w.m_prompts;
    const QString title = TrSeries("Belichtungsreihe erzeugen");
    const QString cancel = TrSeries("Abbrechen");
    const int count =
        prompts.Ask(IPrompts::eQuestion, title, TrSeries("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
                    {TrSeries("Drei"), TrSeries("Fünf"), TrSeries("Sieben"), TrSeries("Neun"), TrSeries("Elf"), cancel}, 0);
    if (count < 0 || count > 4) return;
    const int n = 3 + 2 * count;
    const auto& ranges = Export::SyntheticRanges();
    QStringList rangeButtons;
    for (const Export::SSyntheticRange& r : ranges) rangeButtons << TrSeries(r.label);
    rangeButtons << cancel;
    const int range = prompts.Ask(IPrompts::eQuestion, title,
                                  TrSeries("Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"), rangeButtons, 0);
    // Only answers 0 to 3 go on to index the ranges; any other answer ends the command.
    if (range < 0 || range > 3) return;
    const int method = prompts.Ask(IPrompts::eQuestion, title, TrSeries("Welches Verfahren soll verwendet werden?"),
                                   {TrSeries("Belichtung (EV)"), TrSeries("Gamma Korrektur"), cancel}, 0);
    // Answer 0 makes the series by exposure (EV) and answer 1 by gamma correction.
    if (method < 0 || method > 1) return;
    QString path = filePath;
    if (path.isEmpty()) {
        const QString results = m_w.m_parts.optionsWindow ? m_w.m_parts.optionsWindow->ExternalEditors().resultsFolder : QString();
        QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
        const QString answer =
            prompts.SaveFile(Tr("Belichtungsreihe exportieren"), StartFolder() + "/" + CombinedName(),
                             QStringLiteral("Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"), &selected);
        if (answer.isEmpty()) return;
        path = Export::ResultPathForFilter(answer, selected);
        if (results.isEmpty()) m_w.StoreLastDialogPath(path);
    }
    Export::SWriterOptions writerOptions;
    if (auto* options = dynamic_cast<ZyrOptionsWindow*>(m_w.m_parts.optionsWindow))
        writerOptions = Export::WriterOptionsFrom(options->State().Current(), 0);
    const Export::SSyntheticRange chosen = ranges[size_t(range)];
    const auto kind = method == 0 ? Export::ESyntheticMethod::eExposure : Export::ESyntheticMethod::eGamma;
    auto files = std::make_shared<QStringList>();
    // The runner is copied into the lambda, so the job keeps its own shared_ptr while it calls
    // kernels.
    const std::shared_ptr<IKernelRunner> runner = m_w.m_pKernelRunner;
    m_w.WithFullSizeResult(
        TrTitle("Belichtungsreihe erzeugen"),
        [=](const SRgb48Image& result, QString*) {
            ZyrProgressThread::AddStep(kSyntheticStep, true);
            ZyrProgressThread::SendMessage(kSyntheticStep, TrSeries("Belichtungsreihe wird erzeugt."), 0, 0.0f);
            // Adapts the window's kernel runner to the call form that WriteSyntheticSeries
            // expects.
            const Export::KernelCall kernel = [runner](const char* name, int32_t w, int32_t h, uint16_t* src,
                                                       uint16_t* dst, MP_Params* params) {
                return runner->RunKernel(name, w, h, src, dst, 6, 6, params, -1, 0.0f, 0.0f, true, true);
            };
            *files = Export::WriteSyntheticSeries(result.pixels.data(), result.width, result.height, path, n, kind, chosen,
                                                  kernel, writerOptions, Output::ProgressSaveReport(),
                                                  [](float p) { ZyrProgressThread::SendProgress(kSyntheticStep, p); });
            ZyrProgressThread::SendProgress(kSyntheticStep, 1.0f);
        },
        [this, files](const QString& error) {
            // A cancelled job shows no error. seriesWritten follows with whatever files exist, and
            // the editor is offered only for a non-empty list when the user answers Ja.
            if (!error.isEmpty() && !m_w.Jobs().Cancelled()) m_w.m_prompts->Tell(IPrompts::eCritical, Tr("Fehler"), error);
            emit seriesWritten(*files);
            if (files->isEmpty()) return;
            if (m_w.m_prompts->Ask(IPrompts::eQuestion, Tr("Automatisch öffnen"),
                                   Tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"),
                                   {Tr("Ja"), Tr("Nein")}, 0) != 0)
                return;
            const QString program = Program(true);
            if (program.isEmpty()) return;
            if (m_w.m_pZyrStatistic) m_w.m_pZyrStatistic->AddValue("m_iExposureSeriesExported", 1);
            StartEditor(program, *files);
        });
}
