/*
 * Builds the texture page and keeps it in step with the selected mask slot's parameter record in
 * the model. The table kSliders binds each slider id to its caption, groove gradient, tooltip key
 * and a pointer to a float member of SSePa_TypeParam. The constructor, OnSlider and UpdateControls
 * all index this table, so slider ids, table rows and enum order must agree. Edits write straight
 * into the selected slot's record, and Stored then republishes the state, runs the recalc callback
 * and emits SigUpdate. UpdateTextureParam caches the thumbnail data and clears m_upToDate;
 * UpdateControls draws the texture only when that flag is false, so the two should be called in
 * that order.
 */
#include "TexturePage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/Sliders.h"
#include "painter/model/PainterModel.h"
#include "painter/panels/MaskRules.h"
#include "painter/panels/PainterIcons.h"

namespace {

// field names the float in a slot's record that this slider both shows and writes back.
struct SSliderInfo {
    const char* caption;
    const char* gradient;
    const char* tooltip;
    float SSePa_TypeParam::*field;
};

// A groove gradient used by several sliders, given as Qt gradient stop pairs.
const char* const kPlain = "stop:0 #3f3f3f, stop:1 #bfbfbf";
const char* const kStretch =
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, "
    "stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f";
const char* const kOffset = "stop:0 #bfbfbf, stop:0.5 #5f5f5f, stop:1 #bfbfbf";

// Row i belongs to slider id i in the enum order eScale..eDistortV; the array size eSliders
// rejects surplus rows at compile time.
const SSliderInfo kSliders[CSePa_TexturePage::eSliders] = {
    {QT_TR_NOOP("Scale"), kPlain, "tooltip Selective Painter Window Texture Scale", &SSePa_TypeParam::fTxtScaleRel},
    {QT_TR_NOOP("ScaleH"), kStretch, "tooltip Selective Painter Window Texture ScaleH", &SSePa_TypeParam::fTxtScaleHRel},
    {QT_TR_NOOP("ScaleV"), kStretch, "tooltip Selective Painter Window Texture ScaleV", &SSePa_TypeParam::fTxtScaleVRel},
    {QT_TR_NOOP("OffsetH"), kOffset, "tooltip Selective Painter Window Texture OffsetH", &SSePa_TypeParam::fTxtOffsetHRel},
    {QT_TR_NOOP("OffsetV"), kOffset, "tooltip Selective Painter Window Texture OffsetV", &SSePa_TypeParam::fTxtOffsetVRel},
    {QT_TR_NOOP("Luminance"), "stop:0 #2f2f2f, stop:1 #dfdfdf", "tooltip Selective Painter Window Texture Luminance",
     &SSePa_TypeParam::fTxtLuminanceRel},
    {QT_TR_NOOP("Contrast"), "stop:0 #1f1f1f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef",
     "tooltip Selective Painter Window Texture Contrast", &SSePa_TypeParam::fTxtContrastRel},
    {QT_TR_NOOP("GammaR"), "stop:0 #5fafaf, stop:1 #af5f5f", "tooltip Selective Painter Window Texture GammaR",
     &SSePa_TypeParam::fTxtGammaRRel},
    {QT_TR_NOOP("GammaG"), "stop:0 #af5faf, stop:1 #5faf5f", "tooltip Selective Painter Window Texture GammaG",
     &SSePa_TypeParam::fTxtGammaGRel},
    {QT_TR_NOOP("GammaB"), "stop:0 #afaf5f, stop:1 #5f5faf", "tooltip Selective Painter Window Texture GammaB",
     &SSePa_TypeParam::fTxtGammaBRel},
    {QT_TR_NOOP("Color source"),
     "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, stop:0.499 #7f7faf, "
     "stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef",
     "tooltip Selective Painter Window Texture Color source", &SSePa_TypeParam::fTxtColorSourceRel},
    {QT_TR_NOOP("Specularity"), "stop:0 #0f0f0f, stop:0.25 #2f2f2f, stop:0.75 #dfdfdf, stop:1 #efefef",
     "tooltip Selective Painter Window Texture Specularity", &SSePa_TypeParam::fTxtSpecularityRel},
    {QT_TR_NOOP("Image structure"),
     "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, "
     "stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, "
     "stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
     "tooltip Selective Painter Window Texture Image Structure", &SSePa_TypeParam::fTxtImageStructureRel},
    {QT_TR_NOOP("Distortion horizontal"), kPlain, "tooltip Selective Painter Window Texture Distortion Horizontal",
     &SSePa_TypeParam::fTxtDistortHRel},
    {QT_TR_NOOP("Distortion vertical"), kPlain, "tooltip Selective Painter Window Texture Distortion Vertical",
     &SSePa_TypeParam::fTxtDistortVRel},
};

}  // namespace

// There is no range check, so id must lie in 0..eSliders-1.
CSePa_TexturePage::FloatField CSePa_TexturePage::Field(int id) { return kSliders[id].field; }

