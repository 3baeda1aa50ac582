#include "batch/window/BatchWindow.h"

#include <FreeImage.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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

#include "batch/window/BatchLoadJob.h"
#include "batch/window/BatchTile.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/ImageStatistics.h"
#include "model/Exposure.h"
#include "model/ModelServices.h"
#include "model/Series.h"

CBatchWindow::CBatchWindow(QWidget* parent, SBatchWindowHost host) : QDialog(parent), m_host(std::move(host)) {
    setObjectName("m_pBatchWindow");
    m_Tiles.reserve(4096);
    m_ImagesTitle = tr("Bilder");
    auto* main = new QVBoxLayout(this);

    auto* sourceGroup = new QGroupBox(tr("Quelldaten"), this);
    auto* sourceGrid = new QGridLayout(sourceGroup);
    m_pSourceEdit = new QLineEdit(sourceGroup);
    m_pRecursiveCheck = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), sourceGroup);
    m_pTypeCombo = new QComboBox(sourceGroup);
    const std::pair<const char*, int> types[] = {{"alle Bilder", 63}, {"Kamera RAW", 8}, {"Jpeg", 1},
                                                 {"Tif", 2},         {"Png", 16},       {"Zyr-Formate", 4}};
    for (const auto& [text, bits] : types) m_pTypeCombo->addItem(tr(text), bits);
    m_pFilterEdit = new QLineEdit(sourceGroup);
    m_pGroupingCombo = new QComboBox(sourceGroup);
    m_pGroupingCombo->addItem(tr("Automatische Zuordnung"), 0);
    m_pGroupingCombo->addItem(tr("Einzelbilder"), 1);
    for (int n = 2; n <= 9; ++n) m_pGroupingCombo->addItem(tr("%1-Bilder Gruppierung").arg(n), n);
    m_pGroupingCombo->setCurrentIndex(1);
    sourceGrid->addWidget(new QLabel(tr("Quellordner:"), sourceGroup), 0, 0);
    sourceGrid->addWidget(m_pSourceEdit, 0, 1);
    sourceGrid->addWidget(m_pRecursiveCheck, 0, 2);
    sourceGrid->addWidget(new QLabel(tr("Dateityp:"), sourceGroup), 1, 0);
    sourceGrid->addWidget(m_pTypeCombo, 1, 1);
    sourceGrid->addWidget(m_pFilterEdit, 1, 2);
    sourceGrid->addWidget(new QLabel(tr("Gruppierung:"), sourceGroup), 2, 0);
    sourceGrid->addWidget(m_pGroupingCombo, 2, 1);
    main->addWidget(sourceGroup);

    m_pOutputGroup = new QGroupBox(tr("Ausgabedaten"), this);
    auto* outputRow = new QHBoxLayout(m_pOutputGroup);
    m_pTargetEdit = new QLineEdit(m_pOutputGroup);
    m_pFormatCombo = new QComboBox(m_pOutputGroup);
    outputRow->addWidget(new QLabel(tr("Zielordner:"), m_pOutputGroup));
    outputRow->addWidget(m_pTargetEdit);
    outputRow->addWidget(new QLabel(tr("Zielformat:"), m_pOutputGroup));
    outputRow->addWidget(m_pFormatCombo);
    main->addWidget(m_pOutputGroup);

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

    FillOutputFormats();
    connect(m_pSourceEdit, &QLineEdit::textChanged, this, &CBatchWindow::pathChanged);
    connect(m_pRecursiveCheck, &QCheckBox::clicked, this, &CBatchWindow::reloadClicked);
    connect(m_pTypeCombo, &QComboBox::activated, this, &CBatchWindow::reloadClicked);
    connect(m_pGroupingCombo, &QComboBox::activated, this, &CBatchWindow::reloadClicked);
    connect(m_pFilterEdit, &QLineEdit::editingFinished, this, [this] {
        if (m_pFilterEdit->text() != m_state.scan.filterText) reloadClicked();
    });
    connect(m_pFormatCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        std::printf("index: %d\n", index);
        if (index >= 0) BatchRules::SaveSaveFormatIndex(m_host.programFolder, m_state.fusionMode, index);
    });
    connect(m_pStopButton, &QPushButton::clicked, this, &CBatchWindow::stopClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &CBatchWindow::startClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_pBrowserCloseButton, &QPushButton::clicked, this, &QDialog::close);
    SetBrowserMode(false);
    resize(900, 640);
}

CBatchWindow::~CBatchWindow() {
    StopLoadThreads();
    ClearSeriesTiles();
    delete m_pHoverPopup;
}

