/*
 * Builds two small parts of the post-processing dock. The export area makes four hidden buttons
 * and shows only those that match the handing-over application and plug-in type. The info area
 * lays out seven rows of function button, label and clear button, followed by a closing label.
 * Recalc shows only the two grain rows whose reset buttons are enabled. Clear clicks on those rows
 * are forwarded to the reset buttons.
 */
#include "docks/postprocessing/ExportArea.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Style.h"

namespace {

// The dock's translation context is used, so these texts share the dock's translations.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrPostProcessingDockWidget", text); }

// The translated text is wrapped as an H4 paragraph followed by an empty paragraph.
QString Tooltip(const char* key) { return "<H4><p>" + Tr(key) + "</p></H4><p></p>"; }

}  // namespace

CExportArea::CExportArea(QWidget* parent, QLayout* layout) : QObject(parent) {
    struct SButton {
        const char* icon;
        const char* caption;
        const char* tooltip;
        int height;
    };
    // The table order is the order of m_buttons and of the getters: indexes 0–2 are the export
    // buttons and 3 is cancel. The export buttons are 46 pixels high and cancel is 36.
    static const SButton kButtons[4] = {
        {"PluginSendTo", "Export -> Lightroom", "tooltip Abschließen and Export to LR", 46},
        {"PluginSendTo", "Export -> Photoshop", "tooltip Abschließen and Export to Photoshop", 46},
        {"PluginSendTo", "Export -> Photoshop Elements", "tooltip Abschließen and Export to Photoshop Elements", 46},
        {"PluginCancel", "Abbrechen", "tooltip Export Abbrechen", 36},
    };
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        auto* b = new QPushButton("  " + Tr(kButtons[i].caption), parent);
        b->setFlat(true);
        b->setIcon(QIcon::fromTheme(QLatin1String(kButtons[i].icon)));
        b->setToolTip(Tooltip(kButtons[i].tooltip));
        b->setFixedHeight(kButtons[i].height);
        b->hide();
        // Without a layout, the buttons are still children of parent but are not placed.
        if (layout) layout->addWidget(b);
        m_buttons[i] = b;
        // All three export buttons emit the same signal, so the receiver cannot tell which one was
        // clicked.
        if (i < 3) connect(b, &QPushButton::clicked, this, &CExportArea::exportRequested);
        else connect(b, &QPushButton::clicked, this, &CExportArea::cancelRequested);
    }
    ApplyStyleSheets();
}

// Each button's visibility is set on its own. For example, ("Photoshop", "FILTER") shows buttons 1
// and 3, and an unknown application name hides all three export buttons.
void CExportArea::SetImportApplication(const QString& application, const QString& pluginType) {
    m_buttons[0]->setVisible(application == QLatin1String("Lightroom"));
    m_buttons[1]->setVisible(application == QLatin1String("Photoshop"));
    m_buttons[2]->setVisible(application == QLatin1String("Photoshop Elements"));
    m_buttons[3]->setVisible(pluginType == QLatin1String("FILTER"));
}

void CExportArea::ApplyStyleSheets() {
    // Indexes 0–2 get the green style and the cancel button at index 3 the red one.
    for (size_t i = 0; i < 3; ++i) ActiveStyle().SetGreenButtonStyle(m_buttons[i]);
    ActiveStyle().SetRedButtonStyle(m_buttons[3]);
}

