/*
 * Builds the sequence player dialog: a picture label that draws a mix of two series pictures, a
 * timeline strip of the whole series with a position line, a blend and weight bar, a transport row
 * and a bottom bar. Every part reads and writes the one CSequenceState the player owns, through
 * Model(). Controls change that state and then call OnUpdate or Refresh, which compute the frame
 * pair before the picture and the timeline are rebuilt. showEvent prepares the sequence and starts
 * the timer, OnTimer advances the state by the elapsed milliseconds, and hideEvent stops the timer
 * again.
 */
#include "views/SequencePlayer.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/widgets/Sliders.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "engine/core/Helper.h"
#include "engine/imaging/View.h"
#include "views/ViewerFrame.h"
#include "views/ViewerHosts.h"
#include "views/ViewerWidgets.h"

namespace {

// Gradient stops shared by the weight and speed slider grooves.
const char* const kGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// Size is given in unscaled pixels and scaled by Helper::ScalePixels; the button belongs to
// parent, so Qt deletes it with that widget.
QPushButton* IconButton(QWidget* parent, const QIcon& icon, int w, int h, const QString& tip) {
    auto* b = new QPushButton(parent);
    b->setIcon(icon);
    b->setFixedSize(Helper::ScalePixels(w), Helper::ScalePixels(h));
    b->setToolTip(ViewerTooltip(tip));
    return b;
}

// The 32-bit buffer of at least width x height; null when it cannot be had.
void Grow(QImage& buffer, int width, int height) {
    // A buffer that is already large enough in both directions is kept, so a label that shrinks
    // reuses the larger buffer instead of allocating again.
    if (buffer.width() >= width && buffer.height() >= height && !buffer.isNull()) return;
    // Drops the old pixels before the new allocation, so the old and the new image are not held at
    // the same time.
    buffer = QImage();
    // The std::max keeps a zero request from asking for an empty image; if allocation fails, the
    // result is a null image, which UpdateImage checks for.
    buffer = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
}

// Prints only while MP_UI_GetLogOutput reports logging on; a bool passed in prints as 0 or 1.
void Trace(const char* text, int value) {
    if (MP_UI_GetLogOutput()) std::printf("%s %d\n", text, value);
}

}  // namespace

// ---- picture ----

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player) : m_player(player) {
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetFrameWidth(3);
    setMouseTracking(true);
}

// m_rect is cleared first, so every early return leaves paintEvent drawing only the border and not
// a stale pixmap.
void CSequenceImageLabel::UpdateImage() {
    m_rect = QRectF();
    const QRectF inner = GetFrameInnerRectF();
    if (!(inner.width() > 0 && inner.height() > 0)) return;
    const ISequenceSource& src = m_player->Source();
    const int sw = src.Width(), sh = src.Height();
    if (sw <= 0 || sh <= 0) return;
    // The picture's on-screen size comes from Helper::FitSizeF applied to the source size within
    // the frame's inner size.
    const QSizeF size = Helper::FitSizeF(inner.size(), QSizeF(sw, sh));
    // Centres the fitted size in the inner rect; for example an inner rect of 800 x 600 at (3, 3)
    // and a fitted size of 800 x 450 give a top of 3 + 150 / 2 = 78. The std::max keeps the offset
    // from going negative.
    m_rect = QRectF(inner.x() + std::max(inner.width() - size.width(), 0.0) / 2,
                    inner.y() + std::max(inner.height() - size.height(), 0.0) / 2, size.width(), size.height());
    // Rounds to the nearest whole pixel, so 450.4 becomes 450 and 450.5 becomes 451.
    const int w = int(size.width() + 0.5), h = int(size.height() + 0.5);
    const CSequenceState& model = m_player->Model();
    if (w <= 0 || h <= 0 || !model.PairValid() || !viewer::PictureReadable()) return;
    const int a = model.pair.m_iFirst, b = model.pair.m_iSecond;
    // Both pictures of the pair need their image and both maps; any missing pointer stops the
    // build.
    if (!src.Image(a) || !src.Map(a) || !src.DetailMap(a) || !src.Image(b) || !src.Map(b) || !src.DetailMap(b)) return;
    Grow(m_buffer, w, h);
    if (m_buffer.isNull()) return;
    // The buffer grows only; the picture uses its first w x h pixels as packed rows.
    QImage view(m_buffer.bits(), w, h, w * 4, QImage::Format_ARGB32);
    // The pair's factor mixes the first and second picture, the weight and blend flag come from
    // the state, and the result is written straight into the buffer. A nonzero result keeps the
    // previous pixmap.
    const int result = MP_UI_CalcSequenceFrameView(sw, sh, src.Image(a), src.Map(a), src.DetailMap(a), src.Image(b),
                                                   src.Map(b), src.DetailMap(b), w, h,
                                                   reinterpret_cast<uint32_t*>(m_buffer.bits()), model.pair.m_fFactor,
                                                   model.state.m_fWeight, 1, model.state.m_bImageBlend ? 1 : 0);
    if (result != 0) return;
    // The copy detaches the pixels from m_buffer, which the next build overwrites in place.
    setPixmap(QPixmap::fromImage(view.copy()));
    // Counts successful builds only; Builds() reads it.
    ++m_builds;
}