CSePa_TexturePage::CSePa_TexturePage(CSePa_PainterModel& model, QWidget* parent, std::function<void()> recalc,
                                     std::function<void()> defaults)
    : QFrame(parent), m_model(model), m_recalc(std::move(recalc)), m_defaultsQuestion(std::move(defaults)) {
    setObjectName("TypeControl");
    auto* layout = new QVBoxLayout(this);
    m_thumbnail = new CSePa_Thumbnail(true, this);
    m_thumbnail->SetThumbnailSize(QSize(151, 151));
    m_thumbnail->setToolTip(SePa_Tip(tr("tooltip Selective Painter Window Texture Selector")));
    m_thumbnail->ClearContent();
    layout->addWidget(m_thumbnail, 0, Qt::AlignHCenter);
    // A click does not change the texture itself; it emits SigSelectTexture with the slot's
    // current texture index.
    connect(m_thumbnail, &QPushButton::clicked, this, &CSePa_TexturePage::TXT_OnTextureClicked);

    // A freshly constructed record, built with the arguments (3, -1), supplies the value passed as
    // each slider's default.
    const SSePa_TypeParam fresh(3, -1);
    for (int id = 0; id < eSliders; ++id) {
        // Extra space goes before the offset sliders, the tone sliders and the specularity slider,
        // which splits the column into four groups.
        if (id == eOffsetH || id == eLuminance || id == eSpecularity) layout->addSpacing(20);
        const SSliderInfo& info = kSliders[id];
        auto* s = new GUI::CSlider(this, tr(info.caption), "-", "+");
        s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        s->SetGrooveGradient(info.gradient);
        s->SetDefaultValueRel(fresh.*info.field);
        s->setToolTip(SePa_Tip(tr(info.tooltip)));
        layout->addWidget(s);
        m_sliders[size_t(id)] = s;
        // id is captured by value, so each slider reports its own index to OnSlider.
        connect(s, &GUI::CSlider::SigValueChanged, this, [this, id] { OnSlider(id); });
    }
    layout->addSpacing(20);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_defaults = new QPushButton(this);
    m_defaults->setFixedSize(26, 26);
    m_defaults->setIcon(SePa_Icon("SP_ToDefault"));
    m_defaults->setToolTip(SePa_Tip(tr("tooltip Selective Painter Window Defaults")));
    row->addWidget(m_defaults);
    row->addStretch();
    // The button only forwards to the callback; with an empty callback it does nothing.
    connect(m_defaults, &QPushButton::clicked, this, [this] {
        if (m_defaultsQuestion) m_defaultsQuestion();
    });
}

void CSePa_TexturePage::Stored(quint32 flags) {
    // The order is republish, then the recalc callback, then the signal; the flags pass through
    // unchanged.
    m_model.State().Republish();
    if (m_recalc) m_recalc();
    emit SigUpdate(flags);
}

void CSePa_TexturePage::OnSlider(int id) {
    CSePa_MaskContainer& masks = m_model.Masks();
    // The slider's relative value goes straight into the selected slot's field, found through the
    // table's member pointer.
    masks.GetParam(masks.Selected()).*kSliders[id].field = m_sliders[size_t(id)]->GetValueRel();
    Stored(1);
}

void CSePa_TexturePage::TXT_OnTextureClicked() {
    CSePa_MaskContainer& masks = m_model.Masks();
    emit SigSelectTexture(masks.GetParam(masks.Selected()).iTextureIdx);
}

void CSePa_TexturePage::TXT_OnSelect(int id) {
    qInfo("CSePa_MaskControls::TXT_OnSelect() -> Index: %d", id);
    // Only ids 800..863 are taken; any other id is logged and leaves the slot's texture index
    // unchanged.
    if (id < 800 || id > 863) {
        qInfo("CSePa_MaskControls::TXT_OnSelect() -> Not a user texture, ignored: %d", id);
        return;
    }
    CSePa_MaskContainer& masks = m_model.Masks();
    masks.GetParam(masks.Selected()).iTextureIdx = id;
    // 17 is 16|1; per the header, flag 16 makes the panel update refill the thumbnail data through
    // UpdateTextureParam.
    Stored(17);
}

void CSePa_TexturePage::UpdateTextureParam() {
    // Resetting first means every early return below leaves default-constructed data behind.
    m_data = SSePa_ThumbnailData();
    CSePa_MaskContainer& masks = m_model.Masks();
    const CSePa_MaskDescription d = masks.Selected();
    // Data is filled only for a created container with a valid selection whose kind is texture.
    if (!masks.IsCreated() || !masks.HasValidSelection() || d.kind != eMK_Texture) return;
    qInfo("CSePa_MaskControls::UpdateTextureParam()");
    const int idx = masks.GetParam(d).iTextureIdx;
    // A negative index leaves the default data. m_upToDate is cleared only for new data, so the
    // next UpdateControls redraws the thumbnail once.
    if (idx >= 0) {
        m_data = SSePa_ThumbnailData::Texture(idx, false, false);
        m_upToDate = false;
    }
}

void CSePa_TexturePage::UpdateControls(bool mainActive) {
    // A negative index clears the button on every call, whatever m_upToDate says.
    if (m_data.iTextureIdx < 0) {
        m_thumbnail->ClearContent();
    } else if (!m_upToDate) {
        m_thumbnail->SetTexture(m_data);
        m_upToDate = true;
    }
    CSePa_MaskContainer& masks = m_model.Masks();
    const SSePa_TypeParam& p = masks.GetParam(masks.Selected());
    // The sliders always show the selected slot's values, even when they are disabled below.
    for (int id = 0; id < eSliders; ++id) m_sliders[size_t(id)]->SetValueRel(p.*kSliders[id].field, true);
    // The thumbnail needs only mainActive, so a texture can be chosen first; the sliders also need
    // a chosen texture (index ≥ 0).
    const bool e = mainActive && p.iTextureIdx >= 0;
    m_thumbnail->setEnabled(mainActive);
    for (GUI::CSlider* s : m_sliders) s->SetEnabled(e);
    // Defaults is enabled only when the record's values differ from the defaults, as
    // SePa_DefaultsDiffer judges.
    m_defaults->setEnabled(e && SePa_DefaultsDiffer(p));
}
