/*
 * Builds the information pages as HTML strings and sends links and exported pages to a replaceable
 * opener. RawCameraMakers derives the maker words that RawformatPage groups models by.
 * ShortcutPage walks the fixed ShortcutCategories against a registry and renders each sequence
 * with ShortcutKeyText; both pages open with VersionLine. Two file-scope values, the installed
 * opener and a test screen size, override the desktop defaults while they are set. ExportPage
 * writes a page to disk for the system browser, and BrowserSize fits the on-screen browser to the
 * screen.
 */
#include "info/InfoPages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>

#include "app/Shortcuts.h"
#include "app/Version.h"

namespace Info {

namespace {

// Not owned. An installed opener must stay alive while windows can still open links; null means
// the desktop opener.
IUrlOpener* g_opener = nullptr;
// Empty by default, so ScreenSize asks the primary screen; SetScreenSizeForTests fills it.
QSize g_screenSize;

// Page texts are looked up under the same context names that InfoWindows.cpp uses for the window
// labels.
QString TrShortcut(const char* key) { return QCoreApplication::translate("ZyrShortcutWindow", key); }
QString TrRaw(const char* key) { return QCoreApplication::translate("ZyrRawformatWindow", key); }

// The first word of a text (all of it when it has no blank).
QString FirstWord(const QString& text) {
    // Only a space counts as a blank. "Maker X100" gives "Maker", and a text that starts with a
    // space gives an empty word.
    const int blank = text.indexOf(' ');
    return blank < 0 ? text : text.left(blank);
}

}  // namespace

bool CDesktopUrlOpener::Open(const QUrl& url) { return QDesktopServices::openUrl(url); }

IUrlOpener& UrlOpener() {
    static CDesktopUrlOpener desktop;
    return g_opener ? *g_opener : desktop;
}

void SetUrlOpener(IUrlOpener* opener) { g_opener = opener; }

bool OpenWebLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    // The scheme is compared lowercased, so "HTTPS" passes; mailto, file and invalid URLs are
    // refused.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    // The opener's own result is not checked, so true means only that the link was handed on.
    UrlOpener().Open(url);
    return true;
}

// The height comes from the width (half of it), not from the screen's height. For example, a
// 1920x600 screen steps through 0.7, 0.65 and 0.6, giving heights of about 672, 624 and 576; the
// loop stops at about 1152x576. Values can land one below because of truncation.
QSize BrowserSize(int screenWidth, int screenHeight) {
    const float d = 0.05f;
    float f = 0.7f;
    int width = 0, height = 0;
    for (;;) {
        width = int(double(screenWidth) * double(f));
        height = int(double(screenWidth) * double(f) * 0.5);
        if (height < screenHeight) break;
        const float f2 = float(double(f) - double(d));
        // The loop stops once the next factor would not exceed 0.05 and keeps the last size, even
        // if its height still does not fit.
        if (!(f2 > d)) break;
        f = f2;
    }
    return QSize(width, height);
}

QSize ScreenSize() {
    if (!g_screenSize.isEmpty()) return g_screenSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->geometry().size();
    return QSize(1920, 1080);
}

void SetScreenSizeForTests(const QSize& size) { g_screenSize = size; }

QString VersionLine() {
    // %3 and %5 get empty strings, so the line reads name, edition, a lone "-", then the tag; the
    // whole line is then escaped for HTML.
    return QStringLiteral("%1 %2 -%3 %4%5")
        .arg(QCoreApplication::translate("Program", "VERSION_NAME QUIETRA"),
             QCoreApplication::translate("Program", "EDITION_NAME QUIETRA"), QString(),
             QLatin1String(Quietra::kVersionTag), QString())
        .toHtmlEscaped();
}

QStringList RawCameraMakers(const QStringList& models) {
    QStringList makers;
    for (const QString& m : models) {
        const QString word = FirstWord(m);
        // The case-insensitive check keeps the first spelling seen, so "maker A1" followed by
        // "MAKER B2" yields only "maker".
        if (!makers.contains(word, Qt::CaseInsensitive)) makers << word;
    }
    return makers;
}

