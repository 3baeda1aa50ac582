/*
 * Builds the RAW adjustment dialog and runs it. The constructor sizes the fixed dialog from a
 * screen, lays its parts out in three columns and wires their SigUpdate signals into OnUpdate,
 * which turns the update flags into control refreshes and preview or thumbnail requests. Show runs
 * Prepare, then the modal loop, emits SigApply on acceptance and ends with FinishRun, which waits
 * for the calculation thread before the images go. BeginBusy and EndBusy put up and take down an
 * application-wide event filter and an override cursor; the destructor ends a busy state left
 * open. g_pRawModule holds the latest dialog.
 */
#include "raw/module/RawModule.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/Shortcuts.h"
#include "app/widgets/Common.h"
#include "model/Series.h"
#include "raw/module/RawModuleContent.h"

namespace {
// Each constructor sets it, and the destructor clears it only while it still points at that
// dialog, so an older dialog going away leaves a newer one's pointer in place.
CRawModule* g_pRawModule = nullptr;

QString Tr(const char* source) { return QCoreApplication::translate("CRawModule", source); }

// The question m_Ask starts with, until SetQuestion replaces it.
bool DefaultQuestion(QWidget* parent, const QString& title, const QString& text) {
    return GUI::SecurityQuery(parent, title, text, Tr("Ja"), Tr("Nein"), true, true);
}

}  // namespace

CRawModule* RawModuleInstance() { return g_pRawModule; }

CRawModule::CRawModule(QWidget* parent, SeriesFacts series, QScreen* screen)
    : GUI::CDialog(parent), m_Series(std::move(series)), m_Ask(DefaultQuestion) {
    g_pRawModule = this;
    // The screen falls back from the given one to the parent's, then to the primary, and without
    // any screen to a 1280 x 800 geometry, which gives 1151 x 719.
    if (!screen) screen = parent ? parent->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1280, 800);
    const QSize size = DialogSize(geometry);
    m_iWidth = size.width();
    m_iHeight = size.height();

    setWindowTitle(QCoreApplication::translate("CRawModule", "Raw Adjust Window"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWidth, m_iHeight);

    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 0);
    columns->addLayout(middle, 0);
    columns->addLayout(right, 0);

    // The strip and, below, the preview get the forwarding slot m_Pipeline, so they can be made
    // before SetPipeline supplies the real pipeline; until then they see no series.
    m_pExposureSeries = new CRawModuleExposureSeries(this, &m_Pipeline, this);
    left->addWidget(m_pExposureSeries, 0);

    m_pValueContainer = new CRawModuleValueContainer(this);
    // Needs m_pValueContainer made first, because the defaults come from its DefaultData.
    SetUpDefaultData();
    // Until the profile bar supplies a profile, the dialog starts at the defaults: a first
    // development with every value at its range minimum (EV -10, zoom 50 %) would be plainly wrong.
    m_CurrentData = m_DefaultData;

    m_pProfileControls = new CRawModuleProfileControls(this);
    middle->addWidget(m_pProfileControls, 0);
    m_pImage = new CRawModuleImage(this, &m_Pipeline, this);
    m_pImage->setMinimumSize(200, 200);
    middle->addWidget(m_pImage, 1);

    m_pOptionsAera = new CRawModuleOptionsAera(this, m_pImage);
    m_pHistogrammAera = new CRawModuleHistogrammAera(this);
    m_pImage->SetHistogramm(m_pHistogrammAera->m_pHistogramm);
    right->addWidget(m_pOptionsAera, 0);
    right->addWidget(m_pHistogrammAera, 0);

    m_pGroupData = new CRawModuleGroupData(this);
    SRawModuleContext context;
    context.values = m_pValueContainer;
    context.groups = m_pGroupData;
    context.current = &m_CurrentData;
    context.defaults = &m_DefaultData;
    // Without a series, or with one of zero exposures, there is no size; the controls get the same
    // test as Prepare.
    context.seriesSize = [this]() -> std::optional<QSize> {
        const std::optional<SRawModuleSeriesFacts> facts = m_Series ? m_Series() : std::nullopt;
        if (!facts || facts->exposures <= 0) return std::nullopt;
        return facts->fullSize;
    };
    context.ask = [this](QWidget* p, const QString& title, const QString& text) { return !m_Ask || m_Ask(p, title, text); };
    context.pickMode = [this] { return m_pImage ? m_pImage->m_eMode : 0; };
    // Made before m_pControls, so its lambda checks for null: until m_pControls is assigned, every
    // group reports unchanged.
    m_pSelector = new CRawModuleSelector(this, [this](int g) { return m_pControls && m_pControls->IsGroupChanged(g); });
    m_pControls = new CRawModuleControls(this, context);
    m_pLowerControls = new CRawModuleLowerControls(this);
    right->addWidget(m_pSelector, 0);
    right->addWidget(m_pControls, 0);
    right->addWidget(m_pLowerControls, 0);
    // Apply accepts and Close rejects, so both pass through the profile save question in accept
    // and reject.
    connect(m_pLowerControls->m_pApplyButton, &QPushButton::clicked, this, &CRawModule::OnFinish);
    connect(m_pLowerControls->m_pCloseButton, &QPushButton::clicked, this, &CRawModule::OnClose);

    // The parts ask for work through the OnUpdate flags: 1 preview, 2 thumbnails, 4 the controls'
    // refresh.
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    m_pImage->SetControls(m_pControls);
    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pHistogrammAera, &CRawModuleHistogrammAera::OnSetMouseColor);
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pHistogrammAera, &CRawModuleHistogrammAera::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);
    // The pick handshake: the pickers start a mode, the preview ends it, the pickers answer.
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
    // Starts with the options area open and the histogram area closed.
    Clear();
}

