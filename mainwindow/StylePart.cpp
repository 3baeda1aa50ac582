// The style, font and font-size entries: the five values in stylecode.ini change, and when any
// of them did, the interface is drawn in the new style at once.
#include <QAction>

#include "app/Style.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/MainWindow.h"

namespace {

// The style the window draws with once the user chose one; it lives as long as the program so
// the active-style pointer never dangles.
CStyle& ChosenStyle() {
    static CStyle style;
    return style;
}

bool operator==(const SStyleSettings& a, const SStyleSettings& b) {
    return a.code == b.code && a.color == b.color && a.border == b.border && a.fontSize == b.fontSize &&
           a.fontFamily == b.fontFamily;
}

}  // namespace

void ZyrMainWindow::styleSheetActClicked(QAction* action) {
    const SStyleSettings stored = CStyle::ReadFolderSettings(m_strProgramHomePath);
    SStyleSettings next = stored;
    for (int code = 0; code < 7; ++code)
        if (action == m_actions.value(QStringLiteral("styleSheetActs[%1]").arg(code)))
            next = CStyle::SettingsForEntry(stored, code);
    for (int step = 0; step < 5; ++step)
        if (action == m_actions.value(QStringLiteral("fontSizeActs[%1]").arg(step))) next.fontSize = step;
    for (size_t i = 0; i < m_fontFamilyActs.size(); ++i)
        if (action && action == m_fontFamilyActs[i]) next.fontFamily = m_fontFamilyNames[i];
    if (action == m_actions.value(QStringLiteral("styleSheetActs[7]"))) {
        m_parts.styleSelectWindow->SetStyle(stored.color, stored.border);
        m_parts.styleSelectWindow->Open();
        const int color = m_parts.styleSelectWindow->StyleColor();
        const bool rounded = m_parts.styleSelectWindow->RoundDesign();
        if (color != stored.color || rounded != stored.border) next = {99, color, rounded, next.fontSize, next.fontFamily};
    }
    if (!ChosenStyle().SaveStyleSettings(m_strProgramHomePath, next))
        *m_trace << "Saving the style settings failed" << std::endl;
    ChosenStyle().SetSettings(next);
    for (int code = 0; code < 8; ++code)
        m_actions.value(QStringLiteral("styleSheetActs[%1]").arg(code))->setChecked(code == (next.code == 99 ? 7 : next.code));
    for (int step = 0; step < 5; ++step)
        m_actions.value(QStringLiteral("fontSizeActs[%1]").arg(step))->setChecked(step == next.fontSize);
    if (next == stored) return;
    SetActiveStyle(&ChosenStyle());
    const QString sheet = ChosenStyle().ResolvedApplicationStyleSheet();
    if (!sheet.isEmpty()) setStyleSheet(sheet);
    // Button styles set from the style's colours follow it.
    if (m_pPostDock) m_pPostDock->ApplyStyleSheets();
}
