/*
 * Lets the user pick an interface colour from an engine-drawn spectrum and toggle the bright and
 * rounded designs. The spectrum label turns presses and drags into positions between 0 and 1. The
 * window redraws the spectrum at that marker and takes the colour the engine returns as the
 * working colour, which the swatch shows. Working values become the committed style only on apply,
 * while discard just closes. Each showing derives the bright box and the marker again from the
 * committed colour.
 */
#include "presets/pickers/StyleSelectWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/Style.h"
#include "engine/imaging/View.h"

namespace {

QString Tip(const QString& text) {
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

constexpr char kFrame[] = "QLabel { border-style: solid; border-width: 1px; border-color: black; }";

}  // namespace

void ZyrStyleColorLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    // Presses and drags both report a position, after the base class has handled the event.
    Report(event);
}

void ZyrStyleColorLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    Report(event);
}

void ZyrStyleColorLabel::Report(QMouseEvent* event) {
    // A zero-sized label would divide by zero, so nothing is emitted.
    if (width() <= 0 || height() <= 0) return;
    const QPointF p = event->position();
    // Normalises and keeps the value strictly inside 0..1: a press 5 pixels left of the label
    // gives 0.001, and one at the right edge gives 0.999.
    const float x = std::clamp(float(p.x()) / float(width()), 0.001f, 0.999f);
    const float y = std::clamp(float(p.y()) / float(height()), 0.001f, 0.999f);
    emit valueSelected(x, y);
}

ZyrStyleSelectWindow::ZyrStyleSelectWindow(QWidget* parent) : ZyrInfoDialog(parent) {
    setWindowTitle(tr("Interface Stil anpassen"));
    auto* outer = new QVBoxLayout;
    outer->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    MainLayout()->addLayout(outer);

    auto* group = new QGroupBox(tr("Stil anpassen"));
    group->setFixedWidth(550);
    outer->addWidget(group);
    auto* groupLayout = new QVBoxLayout(group);
    auto* colours = new QHBoxLayout;
    groupLayout->addLayout(colours);
    m_pSpectrum = new ZyrStyleColorLabel;
    m_pSwatch = new ZyrStyleColorLabel;
    for (ZyrStyleColorLabel* label : {m_pSpectrum, m_pSwatch}) {
        label->setScaledContents(true);
        label->setStyleSheet(QLatin1String(kFrame));
        colours->addWidget(label);
    }
    m_pSpectrum->setFixedSize(kSpectrumWidth, kSpectrumHeight);
    m_pSwatch->setFixedSize(150, 150);
    m_pSpectrum->setToolTip(Tip(tr("Tooltip ColorSelectLabel")));
    m_pSwatch->setToolTip(Tip(tr("Tooltip ColorLabel")));
    connect(m_pSpectrum, &ZyrStyleColorLabel::valueSelected, this, &ZyrStyleSelectWindow::styleColorSelected);

    auto* boxes = new QHBoxLayout;
    groupLayout->addLayout(boxes);
    m_pBrightBox = new QCheckBox(tr("helles Design"));
    m_pRoundedBox = new QCheckBox(tr("rundes Design"));
    m_pBrightBox->setToolTip(Tip(tr("Tooltip helles Design")));
    m_pRoundedBox->setToolTip(Tip(tr("Tooltip rundes Design")));
    for (QCheckBox* box : {m_pBrightBox, m_pRoundedBox}) {
        box->setChecked(true);
        boxes->addWidget(box, 0, Qt::AlignLeft | Qt::AlignBottom);
    }
    connect(m_pBrightBox, &QCheckBox::clicked, this, &ZyrStyleSelectWindow::brightCheckBoxClicked);
    connect(m_pRoundedBox, &QCheckBox::clicked, this, &ZyrStyleSelectWindow::borderCheckBoxClicked);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pApplyButton = new QPushButton(tr("Übernehmen"));
    m_pDiscardButton = new QPushButton(tr("Verwerfen"));
    m_pApplyButton->setToolTip(Tip(tr("tooltip Übernehmen")));
    m_pDiscardButton->setToolTip(Tip(tr("tooltip Verwerfen")));
    for (QPushButton* button : {m_pApplyButton, m_pDiscardButton}) {
        button->setFixedSize(86, 34);
        buttons->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    }
    // The application sheet pads buttons by 12 pixels a side: too much for "Übernehmen" in 86.
    m_pApplyButton->setStyleSheet(QStringLiteral("QPushButton { padding: 4px 2px; }"));
    ActiveStyle().SetRedButtonStyle(m_pDiscardButton);
    connect(m_pApplyButton, &QPushButton::clicked, this, &ZyrStyleSelectWindow::confirmClicked);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &ZyrStyleSelectWindow::discardClicked);
}