QSize CRawModule::DialogSize(const QRect& g) {
    // QRect's right and bottom are inclusive, hence the +1; the float 0.9 widened to double lies
    // just below 0.9, so 1280 x 800 gives 1151.99... x 719.99..., truncated to 1151 x 719.
    return QSize(int((g.right() - g.left() + 1) * double(0.9f)), int((g.bottom() - g.top() + 1) * double(0.9f)));
}

CRawModule::~CRawModule() {
    // The series a calculation reads stays alive until its worker has returned.
    CRawModuleLabel::WaitForRunningThread();
    // The labels go first, while the dialog they report to is whole.
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    delete m_pImage;
    m_pImage = nullptr;
    // A dialog destroyed while busy still removes the application-wide event filter and restores
    // the cursor.
    if (m_bBusy) EndBusy();
    if (g_pRawModule == this) g_pRawModule = nullptr;
}

void CRawModule::SetUpDefaultData() {
    m_DefaultData = m_pValueContainer->DefaultData();
    GUI::Trace(QStringLiteral("CRawModule::SetUpDefaultData()"));
}

void CRawModule::Clear() {
    GUI::Trace(QStringLiteral("CRawModule::Clear()"));
    m_pOptionsAera->SetOpened(true);
    m_pHistogrammAera->SetOpened(false);
}

// Returns false before touching any part when there is no series or it has no exposures; otherwise
// content, group selection, preview, exposure strip, histogram and profiles are set up in turn.
bool CRawModule::Prepare() {
    const std::optional<SRawModuleSeriesFacts> facts = m_Series ? m_Series() : std::nullopt;
    if (!facts || facts->exposures <= 0) return false;
    m_pControls->ActivateContent();
    m_pSelector->SelectAll();
    m_pImage->Reset();
    m_pExposureSeries->SetUpExposures();
    m_pHistogrammAera->m_pHistogramm->Clear();
    m_pProfileControls->LoadProfiles();
    return true;
}

// m_bRunning spans the modal run and FinishRun. SigApply, a copy of m_CurrentData, goes out only
// on acceptance and before FinishRun; SigRunEnded comes last, once no calculation reads the
// series.
void CRawModule::Show() {
    if (!Prepare()) return;
    m_bRunning = true;
    const EReturnValue result = GUI::CDialog::Show();
    if (result == eACCEPTED) emit SigApply(m_CurrentData);
    FinishRun();
    m_bRunning = false;
    emit SigRunEnded();
}

void CRawModule::FinishRun() {
    // A calculation still running reads the series' pictures: wait for it before they go, and
    // let no pending request start another one meanwhile.
    m_bClosing = true;
    CRawModuleLabel::WaitForRunningThread();
    // Delivers the queued events while m_bClosing is set; BeginBusy refuses meanwhile, so a
    // request already posted cannot start a new calculation.
    QCoreApplication::sendPostedEvents();
    // The preview and each exposure thumbnail drop their calculation state before the flag clears
    // and the images and strip entries are removed.
    m_pImage->ResetCalculation();
    for (CRawModuleExposure* item : m_pExposureSeries->m_Items) item->m_pThumbnail->ResetCalculation();
    m_bClosing = false;
    m_pImage->ClearImages();
    m_pExposureSeries->Clear();
}

