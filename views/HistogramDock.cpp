/*
 * Builds the histogram dock as a row of five check boxes above a fixed-size clickable label, and
 * turns their input into signals: any toggle emits updateHistogram(), a press on the label emits
 * showHistogram(), and closing emits closeClicked(). The pixmap itself comes from outside through
 * SetHistogramPixmap().
 */
#include "views/HistogramDock.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/widgets/Common.h"

// The base handler runs first, then clicked() is emitted for every press, whichever mouse button
// it was.
void _QLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit clicked();
}

ZyrHistogramDockWidget::ZyrHistogramDockWidget(const QString& title, QWidget* parent,
                                               Qt::WindowFlags flags)
    : ZyrDockWidget(title, parent, flags) {
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // The fixed size constraint makes the content take the size of its layout, which the
    // adjustSize() and setFixedHeight() calls at the end rely on.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* row = new QHBoxLayout();
    m_pContentLayout->addLayout(row);
    struct SBox {
        QCheckBox** box;
        const char* text;
        const char* style;
        bool checked;
        const char* tooltip;
    };
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop translates them when each
    // box is made. Each entry also says which member pointer gets the new box.
    const SBox boxes[] = {
        {&m_pLuminance, QT_TR_NOOP("Luminanz"), "", true, QT_TR_NOOP("tooltip Histogramm Luminanz")},
        {&m_pRed, QT_TR_NOOP("R"), "QCheckBox { color: red; }", true, QT_TR_NOOP("tooltip Histogramm Rotanteil")},
        {&m_pGreen, QT_TR_NOOP("G"), "QCheckBox { color: green; }", true, QT_TR_NOOP("tooltip Histogramm Grünanteil")},
        {&m_pBlue, QT_TR_NOOP("B"), "QCheckBox { color: blue; }", true, QT_TR_NOOP("tooltip Histogramm Blauanteil")},
        {&m_pCumulative, QT_TR_NOOP("kumulativ"), "", false, QT_TR_NOOP("tooltip Histogramm kumulativ")},
    };
    for (const SBox& b : boxes) {
        auto* box = new QCheckBox(tr(b.text), m_pContentWidget);
        row->addWidget(box);
        box->setChecked(b.checked);
        // An empty style string is skipped, so luminance and cumulative keep the default look.
        if (*b.style) box->setStyleSheet(QString::fromLatin1(b.style));
        box->setToolTip(GUI::ToolTipHtml(tr(b.tooltip)));
        // Connected after the start state is set: building the dock asks for no histogram.
        connect(box, &QCheckBox::toggled, this, &ZyrHistogramDockWidget::checkBoxToggled);
        *b.box = box;
    }
    m_pLabel = new _QLabel(m_pContentWidget);
    m_pLabel->setFixedSize(270, 160);
    m_pContentLayout->addWidget(m_pLabel);
    connect(m_pLabel, &_QLabel::clicked, this, &ZyrHistogramDockWidget::labelClicked);
    m_pContentWidget->adjustSize();
    // The dock's height is locked to the content's height plus 25 pixels.
    setFixedHeight(m_pContentWidget->height() + 25);
}

void ZyrHistogramDockWidget::SetHistogramPixmap(const QPixmap& pixmap) { m_pLabel->setPixmap(pixmap); }
bool ZyrHistogramDockWidget::IsLuminanceChecked() const { return m_pLuminance->isChecked(); }
bool ZyrHistogramDockWidget::IsRedChecked() const { return m_pRed->isChecked(); }
bool ZyrHistogramDockWidget::IsGreenChecked() const { return m_pGreen->isChecked(); }
bool ZyrHistogramDockWidget::IsBlueChecked() const { return m_pBlue->isChecked(); }
bool ZyrHistogramDockWidget::IsCumulativeChecked() const { return m_pCumulative->isChecked(); }

void ZyrHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }
void ZyrHistogramDockWidget::labelClicked() { emit showHistogram(); }

// closeClicked() is emitted before the base class handles the close.
void ZyrHistogramDockWidget::closeEvent(QCloseEvent* event) {
    emit closeClicked();
    ZyrDockWidget::closeEvent(event);
}