QString RawformatPage(const QStringList& models, const QStringList& makers, int makerIndex) {
    QString html;
    html += "<center><p><font size=6><b>" + TrRaw("Rawformat Title").toHtmlEscaped() + " (" +
            QString::number(models.size()) + ")" + "</b></font></p></center>";
    html += "<center><p><font size=5>" + VersionLine() + "</font></p></center>";
    // Any index outside makers, -1 included, means no filter: there is no filter line and every
    // maker is listed.
    const bool filtered = makerIndex >= 0 && makerIndex < makers.size();
    if (filtered)
        html += "<br><center><p><font size=6><i>" + TrRaw("Suchfilter").toHtmlEscaped() + ": " +
                makers[makerIndex].toHtmlEscaped() + "</i></font></p></center>";
    for (int i = 0; i < makers.size(); ++i) {
        if (filtered && i != makerIndex) continue;
        const QString& maker = makers[i];
        const QString word = FirstWord(maker);
        // A model belongs to the maker whose word is its whole first word.
        QString lines;
        int count = 0;
        for (const QString& m : models) {
            // This comparison is case-sensitive, unlike the check in RawCameraMakers, so only
            // models spelled exactly like the maker word are counted here.
            if (FirstWord(m) != word) continue;
            QString shown = m;
            // Drops the maker word and its blank, ignoring case, so "Maker X100" is listed as
            // "X100".
            shown.remove(FirstWord(m) + ' ', Qt::CaseInsensitive);
            lines += "<p>" + shown.toHtmlEscaped() + "</p>";
            ++count;
        }
        html += "<br><center><p><font size=6><u>" + maker.toHtmlEscaped() + " (" +
                QString::number(count) + ")" + "</u></font></p></center>" + "<center><font size=5>" +
                lines + "</font></center>";
    }
    return html;
}

QString ShortcutKeyText(const QKeySequence& sequence) {
    // The key words of the list; any other key keeps its portable name.
    static const struct {
        const char* name;
        const char* word;
    } kKeys[] = {
        {"PgUp", "KEY_PgU"},   {"PgDown", "KEY_PgD"}, {"Up", "KEY_Up"},       {"Down", "KEY_Down"},
        {"Left", "KEY_Left"},  {"Right", "KEY_Right"}, {"Del", "KEY_Del"},    {"Space", "KEY_Space"},
        {"Enter", "KEY_Enter"}, {"Home", "KEY_Home"}, {"End", "KEY_End"},
    };
    QStringList combos;
    // Each combination of the sequence becomes one blank-joined token string. For example,
    // Ctrl+Shift+PgUp gives the translated Ctrl, Shift and PgU words.
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combo = sequence[i];
        const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
        QStringList tokens;
        if (mods & Qt::ControlModifier) tokens << TrShortcut("KEY_Ctrl");
        if (mods & Qt::AltModifier) tokens << TrShortcut("KEY_Alt");
        if (mods & Qt::MetaModifier) tokens << QStringLiteral("Meta");
        if (mods & Qt::ShiftModifier) tokens << TrShortcut("KEY_Shift");
        QString key = QKeySequence(combo.key()).toString(QKeySequence::PortableText);
        for (const auto& k : kKeys)
            if (key.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) {
                key = TrShortcut(k.word);
                break;
            }
        tokens << key;
        combos << tokens.join(' ');
    }
    return combos.join(QStringLiteral(", "));
}