void CRawModule::showEvent(QShowEvent* event) {
    QComboBox* box = m_pProfileControls->m_pProfileComboBox;
    const int autoIndex = m_pProfileControls->m_iAutoProfileIndex;
    if (autoIndex >= 0 && autoIndex < box->count()) {
        // The camera's own profile becomes current; its values arrive through OnProfileDataSet.
        box->setCurrentIndex(autoIndex);
    } else {
        // Without a profile to select, the controls take the current values as they would
        // from a profile's.
        m_pControls->SetControlResetValues();
        m_pControls->m_bOpenChangedGroups = true;
        // Flags 7: preview, thumbnails and the controls' refresh together.
        OnUpdate(7);
    }
    // The dialog takes the focus before the base class shows it.
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

QString CRawModule::CameraText() const {
    const CExposureSeries* series = m_Pipeline.Series();
    const QString text = series ? series->GetCameraName(true) : QString();
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages) {
    m_CurrentData = m_pProfileControls->m_CurrentProfile.m_Data;
    m_pControls->SetControlResetValues();
    m_pControls->m_bOpenChangedGroups = bOpenModifiedGroups;
    // With images the update is 7; without, 4 refreshes the controls alone and the preview and
    // thumbnails are told not to recalculate.
    OnUpdate(bUpdateImages ? 7 : 4);
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags) {
    if (m_pProfileControls) m_pProfileControls->UpdateButtons();
    // Apply is enabled only while the current values differ from the defaults; this runs before
    // the destruction check, so the button stays right even then.
    m_pLowerControls->m_pApplyButton->setEnabled(!m_CurrentData.IsEqual(m_DefaultData));
    // The destructor nulls these two, and a late signal then stops here.
    if (!m_pImage || !m_pExposureSeries) return;  // being destroyed
    m_pOptionsAera->Update();
    m_pControls->UpdateControls((uiUpdateFlags & 4) != 0);
    if (uiUpdateFlags & 1) ++m_iPreviewRequests;
    if (uiUpdateFlags & 2) ++m_iThumbnailRequests;
    // Both calls happen on every update; the flag bits only say whether each recalculates. For
    // flags 4 neither does, and neither request counter grows.
    m_pImage->Update((uiUpdateFlags & 1) != 0, m_pExposureSeries->GetSelectedSeriesIndex(), m_CurrentData);
    m_pExposureSeries->UpdateThumbnails((uiUpdateFlags & 2) != 0, m_CurrentData);
    m_pSelector->UpdateMarks();
}

void CRawModule::OnResetToDefaults() {
    // A declined question changes nothing; without a question the reset goes ahead.
    if (m_Ask && !m_Ask(this, Tr("Einstellungen zurücksetzen"),
                        Tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    // Only the defaults' block is copied into the current values; the controls then take them as
    // their reset values and every changed group opens.
    m_CurrentData.SetBlock(m_DefaultData.Block());
    m_pControls->SetControlResetValues();
    m_pControls->m_bOpenChangedGroups = true;
    OnUpdate(7);
}

void CRawModule::accept() {
    // The profile bar may ask to save a changed profile before the dialog closes.
    m_pProfileControls->QuerySaveProfile();
    QDialog::accept();
}

void CRawModule::reject() {
    // While busy, Escape and the close button do nothing, and no save question is asked.
    if (m_bBusy) return;
    m_pProfileControls->QuerySaveProfile();
    QDialog::reject();
}

bool CRawModule::BeginBusy(QObject* abortTarget) {
    // Refuses during a busy state and while FinishRun is ending a run.
    if (m_bBusy || m_bClosing) return false;
    m_pAbortTarget = abortTarget;
    qApp->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
    // The string-based connection is made only when the target has a slot OnAbort(); other targets
    // are kept busy without an abort path.
    if (abortTarget && abortTarget->metaObject()->indexOfSlot("OnAbort()") >= 0)
        connect(this, SIGNAL(SigAbort()), abortTarget, SLOT(OnAbort()));
    m_bBusy = true;
    return true;
}

void CRawModule::EndBusy() {
    if (!m_bBusy) return;
    // With a null receiver this cuts every connection of SigAbort, not only the abort target's.
    if (m_pAbortTarget) disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
    m_pAbortTarget = nullptr;
    qApp->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
    m_bBusy = false;
}

bool CRawModule::eventFilter(QObject* watched, QEvent* event) {
    // While busy, RawModuleSwallowsWhileBusy decides from the event type and from whether the
    // event is bound for the abort target; a swallowed event ends here, the rest go to the base
    // filter.
    if (m_bBusy && RawModuleSwallowsWhileBusy(int(event->type()), watched && watched == m_pAbortTarget)) return true;
    return GUI::CDialog::eventFilter(watched, event);
}

void CRawModule::RegisterShortcuts(CShortcutRegistry* registry) {
    if (!registry) return;
    registry->SetGroup(QStringLiteral("RawModule"));
    // The preview registers its keys under the group "RawModule".
    m_pImage->CreateShortcuts(*registry);
}