void CBatchWindow::SetBrowserMode(bool on) {
    m_state.browserMode = on;
    setWindowTitle(on ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    m_pSourceEdit->setFixedWidth(on ? 627 : 200);
    m_pOutputGroup->setVisible(!on);
    m_pCancelButton->setVisible(!on);
    m_pStartButton->setVisible(!on);
    m_pStatusLabel->show();
    m_pBrowserCloseButton->setVisible(on);
    AdjustSeriesAreaHeight(false);
}

void CBatchWindow::SetFusionMode(bool on) {
    m_state.fusionMode = on;
    FillOutputFormats();
}

void CBatchWindow::FillOutputFormats() {
    {
        const QSignalBlocker block(m_pFormatCombo);
        m_pFormatCombo->clear();
        for (const BatchRules::SOutputFormat& f : BatchRules::OutputFormats(m_state.fusionMode))
            m_pFormatCombo->addItem(tr(f.text), QString::fromLatin1(f.extension));
    }
    m_pFormatCombo->setCurrentIndex(BatchRules::LoadSaveFormatIndex(m_host.programFolder, m_state.fusionMode));
}

void CBatchWindow::AdjustSeriesAreaHeight(bool compact) {
    const int h = m_host.mainWindowHeight ? m_host.mainWindowHeight() : 800;
    m_pSeriesArea->setFixedHeight(BatchRules::SeriesAreaHeight(h, m_state.browserMode, compact));
}

int CBatchWindow::CountVisibleTiles() const {
    int n = 0;
    for (const CBatchSeriesTile* t : m_Tiles)
        if (t && !t->isHidden()) ++n;
    return n;
}

void CBatchWindow::UpdateImagesTitle() {
    m_pImagesGroup->setTitle(BatchRules::ImagesTitle(m_ImagesTitle, CountVisibleTiles()));
}

void CBatchWindow::showEvent(QShowEvent* event) {
    if (!m_bShown) DoShowBatchWindowActions();
    QDialog::showEvent(event);
}

void CBatchWindow::DoShowBatchWindowActions() {
    m_bShown = true;
    if (MP_UI_GetLogOutput() == 1)
        std::printf("--------------------------------------------------------------\nCBatchWindow::DoShowBatchWindowActions()\n");
    MP_UI_SetBatchMode(1);
    if (m_host.ensureTextures) m_host.ensureTextures();
    // Image code works on preview-size buffers while the window is shown.
    m_bSavedPreviewMode = Model::Settings().Options().previewMode;
    Model::Settings().SetPreviewMode(true);
    m_iSavedLog = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(0);
    m_iSavedToneMapping = MP_UI_GetToneMappingMultiple();
    MP_UI_SetToneMappingMultiple(0);
    m_iSavedPanorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(0);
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
    if (!m_bShown || MP_UI_GetBatchMode() == 0) return;
    m_bShown = false;
    if (MP_UI_GetLogOutput() == 1)
        std::printf("--------------------------------------------------------------\nCBatchWindow::DoLeaveBatchWindowActions()\n");
    MP_UI_SetLogOutput(m_iSavedLog);
    MP_UI_SetPanoramaMode(m_iSavedPanorama);
    MP_UI_SetToneMappingMultiple(m_iSavedToneMapping);
    MP_UI_SetBatchMode(0);
    if (m_host.freeAllTextures) m_host.freeAllTextures();
}

void CBatchWindow::closeEvent(QCloseEvent* event) {
    DoLeaveBatchWindowActions();
    QDialog::closeEvent(event);
}

void CBatchWindow::reject() {
    DoLeaveBatchWindowActions();
    QDialog::reject();
}

void CBatchWindow::done(int r) {
    DoLeaveBatchWindowActions();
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
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    m_pHoverPopup->hide();
    m_pHoverPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
}

void CBatchWindow::pathChanged() {
    const QString text = m_pSourceEdit->text();
    const QFileInfo info(text);
    if (text.isEmpty() || info.isRelative() || !info.isDir()) {
        StopLoadThreads();
        m_ScannedSource.clear();
        ClearSeriesTiles();
        m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
        return;
    }
    if (text != m_ScannedSource) {
        m_ScannedSource = text;
        StopLoadThreads();
        ClearSeriesTiles();
        ScanSourceFolder();
    }
}

void CBatchWindow::reloadClicked() {
    StopLoadThreads();
    ClearSeriesTiles();
    ScanSourceFolder();
}

void CBatchWindow::startClicked() {
    // The processing run is not built yet.
    QMessageBox::information(this, windowTitle(), tr("Die Stapelverarbeitung ist noch nicht verfügbar."));
}

void CBatchWindow::ScanSourceFolder() {
    StopLoadThreads();
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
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
        return;
    }
    if (paths.size() >= BatchRules::kCompactFileCount) AdjustSeriesAreaHeight(true);
    for (const QString& path : paths) {
        auto* thread = new CBatchLoadThread(path, request.logOutput);
        connect(thread, &QThread::finished, this, &CBatchWindow::loadThreadFinished, Qt::QueuedConnection);
        m_LoadThreads.push_back(thread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Bildmaterial durchsucht..."));
    m_bLoading = StartLoadWave();
    if (m_bLoading) {
        m_pProgress->setValue(0);
        m_pProgress->setEnabled(true);
    }
}

bool CBatchWindow::StartLoadWave() {
    QMutexLocker lock(&m_mutex);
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
    m_bLoading = false;
    m_pProgress->setValue(0);
    m_pProgress->setEnabled(false);
}

void CBatchWindow::loadThreadFinished() {
    QMutexLocker lock(&m_mutex);
    if (!m_bLoading) return;
    auto it = std::find(m_LoadThreads.begin(), m_LoadThreads.end(), sender());
    if (it != m_LoadThreads.end()) {
        CBatchLoadThread* thread = *it;
        FIBITMAP* bitmap = thread->TakeBitmap();
        auto* exposure = new CExposureBatch;
        if (exposure->CheckImage(thread->FilePath(), bitmap) && exposure->Prepare(bitmap, thread->PrepareScale())) {
            if (m_state.scan.matchMode == 0) exposure->ReadDateTime(bitmap);
            PlaceExposure(exposure);
        } else {
            delete exposure;
        }
        if (bitmap) FreeImage_Unload(bitmap);
        ++m_iFinishedLoads;
        m_pProgress->setValue(BatchRules::LoadProgress(m_pProgress->maximum(), m_iFinishedLoads, int(m_LoadThreads.size())));
        --m_iRunningLoads;
    }
    if (m_iRunningLoads > 0) return;
    StartLoadWave();
    if (m_iRunningLoads > 0) return;
    for (CBatchSeriesTile* t : m_Tiles)
        if (t) t->RefreshThumbnails();
    m_pProgress->setValue(int(float(m_pProgress->maximum()) * BatchRules::kLoadProgressShare));
    m_bLoading = false;
    for (CBatchSeriesTile* t : m_Tiles)
        if (t) MakeTileReady(t);
    m_pStatusLabel->setText(tr("%1 Bilder geladen.").arg(m_iFinishedLoads));
    emit loadingFinished();
}

void CBatchWindow::PlaceExposure(CExposure* e) {
    if (m_state.scan.matchMode != 0) {
        AddSeriesTile(e);
        return;
    }
    const float b = MP_GetMeanLuminance(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), e->m_pPreviewImage);
    // A picture too dark or too bright to group gets a tile of its own instead of vanishing.
    if (!BatchRules::JoinsSeries(b)) {
        AddSeriesTile(e);
        return;
    }
    std::vector<BatchRules::STileCandidate> candidates(m_Tiles.size());
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        CBatchSeriesTile* t = m_Tiles[i];
        if (!t || t->isHidden()) {
            candidates[i] = {3, 0.0f};
        } else {
            candidates[i].count = t->Count();
            candidates[i].similarity = t->Count() >= 3 ? 0.0f : t->GetSimilarity(e);
        }
    }
    const int chosen = BatchRules::ChooseTile(candidates, BatchRules::GroupThreshold(b, m_state.alignMtbSize));
    if (chosen < 0 || !m_Tiles[size_t(chosen)]->AddExposure(e)) AddSeriesTile(e);
}