const std::vector<SShortcutCategory>& ShortcutCategories() {
    // Built once on first call. The same action name can appear in several groups and is looked up
    // per group.
    static const std::vector<SShortcutCategory> categories = {
        {"Category [Menu]", "Menu",
         {"helpAct", "htmlhelpAct", "newProjectAct", "openProjectAct", "saveProjectAct",
          "saveProjectAsAct", "loadImageAct", "loadExposureLatitudeAct", "saveResultImageAct",
          "printResultImageAct", "clipboardResultImageAct", "sendResultImageToAct",
          "exportExposureSeriesAct", "createExposureSeriesAct", "setUndoAct", "getUndoAct",
          "timelineWindowAct", "exitAct", "rawModuleAct", "postProcessingAct", "rawDevelopmentAct",
          "restoreDefaultWindowStateAct", "propertiesAct", "batchProcessingAct", "homepageAct",
          "aboutAct", "showExifAct", "showHistogramMenuAct", "showFullscreenAct", "frameColorAct"}},
        {"Category [Other]", "Other",
         {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "realtimeMode", "magnifierLock"}},
        {"Category [RawModule]", "RawModule", {"zoomIn", "zoomOut"}},
        {"Category [HistoryViewer]", "HistoryViewer",
         {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}},
        {"Category [SelectivePainter]", "SelectivePainter",
         {"zoomIn", "zoomOut", "zoom1To1", "paintModeAdd", "paintModeAddClip", "paintModeSubtract",
          "paintModeSubtractClip", "paintModeSmooth", "paintModePick", "paintModeFill",
          "brushModeFill", "brushModeRaycast", "brushSizeMinusB", "brushSizePlusB",
          "brushOpacityMinus", "brushOpacityPlus", "brushEdgeDetectMinus", "brushEdgeDetectPlus",
          "brushSoftnessMinus", "brushSoftnessPlus", "undo", "toggleMaskOpacity"}},
        {"Category [StencilPainter]", "StencilPainter",
         {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious",
          "selectNext", "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus"}},
        {"Category [GeometryPainter]", "GeometryPainter",
         {"moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext",
          "deleteSelected", "displayNone", "displaySelected", "displayAll"}},
        {"Category [CropWindow]", "CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}},
    };
    return categories;
}

QString ShortcutPage(const CShortcutRegistry* registry) {
    if (!registry) return QString();
    QString html = "<center><p><font size=6><b>" + TrShortcut("Shortcut Title").toHtmlEscaped() +
                   "</b></font></p></center>" + "<center><p><font size=5>" + VersionLine() +
                   "</font></p></center>";
    for (const SShortcutCategory& c : ShortcutCategories()) {
        html += "<br><center><p><font size=6><u>" + TrShortcut(c.key).toHtmlEscaped() +
                "</u></font></p></center>";
        const QString group = QLatin1String(c.group);
        for (const QString& action : c.actions) {
            const int n = registry->CountSequences(group, action);
            // Actions with no recorded sequence are left out, but the category heading above is
            // still written.
            if (n <= 0) continue;
            // newProjectAct is the one action with a lowercase label key; every other action uses
            // "[group]action", for example "[Other]zoomIn".
            const QString labelKey = action == QLatin1String("newProjectAct")
                                         ? QStringLiteral("[Menu]newprojectact")
                                         : "[" + group + "]" + action;
            QStringList keys;
            for (int j = 0; j < n; ++j)
                keys << ShortcutKeyText(registry->GetSequence(group, action, j)).toHtmlEscaped();
            html += "<center><p><font size=5>" +
                    TrShortcut(labelKey.toUtf8().constData()).toHtmlEscaped() +
                    "</font><br><font size=4><b>" + keys.join(QStringLiteral(", ")) +
                    "</b></font></p></center>";
        }
    }
    html += "<br>";
    return html;
}

bool ExportPage(const QString& path, const QString& html) {
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Starts with the UTF-8 byte-order mark, ahead of the page bytes.
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += (QStringLiteral("<font face=Arial,Verdana>") + html + '\n').toUtf8();
    // A short or failed write discards the temporary file and leaves any existing page untouched.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // commit can still fail, and its result is the answer.
    return file.commit();
}

}  // namespace Info
