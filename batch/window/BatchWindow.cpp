/*
 * Drives the batch window, a dialog whose constructor builds the source, output, processing and
 * tile areas. A source folder is scanned into one load thread per file, started in waves; each
 * loaded picture is placed in a series tile, grouped by similarity in automatic mode. Preview jobs
 * are then made on the GUI thread in time slices and computed on a previews thread. A run rebuilds
 * each tile's file list, releases its pictures and hands jobs to a process thread, or copies and
 * renames the files itself when resorting is checked. Showing saves and overrides global modes;
 * leaving restores them and stops the load and preview threads before the textures are freed.
 */
#include "batch/window/BatchWindow.h"

#include <FreeImage.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

#include "app/Progress.h"
#include "batch/run/BatchProcess.h"
#include "batch/run/BatchRunRules.h"
#include "batch/window/BatchLoadJob.h"
#include "batch/window/BatchTile.h"
#include "docks/postprocessing/IsoSteps.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/ImageStatistics.h"
#include "model/Exposure.h"
#include "model/ExposureImage.h"
#include "model/ModelServices.h"
#include "model/Series.h"

CBatchWindow::CBatchWindow(QWidget* parent, SBatchWindowHost host) : QDialog(parent), m_host(std::move(host)) {
    setObjectName("m_pBatchWindow");
    // Removed tiles leave null slots and disabled ones stay hidden, so a slot's index stays valid
    // as the tile index that jobs, previews and tileDone carry.
    m_Tiles.reserve(4096);
    m_ImagesTitle = tr("Bilder");
    // Single-shot with a zero interval: each start runs MakePreviewJobs on the next turn of the
    // event loop, which is how job making is spread over several turns.
    m_pPreviewJobTimer = new QTimer(this);
    m_pPreviewJobTimer->setSingleShot(true);
    m_pPreviewJobTimer->setInterval(0);
    connect(m_pPreviewJobTimer, &QTimer::timeout, this, &CBatchWindow::MakePreviewJobs);
    auto* main = new QVBoxLayout(this);

    auto* sourceGroup = new QGroupBox(tr("Quelldaten"), this);
    m_pSourceGroup = sourceGroup;
    auto* sourceGrid = new QGridLayout(sourceGroup);
    m_pSourceEdit = new QLineEdit(sourceGroup);
    m_pRecursiveCheck = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), sourceGroup);
    m_pTypeCombo = new QComboBox(sourceGroup);
    // Each entry's data is the type mask that ScanSourceFolder hands to the scan as typeBits.
    const std::pair<const char*, int> types[] = {{"alle Bilder", 63}, {"Kamera RAW", 8}, {"Jpeg", 1},
                                                 {"Tif", 2},         {"Png", 16},       {"Zyr-Formate", 4}};
    for (const auto& [text, bits] : types) m_pTypeCombo->addItem(tr(text), bits);
    m_pFilterEdit = new QLineEdit(sourceGroup);
    m_pGroupingCombo = new QComboBox(sourceGroup);
    // The data is the match mode. With 0, PlaceExposure chooses a tile by similarity; with any
    // other value each placed picture gets a tile of its own. The mode also sets the load wave
    // size in StartLoadWave.
    m_pGroupingCombo->addItem(tr("Automatische Zuordnung"), 0);
    m_pGroupingCombo->addItem(tr("Einzelbilder"), 1);
    for (int n = 2; n <= 9; ++n) m_pGroupingCombo->addItem(tr("%1-Bilder Gruppierung").arg(n), n);
    // Index 1 is the single-picture entry, the same default that DefaultClicked restores.
    m_pGroupingCombo->setCurrentIndex(1);
    sourceGrid->addWidget(new QLabel(tr("Quellordner:"), sourceGroup), 0, 0);
    sourceGrid->addWidget(m_pSourceEdit, 0, 1);
    sourceGrid->addWidget(m_pRecursiveCheck, 0, 2);
    sourceGrid->addWidget(new QLabel(tr("Dateityp:"), sourceGroup), 1, 0);
    sourceGrid->addWidget(m_pTypeCombo, 1, 1);
    sourceGrid->addWidget(m_pFilterEdit, 1, 2);
    sourceGrid->addWidget(new QLabel(tr("Gruppierung:"), sourceGroup), 2, 0);
    sourceGrid->addWidget(m_pGroupingCombo, 2, 1);

    m_pOutputGroup = new QGroupBox(tr("Ausgabedaten"), this);
    auto* outputGrid = new QGridLayout(m_pOutputGroup);
    m_pTargetEdit = new QLineEdit(m_pOutputGroup);
    auto* targetButton = new QPushButton("...", m_pOutputGroup);
    targetButton->setFixedSize(64, 24);
    m_pFormatCombo = new QComboBox(m_pOutputGroup);
    m_pFormatLabel = new QLabel(tr("Zielformat:"), m_pOutputGroup);
    m_pRenameCheck = new QCheckBox(tr("Dateien auf Festplatte umsortieren"), m_pOutputGroup);
    m_pRenameCheck->hide();
    m_pMaskLabel = new QLabel(tr("Namensmaske:"), m_pOutputGroup);
    m_pMaskEdit = new QLineEdit(m_pOutputGroup);
    m_pMaskDefaultButton = new QPushButton(m_pOutputGroup);
    m_pMaskDefaultButton->setFixedSize(18, 18);
    m_pMaskDefaultButton->setFlat(true);
    m_pMaskDefaultButton->setText("#");
    m_pDeleteCheck = new QCheckBox(tr("Originaldateien löschen"), m_pOutputGroup);
    m_pSubfolderCheck = new QCheckBox(tr("Unterverzeichnis pro Sequenz anlegen"), m_pOutputGroup);
    m_pSubfolderCheck->setChecked(true);
    outputGrid->addWidget(new QLabel(tr("Zielordner:"), m_pOutputGroup), 0, 0);
    outputGrid->addWidget(m_pTargetEdit, 0, 1);
    outputGrid->addWidget(targetButton, 0, 2);
    outputGrid->addWidget(m_pFormatLabel, 1, 0);
    outputGrid->addWidget(m_pFormatCombo, 1, 1);
    outputGrid->addWidget(m_pRenameCheck, 2, 1);
    outputGrid->addWidget(m_pMaskLabel, 3, 0);
    outputGrid->addWidget(m_pMaskEdit, 3, 1);
    outputGrid->addWidget(m_pMaskDefaultButton, 3, 2);
    outputGrid->addWidget(m_pDeleteCheck, 4, 1);
    outputGrid->addWidget(m_pSubfolderCheck, 5, 1);
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(sourceGroup);
    topRow->addWidget(m_pOutputGroup);
    main->addLayout(topRow);

    m_pProcessingGroup = new QGroupBox(tr("Verarbeitung"), this);
    auto* processingRow = new QHBoxLayout(m_pProcessingGroup);
    m_pAutomaticCheck = new QCheckBox(tr("Entrausch-Automatik"), m_pProcessingGroup);
    m_pAutomaticCheck->setChecked(true);
    m_pStrengthLabel = new QLabel(tr("Stärke:"), m_pProcessingGroup);
    m_pStrengthCombo = new QComboBox(m_pProcessingGroup);
    for (const char* item : {"sehr weich", "weich", "ausgewogen", "leicht körnig", "körnig"})
        m_pStrengthCombo->addItem(tr(item));
    // Index 2 is the middle of the five strengths; MakeJob passes the index itself as
    // job.strength.
    m_pStrengthCombo->setCurrentIndex(2);
    m_pPresetLabel = new QLabel(tr("PP Voreinstellung Quietra:"), m_pProcessingGroup);
    m_pPresetCombo = new QComboBox(m_pProcessingGroup);
    m_pPresetCombo->setMaxVisibleItems(15);
    m_pPresetCombo->setMinimumWidth(200);
    // RAW preparation: the RAW development window, whose options the run's RAW files take.
    m_pPrepareLabel = new QLabel(tr("Zyr Vorbereitung quietra:"), m_pProcessingGroup);
    m_pPrepareButton = new QPushButton(QIcon::fromTheme("rawdevelopmentSmall"), QString(), m_pProcessingGroup);
    m_pPrepareButton->setFixedSize(64, 24);
    m_pPrepareButton->setToolTip("<H4><p>" + tr("Tooltip Zyr Vorbereiten quietra") + "</p></H4><p></p>");
    // Without a theme icon the button would be blank, so it gets a text instead.
    if (m_pPrepareButton->icon().isNull()) m_pPrepareButton->setText(tr("RAW"));
    // The fusion operator (the operator dock's list) and the panorama switch of the fusion batch.
    m_pFusionCombo = new QComboBox(m_pProcessingGroup);
    m_pFusionCombo->setMaxVisibleItems(15);
    m_pFusionCombo->setToolTip("<H4><p>" + tr("Batch Zyr Preset") + "</p></H4><p></p>");
    m_pPanoramaCheck = new QCheckBox(tr("360 Grad Panorama mode"), m_pProcessingGroup);
    m_pPanoramaCheck->setToolTip("<H4><p>" + tr("tooltip 360 Grad Panorama mode") + "</p></H4><p></p>");
    processingRow->addWidget(m_pPrepareLabel);
    processingRow->addWidget(m_pPrepareButton);
    processingRow->addSpacing(10);
    processingRow->addWidget(m_pFusionCombo);
    processingRow->addWidget(m_pPanoramaCheck);
    processingRow->addWidget(m_pAutomaticCheck);
    processingRow->addSpacing(10);
    processingRow->addWidget(m_pStrengthLabel);
    processingRow->addWidget(m_pStrengthCombo);
    processingRow->addWidget(m_pPresetLabel);
    processingRow->addWidget(m_pPresetCombo);
    processingRow->addStretch(1);
    main->addWidget(m_pProcessingGroup);
    connect(targetButton, &QPushButton::clicked, this, &CBatchWindow::selectTarget);
    connect(m_pAutomaticCheck, &QCheckBox::clicked, this, &CBatchWindow::denoiseAutomatikClicked);
    connect(m_pPrepareButton, &QPushButton::clicked, this, &CBatchWindow::prepare);
    connect(m_pFusionCombo, &QComboBox::activated, this, &CBatchWindow::operatorSelected);
    connect(m_pPanoramaCheck, &QCheckBox::clicked, this, &CBatchWindow::panoramaModeClicked);
    connect(m_pStrengthCombo, &QComboBox::currentIndexChanged, this, &CBatchWindow::deNoiseAutoComboBoxChanged);
    connect(m_pPresetCombo, &QComboBox::activated, this, &CBatchWindow::presetSelected);
    connect(m_pRenameCheck, &QCheckBox::clicked, this, &CBatchWindow::resortOnlyClicked);
    connect(m_pMaskEdit, &QLineEdit::editingFinished, this, &CBatchWindow::resortMaskLineEditTextChanged);
    connect(m_pMaskDefaultButton, &QPushButton::clicked, this, &CBatchWindow::resortMaskDefaultButtonClicked);

    m_pImagesGroup = new QGroupBox(m_ImagesTitle, this);
    auto* imagesLayout = new QVBoxLayout(m_pImagesGroup);
    m_pSeriesArea = new QScrollArea(m_pImagesGroup);
    m_pSeriesArea->setWidgetResizable(true);
    auto* tileHolder = new QWidget(m_pSeriesArea);
    m_pTileLayout = new QVBoxLayout(tileHolder);
    m_pTileLayout->setAlignment(Qt::AlignTop);
    m_pSeriesArea->setWidget(tileHolder);
    imagesLayout->addWidget(m_pSeriesArea);
    main->addWidget(m_pImagesGroup, 1);

    m_pProgress = new QProgressBar(this);
    // Every value shown is computed from maximum(), so this range only sets the bar's resolution.
    m_pProgress->setRange(0, 1000);
    m_pProgress->setEnabled(false);
    m_pStatusLabel = new QLabel(this);
    main->addWidget(m_pStatusLabel);
    main->addWidget(m_pProgress);
    auto* buttons = new QHBoxLayout;
    m_pStopButton = new QPushButton(tr("Stopp"), this);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pStartButton = new QPushButton(tr("Starten"), this);
    m_pBrowserCloseButton = new QPushButton(tr("Schließen"), this);
    buttons->addWidget(m_pStopButton);
    buttons->addStretch(1);
    buttons->addWidget(m_pCancelButton);
    buttons->addWidget(m_pStartButton);
    buttons->addWidget(m_pBrowserCloseButton);
    main->addLayout(buttons);

    // The hover popup: a tool-tip style window, which every platform places where it is asked.
    m_pHoverPopup = new QLabel(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint);
    m_pHoverPopup->setFixedSize(300, 300);
    m_pHoverPopup->hide();

    // The formats are filled before the currentIndexChanged handler is connected, so this first
    // fill stores no format index.
    FillOutputFormats();
    connect(m_pSourceEdit, &QLineEdit::textChanged, this, &CBatchWindow::pathChanged);
    connect(m_pRecursiveCheck, &QCheckBox::clicked, this, &CBatchWindow::reloadClicked);
    connect(m_pTypeCombo, &QComboBox::activated, this, &CBatchWindow::reloadClicked);
    connect(m_pGroupingCombo, &QComboBox::activated, this, &CBatchWindow::reloadClicked);
    // Leaving the filter field unchanged does not reload; only a text that differs from the last
    // scan's filter rescans.
    connect(m_pFilterEdit, &QLineEdit::editingFinished, this, [this] {
        if (m_pFilterEdit->text() != m_state.scan.filterText) reloadClicked();
    });
    // The chosen format is remembered per fusion mode. Index -1, which a cleared combo reports, is
    // not stored.
    connect(m_pFormatCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        std::printf("index: %d\n", index);
        if (index >= 0) BatchRules::SaveSaveFormatIndex(m_host.programFolder, m_state.fusionMode, index);
    });
    connect(m_pStopButton, &QPushButton::clicked, this, &CBatchWindow::stopClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &CBatchWindow::startClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_pBrowserCloseButton, &QPushButton::clicked, this, &QDialog::close);
    // Called once every widget it shows or hides exists.
    SetBrowserMode(false);
    UpdateDenoiseControls();
    UpdateRenameControls();
    resize(900, 640);
}

