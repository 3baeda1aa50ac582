/*
 * Builds the composite page's controls and ties each one to a field of the selected mask slot's
 * settings. The slider table maps every slider to a float member of SSePa_TypeParam through a
 * member pointer, so a single handler can write any of them. Each settings edit goes through
 * Stored, which republishes the model state, calls the recalc callback and emits SigUpdate(1). A
 * picture is chosen through the host, then read and scaled by SePa_ReadCompositeImage inside a
 * work lambda. A done lambda copies it into the slot's image buffer under the engine lock; with no
 * job runner, both lambdas run at once and in that order. UpdateControls pulls the slot's values
 * back into the widgets.
 */
#include "CompositePage.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <mutex>
#include <new>

#include "app/Progress.h"
#include "app/widgets/Sliders.h"
#include "engine/core/EngineState.h"
#include "painter/model/ImageContainer.h"
#include "painter/model/PainterGeometry.h"
#include "painter/model/PainterModel.h"
#include "painter/panels/MaskRules.h"
#include "painter/panels/PainterIcons.h"
#include "painter/window/RecalcJobs.h"

namespace {

// One row per slider: a translatable caption and end labels, a groove gradient stylesheet
// fragment, a tooltip key, and the float member of SSePa_TypeParam that the slider edits.
struct SSliderInfo {
    const char* caption;
    const char* left;
    const char* right;
    const char* gradient;
    const char* tooltip;
    // Applied as param.*field in OnSlider and UpdateControls, and to a fresh parameter set for the
    // slider's default value.
    float SSePa_TypeParam::*field;
};
// Rows must follow the header's slider enum, because the same id indexes this table and m_sliders,
// and the constructor compares it with eLuminance for the spacing.
const SSliderInfo kSliders[CSePa_CompositePage::eSliders] = {
    {QT_TR_NOOP("Aspect"), "-", "+", "stop:0 #3f3f3f, stop:1 #bfbfbf", "tooltip Selective Painter Window Composite Image Aspect", &SSePa_TypeParam::fAspectRel},
    {QT_TR_NOOP("Zoom"), "-", "+", "stop:0 #3f3f3f, stop:1 #bfbfbf", "tooltip Selective Painter Window Composite Image Zoom", &SSePa_TypeParam::fZoomRel},
    {QT_TR_NOOP("Scroll horizontal"), "-", "+", "stop:0 #3f3f3f, stop:1 #bfbfbf", "tooltip Selective Painter Window Composite Image Scroll Horizontal", &SSePa_TypeParam::fScrollHRel},
    {QT_TR_NOOP("Scroll vertical"), "-", "+", "stop:0 #3f3f3f, stop:1 #bfbfbf", "tooltip Selective Painter Window Composite Image Scroll Vertical", &SSePa_TypeParam::fScrollVRel},
    {QT_TR_NOOP("Luminance"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"), "stop:0 #2f2f2f, stop:1 #cfcfcf", "tooltip Selective Painter Window Composite Image Luminance", &SSePa_TypeParam::fLuminanceRel},
    {QT_TR_NOOP("Contrast"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, "
     "stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf",
     "tooltip Selective Painter Window Composite Image Contrast", &SSePa_TypeParam::fContrastRel},
    {QT_TR_NOOP("Saturation"), QT_TR_NOOP("grau"), QT_TR_NOOP("bunt"), "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f",
     "tooltip Selective Painter Window Composite Image Saturation", &SSePa_TypeParam::fSaturationRel},
};

}  // namespace

// Translated in the ProgressWindowTitle context, so it matches the title the progress window uses
// for this read.
QString SePa_ReadCompositeImageTitle() { return QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"); }

// Output is row-major, with three interleaved 16-bit values (red, green, blue) per pixel and alpha
// dropped. For example, width 4 and height 2 give 24 values, and pixel x=1, y=1 starts at
// (1*4+1)*3 = 15.
std::vector<uint16_t> SePa_ReadCompositeImage(const QString& path, int width, int height, QSize* fileSize,
                                              const std::function<void(float)>& progress) {
    // Lets callers pass an empty std::function; every report then does nothing.
    auto report = [&progress](float value) {
        if (progress) progress(value);
    };
    // Rejects an empty path or a non-positive size before any file is opened, so the vector size
    // below is at least 3.
    if (path.isEmpty() || width < 1 || height < 1) return {};
    QImageReader reader(path);
    // Applies the file's orientation metadata, so fileSize and the stored pixels are in the turned
    // orientation.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return {};
    // The picture's own size, recorded before scaling, so the caller can keep the original
    // dimensions.
    if (fileSize) *fileSize = image.size();
    report(0.7f);
    // Conversion, scaling and the output vector can all run out of memory on large pictures; that
    // case returns empty like an unreadable file.
    try {
        // RGBX64 holds one QRgba64 per pixel with 16 bits per channel, which is what lets each
        // scanline be read as a QRgba64 array below.
        image = image.convertToFormat(QImage::Format_RGBX64);
        report(0.9f);
        // Scaling ignores the aspect ratio, so the picture is stretched to exactly width x height,
        // the size the caller's buffer has.
        if (image.size() != QSize(width, height))
            image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (image.isNull()) return {};
        report(0.99f);
        // The product is taken in size_t so large painter sizes do not overflow int.
        std::vector<uint16_t> out(size_t(width) * height * 3);
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgba64*>(image.constScanLine(y));
            uint16_t* o = out.data() + size_t(y) * width * 3;
            for (int x = 0; x < width; ++x) {
                o[3 * x] = line[x].red();
                o[3 * x + 1] = line[x].green();
                o[3 * x + 2] = line[x].blue();
            }
        }
        report(1.0f);
        return out;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

// Widgets are stacked top to bottom: picture button, toggle and flip row, seven sliders, defaults
// row. Both callbacks may be empty and are checked before each call.
CSePa_CompositePage::CSePa_CompositePage(CSePa_PainterModel& model, QWidget* parent, std::function<void()> recalc,
                                         std::function<void()> defaults)
    : QFrame(parent), m_model(model), m_recalc(std::move(recalc)), m_defaultsQuestion(std::move(defaults)) {
    setObjectName("TypeControl");
    auto* layout = new QVBoxLayout(this);
    m_image = new QPushButton(this);
    // The button is 10 pixels wider and taller than its icon area, leaving a margin around the
    // thumbnail.
    m_image->setFixedSize(202, 151);
    m_image->setIconSize(QSize(192, 141));
    m_image->setToolTip(SePa_Tip(tr("tooltip Selective Painter Window Composite Image Selector")));
    layout->addWidget(m_image, 0, Qt::AlignHCenter);
    connect(m_image, &QPushButton::clicked, this, &CSePa_CompositePage::COM_OnImageClicked);

    auto button = [this](const char* icon, const char* tooltip, bool checkable) {
        auto* b = new QPushButton(this);
        b->setFixedSize(26, 26);
        b->setIcon(SePa_Icon(icon));
        b->setCheckable(checkable);
        b->setToolTip(SePa_Tip(tr(tooltip)));
        return b;
    };
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    // Tiling and auto aspect are checkable, and their handlers store the checked state after the
    // click. The flip buttons are not checkable; each click performs one flip.
    m_tiling = button("SP_Tiling", "tooltip Selective Painter Window Composite Image Tiling", true);
    m_autoAspect = button("SP_AspectLock", "tooltip Selective Painter Window Composite Image Auto Aspect", true);
    m_flipX = button("SP_ComposingMirror", "tooltip Selective Painter Window Composite Image Flip Horizontally", false);
    m_flipY = button("SP_ComposingFlip", "tooltip Selective Painter Window Composite Image Flip Vertically", false);
    row->addStretch();
    row->addWidget(m_tiling);
    row->addWidget(m_autoAspect);
    row->addSpacing(13);
    row->addWidget(m_flipX);
    row->addWidget(m_flipY);
    row->addStretch();
    connect(m_tiling, &QPushButton::clicked, this, &CSePa_CompositePage::COM_OnTiling);
    connect(m_autoAspect, &QPushButton::clicked, this, &CSePa_CompositePage::COM_OnAutoAspect);
    connect(m_flipX, &QPushButton::clicked, this, &CSePa_CompositePage::COM_OnImageFlipX);
    connect(m_flipY, &QPushButton::clicked, this, &CSePa_CompositePage::COM_OnImageFlipY);

    // A freshly built parameter set supplies each slider's default value, read through the same
    // member pointer the slider edits.
    const SSePa_TypeParam fresh(0, -1);
    for (int id = 0; id < eSliders; ++id) {
        const SSliderInfo& info = kSliders[id];
        // Puts a gap between the placement sliders and the tone sliders, which start at luminance.
        if (id == eLuminance) layout->addSpacing(20);
        auto* s = new GUI::CSlider(this, tr(info.caption), tr(info.left), tr(info.right));
        s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        s->SetGrooveGradient(info.gradient);
        s->SetDefaultValueRel(fresh.*info.field);
        s->setToolTip(SePa_Tip(tr(info.tooltip)));
        layout->addWidget(s);
        m_sliders[size_t(id)] = s;
        // The captured id picks both the table row and the slider, so one handler serves all
        // seven.
        connect(s, &GUI::CSlider::SigValueChanged, this, [this, id] { OnSlider(id); });
    }
    layout->addSpacing(20);
    auto* defaultsRow = new QHBoxLayout();
    layout->addLayout(defaultsRow);
    m_defaults = button("SP_ToDefault", "tooltip Selective Painter Window Defaults", false);
    defaultsRow->addWidget(m_defaults);
    defaultsRow->addStretch();
    connect(m_defaults, &QPushButton::clicked, this, [this] {
        if (m_defaultsQuestion) m_defaultsQuestion();
    });
}

// Order matters: the state is republished before the recalc runs, and listeners hear SigUpdate(1)
// only after the result is recomputed.
void CSePa_CompositePage::Stored() {
    m_model.State().Republish();
    if (m_recalc) m_recalc();
    emit SigUpdate(1);
}

// Writes the slider's relative value into the matching field of the currently selected slot's
// settings.
void CSePa_CompositePage::OnSlider(int id) {
    CSePa_MaskContainer& masks = m_model.Masks();
    masks.GetParam(masks.Selected()).*kSliders[id].field = m_sliders[size_t(id)]->GetValueRel();
    Stored();
}

// The click has already toggled the button, so isChecked is the new state.
void CSePa_CompositePage::COM_OnTiling() {
    CSePa_MaskContainer& masks = m_model.Masks();
    masks.GetParam(masks.Selected()).bTiling = m_tiling->isChecked();
    Stored();
}

void CSePa_CompositePage::COM_OnAutoAspect() {
    CSePa_MaskContainer& masks = m_model.Masks();
    masks.GetParam(masks.Selected()).bAutoAspect = m_autoAspect->isChecked();
    Stored();
}

// mirror chooses eGT_Mirror and otherwise eGT_Flip, applied to the image buffer of composite slots
// 0 to 3. A throwing task is shown through the host, if any, and stops before any redraw. Unlike
// Stored, this does not republish the state, since only the pixels change.
void CSePa_CompositePage::FlipImage(bool mirror) {
    qInfo(mirror ? "CSePa_MaskControls::COM_OnImageFlipX()" : "CSePa_MaskControls::COM_OnImageFlipY()");
    const CSePa_MaskDescription d = m_model.Masks().Selected();
    if (!m_model.Masks().HasValidSelection() || d.kind != eMK_Composite || d.index < 0 || d.index > 3) return;
    try {
        m_model.Images().PerformTask(mirror ? eGT_Mirror : eGT_Flip, d.index);
    } catch (const std::exception& e) {
        if (ISePa_Host* host = m_model.Host()) host->ShowError(e);
        return;
    }
    UpdateThumbnail();
    if (m_recalc) m_recalc();
    emit SigUpdate(17);
}

// Ignored while a read is pending, and for anything but composite slots 0 to 3. Nothing happens if
// the host returns no path or there is no host. The read needs an existing image buffer and a
// non-empty painter size, which fixes the scale target.
void CSePa_CompositePage::COM_OnImageClicked() {
    CSePa_MaskContainer& masks = m_model.Masks();
    const CSePa_MaskDescription d = masks.Selected();
    if (m_loading || !masks.HasValidSelection() || d.kind != eMK_Composite || d.index < 0 || d.index > 3) return;
    ISePa_Host* host = m_model.Host();
    const QString path = host ? host->SelectImageFile() : QString();
    if (path.isEmpty()) return;
    const QSize size = m_model.Images().Size();
    if (!m_model.Images().GetImage(d.index) || size.isEmpty()) return;
    // Shared through a shared_ptr, so the read result stays alive from the work lambda to the done
    // lambda, whichever thread each runs on.
    struct SLoad {
        std::vector<uint16_t> pixels;
        QSize fileSize;
    };
    auto load = std::make_shared<SLoad>();
    // Under the progress window "Bild einladen" (one step, no delay) where the runner has one.
    auto work = [load, path, size] {
        constexpr int kReadStep = 1;
        ZyrProgressThread::AddStep(kReadStep, false);
        ZyrProgressThread::SendProgress(kReadStep, 0.0f);
        load->pixels = SePa_ReadCompositeImage(path, size.width(), size.height(), &load->fileSize,
                                               [](float value) { ZyrProgressThread::SendProgress(kReadStep, value); });
    };
    // Stored on the GUI thread, and only for the slot and size it was read for; the path only
    // once the picture is in.
    auto done = [this, load, path, d, size] {
        // Cleared first, so even a failed read re-enables the picture button on the next
        // UpdateControls.
        m_loading = false;
        CSePa_MaskContainer& m = m_model.Masks();
        uint16_t* image = m_model.Images().GetImage(d.index);
        // Besides a successful read, the buffer must still exist and the painter size must equal
        // the size read for. The pixel vector was sized for that size, and copying it into a
        // buffer of another size would not match.
        const bool ok = !load->pixels.empty() && image && m_model.Images().Size() == size;
        qInfo("CSePa_MaskControls::LoadImage() -> %s",
              ok ? qPrintable(QString("Size: %1 / %2   File: %3").arg(load->fileSize.width()).arg(load->fileSize.height()).arg(path))
                 : "___UNKNOWN___");
        // On failure nothing is stored, and the path, buffer and occupancy flag stay as they were.
        if (!ok) {
            emit SigUpdate(0);
            return;
        }
        {
            // The pixel copy and the slot's path and original size change together under the
            // engine's recursive lock. Code that takes the same lock therefore never sees a new
            // picture with an old path.
            const std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
            std::copy(load->pixels.begin(), load->pixels.end(), image);
            m_model.Images().GetParam(d.index)->bOccupied = true;
            SSePa_TypeParam& p = m.GetParam(d);
            p.strImagePath = path;
            p.iOriginalWidth = load->fileSize.width();
            p.iOriginalHeight = load->fileSize.height();
        }
        // Stored republishes, recalculates and emits 1, and 17 follows. 17 also carries bit 16,
        // which MaskControls::Update treats as a thumbnail refresh.
        UpdateThumbnail();
        Stored();
        emit SigUpdate(17);
    };
    // Set before running. With a runner, done comes later, and the flag blocks a second click
    // meanwhile. Without one, it is set and cleared within this call.
    m_loading = true;
    if (m_runner) {
        m_runner->RunWithProgress(SePa_ReadCompositeImageTitle(), work, done);
    } else {
        work();
        done();
    }
}

// The icon is cleared when the slot is not composite, has no picture path, or the painter size is
// empty.
void CSePa_CompositePage::UpdateThumbnail() {
    const CSePa_MaskDescription d = m_model.Masks().Selected();
    CSePa_ImageContainer& images = m_model.Images();
    const uint16_t* pixels = d.kind == eMK_Composite ? images.GetImage(d.index) : nullptr;
    const SSePa_TypeParam& p = m_model.Masks().GetParam(d);
    const QSize size = images.Size();
    if (!pixels || p.strImagePath.isEmpty() || size.isEmpty()) {
        m_image->setIcon(QIcon());
        return;
    }
    // A small copy from every n-th pixel, scaled smoothly into the icon area.
    const int step = std::max(1, std::min(size.width() / 384, size.height() / 282));
    const int w = size.width() / step, h = size.height() / step;
    QImage small(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(small.scanLine(y));
        const uint16_t* row = pixels + size_t(y) * step * size.width() * 3;
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = row + size_t(x) * step * 3;
            // Shifting right by 8 keeps the top 8 bits of each 16-bit channel for the 8-bit
            // thumbnail.
            line[x] = qRgb(px[0] >> 8, px[1] >> 8, px[2] >> 8);
        }
    }
    m_image->setIcon(QIcon(QPixmap::fromImage(small.scaled(m_image->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation))));
}

void CSePa_CompositePage::UpdateControls(bool mainActive) {
    CSePa_MaskContainer& masks = m_model.Masks();
    const SSePa_TypeParam& p = masks.GetParam(masks.Selected());
    // Every slider is set from the selected slot's field through the same table row that OnSlider
    // writes.
    for (int id = 0; id < eSliders; ++id) m_sliders[size_t(id)]->SetValueRel(p.*kSliders[id].field, true);
    {
        // Blockers keep toggled listeners quiet while the buttons take the slot's state.
        const QSignalBlocker a(m_tiling), b(m_autoAspect);
        m_tiling->setChecked(p.bTiling);
        m_autoAspect->setChecked(p.bAutoAspect);
    }
    // The enable flags come from SePa_CompositeEnable. The picture button is also disabled while a
    // read is pending, and the aspect slider follows its own flag rather than the common one.
    const SSePa_CompositeEnable e = SePa_CompositeEnable(mainActive, p.strImagePath, p.bAutoAspect, SePa_DefaultsDiffer(p));
    m_image->setEnabled(e.selector && !m_loading);
    for (int id = 0; id < eSliders; ++id) m_sliders[size_t(id)]->SetEnabled(id == eAspect ? e.aspect : e.controls);
    for (QPushButton* b : {m_tiling, m_autoAspect, m_flipX, m_flipY}) b->setEnabled(e.controls);
    m_defaults->setEnabled(e.defaults);
}
