#include "batch/window/BatchTile.h"

#include <QEnterEvent>

#include <algorithm>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "batch/window/BatchRules.h"
#include "model/Series.h"

CBatchThumbnail::CBatchThumbnail(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
}

void CBatchThumbnail::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QPixmap p = pixmap();
    if (p.isNull()) return;
    const QPixmap scaled = p.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

void CBatchThumbnail::enterEvent(QEnterEvent* event) {
    emit entered();
    QLabel::enterEvent(event);
}

void CBatchThumbnail::leaveEvent(QEvent* event) {
    emit left();
    QLabel::leaveEvent(event);
}

void CBatchThumbnail::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

CBatchSeriesTile::CBatchSeriesTile(bool browserMode, QLabel* popup, bool addExtension)
    : m_pSeries(new CExposureSeries), m_pPopup(popup), m_bBrowserMode(browserMode), m_bAddExtension(addExtension) {
    setCheckable(!browserMode);
    setChecked(true);
    const QString tip = browserMode ? tr("gefundene Belichtungsreihe quietra Browser") : tr("gefundene Belichtungsreihe quietra");
    setToolTip("<H4><p>" + tip + "</p></H4><p></p>");
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 4);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 15; ++i) {
        auto* label = new CBatchThumbnail(this);
        label->setFixedSize(44, 34);
        label->setLineWidth(0);
        row->addWidget(label);
        m_Thumbnails.push_back(label);
        connect(label, &CBatchThumbnail::entered, this, &CBatchSeriesTile::labelEntered, Qt::DirectConnection);
        connect(label, &CBatchThumbnail::left, this, &CBatchSeriesTile::labelLeft, Qt::DirectConnection);
    }
    column->addLayout(row);
    outer->addLayout(column);
    outer->addSpacing(57);
    m_pPreviewLabel = new CBatchThumbnail(this);
    m_pPreviewLabel->setFixedSize(84, 68);
    outer->addWidget(m_pPreviewLabel);
    connect(m_pPreviewLabel, &CBatchThumbnail::entered, this, &CBatchSeriesTile::labelEntered);
    connect(m_pPreviewLabel, &CBatchThumbnail::left, this, &CBatchSeriesTile::labelLeft);
    connect(m_pPreviewLabel, &CBatchThumbnail::doubleClicked, this, [this] {
        if (m_bSeriesReady) emit openSeriesAsProject();
    });
}

CBatchSeriesTile::~CBatchSeriesTile() {
    if (m_pPopup && m_pPopup->property("owner").value<QObject*>() != nullptr) {
        const QObject* owner = m_pPopup->property("owner").value<QObject*>();
        if (owner == m_pPreviewLabel || std::find(m_Thumbnails.begin(), m_Thumbnails.end(), owner) != m_Thumbnails.end()) {
            m_pPopup->hide();
            m_pPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
        }
    }
    delete m_pSeries;
}

bool CBatchSeriesTile::AddExposure(CExposure* exposure) {
    const int before = Count();
    m_pSeries->AppendExposure(exposure);
    if (Count() == before) return false;
    RefreshThumbnails();
    return true;
}

float CBatchSeriesTile::GetSimilarity(CExposure* exposure) const { return m_pSeries->CalcSimilarity(exposure); }

int CBatchSeriesTile::Count() const { return m_pSeries ? m_pSeries->Count() : 0; }

void CBatchSeriesTile::RefreshThumbnails() {
    m_Thumbnails[1]->clear();
    m_Thumbnails[1]->setLineWidth(0);
    m_Thumbnails[2]->clear();
    m_Thumbnails[2]->setLineWidth(0);
    m_Thumbnails[2]->hide();
    const int n = std::min(Count(), 3);
    for (int j = 0; j < n; ++j) {
        CExposure* e = m_pSeries->Exposure(j);
        m_Thumbnails[size_t(j)]->setPixmap(e->GetPixmap(e->m_iPreviewWidth, e->m_iPreviewHeight));
        m_Thumbnails[size_t(j)]->setLineWidth(2);
        m_Thumbnails[size_t(j)]->show();
    }
    if (n > 0) {
        CExposure* last = m_pSeries->Exposure(n - 1);
        const QPixmap p = last->GetPixmap(last->m_iPreviewWidth, last->m_iPreviewHeight);
        if (!p.isNull()) m_pPreviewLabel->setPixmap(p);
        setTitle(BatchRules::TileTitle(m_pSeries->Exposure(0)->GetFileName(), m_bAddExtension));
    }
}

QStringList CBatchSeriesTile::SeriesFiles() const {
    QStringList files;
    for (int i = 0; i < Count(); ++i) files << m_pSeries->Exposure(i)->GetFilePath();
    return files;
}

void CBatchSeriesTile::labelEntered() {
    if (!m_bSeriesReady || !m_pPopup) return;
    auto* label = qobject_cast<CBatchThumbnail*>(sender());
    if (!label) return;
    const bool used = label == m_pPreviewLabel ||
                      std::find(m_Thumbnails.begin(), m_Thumbnails.begin() + std::min(Count(), 15), label) !=
                          m_Thumbnails.begin() + std::min(Count(), 15);
    if (!used || m_pPopup->property("owner").value<QObject*>() == label) return;
    const QPixmap p = label->pixmap();
    if (p.isNull()) return;
    m_pPopup->setPixmap(p);
    m_pPopup->setFixedSize(p.size());
    const QPoint topLeft = label->mapToGlobal(QPoint(0, 0));
    m_pPopup->move(topLeft.x() + label->width() / 2 - m_pPopup->width() / 2, topLeft.y() - m_pPopup->height() - 10);
    m_pPopup->show();
    m_pPopup->setProperty("owner", QVariant::fromValue<QObject*>(label));
}

void CBatchSeriesTile::labelLeft() {
    if (!m_bSeriesReady || !m_pPopup) return;
    if (m_pPopup->property("owner").value<QObject*>() != sender()) return;
    m_pPopup->clear();
    m_pPopup->hide();
    m_pPopup->setProperty("owner", QVariant::fromValue<QObject*>(nullptr));
}
