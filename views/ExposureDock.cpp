/*
 * Builds the exposure-series dock and its per-picture group boxes, and sends every user action to
 * IExposureDockHost. The dock's constructor lays out the hidden preset selector, the analyse and
 * remove-unused buttons and three group boxes. UpdateGroupBoxes later fills the boxes from the
 * host: fully, or with refreshOnly by fetching new pixmaps only. Each box keeps the series index
 * it shows in m_exposure and passes it with every host call, while the rules on switching off and
 * deleting come from ExposureDockState. A label click makes its box emit displayRequested, which
 * the dock answers by clearing every box's highlights before the clicked label toggles its own.
 */
#include "views/ExposureDock.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "app/Style.h"
#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "views/ExposureDockState.h"
#include "views/ExposureLabel.h"
#include "views/SeriesIcons.h"

namespace {

// Looks the key up in the dock's translation context whichever class calls it. The text is wrapped
// in an H4 paragraph followed by an empty paragraph, the form every tooltip in this file uses.
QString Tip(const char* key) {
    return QStringLiteral("<H4><p>") + QCoreApplication::translate("ZyrExposureDockWidget", key) +
           QStringLiteral("</p></H4><p></p>");
}

// Prints the milliseconds since the last start or restart to standard output and restarts the
// timer, so consecutive calls time each construction step on its own.
void Trace(QElapsedTimer& timer, const char* what) {
    std::printf(" %d ms - %s\n", int(timer.restart()), what);
}

}  // namespace

// ---- group box ----

ZyrExposureGroupBox::ZyrExposureGroupBox(IExposureDockHost& host, int index, QWidget* parent)
    : QGroupBox(parent), m_host(host) {
    Q_UNUSED(index);
    // QGroupBox emits clicked only when the user clicks its check box, so activateClicked never
    // sees the setChecked calls made in SetExposure.
    connect(this, &QGroupBox::clicked, this, &ZyrExposureGroupBox::activateClicked);
    setMaximumWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, 5, 4, 5);
    layout->setSpacing(5);

    auto* pictures = new QHBoxLayout();
    pictures->setContentsMargins(0, 1, 0, 1);
    pictures->setSpacing(2);
    m_pThumbnail = new ZyrExposureLabel(this);
    m_pThumbnail->setToolTip(Tip("tooltip Belichtungsreihenbild"));
    m_pWeightMap = new ZyrExposureLabel(this);
    m_pWeightMap->setToolTip(Tip("tooltip Gewichtungsbild"));
    // Both tiles share one slot; labelClicked tells them apart through sender().
    for (ZyrExposureLabel* label : {m_pThumbnail, m_pWeightMap}) {
        pictures->addWidget(label);
        connect(label, &ZyrExposureLabel::clicked, this, &ZyrExposureGroupBox::labelClicked);
    }
    layout->addLayout(pictures);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    m_pSyntheticBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticBox->setToolTip(Tip("tooltip Synthetisch checkbox"));
    connect(m_pSyntheticBox, &QCheckBox::clicked, this, &ZyrExposureGroupBox::syntheticClicked);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(SeriesIcon(QStringLiteral("ExposureDelete")));
    m_pDeleteButton->setMaximumSize(18, 18);
    m_pDeleteButton->setToolTip(Tip("Bild entfernen"));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &ZyrExposureGroupBox::deleteClicked);
    row->addWidget(m_pMasterLabel);
    row->addWidget(m_pSyntheticBox);
    row->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    layout->addLayout(row);

    // The weight slider runs from 0 to 100 with a default of 50; SetExposure feeds it the host's
    // 0..1 globalWeight through setValueRel.
    m_pWeightSlider = new ZyrSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                                    100, 5, 1, true, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pWeightSlider->setDefaultValue(50);
    m_pWeightSlider->setMinimumWidth(246);
    m_pWeightSlider->setToolTip(Tip("tooltip Global weight slider"));
    connect(m_pWeightSlider, &ZyrSlider::valueUpdated, this, &ZyrExposureGroupBox::sliderWeightValueChanged);
    layout->addWidget(m_pWeightSlider);

    // The exposure slider spans -100 to 100 around a default of 0, and SetExposure feeds it the
    // host's 0..1 exposureValue through setValueRel.
    m_pEVSlider = new ZyrSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100,
                                10, 1, true, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false);
    m_pEVSlider->setDefaultValue(0);
    m_pEVSlider->setToolTip(Tip("tooltip EV slider"));
    connect(m_pEVSlider, &ZyrSlider::valueUpdated, this, &ZyrExposureGroupBox::sliderSynExposureValueChanged);
    layout->addWidget(m_pEVSlider);

    // The 80-pixel spacer is hidden again by every full SetExposure.
    m_pBottomSpacer = new QWidget(this);
    m_pBottomSpacer->setFixedHeight(80);
    layout->addWidget(m_pBottomSpacer);
    // A new box stays disabled and uncheckable with its synthetic switch hidden until SetExposure
    // gives it a picture.
    m_pSyntheticBox->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

