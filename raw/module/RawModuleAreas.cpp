/*
 * Builds the two collapsible areas of the right column. The histogram area draws through
 * MP_UI_DrawHistogram into a 346 x 138 ARGB buffer, shows it as a pixmap, and keeps a swatch and
 * read-only RGB and HSL readouts of the colour under the mouse. The options area's zoom and
 * brightness sliders drive the preview and are set back from it in Update. Content gives both
 * areas the same fixed 370-pixel frame.
 */
#include "raw/module/RawModuleAreas.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <new>

#include "app/widgets/Editors.h"
#include "app/widgets/Sliders.h"
#include "engine/imaging/View.h"
#include "model/ThreadSafePixmap.h"
#include "raw/module/RawModuleImage.h"
#include "raw/module/RawModuleView.h"

namespace {
// The translated text inside an H4 paragraph, with an empty paragraph after it.
QString Tip(const char* context, const char* key) {
    return QStringLiteral("<H4><p>") + QCoreApplication::translate(context, key) + QStringLiteral("</p></H4><p></p>");
}

// The layout goes back through the reference parameter; the zero margins put the content flush
// with the area.
QWidget* Content(ZyrCollapsible* area, QVBoxLayout*& layout) {
    area->setFixedWidth(370);
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    area->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    auto* content = new QWidget(area);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    content->setAttribute(Qt::WA_TranslucentBackground);
    layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    area->AddWidget(content, true, true);
    return content;
}
}  // namespace

CRawModuleHistogramm::CRawModuleHistogramm(const QSize& size, QWidget* parent)
    : QLabel(parent), m_iWidth(size.width()), m_iHeight(size.height()) {
    setFixedSize(size);
}

void CRawModuleHistogramm::ShowBuffer() {
    // The image reads m_Buffer in place, four bytes per pixel and 4 x width bytes per row, so the
    // buffer must hold width x height pixels when this runs.
    const QImage image(reinterpret_cast<const uchar*>(m_Buffer.data()), m_iWidth, m_iHeight, 4 * m_iWidth,
                       QImage::Format_ARGB32);
    SThreadSafePixmap pixmap(&image);
    setPixmap(pixmap.m_Pixmap);
}

void CRawModuleHistogramm::Clear() {
    // A histogram of zero size keeps no buffer and shows nothing.
    if (m_iWidth <= 0 || m_iHeight <= 0) return;
    m_Buffer.assign(size_t(m_iWidth) * size_t(m_iHeight), 0);
    // Zero pixels, a null source and a zero image size.
    MP_UI_DrawHistogram(nullptr, m_Buffer.data(), m_iWidth, 0, 0, m_iWidth, m_iHeight, 0, 0, 0, 0, 0, 0);
    ShowBuffer();
}