// The previews thread goes first. The process thread is told to stop and its signals are blocked,
// so no tileDone or finished reaches a window being destroyed. The load threads are waited for
// before the tiles, and the pictures they placed, are deleted.
CBatchWindow::~CBatchWindow() {
    StopPreviewsThread();
    if (m_pProcessThread) {
        m_pProcessThread->RequestStop();
        m_pProcessThread->blockSignals(true);
        delete m_pProcessThread;
    }
    delete m_pProgressThread;
    StopLoadThreads();
    ClearSeriesTiles();
    delete m_pHoverPopup;
}

// The processing group shows only outside browser mode and outside resorting, the same rule
// UpdateRenameControls keeps.
void CBatchWindow::SetBrowserMode(bool on) {
    m_state.browserMode = on;
    setWindowTitle(on ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    m_pSourceEdit->setFixedWidth(on ? 627 : 200);
    m_pOutputGroup->setVisible(!on);
    m_pProcessingGroup->setVisible(!on && !m_pRenameCheck->isChecked());
    m_pCancelButton->setVisible(!on);
    m_pStartButton->setVisible(!on);
    m_pStatusLabel->show();
    m_pBrowserCloseButton->setVisible(on);
    AdjustSeriesAreaHeight(false);
}

void CBatchWindow::SetFusionMode(bool on) {
    m_state.fusionMode = on;
    FillOutputFormats();
    UpdateDenoiseControls();
    UpdateRenameControls();
}

void CBatchWindow::UpdateDenoiseControls() {
    // The fusion batch writes the fused 32-bit picture: its operator and panorama switch show,
    // the denoise controls do not.
    m_pFusionCombo->setVisible(m_state.fusionMode);
    m_pPanoramaCheck->setVisible(m_state.fusionMode);
    m_pAutomaticCheck->setVisible(!m_state.fusionMode);
    // Automatic is true only with the check on outside fusion mode. Then the strength shows;
    // otherwise the preset shows, except in fusion mode where neither does. For example, fusion
    // mode off and check off shows the preset combo only.
    const bool automatic = m_pAutomaticCheck->isChecked() && !m_state.fusionMode;
    m_pStrengthLabel->setVisible(automatic);
    m_pStrengthCombo->setVisible(automatic);
    m_pPresetLabel->setVisible(!automatic && !m_state.fusionMode);
    m_pPresetCombo->setVisible(!automatic && !m_state.fusionMode);
}

void CBatchWindow::UpdateRenameControls() {
    // Resorting copies files instead of computing, so it shows the mask, delete and subfolder
    // controls and hides the output format and the processing group.
    const bool rename = m_pRenameCheck->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pMaskLabel, m_pMaskEdit, m_pMaskDefaultButton, m_pDeleteCheck,
                                                      m_pSubfolderCheck})
        w->setVisible(rename);
    m_pFormatLabel->setVisible(!rename);
    m_pFormatCombo->setVisible(!rename);
    m_pProcessingGroup->setVisible(!m_state.browserMode && !rename);
}