// The grain reset buttons may be null here and handed in later through SetGrainResetButtons.
// Recalc treats null as not enabled.
CExpertInfoArea::CExpertInfoArea(QWidget* parent, QPushButton* grainAnalogReset,
                                 QPushButton* grainFraktalReset)
    : QObject(parent), m_grainAnalogReset(grainAnalogReset), m_grainFraktalReset(grainFraktalReset) {
    m_box = new QGroupBox(Tr("Informations-Assistent"), parent);
    // Equal minimum and maximum fix the width at 254.
    m_box->setMinimumWidth(254);
    m_box->setMaximumWidth(254);
    m_box->setToolTip(Tooltip("tooltip Informations-Assistent"));
    auto* layout = new QVBoxLayout(m_box);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    struct SRowText {
        const char* icon;
        const char* tooltip;
        const char* label;
        const char* clearIcon;
        const char* clearTooltip;
    };
    // The rows are numbered 1..7 in the public calls, and m_rows holds row r at index r − 1.
    static const SRowText kRows[7] = {
        {"InfoArea_Farbfilter", "tooltip InfoArea ColorFilter Button", "Farbfilter aktiv", "InfoArea_Default", "tooltip InfoArea ColorFilter Clear Button"},
        {"InfoArea_Fotofilm", "tooltip InfoArea FilmType Button", "Fotofilm aktiv", "InfoArea_Default", "tooltip InfoArea FilmType Clear Button"},
        {"InfoArea_Optimizer", "tooltip InfoArea Optimizer Button", "Optimierungs-Assistent aktiv", "InfoArea_Clear", "tooltip InfoArea Optimizer Clear Button"},
        {"InfoArea_HSLBlend", "tooltip InfoArea HSLBlend Button", "X Color aktiv", "InfoArea_Default", "tooltip InfoArea HSLBlend Clear Button"},
        {"InfoArea_Farbtonung", "tooltip InfoArea ColorTone Button", "Farbtonung aktiv", "InfoArea_Default", "tooltip InfoArea ColorTone Clear Button"},
        {"InfoArea_Grain", "tooltip InfoArea GrainAnalog Button", "Natürliches Korn aktiv", "InfoArea_Default", "tooltip InfoArea GrainAnalog Clear Button"},
        {"InfoArea_GrainFraktal", "tooltip InfoArea GrainFraktal Button", "Fraktales Korn aktiv", "InfoArea_Default", "tooltip InfoArea GrainFraktal Clear Button"},
    };
    // Makes a flat, non-checkable 20×20 icon button for a row's two ends.
    auto small = [this](const char* icon, const char* tooltip) {
        auto* b = new QPushButton(m_box);
        b->setFlat(true);
        b->setCheckable(false);
        b->setFixedSize(20, 20);
        b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        b->setToolTip(Tooltip(tooltip));
        return b;
    };
    for (int i = 0; i < 7; ++i) {
        auto* row = new QHBoxLayout();
        SRow& r = m_rows[size_t(i)];
        r.function = small(kRows[i].icon, kRows[i].tooltip);
        r.label = new QLabel(Tr(kRows[i].label), m_box);
        r.clear = small(kRows[i].clearIcon, kRows[i].clearTooltip);
        row->addWidget(r.function);
        // The label gets stretch 1, so the two buttons stay at the row's edges.
        row->addWidget(r.label, 1);
        row->addWidget(r.clear);
        layout->addLayout(row);
        // All seven function buttons emit the same signal.
        connect(r.function, &QPushButton::clicked, this, &CExpertInfoArea::finishModeRequested);
        // i + 1 turns the array index into the 1-based row number that ClearClicked expects.
        connect(r.clear, &QPushButton::clicked, this, [this, i] { ClearClicked(i + 1); });
    }
    m_closing = new QLabel(Tr("keine Sonderfunktionen aktiv"), m_box);
    layout->addWidget(m_closing);
    // With null grain buttons at this point, rows 6 and 7 start hidden and the closing label is
    // shown.
    Recalc();
}

// Rows 1 to 5 are hidden on every call. Each grain row's three widgets follow its reset button's
// enabled state, and the closing label appears only when neither is enabled.
void CExpertInfoArea::Recalc() {
    auto show = [this](int row, bool on) {
        const SRow& r = m_rows[size_t(row - 1)];
        for (QWidget* w : {static_cast<QWidget*>(r.function), static_cast<QWidget*>(r.label),
                           static_cast<QWidget*>(r.clear)})
            w->setVisible(on);
    };
    for (int row = 1; row <= 5; ++row) show(row, false);
    // A missing reset button counts as disabled.
    const bool a = m_grainAnalogReset && m_grainAnalogReset->isEnabled();
    const bool b = m_grainFraktalReset && m_grainFraktalReset->isEnabled();
    show(6, a);
    show(7, b);
    m_closing->setVisible(!a && !b);
}

// row must be 1..7, because it is not checked.
bool CExpertInfoArea::RowVisible(int row) const {
    // Shown in the area's own terms (the dock itself may be hidden).
    return !m_rows[size_t(row - 1)].label->isHidden();
}

// Only rows 6 and 7 act. click() runs the grain reset's own clicked handling and does nothing on a
// disabled button. Recalc then re-reads both enabled states, so a row whose reset became disabled
// disappears.
void CExpertInfoArea::ClearClicked(int row) {
    if (row == 6 && m_grainAnalogReset) m_grainAnalogReset->click();
    if (row == 7 && m_grainFraktalReset) m_grainFraktalReset->click();
    Recalc();
}
