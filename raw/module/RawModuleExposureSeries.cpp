/*
 * Builds and runs the vertical strip of exposure thumbnails for a picture series. SetUpExposures
 * rebuilds one group box per listed exposure from the pipeline, and each box holds a fixed-size
 * thumbnail label plus a caption that is shown only for the master. The list position of an item
 * can differ from its series index, because unlisted exposures are skipped. Clicking an item moves
 * the single selection and emits SigUpdate(5). Scrolling while any thumbnail still needs an update
 * emits SigUpdate(4).
 */
#include "raw/module/RawModuleExposureSeries.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/widgets/HelperDraw.h"

namespace {
// One buffer serves every thumbnail, so its contents are valid only for the calculation that is
// running at that moment.
std::vector<uint16_t> s_ThumbnailBuffer;  // shared by all thumbnails: one calculation at a time
const QColor kSelection(0xE0, 0x8A, 0x1E);
}  // namespace

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure* owner, IRawModulePipeline* pipeline,
                                                 IRawModuleBusy* busy)
    : CRawModuleLabel(owner, true, pipeline, busy), m_pOwner(owner) {
    setFixedSize(160, 120);
}

CRawModuleExposureLabel::~CRawModuleExposureLabel() { setPixmap(QPixmap()); }

std::vector<uint16_t>& CRawModuleExposureLabel::GetCalcBuffer() { return s_ThumbnailBuffer; }

int CRawModuleExposureLabel::OwnerSeriesIndex() const { return m_pOwner ? m_pOwner->m_iSeriesIndex : -1; }

// The inner scope ends the first painter before the spinner painter starts, since a widget accepts
// only one active painter at a time.
void CRawModuleExposureLabel::paintEvent(QPaintEvent*) {
    {
        QPainter painter(this);
        // Source mode overwrites the pixels instead of blending them, so each repaint fully
        // replaces the previous frame.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect c = contentsRect();
        painter.fillRect(c, QColor(0x2E, 0x2E, 0x2E));
        const QPixmap pm = pixmap();
        if (!pm.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            const QSize size = pm.size().scaled(c.size(), Qt::KeepAspectRatio);
            // The +1 rounds the centring up. For example, a 400x200 pixmap scaled into 160x120
            // becomes 160x80, and its offset is (0, (120-80+1)/2) = (0, 20).
            const QPoint offset(std::max(0, (c.width() - size.width() + 1) / 2),
                                std::max(0, (c.height() - size.height() + 1) / 2));
            painter.drawPixmap(QRect(c.topLeft() + offset, size), pm);
        }
        // The four nested rectangles alternate background, selection, selection and background
        // colours, which gives a two-pixel frame inset by one pixel.
        if (m_pOwner && m_pOwner->m_bSelected && !c.isEmpty()) {
            for (int i = 0; i < 4; ++i) {
                painter.setPen(QPen(i == 1 || i == 2 ? kSelection : QColor(0x2E, 0x2E, 0x2E), 1));
                painter.drawRect(c.adjusted(i, i, -i - 1, -i - 1));
            }
        }
    }
    QPainter spinner(this);
    DrawSpinner(spinner);
}

CRawModuleExposure::CRawModuleExposure(QWidget* strip, IRawModulePipeline* pipeline, IRawModuleBusy* busy)
    : QGroupBox(strip), m_pPipeline(pipeline) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    m_pThumbnail = new CRawModuleExposureLabel(this, pipeline, busy);
    layout->addWidget(m_pThumbnail, 0, Qt::AlignHCenter);
    m_pCaption = new QLabel(QCoreApplication::translate("CRawModuleExposure", "Masterbild"), this);
    layout->addWidget(m_pCaption, 0, Qt::AlignLeft);
    Reset();
}

CRawModuleExposure::~CRawModuleExposure() { m_pThumbnail->setPixmap(QPixmap()); }

void CRawModuleExposure::Reset() {
    m_pThumbnail->setPixmap(QPixmap());
    m_bSelected = m_bMaster = false;
    m_iSeriesIndex = -1;
    m_pThumbnail->ResetCalculation();
    m_pCaption->hide();
    // The placeholder title stays until UpdateTitle finds exposure info for a valid series index.
    setTitle(QStringLiteral("___EMPTY___"));
}

void CRawModuleExposure::UpdateTitle() {
    if (!m_pPipeline || !m_pPipeline->HasSeries()) return;
    const std::optional<SRawModuleExposureInfo> info = m_pPipeline->Exposure(m_iSeriesIndex);
    if (!info) return;
    // The file name is elided to the current width, which is why resizeEvent calls this again.
    setTitle(Helper::ElideToWidth(info->fileName, QStringLiteral("..."), font(), width()));
    setToolTip(QStringLiteral("<H4><p>") + info->fileName.toHtmlEscaped() + QStringLiteral("</p></H4><p></p>"));
}