void CBatchWindow::FillPresets() {
    // The host's presets win. Only without them are the built-in ISO presets of category 2 turned
    // into chains titled by their ISO value.
    m_Presets = m_host.presets ? m_host.presets() : std::vector<SBatchWindowHost::SPreset>();
    // The ISO presets are made once and shared with every job through job.isoPresets.
    if (!m_IsoPresets) m_IsoPresets = std::make_shared<const std::vector<SIsoPreset>>(SystemIsoPresets());
    if (!m_host.presets)
        for (const SIsoPreset& p : *m_IsoPresets)
            if (p.category == 2) {
                const QString title = DeNoiseIso::PresetTitle(tr("Prozentual"), p.iso);
                m_Presets.push_back({title, std::make_shared<const CPostProcessing>(MakeIsoPresetChain(p, title))});
            }
    // Blocked so that refilling does not fire presetSelected and restart the previews.
    const QSignalBlocker block(m_pPresetCombo);
    m_pPresetCombo->clear();
    for (int i = 0; i < int(m_Presets.size()); ++i)
        if (m_Presets[size_t(i)].chain) m_pPresetCombo->addItem(m_Presets[size_t(i)].title, i);
    m_pPresetCombo->setCurrentIndex(m_pPresetCombo->count() > 0 ? 0 : -1);
}

void CBatchWindow::FillOutputFormats() {
    {
        // The block covers only the refill. The setCurrentIndex after the scope is not blocked, so
        // the connected handler stores the loaded index again.
        const QSignalBlocker block(m_pFormatCombo);
        m_pFormatCombo->clear();
        for (const BatchRules::SOutputFormat& f : BatchRules::OutputFormats(m_state.fusionMode))
            m_pFormatCombo->addItem(tr(f.text), QString::fromLatin1(f.extension));
    }
    m_pFormatCombo->setCurrentIndex(BatchRules::LoadSaveFormatIndex(m_host.programFolder, m_state.fusionMode));
}

void CBatchWindow::AdjustSeriesAreaHeight(bool compact) {
    // Without a host callback, a main window height of 800 is assumed.
    const int h = m_host.mainWindowHeight ? m_host.mainWindowHeight() : 800;
    m_pSeriesArea->setFixedHeight(BatchRules::SeriesAreaHeight(h, m_state.browserMode, compact));
}

int CBatchWindow::CountVisibleTiles() const {
    int n = 0;
    // Null slots are removed tiles and hidden tiles are disabled series; neither counts.
    for (const CBatchSeriesTile* t : m_Tiles)
        if (t && !t->isHidden()) ++n;
    return n;
}

void CBatchWindow::UpdateImagesTitle() {
    m_pImagesGroup->setTitle(BatchRules::ImagesTitle(m_ImagesTitle, CountVisibleTiles()));
}

void CBatchWindow::showEvent(QShowEvent* event) {
    // m_bShown keeps the actions to one run per showing; DoLeaveBatchWindowActions clears it
    // again.
    if (!m_bShown) DoShowBatchWindowActions();
    QDialog::showEvent(event);
}

void CBatchWindow::DoShowBatchWindowActions() {
    m_bShown = true;
    if (MP_UI_GetLogOutput() == 1)
        std::printf("--------------------------------------------------------------\nCBatchWindow::DoShowBatchWindowActions()\n");
    // Batch mode 1 also arms DoLeaveBatchWindowActions, which returns at once while it is 0.
    MP_UI_SetBatchMode(1);
    if (m_host.ensureTextures) m_host.ensureTextures();
    // Image code works on preview-size buffers while the window is shown.
    m_bSavedPreviewMode = Model::Settings().Options().previewMode;
    Model::Settings().SetPreviewMode(true);
    // Each global is saved before it is overridden, so leaving can put back the exact value. The
    // log line above is printed before logging is switched off.
    m_iSavedLog = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(0);
    m_iSavedToneMapping = MP_UI_GetToneMappingMultiple();
    MP_UI_SetToneMappingMultiple(0);
    m_iSavedPanorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(0);
    FillPresets();
    if (m_host.operatorTexts) {
        // The operator dock is made after the window: its list is copied on each showing.
        const QSignalBlocker block(m_pFusionCombo);
        m_pFusionCombo->clear();
        m_pFusionCombo->addItems(m_host.operatorTexts());
    }
    // Emptying the source edit makes pathChanged stop the threads and delete the tiles; a pending
    // source set after it starts a fresh scan the same way.
    DefaultClicked();
    m_SeriesFiles.clear();
    if (!m_PendingSource.isEmpty()) {
        const QString s = m_PendingSource;
        m_PendingSource.clear();
        m_pSourceEdit->setText(s);
    }
    FillOutputFormats();
}