void ZyrExposureGroupBox::showEvent(QShowEvent* event) {
    // Styling happens on the first show only, so the master label's colour is taken from the style
    // active at that moment; later shows skip this block.
    if (!m_styled) {
        m_styled = true;
        m_pMasterLabel->setStyleSheet(
            ActiveStyle().ReplaceStylePlaceholders(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pBottomSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        adjustSize();
    }
    QGroupBox::showEvent(event);
}

void ZyrExposureGroupBox::SetExposure(int index, bool refreshOnly) {
    // A null pixmap (the host cannot make one now) keeps the one shown.
    const auto setPixmaps = [this](int i) {
        const QPixmap picture = m_host.PicturePixmap(i, m_pThumbnail->size());
        if (!picture.isNull()) m_pThumbnail->setPixmap(picture);
        const QPixmap weights = m_host.WeightMapPixmap(i, m_pWeightMap->size());
        if (!weights.isNull()) m_pWeightMap->setPixmap(weights);
    };
    // A refresh only swaps the pixmaps and leaves the title, switch, sliders and visibility as
    // they were; a negative index does nothing.
    if (refreshOnly) {
        if (index >= 0) setPixmaps(index);
        return;
    }
    m_pSyntheticBox->setText(tr("Synthetisch"));
    m_pThumbnail->show();
    m_pWeightMap->show();
    SExposureBoxView picture;
    if (index >= 0) {
        picture = m_host.Picture(index);
        show();
        setCheckable(true);
        {
            // Blocking the box's signals keeps setChecked from emitting toggled while the state is
            // loaded from the host.
            const QSignalBlocker block(this);
            setChecked(picture.active);
        }
        setEnabled(true);
        setTitle(picture.fileName);
        m_pSyntheticBox->setChecked(picture.synthetic);
        // The delete button, both tiles and both sliders are enabled only while the picture is
        // switched on.
        const bool on = isChecked();
        m_pDeleteButton->setEnabled(on);
        m_pThumbnail->setEnabled(on);
        m_pWeightMap->setEnabled(on);
        setPixmaps(index);
        m_pWeightSlider->setEnabledSilent(on);
        m_pWeightSlider->setValueRel(picture.globalWeight);
        m_pEVSlider->setEnabledSilent(on);
        m_pEVSlider->setValueRel(picture.exposureValue);
    } else {
        hide();
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pSyntheticBox->setChecked(false);
        m_pDeleteButton->setEnabled(true);
        m_pThumbnail->clear();
        m_pWeightMap->clear();
    }
    // A master picture shows the Master label in place of the delete button, so its box offers no
    // way to delete it.
    m_pMasterLabel->setVisible(index >= 0 && picture.master);
    m_pSyntheticBox->hide();
    m_pDeleteButton->setVisible(index >= 0 && !picture.master);
    m_pWeightSlider->show();
    m_pEVSlider->show();
    m_pBottomSpacer->hide();
    // Stored last: every slot below reads m_exposure to know which picture to name to the host.
    m_exposure = index;
}

void ZyrExposureGroupBox::SetLabelHighlights(bool thumbnail, bool weightMap) {
    m_pThumbnail->SetHighlighted(thumbnail);
    m_pWeightMap->SetHighlighted(weightMap);
}

void ZyrExposureGroupBox::activateClicked(bool checked) {
    // The rule is asked before the host hears anything. With ActiveCount 1 and checked false the
    // switch-off is refused: the box is re-checked with its signals blocked and the host is not
    // called.
    if (ExposureDockState::RefuseSwitchOff(checked, m_host.ActiveCount())) {
        const QSignalBlocker block(this);
        setChecked(true);
        return;
    }
    m_host.ActivateExposure(m_exposure, checked);
    // Only an accepted change reaches the host, and the box's controls follow the new state.
    m_pDeleteButton->setEnabled(checked);
    m_pWeightSlider->setEnabledSilent(checked);
    m_pEVSlider->setEnabledSilent(checked);
}

void ZyrExposureGroupBox::labelClicked() {
    // Runs while the clicked tile still holds its old highlight, because ExposureLabel emits
    // clicked before toggling; m_displayMark therefore becomes the state the tile is about to
    // take.
    if (m_exposure < 0) return;
    auto* label = qobject_cast<ZyrExposureLabel*>(sender());
    if (!label) return;
    // The host resets every display state before this box sets its own mark, so at most the
    // clicked box ends up marked.
    m_host.ResetDisplayStates();
    m_displayMark = !label->m_bHighlighted;
    emit displayRequested();  // the dock clears every highlight; the label toggles its own after
    // colour is true for the thumbnail and false for the weight map.
    m_host.DisplayExposure(m_exposure, label == m_pThumbnail);
}

void ZyrExposureGroupBox::syntheticClicked() { m_host.SyntheticExposure(m_exposure); }

void ZyrExposureGroupBox::deleteClicked() {
    // Deletion needs more than one active picture. With ActiveCount 1 the host shows its refusal
    // with this box as parent and nothing is deleted.
    if (ExposureDockState::MayDelete(m_host.ActiveCount())) {
        m_host.ResetDisplayStates();
        m_host.DeleteExposure(m_exposure);
    } else {
        m_host.ShowDeleteRefused(this);
    }
}

void ZyrExposureGroupBox::sliderWeightValueChanged() {
    // Ignored on an empty box (m_exposure -1); fromPreset false tells the host that the weight was
    // set by hand.
    if (m_exposure >= 0) m_host.GlobalWeightChanged(m_exposure, m_pWeightSlider->valueRel(), false);
}

void ZyrExposureGroupBox::sliderSynExposureValueChanged() {
    // The sender check answers only the exposure slider itself, not a call made from elsewhere.
    if (m_exposure >= 0 && sender() == m_pEVSlider) m_host.ExposureValueChanged(m_exposure, m_pEVSlider->valueRel());
}

// ---- dock ----

ZyrExposureDockWidget::ZyrExposureDockWidget(IExposureDockHost& host, const QString& title, QWidget* parent,
                                             Qt::WindowFlags flags)
    : ZyrDockWidget(title, parent, flags), m_host(host) {
    // The timer reports, through Trace, how long each construction step took.
    QElapsedTimer timer;
    timer.start();
    QVBoxLayout* content = ContentLayout();
    content->setSpacing(5);
    content->setContentsMargins(9, 11, 7, 11);

    auto* presets = new QGroupBox(tr("Zyr WeightPresets"), ContentWidget());
    presets->setToolTip(Tip("tooltip ZyrWeightPreset Groupbox"));
    content->addWidget(presets);
    auto* presetLayout = new QVBoxLayout(presets);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetBox = new GUI::CComboBox(presets);
    presetLayout->addWidget(m_pPresetBox);
    for (const char* key : {QT_TR_NOOP("Zyr WeightPreset custom"), QT_TR_NOOP("Zyr WeightPreset equal"),
                            QT_TR_NOOP("Zyr WeightPreset Luminance"), QT_TR_NOOP("Zyr WeightPreset Congruence"),
                            QT_TR_NOOP("Zyr WeightPreset LuminanceCongruence")})
        m_pPresetBox->addItem(QIcon(), tr(key));
    m_pPresetBox->setMaxVisibleItems(10);
    // The starting preset is set before currentIndexChanged is connected, so setting it never
    // reaches comboBoxIndexChanged or the host.
    ResetPresetToIndex(ExposureDockState::kPresetEqual);
    connect(m_pPresetBox, &QComboBox::currentIndexChanged, this, &ZyrExposureDockWidget::comboBoxIndexChanged);
    // The selector is hidden, but m_preset still holds its index and SavePreset writes it to
    // project files.
    presets->hide();
    Trace(timer, "ZyrWeightPresets");

    // The series commands: the analysis (dark, bright, blurred pictures) and the check for
    // pictures that add nothing to the merge.
    auto* commands = new QVBoxLayout();
    commands->setContentsMargins(0, 0, 0, 0);
    commands->setSpacing(4);
    m_pAnalyseButton = new QPushButton(SeriesIcon(QStringLiteral("ExposureSeriesAnalyse")),
                                       tr("Belichtungsreihe analysieren"), ContentWidget());
    m_pAnalyseButton->setToolTip(Tip("tooltip Belichtungsreihe analysieren"));
    connect(m_pAnalyseButton, &QPushButton::clicked, this, &ZyrExposureDockWidget::analyseExposureSeries);
    m_pRemoveUnusedButton = new QPushButton(SeriesIcon(QStringLiteral("ExposureSeriesRemoveUnused")),
                                            tr("Ungenutzte Bilder entfernen"), ContentWidget());
    m_pRemoveUnusedButton->setToolTip(Tip("tooltip Ungenutzte Bilder entfernen"));
    connect(m_pRemoveUnusedButton, &QPushButton::clicked, this, &ZyrExposureDockWidget::removeUnused);
    // Both commands start disabled; UpdateGroupBoxes enables them once a series exists.
    for (QPushButton* b : {m_pAnalyseButton, m_pRemoveUnusedButton}) {
        b->setIconSize(QSize(20, 20));
        b->setMinimumHeight(28);
        b->setEnabled(false);
        commands->addWidget(b);
    }
    content->addLayout(commands);

    // Every box shares the dock's host, and each box's displayRequested clears all tiles'
    // highlights through resetLabelHighlights.
    for (int i = 0; i < ExposureDockState::kBoxes; ++i) {
        auto* box = new ZyrExposureGroupBox(host, i, ContentWidget());
        content->addWidget(box);
        connect(box, &ZyrExposureGroupBox::displayRequested, this, &ZyrExposureDockWidget::resetLabelHighlights);
        box->setToolTip(Tip("tooltip Belichtungsreihenbild an/aus"));
        m_boxes[i] = box;
    }
    Trace(timer, "ZyrGroupBoxes");
    // A 200-pixel transparent spacer closes the content below the last box.
    auto* spacer = new QWidget(ContentWidget());
    spacer->setFixedHeight(200);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    content->addWidget(spacer);
    Trace(timer, "spacerItem");
}

QString ZyrExposureDockWidget::GetDockInfoText() { return tr("ZyrExposureDockWidget quietra"); }

void ZyrExposureDockWidget::UpdateGroupBoxes(bool refreshOnly) {
    // At most three pictures get a box. For example, a series of five fills all three boxes while
    // the title still counts five pictures; without a series count is 0.
    const int count = m_host.HaveSeries() ? std::min(m_host.PictureCount(), ExposureDockState::kBoxes) : 0;
    if (refreshOnly) {
        // A refresh renews the pixmaps of the shown boxes only and keeps m_shownBoxes, the title
        // and the buttons.
        for (int i = 0; i < count; ++i) m_boxes[i]->SetExposure(i, true);
        return;
    }
    if (count > 0) {
        m_shownBoxes = 0;
        for (int i = 0; i < ExposureDockState::kBoxes; ++i) {
            // Boxes past count are emptied with index -1, so a shorter series leaves no stale
            // pictures behind.
            m_boxes[i]->SetExposure(i < count ? i : -1, false);
            if (i < count) ++m_shownBoxes;
        }
        m_strTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, m_host.PictureCount());
        m_pAnalyseButton->setEnabled(true);
        // Removing unused pictures is offered only when the series holds more than one picture.
        m_pRemoveUnusedButton->setEnabled(m_host.PictureCount() > 1);
        // The content takes the room its layout asks for: a fixed height worked out from one
        // box's height before the update would squeeze the boxes' rows together.
        ContentWidget()->adjustSize();
    } else {
        for (ZyrExposureGroupBox* box : m_boxes) box->SetExposure(-1, false);
        m_shownBoxes = 0;
        m_strTitle = tr("Belichtungsreihe");
        m_pAnalyseButton->setEnabled(false);
        m_pRemoveUnusedButton->setEnabled(false);
    }
}

void ZyrExposureDockWidget::ResetDisplayStates() {
    // Only boxes that hold a picture have their display mark cleared; tile highlights are left to
    // resetLabelHighlights.
    const int count = m_host.HaveSeries() ? m_host.PictureCount() : 0;
    for (int i = 0; i < ExposureDockState::kBoxes; ++i)
        if (count > i) m_boxes[i]->ClearDisplayMark();
}

int ZyrExposureDockWidget::IndexOfGroupBox(const ZyrExposureGroupBox* box) const {
    // A linear search over the three boxes; a box that is not one of them gives -1.
    for (int i = 0; i < ExposureDockState::kBoxes; ++i)
        if (m_boxes[i] == box) return i;
    return -1;
}

void ZyrExposureDockWidget::ScrollToTop() { ScrollArea()->verticalScrollBar()->setValue(0); }

void ZyrExposureDockWidget::resetLabelHighlights() {
    // With a series of two pictures the count is min(2, 2) + 1 = 3; with one picture it is 2;
    // without a series it is all three.
    const int n = ExposureDockState::HighlightBoxCount(m_host.HaveSeries(), m_host.PictureCount());
    for (int i = 0; i < n; ++i) m_boxes[i]->SetLabelHighlights(false, false);
}

void ZyrExposureDockWidget::invertOrder() {
    if (!m_host.HaveSeries()) return;
    // Swapping pairs from the outside in reverses the series, and the series is recalculated once
    // after all swaps rather than after each one.
    for (const auto& [i, j] : ExposureDockState::InvertSwaps(m_host.PictureCount())) m_host.SwapExposures(i, j);
    m_host.RecalculateSeries();
}

void ZyrExposureDockWidget::removeUnused() { m_host.RemoveUnused(); }

void ZyrExposureDockWidget::resetAnalyseExposureSeries() {
    if (!m_host.HaveSeries()) return;
    // Every picture is switched on again before the single recalculation.
    m_host.ActivateAll();
    m_host.RecalculateSeries();
}

void ZyrExposureDockWidget::analyseExposureSeries() {
    m_host.CountStatistic(QStringLiteral("m_iAnalyseExposureSeries"));
    m_host.AnalyseSeries();
}

void ZyrExposureDockWidget::comboBoxIndexChanged(int index) {
    // m_preset follows the selector even without a series, so the index saved with the project
    // matches what the selector shows.
    m_preset = ExposureDockState::ClampPreset(index);
    if (!m_host.HaveSeries()) return;
    // The weights are computed with the series on a worker; the host shows them afterwards
    // (UpdateGroupBoxes), the preset index stays.
    m_host.ApplyWeightPreset(m_preset);
}

void ZyrExposureDockWidget::ResetPresetToIndex(int index) {
    // The index is clamped first, and m_preset is then read back from the box so it holds exactly
    // what the box shows.
    m_pPresetBox->SetCurrentIndex(ExposureDockState::ClampPreset(index), true);
    m_preset = m_pPresetBox->currentIndex();
}

// A stored value outside 0..4 is clamped by ResetPresetToIndex.
void ZyrExposureDockWidget::LoadPreset(int stored) { ResetPresetToIndex(stored); }

void ZyrExposureDockWidget::GetAnalyseExposureValues(float* sharpness, float* shadow, float* light) {
    // Null pointers are skipped, so a caller may ask for only some of the three values.
    ExposureDockState::AnalyseExposureValues(sharpness, shadow, light);
}