void CRawModuleHistogramm::SetImage(const SRawModuleImageRef& image) {
    if (m_iWidth <= 0 || m_iHeight <= 0 || !image.IsValid()) return;
    // The new histogram is drawn into a buffer of its own: when allocation fails or drawing
    // returns non-zero, the last histogram stays on screen.
    std::vector<uint32_t> buffer;
    try {
        buffer.assign(size_t(m_iWidth) * size_t(m_iHeight), 0);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (MP_UI_DrawHistogram(image.pixels, buffer.data(), m_iWidth, image.width, image.height, m_iWidth, m_iHeight, 1,
                            1, 1, 1, 0, 1) != 0)
        return;
    // Only a successful drawing replaces the buffer that is shown.
    m_Buffer.swap(buffer);
    ShowBuffer();
}

CRawModuleHistogrammAera::CRawModuleHistogrammAera(QWidget* dialog) : ZyrCollapsible(dialog) {
    const char* ctx = "CRawModuleHistogrammAera";
    QVBoxLayout* layout = nullptr;
    QWidget* content = Content(this, layout);
    SetTitle(QCoreApplication::translate(ctx, "Histogramm"));
    layout->addSpacing(6);
    m_pHistogramm = new CRawModuleHistogramm(QSize(346, 138), content);
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    row->addSpacing(2);
    m_pSwatch = new QLabel(content);
    m_pSwatch->setFixedSize(20, 20);
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(QStringLiteral("border: 2px solid; border-color: #3a3a3a;"));
    // A 4 x 4 pixmap, stretched by setScaledContents to the 20 x 20 label inside its border.
    m_Swatch = QPixmap(4, 4);
    m_Swatch.fill(m_Color);
    m_pSwatch->setPixmap(m_Swatch);
    row->addWidget(m_pSwatch);
    row->addWidget(new QLabel(QCoreApplication::translate(ctx, "RGB:"), content));
    row->addSpacing(5);
    m_pRGB = new GUI::CColorElement(0, false, content);
    m_pRGB->SetReadOnly(true);
    m_pRGB->setToolTip(Tip(ctx, "tooltip Raw Adjust Window Mouse Pos Color RGB"));
    row->addWidget(m_pRGB);
    row->addWidget(new QLabel(QCoreApplication::translate(ctx, "HSL:"), content));
    row->addSpacing(5);
    m_pHSL = new GUI::CColorElement(1, false, content);
    m_pHSL->SetReadOnly(true);
    m_pHSL->setToolTip(Tip(ctx, "tooltip Raw Adjust Window Mouse Pos Color HSL"));
    row->addWidget(m_pHSL);
    row->addSpacing(2);
}

void CRawModuleHistogrammAera::OnSetMouseColor(bool bVisible, QColor Color) {
    // Outside the picture the readouts show black and are disabled.
    const QColor c = bVisible ? Color : QColor(Qt::black);
    m_pSwatch->setEnabled(bVisible);
    // The swatch is refilled only when the colour changes.
    if (c != m_Color) {
        m_Swatch.fill(c);
        m_pSwatch->setPixmap(m_Swatch);
        m_Color = c;
    }
    for (GUI::CColorElement* e : {m_pRGB, m_pHSL}) {
        e->setEnabled(bVisible);
        // Blocked so that showing the colour sends no change signal from the readouts.
        const QSignalBlocker quiet(e);
        e->SetColor(c);
    }
    update();
}

CRawModuleOptionsAera::CRawModuleOptionsAera(QWidget* dialog, CRawModuleImage* image)
    : ZyrCollapsible(dialog), m_pImage(image) {
    const char* ctx = "CRawModuleOptionsAera";
    QVBoxLayout* layout = nullptr;
    QWidget* content = Content(this, layout);
    SetTitle(QCoreApplication::translate(ctx, "Optionen"));
    layout->setSpacing(6);
    // Each slider gets its own row; def is a relative value that serves as both its default and
    // its start (zoom 0, brightness 0.5).
    const auto slider = [&](const char* caption, const char* gradient, float def, const char* tip) {
        auto* row = new QHBoxLayout;
        row->addSpacing(2);
        auto* s = new GUI::CSlider(content, QCoreApplication::translate(ctx, caption),
                                   QCoreApplication::translate(ctx, "-"), QCoreApplication::translate(ctx, "+"));
        s->SetGrooveGradient(QString::fromLatin1(gradient));
        s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        s->SetDefaultValueRel(def);
        s->SetValueRel(def, true);
        s->SetTracking(true);
        s->setToolTip(Tip(ctx, tip));
        row->addWidget(s);
        layout->addLayout(row);
        return s;
    };
    m_pZoom = slider(QT_TRANSLATE_NOOP("CRawModuleOptionsAera", "Zoom"), "stop:0 #3f3f3f, stop:1 #bfbfbf", 0.0f,
                     QT_TRANSLATE_NOOP("CRawModuleOptionsAera", "tooltip Raw Adjust Window Zoom"));
    m_pBrightness = slider(QT_TRANSLATE_NOOP("CRawModuleOptionsAera", "Helligkeit"), "stop:0 #0f0f0f, stop:1 #efefef",
                           0.5f, QT_TRANSLATE_NOOP("CRawModuleOptionsAera", "tooltip Raw Adjust Window Brightness"));
    layout->addSpacing(2);
    connect(m_pZoom, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);
    connect(m_pBrightness, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
}

void CRawModuleOptionsAera::OnZoom() {
    if (m_pImage) m_pImage->SetZoomRel(m_pZoom->GetValueRel());
    // Flag 4 asks OnUpdate only for the controls' refresh, not for a new preview or thumbnails.
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness() {
    if (m_pImage) m_pImage->SetBrightnessRel(m_pBrightness->GetValueRel());
    emit SigUpdate(4);
}

// Runs on each OnUpdate: the sliders follow the preview's zoom and brightness, and zoom is
// disabled while the preview cannot zoom.
void CRawModuleOptionsAera::Update() {
    if (!m_pImage) return;
    m_pZoom->SetValueRel(m_pImage->GetZoomRel(), true);
    m_pZoom->SetEnabled(m_pImage->IsZoomable());
    // The preview keeps brightness as m_fBrightness; RawModuleView::BrightnessRel gives the
    // slider's relative position for it.
    m_pBrightness->SetValueRel(RawModuleView::BrightnessRel(m_pImage->m_fBrightness), true);
}