void CBatchWindow::DoLeaveBatchWindowActions() {
    // The guard makes a second call a no-op. For example, reject leaves here and QDialog::reject
    // then calls done, which calls again and returns at once.
    if (!m_bShown || MP_UI_GetBatchMode() == 0) return;
    m_bShown = false;
    if (MP_UI_GetLogOutput() == 1)
        std::printf("--------------------------------------------------------------\nCBatchWindow::DoLeaveBatchWindowActions()\n");
    MP_UI_SetLogOutput(m_iSavedLog);
    MP_UI_SetPanoramaMode(m_iSavedPanorama);
    MP_UI_SetToneMappingMultiple(m_iSavedToneMapping);
    MP_UI_SetBatchMode(0);
    // The tile loads and previews run chains on the textures: they end before the textures go.
    StopLoadThreads();
    StopPreviewsThread();
    if (m_host.freeAllTextures) m_host.freeAllTextures();
}

void CBatchWindow::closeEvent(QCloseEvent* event) {
    // A run ends through the progress window's cancel, never by closing under it.
    if (m_pProcessThread) {
        event->ignore();
        return;
    }
    DoLeaveBatchWindowActions();
    QDialog::closeEvent(event);
}

void CBatchWindow::reject() {
    // A run in progress also keeps Escape from closing the window.
    if (m_pProcessThread) return;
    DoLeaveBatchWindowActions();
    QDialog::reject();
}

void CBatchWindow::done(int r) {
    DoLeaveBatchWindowActions();
    // The list chosen through open as project is kept across the reset, so the caller can still
    // read it after the dialog ends.
    const QStringList chosen = m_SeriesFiles;
    DefaultClicked();
    m_SeriesFiles = chosen;
    Model::Settings().SetPreviewMode(m_bSavedPreviewMode);
    QDialog::done(r);
}