// Skips the repaint when the state does not change.
void CSequenceImageLabel::OnShowFileName(bool bState) {
    if (m_bShowFileName == bState) return;
    m_bShowFileName = bState;
    update();
}

// Hovering the picture, or the timeline through its signal, shows the file name.
void CSequenceImageLabel::enterEvent(QEnterEvent*) { OnShowFileName(true); }
void CSequenceImageLabel::leaveEvent(QEvent*) { OnShowFileName(false); }

void CSequenceImageLabel::paintEvent(QPaintEvent*) {
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    QPainter painter(this);
    // Source mode overwrites the widget's pixels, alpha included, instead of blending onto them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(painter);
    if (!m_rect.isEmpty()) painter.drawPixmap(m_rect, pm, QRectF(pm.rect()));
    const CSequenceState& model = m_player->Model();
    // The name is drawn only while hovered, with a valid contents rect and a valid pair.
    if (!m_bShowFileName || !GetContentsRectF().isValid() || !model.PairValid()) return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(16);
    painter.setFont(font);
    const QRectF text = GetContentsRectF().adjusted(16, 16, -16, -16);
    // Names the picture that dominates the mix: a factor of 0.3 picks the first picture, and 0.5
    // or more picks the second.
    const int index = model.pair.m_fFactor < 0.5f ? model.pair.m_iFirst : model.pair.m_iSecond;
    const QString name = QFileInfo(m_player->Source().FileName(index)).fileName();
    // A dark copy one pixel down and right under the white text works as a shadow.
    painter.setPen(QColor(0x2E2E2E));
    painter.drawText(text.translated(1, 1), Qt::AlignHCenter | Qt::AlignBottom, name);
    painter.setPen(Qt::white);
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignBottom, name);
}

// ---- timeline ----

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player) : m_player(player) {
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    SetFrameWidth(3);
}

// Only marks the strip for rebuild; the work happens in the next UpdateTimeline, which OnTimer
// calls on every tick while the player is shown.
void CSequenceTimelineLabel::OnUpdateTimeline() {
    if (MP_UI_GetLogOutput()) std::printf("CSequenceTimelineLabel::OnUpdateTimeline:\n");
    m_bRebuild = true;
}

// m_rect is refreshed on every call, with or without a rebuild, so the position line follows the
// current size.
void CSequenceTimelineLabel::UpdateTimeline() {
    m_rect = QRectF();
    const QRectF inner = GetFrameInnerRectF();
    if (!(inner.width() > 0 && inner.height() > 0)) return;
    m_rect = inner;
    const int w = int(inner.width()), h = int(inner.height());
    if (m_bRebuild) {
        const ISequenceSource& src = m_player->Source();
        const int count = src.ExposureCount();
        // A series needs at least two pictures for a strip.
        if (count > 1 && w > 0 && h > 0 && viewer::PictureReadable()) {
            // Every picture of the series: the strip spreads them all along its width and reads
            // as many as the count says.
            std::vector<const uint16_t*> frames(static_cast<size_t>(count));
            bool present = true;
            // Stops at the first missing picture, and present then blocks the build.
            for (int i = 0; i < count && present; ++i) present = (frames[size_t(i)] = src.Image(i)) != nullptr;
            QImage buffer(w, h, QImage::Format_ARGB32);
            // The strip function receives a bare pointer and writes packed rows of w * 4 bytes, so
            // a buffer with padded rows is refused. On any failure the old buffer and pixmap stay.
            if (present && !buffer.isNull() && buffer.bytesPerLine() == w * 4 &&
                MP_UI_CalcTimelineStrip(src.Width(), src.Height(), w, h, count, frames.data(),
                                        reinterpret_cast<uint32_t*>(buffer.bits()),
                                        m_player->Model().state.m_bImageBlend ? 1 : 0) == 0) {
                m_buffer = buffer;
                setPixmap(QPixmap::fromImage(m_buffer));
            }
        }
        // Cleared even when the build failed, so the strip is not tried again until the next
        // OnUpdateTimeline.
        m_bRebuild = false;
    }
    // Repaints on every call so the position line moves even without a rebuild.
    update();
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent*) {
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(painter);
    if (m_rect.isEmpty()) return;
    painter.drawPixmap(m_rect, pm, QRectF(pm.rect()));
    // x = left + width * position, held inside the strip; a strip starting at 3 with width 1000
    // and a position of 0.25 gives x = 253.
    const double x = std::clamp(m_rect.left() + m_rect.width() * m_player->Model().state.m_fPosition, m_rect.left(),
                                m_rect.right());
    painter.setPen(Qt::white);
    painter.drawLine(QPointF(x, m_rect.top()), QPointF(x, m_rect.bottom()));
}