void CRawModuleExposure::showEvent(QShowEvent* event) {
    // The caption is updated only here, so m_bMaster changes become visible on the next show.
    m_pCaption->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* event) {
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget* dialog, IRawModulePipeline* pipeline, IRawModuleBusy* busy)
    : GUI::CScrollArea(dialog, true), m_pDialog(dialog), m_pPipeline(pipeline), m_pBusy(busy) {
    setObjectName(QStringLiteral("raw_exposure_strip"));
    setFixedWidth(210);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto* inner = new QWidget;
    m_pLayout = new QVBoxLayout(inner);
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries() { Clear(); }

// Each removed item is deleted right away, along with its thumbnail and its connections.
void CRawModuleExposureSeries::Clear() {
    while (!m_Items.isEmpty()) {
        CRawModuleExposure* item = m_Items.takeFirst();
        m_pLayout->removeWidget(item);
        delete item;
    }
}

void CRawModuleExposureSeries::SetUpExposures() {
    Clear();
    if (m_pPipeline && m_pPipeline->HasSeries()) {
        for (int i = 0; i < m_pPipeline->ExposureCount(); ++i) {
            const std::optional<SRawModuleExposureInfo> info = m_pPipeline->Exposure(i);
            if (!info || !info->IsListed()) continue;
            // The series index i is stored separately because skipped exposures make list
            // positions and series indices differ.
            auto* item = new CRawModuleExposure(widget(), m_pPipeline, m_pBusy);
            item->m_iSeriesIndex = i;
            item->m_bMaster = info->master;
            connect(item->m_pThumbnail, &CRawModuleLabel::SigUpdate, this, &CRawModuleExposureSeries::SigUpdate);
            m_pLayout->addWidget(item);
            m_Items.push_back(item);
        }
    }
    int master = -1;
    for (int p = 0; p < m_Items.size(); ++p) {
        // The lambda captures the list position and not the series index, which matches what
        // SetSelected expects.
        connect(m_Items[p], &CRawModuleExposure::SigClicked, this, [this, p] { OnExposureClicked(p); });
        if (m_Items[p]->m_bMaster && master < 0) master = p;
    }
    // Without a master among the listed pictures the first is chosen, so the preview has one.
    SetSelected(master >= 0 ? master : 0);
    // A strip with one picture or none offers no choice, so it stays hidden.
    setVisible(m_Items.size() > 1);
}

int CRawModuleExposureSeries::GetSelectedIndex() const {
    for (int p = 0; p < m_Items.size(); ++p)
        if (m_Items[p]->m_bSelected) return p;
    return -1;
}

int CRawModuleExposureSeries::GetSelectedSeriesIndex() const {
    const int p = GetSelectedIndex();
    return p >= 0 ? m_Items[p]->m_iSeriesIndex : -1;
}

// Out-of-range positions are ignored and leave the current selection as it is.
void CRawModuleExposureSeries::SetSelected(int position) {
    if (position < 0 || position >= m_Items.size()) return;
    for (CRawModuleExposure* item : m_Items) item->m_bSelected = false;
    m_Items[position]->m_bSelected = true;
    // Every thumbnail is repainted, so the previously selected one loses its frame.
    for (CRawModuleExposure* item : m_Items) item->m_pThumbnail->update();
}

void CRawModuleExposureSeries::OnExposureClicked(int iIdx) {
    SetSelected(iIdx);
    emit SigUpdate(5);
}

// It emits once at most, however many thumbnails are waiting for an update.
void CRawModuleExposureSeries::OnSliderValueChanged(int) {
    for (CRawModuleExposure* item : m_Items)
        if (item->m_pThumbnail->m_bUpdate) {
            emit SigUpdate(4);
            return;
        }
}

void CRawModuleExposureSeries::UpdateThumbnails(bool recalculate, const SRawModuleData& values) {
    // Hidden strips skip their thumbnail work entirely, and showEvent does not trigger a catch-up.
    if (!isVisible()) return;
    for (CRawModuleExposure* item : m_Items) item->m_pThumbnail->Update(recalculate, values);
}

void CRawModuleExposureSeries::ScrollToSelected() {
    const int p = GetSelectedIndex();
    if (p >= 0) {
        // Jumping to the bottom first makes the smallest scroll in ensureWidgetVisible come from
        // above, which leaves the selected item near the top with a 50-pixel margin.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        ensureWidgetVisible(m_Items[p], 50, 50);
    } else {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
}

void CRawModuleExposureSeries::showEvent(QShowEvent* event) {
    ScrollToSelected();
    GUI::CScrollArea::showEvent(event);
}