void CBatchWindow::DefaultClicked() {
    m_pSourceEdit->setText(QString());
    m_pRecursiveCheck->setChecked(false);
    m_pGroupingCombo->setCurrentIndex(1);
    m_pTargetEdit->setText(QString());
    m_pFormatCombo->setCurrentIndex(BatchRules::LoadSaveFormatIndex(m_host.programFolder, m_state.fusionMode));
    // The fusion operator follows the operator dock's current one.
    {
        const QSignalBlocker block(m_pFusionCombo);
        // findText gives -1 when the host has no current operator or the list lacks it; only a
        // found operator is sent back to the host.
        m_pFusionCombo->setCurrentIndex(m_host.currentOperator ? m_pFusionCombo->findText(m_host.currentOperator(), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1);
    }
    if (m_pFusionCombo->currentIndex() >= 0 && m_host.selectOperator) m_host.selectOperator(m_pFusionCombo->currentText());
    m_pPanoramaCheck->setChecked(false);
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pRenameCheck->setChecked(false);
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    m_pAutomaticCheck->setChecked(true);
    UpdateDenoiseControls();
    m_pStrengthCombo->setCurrentIndex(2);
    m_pHoverPopup->hide();
    m_pHoverPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
    UpdateRenameControls();
    // A start deferred until the previews end is dropped here.
    m_bStartRequested = false;
}

void CBatchWindow::pathChanged() {
    const QString text = m_pSourceEdit->text();
    const QFileInfo info(text);
    // An empty, relative or non-folder path empties the window and forgets the scanned source.
    if (text.isEmpty() || info.isRelative() || !info.isDir()) {
        StopLoadThreads();
        StopPreviewsThread();
        m_ScannedSource.clear();
        ClearSeriesTiles();
        m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
        return;
    }
    // The same path as the last scan does nothing, so typing that returns to it does not rescan.
    if (text != m_ScannedSource) {
        m_ScannedSource = text;
        StopLoadThreads();
        StopPreviewsThread();
        ClearSeriesTiles();
        ScanSourceFolder();
    }
}

void CBatchWindow::reloadClicked() {
    // Rescans the current source even when its path is unchanged, for the recursion, type,
    // grouping and filter controls.
    StopLoadThreads();
    StopPreviewsThread();
    ClearSeriesTiles();
    ScanSourceFolder();
}

void CBatchWindow::ScanSourceFolder() {
    StopLoadThreads();
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    // The request stays in m_state.scan: the filter handler compares against it and PlaceExposure
    // reads its match mode.
    SBatchScanRequest& request = m_state.scan;
    request.sourcePath = m_ScannedSource;
    request.recursive = m_pRecursiveCheck->isChecked();
    request.typeBits = m_pTypeCombo->currentData().toInt();
    request.filterText = m_pFilterEdit->text();
    request.matchMode = m_pGroupingCombo->currentData().toInt();
    request.logOutput = MP_UI_GetLogOutput() == 1;
    m_state.threadCount = MP_UI_GetThreadCount();
    m_state.alignMtbSize = MP_UI_GetAlignMTBSize();
    const QStringList paths = BatchRules::ListSourceFolder(request);
    if (paths.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        // With nothing to load or preview, a start click need not wait.
        m_bPreviewsDone = true;
        return;
    }
    // Long file lists make the tile area compact.
    if (paths.size() >= BatchRules::kCompactFileCount) AdjustSeriesAreaHeight(true);
    // The thumbnails are drawn on the load threads while they come out as the GUI thread would
    // draw them (preview mode, no display gamma); else the GUI thread draws them on placing.
    const bool drawThumbnails = Model::Settings().Options().previewMode && !ExposureUsesDisplayGamma();
    for (const QString& path : paths) {
        // Each picture is prepared on its load thread; the GUI thread only places it.
        auto* thread = new CBatchLoadThread(path, request.logOutput, true, request.matchMode == 0, drawThumbnails);
        // finished is emitted on the worker thread; the queued connection runs the handler on the
        // GUI thread, where the tiles live.
        connect(thread, &QThread::finished, this, &CBatchWindow::loadThreadFinished, Qt::QueuedConnection);
        m_LoadThreads.push_back(thread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Bildmaterial durchsucht..."));
    // False when no thread was started, in which case the bar stays off.
    m_bLoading = StartLoadWave();
    if (m_bLoading) {
        m_pProgress->setValue(0);
        m_pProgress->setEnabled(true);
    }
}

bool CBatchWindow::StartLoadWave() {
    QMutexLocker lock(&m_mutex);
    // For example, with a wave of 4 and 10 threads, the first call starts threads 0 to 3 and the
    // call after those four end starts 4 to 7; the started property keeps a thread from being
    // picked twice.
    const int wave = BatchRules::WaveSize(m_pGroupingCombo->currentData().toInt(), m_state.threadCount);
    int started = 0;
    for (CBatchLoadThread* t : m_LoadThreads) {
        if (started >= wave) break;
        if (t->isRunning() || t->isFinished() || t->property("started").toBool()) continue;
        t->setProperty("started", true);
        t->start();
        ++started;
    }
    m_iRunningLoads += started;
    return started > 0;
}

void CBatchWindow::StopLoadThreads() {
    QMutexLocker lock(&m_mutex);
    for (CBatchLoadThread* t : m_LoadThreads) {
        t->blockSignals(true);
        t->wait();  // a started thread ends by itself; waiting is all it needs
        delete t;   // its destructor unloads a bitmap nobody took
    }
    m_LoadThreads.clear();
    m_iFinishedLoads = 0;
    m_iRunningLoads = 0;
    // With m_bLoading off, any finished event already queued for a deleted thread returns early in
    // loadThreadFinished.
    m_bLoading = false;
    m_pProgress->setValue(0);
    m_pProgress->setEnabled(false);
}

void CBatchWindow::loadThreadFinished() {
    QMutexLocker lock(&m_mutex);
    // Events queued before StopLoadThreads are dropped here.
    if (!m_bLoading) return;
    auto it = std::find(m_LoadThreads.begin(), m_LoadThreads.end(), sender());
    if (it != m_LoadThreads.end()) {
        CBatchLoadThread* thread = *it;
        // The thread gives up its picture and thumbnail; a thread that produced none only counts
        // as finished.
        if (std::unique_ptr<CExposure> exposure = thread->TakeExposure())
            PlaceExposure(exposure.release(), thread->TakeThumbnail());
        ++m_iFinishedLoads;
        m_pProgress->setValue(BatchRules::LoadProgress(m_pProgress->maximum(), m_iFinishedLoads, int(m_LoadThreads.size())));
        --m_iRunningLoads;
    }
    // The next wave starts only when the current one has fully ended; loading is over when no
    // further thread could be started.
    if (m_iRunningLoads > 0) return;
    StartLoadWave();
    if (m_iRunningLoads > 0) return;
    // Every picture was drawn when it was placed: the tiles only show them again.
    for (CBatchSeriesTile* t : m_Tiles)
        if (t) t->RefreshThumbnails(true);
    m_pProgress->setValue(int(float(m_pProgress->maximum()) * BatchRules::kLoadProgressShare));
    m_bLoading = false;
    ShowTileCount();
    // Tiles get their menu signals only once loading has ended, so the tile list can't be edited
    // while pictures are still being placed.
    for (CBatchSeriesTile* t : m_Tiles)
        if (t) MakeTileReady(t);
    m_pStatusLabel->setText(tr("%1 Bilder geladen.").arg(m_iFinishedLoads));
    emit loadingFinished();
    // -1, -1 asks for the previews of all tiles.
    StartPreviews(-1, -1);
}

void CBatchWindow::PlaceExposure(CExposure* e, QImage&& thumbnail) {
    if (m_state.scan.matchMode != 0) {
        AddSeriesTile(e, std::move(thumbnail));
        return;
    }
    // The mean luminance of the preview picks the grouping threshold and whether the picture joins
    // a series at all.
    const float b = MP_GetMeanLuminance(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), e->m_pPreviewImage);
    // A picture too dark or too bright to group gets a tile of its own instead of vanishing.
    if (!BatchRules::JoinsSeries(b)) {
        AddSeriesTile(e, std::move(thumbnail));
        return;
    }
    // Hidden tiles count as full. A tile's similarity is asked only when it can still matter
    // (from the last tile; its cheap bound first), which keeps the choice of comparing with all.
    std::vector<int> counts(m_Tiles.size(), 3);
    for (size_t i = 0; i < m_Tiles.size(); ++i)
        if (m_Tiles[i] && !m_Tiles[i]->isHidden()) counts[i] = m_Tiles[i]->Count();
    const int chosen = BatchRules::ChooseTile(
        counts, BatchRules::GroupThreshold(b, m_state.alignMtbSize),
        [&](int i) { return m_Tiles[size_t(i)]->GetSimilarity(e); },
        [&](int i) { return m_Tiles[size_t(i)]->GetSimilarityBound(e); });
    // A refused picture keeps its thumbnail for a tile of its own.
    if (chosen < 0 || !m_Tiles[size_t(chosen)]->AddExposure(e, std::move(thumbnail)))
        AddSeriesTile(e, std::move(thumbnail));
}

CBatchSeriesTile* CBatchWindow::AddSeriesTile(CExposure* exposure, QImage&& thumbnail) {
    auto* tile = new CBatchSeriesTile(m_state.browserMode, m_pHoverPopup, m_host.addExtensionToTitle);
    m_pTileLayout->addWidget(tile);
    tile->show();
    m_Tiles.push_back(tile);
    // A fresh tile may still refuse the picture; it then has no owner and is deleted here.
    if (!tile->AddExposure(exposure, std::move(thumbnail))) delete exposure;
    // While loading, the count in the title (a new title repaints the whole tile area) follows
    // at most every kTitleIntervalMs and at the end.
    if (!m_bLoading || !m_TitleClock.isValid() || m_TitleClock.elapsed() >= kTitleIntervalMs) ShowTileCount();
    m_pHoverPopup->hide();
    // Every change to the tile list hides the popup and clears its owner.
    m_pHoverPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
    return tile;
}

void CBatchWindow::ShowTileCount() {
    const QSignalBlocker block(m_pImagesGroup);
    // Counts every slot, null and hidden ones included, unlike UpdateImagesTitle, which counts
    // visible tiles only.
    m_pImagesGroup->setTitle(BatchRules::ImagesTitle(m_ImagesTitle, int(m_Tiles.size())));
    // Restarting the clock begins the next interval AddSeriesTile waits for.
    m_TitleClock.start();
}

void CBatchWindow::MakeTileReady(CBatchSeriesTile* tile) {
    // The ready flag keeps the menu signals from being connected twice, since both the end of
    // loading and stopClicked call this.
    if (tile->IsReady()) return;
    connect(tile, &CBatchSeriesTile::openSeriesAsProject, this, &CBatchWindow::contextMenuOpenSeriesAsProject);
    connect(tile, &CBatchSeriesTile::removeSeries, this, &CBatchWindow::contextMenuRemoveSeries);
    connect(tile, &CBatchSeriesTile::createNewSeries, this, &CBatchWindow::contextCreateNewSeries);
    connect(tile, &CBatchSeriesTile::cutExposure, this, &CBatchWindow::contextMenuCutExposure);
    connect(tile, &CBatchSeriesTile::pasteExposure, this, &CBatchWindow::contextMenuPasteExposure);
    connect(tile, &CBatchSeriesTile::removeExposure, this, &CBatchWindow::contextMenuRemoveExposure);
    tile->SetReady(true);
}

void CBatchWindow::stopClicked() {
    // Stopping keeps the pictures already placed, makes their tiles usable and previews them.
    const bool wasLoading = m_bLoading;
    StopLoadThreads();
    if (wasLoading) ShowTileCount();
    for (CBatchSeriesTile* t : m_Tiles)
        if (t) MakeTileReady(t);
    StartPreviews(-1, -1);
}

void CBatchWindow::ClearSeriesTiles() {
    // Null slots from removed tiles are skipped.
    for (auto it = m_Tiles.rbegin(); it != m_Tiles.rend(); ++it) {
        if (!*it) continue;
        m_pTileLayout->removeWidget(*it);
        delete *it;
    }
    m_Tiles.clear();
    // The cut picture's tile is gone, so the cut is dropped too.
    ClearCut();
    m_pImagesGroup->setTitle(m_ImagesTitle);
    m_pHoverPopup->hide();
    m_pHoverPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
}

void CBatchWindow::removeBatchExposure(quint32 index) { RemoveTile(int(index)); }

void CBatchWindow::RemoveTile(int index) {
    // Out-of-range indices and already removed slots are ignored.
    if (index < 0 || index >= int(m_Tiles.size()) || !m_Tiles[size_t(index)]) return;
    if (m_Tiles[size_t(index)] == m_pCutSourceTile) ClearCut();
    m_pTileLayout->removeWidget(m_Tiles[size_t(index)]);
    delete m_Tiles[size_t(index)];
    // The slot is nulled, not erased, so the indices of the later tiles stay valid.
    m_Tiles[size_t(index)] = nullptr;
    UpdateImagesTitle();
}

void CBatchWindow::contextMenuOpenSeriesAsProject() {
    for (CBatchSeriesTile* t : m_Tiles)
        if (t && t == sender()) m_SeriesFiles = t->SeriesFiles();
    // The close runs from the event loop a moment later, after the emitting tile's handler has
    // returned.
    QTimer::singleShot(5, this, &QDialog::close);
}

// ---- previews and the run ----

SBatchJob CBatchWindow::MakeJob(int index, bool preview) const {
    // A removed tile gives an empty job, which keeps jobs aligned with tile indices.
    SBatchJob job;
    CBatchSeriesTile* tile = m_Tiles[size_t(index)];
    if (!tile) return job;
    job.tileIndex = index;
    job.title = tile->title();
    job.save = !preview;
    job.fusion = m_state.fusionMode;
    job.automatic = m_pAutomaticCheck->isChecked();
    job.strength = m_pStrengthCombo->currentIndex();
    const int preset = m_pPresetCombo->currentData().isValid() ? m_pPresetCombo->currentData().toInt() : -1;
    if (preset >= 0 && preset < int(m_Presets.size())) job.preset = m_Presets[size_t(preset)].chain;
    job.isoPresets = m_IsoPresets;
    job.folder = m_pTargetEdit->text() + "/";
    job.extension = m_pFormatCombo->currentData().toString();
    // The master from the last RebuildFileList; while the series still exists, its master's
    // position below replaces it.
    job.masterIndex = tile->MasterIndex();
    // The raw options as they stand now (the RAW development window may change them later).
    job.raw = Model::Settings().RawImport();
    CExposureSeries* series = tile->Series();
    if (series) {
        for (int j = 0; j < series->Count(); ++j) {
            CExposure* e = series->Exposure(j);
            if (e == series->Master()) job.masterIndex = j;
            if (preview && e->m_pPreviewImage && e->m_iPreviewWidth > 0 && e->m_iPreviewHeight > 0) {
                // Three values per pixel. For example, a 600 by 400 preview copies 720000 values,
                // so the previews thread works on its own copy.
                const size_t n = size_t(e->m_iPreviewWidth) * size_t(e->m_iPreviewHeight) * 3;
                job.pictures.push_back({e->m_iPreviewWidth, e->m_iPreviewHeight,
                                        std::vector<uint16_t>(e->m_pPreviewImage, e->m_pPreviewImage + n)});
            }
        }
    }
    job.files = tile->SeriesFiles();
    if (m_host.fillJob) m_host.fillJob(job);
    return job;
}

void CBatchWindow::StartPreviews(int first, int second) {
    // No previews while loading or during a run.
    if (m_bLoading || m_pProcessThread) return;
    AdjustSeriesAreaHeight(false);
    if (m_Tiles.empty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        m_pProgress->setValue(0);
        m_bPreviewsDone = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
        return;
    }
    // Previews already under way are abandoned before new jobs are made.
    StopPreviewsThread();
    m_iPreviewFirst = first;
    m_iPreviewSecond = second;
    m_pStatusLabel->setText(tr("Previews der gefundenen Bilder werden erzeugt..."));
    // The jobs are made here, on the GUI thread, a few tiles per turn of the event loop (each
    // copies its pictures); the previews' thread starts when all are made. With 250 tiles or
    // more none computes (the bar still walks through every index).
    m_PreviewJobs.assign(m_Tiles.size(), SBatchJob{});
    // The vector index is the tile index; tiles left out keep an empty job.
    m_iNextPreviewJob = 0;
    m_pProgress->setEnabled(true);
    m_pPreviewJobTimer->start();
}

void CBatchWindow::MakePreviewJobs() {
    // -1 means no job making is pending, as after StopPreviewsThread.
    if (m_iNextPreviewJob < 0) return;
    QElapsedTimer slice;
    slice.start();
    const int n = int(m_PreviewJobs.size());
    // The first check happens right after the slice starts, so each turn makes at least one job.
    for (; m_iNextPreviewJob < n && slice.elapsed() < kPreviewJobSliceMs; ++m_iNextPreviewJob) {
        const int i = m_iNextPreviewJob;
        if (i < int(m_Tiles.size()) && BatchRun::PreviewComputed(n, i, m_iPreviewFirst, m_iPreviewSecond) &&
            m_Tiles[size_t(i)] && !m_Tiles[size_t(i)]->isHidden())
            m_PreviewJobs[size_t(i)] = MakeJob(i, true);
    }
    // Unfinished work continues on the next turn, which keeps the window responsive.
    if (m_iNextPreviewJob < n) {
        m_pPreviewJobTimer->start();
        return;
    }
    m_iNextPreviewJob = -1;
    m_pPreviewsThread = new CBatchProcessThread(std::move(m_PreviewJobs), true);
    // Cleared after the move so that the vector is left empty.
    m_PreviewJobs.clear();
    connect(m_pPreviewsThread, &CBatchProcessThread::previewReady, this, &CBatchWindow::previewReady, Qt::QueuedConnection);
    connect(m_pPreviewsThread, &QThread::finished, this, &CBatchWindow::previewsThreadFinished, Qt::QueuedConnection);
    m_pPreviewsThread->start(QThread::IdlePriority);
}

void CBatchWindow::StopPreviewsThread() {
    // A start click made from now on waits for the next previews.
    m_bPreviewsDone = false;
    m_pPreviewJobTimer->stop();
    m_PreviewJobs.clear();
    m_iNextPreviewJob = -1;
    if (m_pPreviewsThread) {
        m_pPreviewsThread->RequestStop();
        m_pPreviewsThread->blockSignals(true);
        m_pPreviewsThread->wait();
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    m_iPreviewFirst = m_iPreviewSecond = -1;
}

void CBatchWindow::previewReady(quint32 index, const QImage& picture) {
    // Signals from a thread already replaced are ignored.
    if (sender() != m_pPreviewsThread) return;
    if (index < m_Tiles.size() && m_Tiles[index] && !picture.isNull()) {
        m_Tiles[index]->PreviewLabel()->setPixmap(QPixmap::fromImage(picture));
        ++m_iPreviewsComputed;
    }
    // The bar advances with each index reported, even for a tile that got no picture.
    m_pProgress->setValue(BatchRun::PreviewProgress(m_pProgress->maximum(), int(index), int(m_Tiles.size())));
}

void CBatchWindow::previewsThreadFinished() {
    if (sender() != m_pPreviewsThread) return;
    // deleteLater because this slot runs from the thread's own signal; the wait ensures its run
    // has ended.
    m_pPreviewsThread->wait();
    m_pPreviewsThread->deleteLater();
    m_pPreviewsThread = nullptr;
    m_pProgress->setValue(m_pProgress->maximum());
    m_iPreviewFirst = m_iPreviewSecond = -1;
    m_pStatusLabel->setText(m_state.browserMode ? tr("Bildersuche abgeschlossen") : tr("Bilder anpassen oder Berechnung starten"));
    QMutexLocker lock(&m_mutex);
    m_bPreviewsDone = true;
    emit previewsFinished();
    // A start clicked while loading or previewing begins here.
    if (m_bStartRequested) StartProcessing();
}

void CBatchWindow::denoiseAutomatikClicked() {
    QMutexLocker lock(&m_mutex);
    UpdateDenoiseControls();
    // A different denoise mode changes every preview.
    StartPreviews(-1, -1);
}

void CBatchWindow::deNoiseAutoComboBoxChanged(int) {}

void CBatchWindow::operatorSelected(int) {
    QMutexLocker lock(&m_mutex);
    // Only a text the operator list contains is sent to the host.
    if (m_host.selectOperator && m_host.operatorTexts && m_host.operatorTexts().contains(m_pFusionCombo->currentText()))
        m_host.selectOperator(m_pFusionCombo->currentText());
    StartPreviews(-1, -1);
}

// Sets the global mode directly; leaving the window puts back the value saved when it was shown.
void CBatchWindow::panoramaModeClicked() { MP_UI_SetPanoramaMode(m_pPanoramaCheck->isChecked() ? 1 : 0); }

void CBatchWindow::prepare() {
    if (m_host.prepareRaw) m_host.prepareRaw();
}

void CBatchWindow::presetSelected(int) {
    QMutexLocker lock(&m_mutex);
    StartPreviews(-1, -1);
}

void CBatchWindow::selectTarget() {
    QString start = m_pTargetEdit->text();
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Zielpfad auswählen"), start, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) return;
    m_pTargetEdit->setText(QString());
    m_pTargetEdit->setText(folder);
}

void CBatchWindow::startClicked() {
    if (m_pProcessThread) return;
    // Without a scanned source or a visible tile, a source is asked for. Emptying the edit first
    // makes pathChanged forget the last scan, so picking the same folder again still rescans.
    if (m_ScannedSource.isEmpty() || CountVisibleTiles() == 0) {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Quellpfad auswählen"), m_pSourceEdit->text(),
                                                                 QFileDialog::ShowDirsOnly);
        if (!folder.isEmpty()) {
            m_pSourceEdit->setText(QString());
            m_pSourceEdit->setText(folder);
        }
        // A new scan has just begun, so the checks below defer the start until loading and
        // previews end.
        if (m_ScannedSource.isEmpty()) return;
    }
    const QFileInfo target(m_pTargetEdit->text());
    // An invalid target opens the folder dialog; the start goes on only if a valid folder was
    // picked.
    if (m_pTargetEdit->text().isEmpty() || target.isRelative() || !target.isDir()) {
        selectTarget();
        const QFileInfo again(m_pTargetEdit->text());
        if (m_pTargetEdit->text().isEmpty() || again.isRelative() || !again.isDir()) return;
    }
    QMutexLocker lock(&m_mutex);
    m_bStartRequested = true;
    // The start is left pending and the button disabled; previewsThreadFinished starts the run.
    if (m_bLoading || !m_bPreviewsDone) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    StartProcessing();
}

void CBatchWindow::SetRunControlsEnabled(bool on) {
    // While a run works, nothing may restart previews or rescan.
    m_pSourceGroup->setEnabled(on);
    m_pOutputGroup->setEnabled(on);
    m_pProcessingGroup->setEnabled(on);
    m_pStartButton->setEnabled(on);
    m_pStopButton->setEnabled(on);
    for (CBatchSeriesTile* t : m_Tiles)
        if (t) t->setEnabled(on);
}

void CBatchWindow::StartProcessing() {
    // The pending start is used up here, whichever path began it.
    m_bStartRequested = false;
    delete m_pProgressThread;
    m_pProgressThread = new ZyrProgressThread(1, 0);
    m_bCancelRequested = false;
    m_LastRunFiles.clear();
    ZyrProgressThread::AddStep(BatchRun::kBatchStep, true);
    ZyrProgressThread::SendText(BatchRun::kBatchStep, tr("Progress Stapelverarbeitung starten"), 1);
    ZyrProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    // From here on a tile is its file list: the preview-size pictures are given back before the
    // full-size work starts.
    for (CBatchSeriesTile* tile : m_Tiles)
        if (tile) {
            tile->RebuildFileList();
            tile->ReleaseSeries();
        }
    if (m_pRenameCheck->isChecked()) {
        RunRenameOnly();
        return;
    }
    // The jobs are made here: the worker reads nothing else.
    std::vector<SBatchJob> jobs(m_Tiles.size());
    for (int i = 0; i < int(m_Tiles.size()); ++i) {
        CBatchSeriesTile* tile = m_Tiles[size_t(i)];
        if (tile && !tile->isHidden() && tile->isChecked()) jobs[size_t(i)] = MakeJob(i, false);
    }
    if (ZyrProgressWindow* window = m_pProgressThread->Window()) {
        // Its cancel button ends the run after the tile under way.
        QPushButton* cancel = window->EnableCancelButton(true);
        // UniqueConnection keeps a second run from connecting the same button twice.
        connect(cancel, &QPushButton::clicked, this, &CBatchWindow::progressCancelRequested, Qt::UniqueConnection);
    }
    // Disabled until batchProcessFinished enables them again.
    SetRunControlsEnabled(false);
    m_pProcessThread = new CBatchProcessThread(std::move(jobs), false);
    connect(m_pProcessThread, &CBatchProcessThread::tileDone, this, &CBatchWindow::disableBatchExposure, Qt::QueuedConnection);
    connect(m_pProcessThread, &QThread::finished, this, &CBatchWindow::batchProcessFinished, Qt::QueuedConnection);
    m_pProcessThread->start();
}

void CBatchWindow::progressCancelRequested() {
    // The message is sent only on the first cancel click.
    if (!m_bCancelRequested)
        ZyrProgressThread::SendText(BatchRun::kBatchStep, tr("Wird abgebrochen"), 1);
    m_bCancelRequested = true;
    if (m_pProcessThread) m_pProcessThread->RequestStop();
    // The button is disabled so that the stop is asked once.
    if (m_pProgressThread && m_pProgressThread->Window()) m_pProgressThread->Window()->CancelButton()->setEnabled(false);
}

void CBatchWindow::disableBatchExposure(quint32 index) {
    // Stale or removed indices are ignored.
    if (index >= m_Tiles.size() || !m_Tiles[index]) return;
    CBatchSeriesTile* tile = m_Tiles[index];
    // A cut from this tile could no longer be pasted, so it is dropped.
    if (tile == m_pCutSourceTile) ClearCut();
    HidePopup();
    // Hidden, not deleted: the slot stays so other indices keep their meaning, and unchecking
    // keeps it out of later jobs.
    tile->setChecked(false);
    tile->hide();
    tile->ReleaseSeries();
    UpdateImagesTitle();
}

// ---- the tile list: context menu and bulk operations ----

int CBatchWindow::TileIndexOf(const QObject* tile) const {
    // A null pointer matches no slot and gives -1.
    for (size_t i = 0; i < m_Tiles.size(); ++i)
        if (tile && m_Tiles[i] == tile) return int(i);
    return -1;
}

void CBatchWindow::ClearCut() {
    m_pCutSourceTile = nullptr;
    m_pCutLabel = nullptr;
    // The tiles' menus stop offering paste.
    CBatchSeriesTile::SetPasteAvailable(false);
}

void CBatchWindow::HidePopup() {
    m_pHoverPopup->hide();
    m_pHoverPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
}

void CBatchWindow::contextMenuRemoveSeries() {
    const int i = TileIndexOf(sender());
    if (i >= 0) disableBatchExposure(quint32(i));
}

void CBatchWindow::contextCreateNewSeries(CBatchThumbnail* label) {
    const int i = TileIndexOf(sender());
    if (i < 0 || !label) return;
    CBatchSeriesTile* source = m_Tiles[size_t(i)];
    // The label may be the cut one, which is shown disabled.
    label->setEnabled(true);
    if (label == m_pCutLabel) ClearCut();
    CExposure* exposure = source->TakeExposure(label, false);
    if (!exposure) return;
    // Without a thumbnail the new tile draws it itself.
    CBatchSeriesTile* tile = AddSeriesTile(exposure);
    MakeTileReady(tile);
    m_pSeriesArea->verticalScrollBar()->setValue(0);
    // An emptied tile has nothing left to show or process.
    if (source->Count() == 0) disableBatchExposure(quint32(i));
    UpdateImagesTitle();
    // Previews only for the new last tile and, if pictures remain, the source. For example, a
    // source at index 3 left with two pictures gives StartPreviews(last, 3).
    StartPreviews(int(m_Tiles.size()) - 1, source->Count() > 0 ? i : -1);
}

void CBatchWindow::contextMenuCutExposure(CBatchThumbnail* label) {
    const int i = TileIndexOf(sender());
    if (i < 0 || !label) return;
    // Only one picture is cut at a time: the previous one is shown enabled again.
    if (m_pCutLabel) m_pCutLabel->setEnabled(true);
    label->setEnabled(false);
    m_pCutSourceTile = m_Tiles[size_t(i)];
    m_pCutLabel = label;
    // The picture stays in its tile until it is pasted.
    CBatchSeriesTile::SetPasteAvailable(true);
}

void CBatchWindow::contextMenuPasteExposure() {
    const int t = TileIndexOf(sender());
    if (t < 0 || !m_pCutLabel || !m_pCutSourceTile) return;
    CBatchSeriesTile* target = m_Tiles[size_t(t)];
    CBatchSeriesTile* source = m_pCutSourceTile;
    m_pCutLabel->setEnabled(true);
    // The picture leaves the source only now, at the paste.
    CExposure* exposure = source->TakeExposure(m_pCutLabel, false);
    ClearCut();
    if (!exposure) return;
    const int s = TileIndexOf(source);
    // A picture the target refuses (its series is full or of another size) goes back where it
    // came from instead of being lost.
    if (target == source || !target->AddExposure(exposure)) {
        if (!source->AddExposure(exposure)) delete exposure;
        StartPreviews(s, -1);
        return;
    }
    // An emptied source is hidden instead of shown empty.
    if (source->Count() == 0 && s >= 0) disableBatchExposure(quint32(s));
    // Previews for the target and, if pictures remain, the source.
    StartPreviews(source->Count() > 0 ? s : -1, t);
}

void CBatchWindow::contextMenuRemoveExposure(CBatchThumbnail* label) {
    const int i = TileIndexOf(sender());
    if (i < 0) return;
    CBatchSeriesTile* tile = m_Tiles[size_t(i)];
    // The cut is dropped only when the removed picture is the cut one.
    if (tile == m_pCutSourceTile && label == m_pCutLabel) ClearCut();
    tile->TakeExposure(label, true);
    if (tile->Count() == 0)
        disableBatchExposure(quint32(i));
    else
        StartPreviews(i, -1);
}

void CBatchWindow::allActiveClicked() {
    for (CBatchSeriesTile* t : m_Tiles)
        if (t && t->isEnabled() && !t->isHidden()) t->setChecked(true);
}

void CBatchWindow::allInactiveClicked() {
    for (CBatchSeriesTile* t : m_Tiles)
        if (t && t->isEnabled() && !t->isHidden()) t->setChecked(false);
}

void CBatchWindow::onepicSeriesClicked() {
    for (size_t i = 0; i < m_Tiles.size(); ++i)
        if (m_Tiles[i] && !m_Tiles[i]->isHidden() && m_Tiles[i]->Series() && m_Tiles[i]->Count() == 1)
            disableBatchExposure(quint32(i));
}

void CBatchWindow::batchProcessFinished() {
    if (m_pProcessThread) {
        m_pProcessThread->wait();
        // The written files are kept before the thread is deleted.
        m_LastRunFiles = m_pProcessThread->Written();
    }
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    SetRunControlsEnabled(true);
    // The reset empties the source, which deletes the tiles.
    DefaultClicked();
    emit runFinished();
}

void CBatchWindow::RunRenameOnly() {
    const QString mask = m_pMaskEdit->text();
    const int total = int(m_Tiles.size());
    // Runs from the last tile back. The sequence number total - v gives the last tile 1; for
    // example, with 5 tiles, v = 4 gives 1 and v = 0 gives 5.
    for (int v = total - 1; v >= 0; --v) {
        CBatchSeriesTile* tile = m_Tiles[size_t(v)];
        if (!tile) continue;
        if (tile->isChecked() && !tile->isHidden()) {
            QString folder = m_pTargetEdit->text() + "/";
            if (m_pSubfolderCheck->isChecked()) folder += tile->title() + "/";
            folder.replace('\\', '/');
            // Only the last folder level is made; the target folder itself was checked when the
            // run started.
            if (m_pSubfolderCheck->isChecked()) QDir().mkdir(folder);
            const QStringList files = tile->SeriesFiles();
            for (int i = 0; i < files.size(); ++i) {
                const QString target = BatchRun::RenameTarget(folder, mask, total - v, i + 1, files[i]);
                // The original goes only after a copy that reads back equal.
                if (BatchRun::CopyVerified(files[i], target)) {
                    m_LastRunFiles << target;
                    // An original is never removed when the target is the same file.
                    if (m_pDeleteCheck->isChecked() && target != files[i]) QFile::remove(files[i]);
                }
            }
        }
        // Every tile is removed, checked or not, and the progress follows how many are left.
        RemoveTile(v);
        ZyrProgressThread::SendProgress(BatchRun::kBatchStep, 1.0f - float(v) / float(total));
    }
    ZyrProgressThread::SendProgress(BatchRun::kBatchStep, 1.0f);
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    DefaultClicked();
    emit runFinished();
}

void CBatchWindow::resortOnlyClicked() {
    if (m_pRenameCheck->isChecked())
        QMessageBox::warning(this, tr("Warnung"), tr("Batch Dateisortierung wurde aktiviert."), QMessageBox::Ok);
    UpdateRenameControls();
}

void CBatchWindow::resortMaskLineEditTextChanged() {
    const QSignalBlocker block(m_pMaskEdit);
    // Applied when editing ends, so the stored mask is always one SanitizeRenameMask returned.
    m_pMaskEdit->setText(BatchRun::SanitizeRenameMask(m_pMaskEdit->text()));
}

void CBatchWindow::resortMaskDefaultButtonClicked() { m_pMaskEdit->setText("Name_###_##"); }