// Inverse of the line position in paintEvent, clamped to 0..1: x = 253 on that strip gives 0.25,
// and a point left of the strip gives 0. A strip without width gives 0.
float CSequenceTimelineLabel::RelativeX(double x) const {
    if (!(m_rect.width() > 0)) return 0.0f;
    return float(std::clamp((x - m_rect.left()) / m_rect.width(), 0.0, 1.0));
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* event) {
    // Presses outside the strip, its last pixel column and row included, start no drag.
    const QRect strip = m_rect.toRect().adjusted(0, 0, -1, -1);
    if (!strip.contains(event->position().toPoint())) return;
    m_bDragging = true;
    // Emits at once so a click jumps to the pressed position before any drag.
    emit SigSequencePosRel(RelativeX(event->position().x()));
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* event) {
    // Moves past either end report 0 or 1 because RelativeX clamps.
    if (m_bDragging) emit SigSequencePosRel(RelativeX(event->position().x()));
}

// Ends the drag; OnTimer passes Dragging() into the model's Tick.
void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent*) { m_bDragging = false; }
// Hovering the strip is forwarded, through the player's connection, to the picture label's file
// name display.
void CSequenceTimelineLabel::enterEvent(QEnterEvent*) { emit SigShowFileName(true); }
void CSequenceTimelineLabel::leaveEvent(QEvent*) { emit SigShowFileName(false); }

// ---- control bars ----

