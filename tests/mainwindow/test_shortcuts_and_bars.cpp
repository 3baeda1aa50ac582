#include <QAction>
#include <QFile>
#include <QColor>
#include <QHash>
#include <QRegularExpression>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "app/Shortcuts.h"
#include "app/Style.h"

namespace {

// The windows that look up shortcuts, the groups each reads and how (modifier kinds), as the
// program's windows read them: the move keys three times (as written, with Shift, with Ctrl),
// the mask opacity twice.
struct SLookup {
    const char* window;
    const char* group;
    QStringList actions;
    QList<int> kinds = {CShortcutRegistry::eAsWritten};
};

QList<SLookup> Lookups() {
    const QStringList moves = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    const QList<int> three = {CShortcutRegistry::eAsWritten, CShortcutRegistry::eShift,
                              CShortcutRegistry::eCtrl};
    return {
        {"main window", "Menu",
         {"newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct", "loadImageAct",
          "saveResultImageAct", "sendResultImageToAct", "createExposureSeriesAct", "setUndoAct",
          "timelineWindowAct", "printResultImageAct", "clipboardResultImageAct", "exitAct",
          "rawModuleAct", "postProcessingAct", "rawDevelopmentAct", "restoreDefaultWindowStateAct",
          "propertiesAct", "batchProcessingAct", "homepageAct", "aboutAct", "showExifAct",
          "showHistogramMenuAct", "showFullscreenAct", "frameColorAct"}},
        {"main window", "Other",
         {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "realtimeMode", "magnifierLock"}},
        {"geometry painter", "GeometryPainter",
         {"deleteSelected", "selectPrevious", "selectNext", "displayNone", "displaySelected",
          "displayAll"}},
        {"geometry painter", "GeometryPainter", moves, three},
        {"stencil painter", "StencilPainter",
         {"zoomIn", "zoomOut", "enableStencils", "newStencil", "deleteSelected", "sizePlus",
          "sizeMinus", "selectPrevious", "selectNext"}},
        {"stencil painter", "StencilPainter", moves, three},
        {"history viewer", "HistoryViewer",
         {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}},
        {"RAW module", "RawModule", {"zoomIn", "zoomOut"}},
        {"selective painter", "SelectivePainter",
         {"zoomIn", "zoomOut", "zoom1To1", "undo", "redo", "brushModeFill", "brushModeRaycast",
          "brushSizePlusA", "brushSizeMinusA", "brushSizePlusB", "brushSizeMinusB",
          "brushOpacityPlus", "brushOpacityMinus", "brushEdgeDetectPlus", "brushEdgeDetectMinus",
          "brushSoftnessPlus", "brushSoftnessMinus", "paintModeAdd", "paintModeAddClip",
          "paintModeSubtract", "paintModeSubtractClip", "paintModeSmooth", "paintModePick",
          "paintModeFill"}},
        {"selective painter", "SelectivePainter", {"toggleMaskOpacity"},
         {CShortcutRegistry::eAsWritten, CShortcutRegistry::eShift}},
        {"algorithm browser", "ZyrAlgorithmBrowser",
         {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart",
          "toCenter", "select"}},
        {"crop window", "CropWindow", moves, three},
        {"compare window", "SRCompareWindow", {"toggleZoom"}},
    };
}

// WCAG 2 relative luminance and contrast ratio of two colours.
double Luminance(const QColor& c) {
    auto lin = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The first colour the resolved style sheet gives `property` in the rule for `selector`.
QColor RuleColour(const QString& sheet, const QString& selector, const QString& property) {
    const QRegularExpression rule(QRegularExpression::escape(selector) + "\\s*\\{([^}]*)\\}");
    const QRegularExpressionMatch m = rule.match(sheet);
    if (!m.hasMatch()) return QColor();
    const QRegularExpression value("(?:^|[;\\s])" + property + "\\s*:\\s*#([0-9a-fA-F]{6})");
    const QRegularExpressionMatch v = value.match(m.captured(1));
    return v.hasMatch() ? QColor("#" + v.captured(1)) : QColor();
}

}  // namespace

// In the shipped shortcuts file every key sequence of a window belongs to one command (the
// main window reads two groups; each other window its own group, some keys with Shift and
// Ctrl added). Every command of the table has a sequence.
TEST(MainWindowShortcuts, NoSequenceServesTwoCommands) {
    TestApplication();
    CShortcutRegistry registry(QStringLiteral(QUIETRA_SOURCE_DIR "/app/settings/shortcuts.ini"));
    QHash<QString, QHash<QKeySequence, QString>> taken;  // window -> sequence -> command
    QStringList duplicates, missing;
    for (const SLookup& l : Lookups()) {
        registry.SetGroup(l.group);
        for (const QString& action : l.actions)
            for (int kind : l.kinds) {
                const QKeySequence s = registry.ReadShortcut(action, kind);
                const QString name = QStringLiteral("%1/%2 (kind %3)").arg(l.group, action).arg(kind);
                if (s.isEmpty()) {
                    missing << name;
                    continue;
                }
                QHash<QKeySequence, QString>& window = taken[l.window];
                if (window.contains(s))
                    duplicates << s.toString() + ": " + window.value(s) + " and " + name;
                else
                    window.insert(s, name);
            }
    }
    EXPECT_TRUE(duplicates.isEmpty()) << duplicates.join('\n').toStdString();
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
    // The two commands that shared Ctrl+P.
    registry.SetGroup("Menu");
    EXPECT_EQ(registry.ReadShortcut("printResultImageAct", 0), QKeySequence(QKeySequence::Print));
    EXPECT_NE(registry.ReadShortcut("postProcessingAct", 0), QKeySequence(QKeySequence::Print));
}

// The built window with the shipped file: no two of its actions and shortcuts share a
// sequence (Qt would call such a key ambiguous and run neither).
TEST(MainWindowShortcuts, WindowHasNoAmbiguousKey) {
    SWindowFixture f;
    QFile shipped(QStringLiteral(QUIETRA_SOURCE_DIR "/app/settings/shortcuts.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    f.WriteShortcuts(QString::fromUtf8(shipped.readAll()));
    ZyrMainWindow& w = f.Make();
    QHash<QKeySequence, QString> seen;
    QStringList duplicates;
    auto add = [&](const QKeySequence& s, const QString& who) {
        if (s.isEmpty()) return;
        if (seen.contains(s)) duplicates << s.toString() + ": " + seen.value(s) + " and " + who;
        seen.insert(s, who);
    };
    for (const QString& member : w.ActionMembers()) add(w.Action(member)->shortcut(), member);
    // A dialog's shortcuts live in their own window: only those of the main window can clash.
    for (QShortcut* s : w.findChildren<QShortcut*>())
        if (s->parentWidget() && s->parentWidget()->window() == &w) add(s->key(), s->objectName());
    EXPECT_TRUE(duplicates.isEmpty()) << duplicates.join('\n').toStdString();
    EXPECT_GE(seen.size(), 25);
}

// The tool-bar labels are readable in every predefined style: the WCAG contrast of the label
// colour against the bar, and against the hover and checked backgrounds, is at least 4.5:1.
TEST(MainWindowToolBars, LabelContrastInEveryStyle) {
    TestApplication();
    for (int code = 0; code <= 6; ++code) {
        SCOPED_TRACE(code);
        SStyleSettings settings;
        settings.code = code;
        const QString sheet = CStyle(settings).ResolvedApplicationStyleSheet();
        const QColor text = RuleColour(sheet, "QToolButton", "color");
        ASSERT_TRUE(text.isValid()) << "the tool buttons have no label colour";
        for (const char* selector : {"QToolBar", "QToolButton:hover, QToolButton:pressed",
                                     "QToolButton:checked"}) {
            const QColor back = RuleColour(sheet, selector, "background");
            ASSERT_TRUE(back.isValid()) << selector;
            EXPECT_GE(Contrast(text, back), 4.5)
                << selector << ": " << text.name().toStdString() << " on " << back.name().toStdString();
        }
    }
}