void ZyrStyleSelectWindow::SetStyle(int color, bool rounded) {
    // Only the low 24 RGB bits are kept, in both the committed and the working colour.
    m_iStyleColor = m_iWorkingColor = color & 0xFFFFFF;
    m_bRoundDesign = m_bWorkingRounded = rounded;
    // The bright box is not set here; showEvent derives it from the colour.
    m_pRoundedBox->setChecked(rounded);
}

void ZyrStyleSelectWindow::UpdateColorPreview(float x, float y) {
    QImage spectrum(kSpectrumWidth, kSpectrumHeight, QImage::Format_ARGB32);
    // The stride is passed in pixels: bytes per line divided by four for 32-bit pixels. The engine
    // fills the buffer and returns the colour under the marker, which becomes the working colour.
    m_iWorkingColor = MP_UI_DrawStyleSpectrum(reinterpret_cast<uint32_t*>(spectrum.bits()), kSpectrumWidth,
                                              kSpectrumHeight, spectrum.bytesPerLine() / 4, x, y,
                                              m_pBrightBox->isChecked() ? 1 : 0);
    m_pSpectrum->setPixmap(QPixmap::fromImage(spectrum));
    QImage swatch(150, 150, QImage::Format_ARGB32);
    // Alpha is forced to opaque over the 24-bit colour.
    swatch.fill(QColor::fromRgb(QRgb(0xFF000000u | uint32_t(m_iWorkingColor))));
    m_pSwatch->setPixmap(QPixmap::fromImage(swatch));
}

void ZyrStyleSelectWindow::styleColorSelected(float x, float y) {
    m_fMarkerX = x;
    m_fMarkerY = y;
    UpdateColorPreview(x, y);
}

// Redraws at the same marker, so the working colour follows the bright setting.
void ZyrStyleSelectWindow::brightCheckBoxClicked() { UpdateColorPreview(m_fMarkerX, m_fMarkerY); }

// Only the working flag changes here; it is committed on apply.
void ZyrStyleSelectWindow::borderCheckBoxClicked() { m_bWorkingRounded = m_pRoundedBox->isChecked(); }

// Closes without copying the working values, so the committed style stays unchanged.
void ZyrStyleSelectWindow::discardClicked() { close(); }

void ZyrStyleSelectWindow::confirmClicked() {
    m_iStyleColor = m_iWorkingColor;
    m_bRoundDesign = m_bWorkingRounded;
    close();
}

void ZyrStyleSelectWindow::showEvent(QShowEvent* event) {
    // The channel sum decides the bright box: 0x808080 sums to 384 and counts as bright, while
    // 0x7F7F7F sums to 381 and does not.
    const int sum = ((m_iStyleColor >> 16) & 255) + ((m_iStyleColor >> 8) & 255) + (m_iStyleColor & 255);
    m_pBrightBox->setChecked(sum >= 384);
    // Finds the marker for the committed colour. The preview redraw that follows then sets the
    // working colour from that marker.
    MP_UI_FindStyleSpectrumPosition(400, 100, m_iStyleColor, m_pBrightBox->isChecked() ? 1 : 0, &m_fMarkerX,
                                    &m_fMarkerY);
    UpdateColorPreview(m_fMarkerX, m_fMarkerY);
    QDialog::showEvent(event);
}

void ZyrStyleSelectWindow::done(int result) { QDialog::done(result); }