CSePlTopControls::CSePlTopControls(CSequencePlayer* player) : m_player(player) {
    auto* row = new QHBoxLayout(this);
    row->addSpacerItem(new QSpacerItem(0, 34, QSizePolicy::MinimumExpanding));
    m_pBlend = IconButton(this, player->Source().Icon("SequenceEnableBlend"), 34, 34,
                          tr("tooltip Sequence Player Window Enable Image Blend"));
    m_pBlend->setCheckable(true);
    row->addWidget(m_pBlend, 0, Qt::AlignCenter);
    row->addSpacing(Helper::ScalePixels(34));
    m_pWeight = new GUI::CSlider(this, tr("Gewichtung"), QStringLiteral("-"), QStringLiteral("+"));
    m_pWeight->SetGrooveGradient(QLatin1String(kGroove));
    m_pWeight->setFixedWidth(Helper::ScalePixels(272));
    m_pWeight->SetDefaultValueRel(CSequenceState::kDefaultWeight);
    m_pWeight->SetTracking(true);
    m_pWeight->setToolTip(ViewerTooltip(tr("tooltip Sequence Player Window Weight Blend")));
    row->addWidget(m_pWeight, 0, Qt::AlignCenter);
    row->addSpacerItem(new QSpacerItem(0, 34, QSizePolicy::MinimumExpanding));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    connect(m_pBlend, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    connect(m_pWeight, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
}

// The strip is computed with the blend flag, so besides the picture update the timeline is marked
// for rebuild.
void CSePlTopControls::OnEnableImageBlend(bool bState) {
    Trace("CSePlTopControls::OnEnableImageBlend:", bState);
    m_player->Model().state.m_bImageBlend = bState;
    emit SigUpdate(true);
    emit SigUpdateTimeline();
}

// The weight affects only the picture, so the timeline is not marked for rebuild.
void CSePlTopControls::OnWeightBlendUpdated() {
    if (MP_UI_GetLogOutput()) std::printf("CSePlTopControls::OnWeightBlendUpdated\n");
    m_player->Model().state.m_fWeight = m_pWeight->GetValueRel();
    emit SigUpdate(true);
}

CSePlBottomControls::CSePlBottomControls(CSequencePlayer* player) {
    auto* row = new QHBoxLayout(this);
    m_pDefault = IconButton(this, player->Source().Icon("SetDefault"), 152, 34,
                            tr("tooltip Sequence Player Window Defaults"));
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(Helper::ScalePixels(152), Helper::ScalePixels(34));
    m_pClose->setToolTip(ViewerTooltip(tr("tooltip Sequence Player Window Close")));
    row->addWidget(m_pDefault, 0, Qt::AlignLeft);
    row->addWidget(m_pClose, 0, Qt::AlignRight);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The bottom bar keeps no player pointer; its buttons connect straight to the player's slots.
    connect(m_pDefault, &QPushButton::clicked, player, &CSequencePlayer::OnDefault);
    connect(m_pClose, &QPushButton::clicked, player, &CSequencePlayer::OnFinish);
}

// ---- player ----

CSequencePlayer::CSequencePlayer(ISequenceSource& source, QWidget* parent, QSize screen)
    : GUI::CDialog(parent), m_source(source) {
    // Fixed-size dialog with only title and close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    screen = viewer::ScreenSize(screen);
    // The dialog takes 80 % of the screen size from viewer::ScreenSize; 1920 x 1080 gives 1536 x
    // 864.
    const int width = int(screen.width() * 0.8), height = int(screen.height() * 0.8);
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Sequence Player"));

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTop = new CSePlTopControls(this);
    column->addWidget(m_pTop);
    column->addSpacing(Helper::ScalePixels(17));
    m_pImage = new CSequenceImageLabel(this);
    column->addWidget(m_pImage);

    auto* transport = new QHBoxLayout;
    transport->addSpacerItem(new QSpacerItem(0, 34, QSizePolicy::MinimumExpanding));
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // The order sets the button ids: 0 ping-pong, 1 forward, 2 backward. The id reaches
    // OnModeChanged, and UpdateControls looks up the button by the state's mode.
    const std::pair<const char*, const char*> modes[] = {
        {"SequenceFlipFlop", "tooltip Sequence Player Window Mode PingPong"},
        {"SequenceForward", "tooltip Sequence Player Window Mode Forward"},
        {"SequenceBackward", "tooltip Sequence Player Window Mode Backward"}};
    for (int i = 0; i < 3; ++i) {
        m_pModes[i] = IconButton(this, m_source.Icon(modes[i].first), 34, 34, tr(modes[i].second));
        m_pModes[i]->setCheckable(true);
        m_pModeGroup->addButton(m_pModes[i], i);
        transport->addWidget(m_pModes[i], 0, Qt::AlignLeft);
    }
    transport->addSpacing(Helper::ScalePixels(34));
    m_pPlay = IconButton(this, m_source.Icon("SequencePlay"), 68, 34, tr("tooltip Sequence Player Window Play Pause"));
    transport->addWidget(m_pPlay, 0, Qt::AlignCenter);
    transport->addSpacing(Helper::ScalePixels(34));
    m_pSpeed = new ZyrSlider(this, tr("Geschwindigkeit"), QStringLiteral("-"), QStringLiteral("+"), false);
    m_pSpeed->setGradient(QLatin1String(kGroove));
    m_pSpeed->setFixedWidth(Helper::ScalePixels(272));
    m_pSpeed->setSpinBoxVisible(false);
    m_pSpeed->setTracking(true);
    m_pSpeed->setToolTip(ViewerTooltip(tr("tooltip Sequence Player Window Speed")));
    transport->addWidget(m_pSpeed);
    transport->addSpacerItem(new QSpacerItem(0, 34, QSizePolicy::MinimumExpanding));
    column->addLayout(transport);

    m_pTimeline = new CSequenceTimelineLabel(this);
    // The strip is one sixteenth of the dialog's height, 54 pixels for a height of 864.
    m_pTimeline->setFixedHeight(height / 16);
    column->addWidget(m_pTimeline);
    column->addSpacing(Helper::ScalePixels(17));
    m_pBottom = new CSePlBottomControls(this);
    column->addWidget(m_pBottom);

    connect(m_pTop, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    connect(m_pTop, &CSePlTopControls::SigUpdateTimeline, m_pTimeline, &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimeline, &CSequenceTimelineLabel::SigShowFileName, m_pImage, &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimeline, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
    // idPressed reacts on press, before release.
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    connect(m_pPlay, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    // With a direct connection OnSpeedUpdated runs inside the slider's emit.
    connect(m_pSpeed, &ZyrSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated, Qt::DirectConnection);

    // Repeating timer; showEvent sets its interval and starts it.
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
    ResetState();
}

void CSequencePlayer::ResetState() { m_model.ResetState(); }

// The count is stored even when it is below 2, but the model is then not prepared and nothing is
// refreshed here; showEvent still calls Refresh afterwards.
void CSequencePlayer::PrepareSequence() {
    const int count = m_source.ExposureCount();
    m_model.count = count;
    if (count < 2) return;
    m_model.Prepare(count);
    m_pSpeed->setDefaultValueRel(m_model.SpeedToRel(m_model.state.m_fSpeedDefault));
    Refresh();
    // Marked after Refresh's UpdateTimeline has run, so the strip is built by the following
    // UpdateTimeline, the one in showEvent's Refresh.
    m_pTimeline->OnUpdateTimeline();
}

void CSequencePlayer::Refresh() {
    // The frame pair must be current before the picture, timeline and controls read it.
    m_model.UpdateFramePair();
    m_pImage->UpdateImage();
    m_pTimeline->UpdateTimeline();
    UpdateControls();
}

void CSequencePlayer::UpdateControls() {
    // A mode without a button leaves the checked button as it is.
    if (QAbstractButton* button = m_pModeGroup->button(m_model.state.m_iMode)) button->setChecked(true);
    // Blocked because valueUpdated would call OnSpeedUpdated, whose Refresh calls UpdateControls
    // again.
    m_pSpeed->blockSignals(true);
    m_pSpeed->setValueRel(m_model.SpeedToRel(m_model.state.m_fSpeed));
    m_pSpeed->blockSignals(false);
    // Blocked so setting the check does not run OnEnableImageBlend and emit further updates.
    m_pTop->BlendButton()->blockSignals(true);
    m_pTop->BlendButton()->setChecked(m_model.state.m_bImageBlend);
    m_pTop->BlendButton()->blockSignals(false);
    m_pTop->WeightSlider()->SetValueRel(m_model.state.m_fWeight, true);
    // Defaults can be restored only while the state differs from them.
    m_pBottom->DefaultButton()->setEnabled(!m_model.IsDefault());
}

// Same steps as Refresh, but the controls are updated only on request.
void CSequencePlayer::OnUpdate(bool bUpdateControls) {
    Trace("CSequencePlayer::OnUpdate: ", bUpdateControls);
    m_model.UpdateFramePair();
    m_pImage->UpdateImage();
    m_pTimeline->UpdateTimeline();
    if (bUpdateControls) UpdateControls();
}

void CSequencePlayer::OnTimer() {
    // No work while hidden.
    if (!isVisible()) return;
    // dt is the milliseconds from MP_GetElapsedMs since the last stamp, and the stamp is renewed
    // for the next tick.
    const float dt = float(MP_GetElapsedMs(m_dLastStamp));
    m_dLastStamp = MP_GetTimeStamp();
    // The picture is rebuilt only when Tick returns true; the strip and its line are refreshed on
    // every tick.
    const bool rebuild = m_model.Tick(dt, m_pTimeline->Dragging());
    if (rebuild) m_pImage->UpdateImage();
    m_pTimeline->UpdateTimeline();
}

void CSequencePlayer::OnDefault() {
    m_model.Default();
    Refresh();
}

void CSequencePlayer::OnFinish() { accept(); }

void CSequencePlayer::OnPlay() {
    m_model.playing = !m_model.playing;
    // Restarting the stamp keeps the time spent paused out of the first tick's dt.
    if (m_model.playing) m_dLastStamp = MP_GetTimeStamp();
    Refresh();
}

void CSequencePlayer::OnModeChanged(int iButtonIdx) {
    // Ids outside 0..2 are ignored.
    if (iButtonIdx < 0 || iButtonIdx > 2) return;
    m_model.SetMode(iButtonIdx);
    Refresh();
}

void CSequencePlayer::OnSpeedUpdated() {
    // The slider's relative value is turned into a speed by the model.
    m_model.state.m_fSpeed = m_model.RelToSpeed(m_pSpeed->valueRel());
    Refresh();
}

// Only moves the position; the picture follows on a later timer tick.
void CSequencePlayer::OnSequencePosRel(float fPosRel) { m_model.SetPositionRel(fPosRel); }

void CSequencePlayer::showEvent(QShowEvent* event) {
    // Each showing starts paused with a fresh pair and refresh time before the sequence is
    // prepared.
    m_model.playing = false;
    m_model.refreshMs = 0.0f;
    m_model.pair = SSequenceFramePair();
    PrepareSequence();
    Refresh();
    m_dLastStamp = MP_GetTimeStamp();
    // Ticks every 10 ms while shown; hideEvent stops it.
    m_pTimer->start(10);
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent* event) {
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}