CBatchSeriesTile* CBatchWindow::AddSeriesTile(CExposure* exposure) {
    auto* tile = new CBatchSeriesTile(m_state.browserMode, m_pHoverPopup, m_host.addExtensionToTitle);
    m_pTileLayout->addWidget(tile);
    tile->show();
    m_Tiles.push_back(tile);
    if (!tile->AddExposure(exposure)) delete exposure;
    {
        const QSignalBlocker block(m_pImagesGroup);
        m_pImagesGroup->setTitle(BatchRules::ImagesTitle(m_ImagesTitle, int(m_Tiles.size())));
    }
    m_pHoverPopup->hide();
    m_pHoverPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
    return tile;
}

void CBatchWindow::MakeTileReady(CBatchSeriesTile* tile) {
    if (tile->IsReady()) return;
    connect(tile, &CBatchSeriesTile::openSeriesAsProject, this, &CBatchWindow::contextMenuOpenSeriesAsProject);
    tile->SetReady(true);
}

void CBatchWindow::stopClicked() {
    StopLoadThreads();
    for (CBatchSeriesTile* t : m_Tiles)
        if (t) MakeTileReady(t);
}

void CBatchWindow::ClearSeriesTiles() {
    for (auto it = m_Tiles.rbegin(); it != m_Tiles.rend(); ++it) {
        if (!*it) continue;
        m_pTileLayout->removeWidget(*it);
        delete *it;
    }
    m_Tiles.clear();
    m_pImagesGroup->setTitle(m_ImagesTitle);
    m_pHoverPopup->hide();
    m_pHoverPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
}

void CBatchWindow::RemoveTile(int index) {
    if (index < 0 || index >= int(m_Tiles.size()) || !m_Tiles[size_t(index)]) return;
    m_pTileLayout->removeWidget(m_Tiles[size_t(index)]);
    delete m_Tiles[size_t(index)];
    m_Tiles[size_t(index)] = nullptr;
    UpdateImagesTitle();
}

void CBatchWindow::contextMenuOpenSeriesAsProject() {
    for (CBatchSeriesTile* t : m_Tiles)
        if (t && t == sender()) m_SeriesFiles = t->SeriesFiles();
    QTimer::singleShot(5, this, &QDialog::close);
}
