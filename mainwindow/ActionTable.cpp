/*
 * Holds the main window's action and menu layout in static tables, along with the file-dialog
 * filter strings. Each kActions row gives a member name, an icon name, German text, the initial
 * enabled, checkable and checked flags, a slot name, and a last column that is either empty or, in
 * every filled row, equal to the member name. kMenus lists each menu's entries in order, and
 * kMenuBar orders the top-level menus. The lookup functions return references or pointers into
 * these namespace-level tables, which live for the whole program. The filter functions build and
 * parse Qt's "Text (*.ext ...);;" dialog filter strings.
 */
#include "mainwindow/ActionTable.h"

namespace {

// clang-format off
const std::vector<SActionDescriptor> kActions = {
    // member                          icon                        text                                        enabled checkable checked slot                            key
    {"newProjectAct",                  "newProject",               "Startseite",                                true,  false, false, "newProjectFromAction",        "newProjectAct"},
    {"openProjectAct",                 "openProject",              "Projekt öffnen...",                         true,  false, false, "openProjectFromAction",       "openProjectAct"},
    {"exampleProjectActs[0]",          "Example1",                 "Beispiel laden",                            true,  false, false, "exampleProject",              ""},
    {"exampleProjectActs[1]",          "Example2",                 "Beispiel laden",                            true,  false, false, "exampleProject",              ""},
    {"exampleProjectActs[2]",          "Example3",                 "Beispiel laden",                            true,  false, false, "exampleProject",              ""},
    {"saveProjectAct",                 "saveProject",              "Projekt speichern",                         false, false, false, "saveProject",                 "saveProjectAct"},
    {"saveProjectAsAct",               "saveProjectAs",            "Projekt speichern unter...",                false, false, false, "saveProjectAs",               "saveProjectAsAct"},
    {"loadImageAct",                   "loadImage",                "Quietra Einzelbild laden...",               true,  false, false, "loadImageFromAction",         "loadImageAct"},
    {"loadAndStackImagesAct",          "QuietraStacking",          "Bildsequenz stapeln...",                    true,  false, false, "loadAndStackImages",          ""},
    {"exposureSeriesBrowseAct",        "batchbrowser",             "Bilddaten-Browser...",                      true,  false, false, "exposureSeriesBrowse",        ""},
    {"historyShowAct",                 "History",                  "History anzeigen...",                       true,  false, false, "historyShow",                 ""},
    {"saveResultImageAct",             "saveResultImage",          "Ergebnisbild speichern...",                 false, false, false, "saveResultImage",             "saveResultImageAct"},
    {"printResultImageAct",            "ErgebnisbildDrucken",      "Ergebnisbild drucken...",                   false, false, false, "printResultImage",            "printResultImageAct"},
    {"clipboardResultImageAct",        "Clipboard",                "Ergebnisbild in die Zwischenablage...",     false, false, false, "clipboardResultImage",        "clipboardResultImageAct"},
    {"sendResultImageToVantixAct",     "sendResultImageToVantix",  "Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Vantix'-Produktfamilie.", false, false, false, "sendResultImageToVantix", ""},
    {"sendResultImageToAct",           "sendResultImageTo_menu",   "Ergebnisbild extern öffnen",                false, false, false, "sendResultImageToAction",     "sendResultImageToAct"},
    {"sendResultImageToActs[0]",       "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo1Action",  ""},
    {"sendResultImageToActs[1]",       "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo2Action",  ""},
    {"sendResultImageToActs[2]",       "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo3Action",  ""},
    {"sendResultImageToActs[3]",       "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo4Action",  ""},
    {"sendResultImageToActs[4]",       "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo5Action",  ""},
    {"sendResultImageToActs[5]",       "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo6Action",  ""},
    {"sendResultImageToActs[6]",       "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo7Action",  ""},
    {"sendResultImageToActs[7]",       "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo8Action",  ""},
    {"sendResultImageToActs[8]",       "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo9Action",  ""},
    {"sendResultImageToActs[9]",       "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo10Action", ""},
    {"sendResultImageToActs[10]",      "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo11Action", ""},
    {"sendResultImageToActs[11]",      "sendResultImageTo_menu",   "",                                          true,  false, false, "sendResultImageToNo12Action", ""},
    {"createExposureSeriesAct",        "BelichtungsreiheErzeugen", "Belichtungsreihe erzeugen...",              false, false, false, "createExposureSeries",        "createExposureSeriesAct"},
    {"setUndoAct",                     "UndoSpeichern",            "Undopunkt setzen",                          false, false, false, "setUndo",                     "setUndoAct"},
    {"getUndoAct",                     "UndoLaden",                "Undopunkt holen",                           false, false, false, "getUndo",                     ""},
    {"timelineWindowAct",              "Timeline",                 "Timeline",                                  false, true,  false, "OnTimelineWindowAct",         "timelineWindowAct"},
    {"compareWindowAct",               "CompareWindow",            "Compare Window",                            true,  true,  false, "OnCompareWindowAct",          ""},
    {"exitAct",                        "ProgramQuit",              "Beenden",                                   true,  false, false, "exit",                        "exitAct"},
    {"rawModuleAct",                   "RAWadjust",                "Raw Adjust Window",                         false, false, false, "rawModule",                   "rawModuleAct"},
    {"postProcessingAct",              "postProcessing",           "Tonemapping/Post-Processing",               false, true,  false, "postProcessing",              "postProcessingAct"},
    {"colorModuleAct",                 "ColorModule",              "Farbmodul...",                              false, false, false, "colorModule",                 ""},
    {"rawDevelopmentAct",              "rawdevelopment",           "RAW-Entwicklung quietra...",                true,  false, false, "rawDevelopmentActionClicked", "rawDevelopmentAct"},
    {"restoreDefaultWindowStateAct",   "ResetWindowPositions",     "Fenster zurücksetzen",                      true,  false, false, "resetWindowState",            "restoreDefaultWindowStateAct"},
    {"propertiesAct",                  "properties",               "Einstellungen...",                          true,  false, false, "properties",                  "propertiesAct"},
    {"resetInterfaceSettingsAct",      "GlobalReset_Interface",    "Interface",                                 true,  false, false, "resetInterfaceSettings",      ""},
    {"resetGrainEngineModeSettingsAct","GlobalReset_GrainEngine",  "Natürliches Korn",                          true,  false, false, "resetGrainEngineModeSettings",""},
    {"batchProcessingAct",             "batch",                    "Stapelverarbeitung...",                     true,  false, false, "batchProcessing",             "batchProcessingAct"},
    {"batchProcessingZyr32Act",        "batch",                    "32-Bit Stapelverarbeitung...",              true,  false, false, "batchProcessingZyr32",        ""},
    {"homepageAct",                    "Web",                      "Quietra Homepage",                          true,  false, false, "homepage",                    "homepageAct"},
    {"benchmarkAct",                   "Benchmark",                "Benchmark",                                 true,  false, false, "benchmark",                   ""},
    {"updateCheckAct",                 "UpdateCheck",              "Updateprüfung",                             true,  false, false, "updateCheckOnMenu",           ""},
    {"aboutAct",                       "About",                    "Über Quietra...",                           true,  false, false, "about",                       "aboutAct"},
    {"shortcutWindowAct",              "ShortCutWindow",           "Shortcut Window...",                        true,  false, false, "shortcut",                    ""},
    {"rawFormatWindowAct",             "RawFormatWindow",          "Rawformat Window...",                       true,  false, false, "rawformat",                   ""},
    {"statisticAct",                   "Statistic",                "Statistik",                                 true,  false, false, "statistic",                   ""},
    {"helpAct",                        "Help",                     "Hilfe...",                                  true,  false, false, "help",                        "helpAct"},
    {"sequencePlayerAct",              "SequencePlayer",           "Bildsequenz Player",                        false, false, false, "sequencePlayer",              ""},
    {"panoramaAct",                    "panorama",                 "Panorama Viewer",                           false, false, false, "panoramaView",                ""},
    {"showInfoAct",                    "help",                     "Informationsfenster",                       false, true,  false, "showInfoClicked",             ""},
    {"showExifAct",                    "showExifInfo",             "Exif",                                      false, true,  false, "showExifClicked",             "showExifAct"},
    {"showHistogramAct",               "histogramm",               "Histogramm",                                false, true,  false, "showHistogramClicked",        ""},
    {"showFullscreenAct",              "HideInterface",            "Interface ein/ausblenden",                  false, true,  false, "showFullscreenClicked",       "showFullscreenAct"},
    {"showHistogramMenuAct",           "histogramm",               "Histogramm",                                false, true,  false, "showHistogramClicked",        "showHistogramMenuAct"},
    {"styleSheetActs[0]",              "StyleSheet1",              "StyleSheet 1",                              true,  true,  false, "styleSheetActClicked",        ""},
    {"styleSheetActs[1]",              "StyleSheet2",              "StyleSheet 2",                              true,  true,  false, "styleSheetActClicked",        ""},
    {"styleSheetActs[2]",              "StyleSheet3",              "StyleSheet 3",                              true,  true,  false, "styleSheetActClicked",        ""},
    {"styleSheetActs[3]",              "StyleSheet4",              "StyleSheet 4",                              true,  true,  false, "styleSheetActClicked",        ""},
    {"styleSheetActs[4]",              "StyleSheet5",              "StyleSheet 5",                              true,  true,  false, "styleSheetActClicked",        ""},
    {"styleSheetActs[5]",              "StyleSheet6",              "StyleSheet 6",                              true,  true,  false, "styleSheetActClicked",        ""},
    {"styleSheetActs[6]",              "StyleSheet7",              "StyleSheet 7",                              true,  true,  false, "styleSheetActClicked",        ""},
    {"styleSheetActs[7]",              "StyleSheetFree",           "StyleSheet free",                           true,  true,  false, "styleSheetActClicked",        ""},
    {"fontSizeActs[0]",                "FontSize1",                "Fontsize 1",                                true,  true,  false, "styleSheetActClicked",        ""},
    {"fontSizeActs[1]",                "FontSize2",                "Fontsize 2",                                true,  true,  false, "styleSheetActClicked",        ""},
    {"fontSizeActs[2]",                "FontSize3",                "Fontsize 3",                                true,  true,  false, "styleSheetActClicked",        ""},
    {"fontSizeActs[3]",                "FontSize4",                "Fontsize 4",                                true,  true,  false, "styleSheetActClicked",        ""},
    {"fontSizeActs[4]",                "FontSize5",                "Fontsize 5",                                true,  true,  false, "styleSheetActClicked",        ""},
    {"frameColorAct",                  "FrameColor",               "Rahmenfarbe: Ambient",                      false, true,  true,  "frameColorClicked",           "frameColorAct"},
    {"importAddonAct",                 "AddonImport",              "Addon importieren",                         true,  false, false, "importAddonClicked",          ""},
    {"removeAddonAct",                 "AddonRemove",              "Addon entfernen",                           true,  false, false, "removeAddonClicked",          ""},
    {"infoAddonAct",                   "AddonInfo",                "Addon Informationen",                       true,  false, false, "infoAddonClicked",            ""},
};

// Each menu row gives its name, title, a third name field that is empty for top-level menus, the
// menu that lists it (empty at top level), and its entries in display order. "---" is a separator
// and ">name" nests another row of this table, so a submenu appears twice: once as ">projectMenu"
// inside fileMenu and once as its own row naming fileMenu, and both must be changed together.
// styleMenu lists styleSheetActs[7] first.
const std::vector<SMenuDescriptor> kMenus = {
    {"fileMenu", "Datei", "", "",
     {"newProjectAct", "---", "loadImageAct", "loadAndStackImagesAct", "exposureSeriesBrowseAct",
      "historyShowAct", "---", "saveResultImageAct", "sendResultImageToAct",
      "createExposureSeriesAct", "---", "printResultImageAct", "---", "clipboardResultImageAct",
      "---", ">projectMenu", "---", "exitAct"}},
    {"projectMenu", "Projekte...", "menuProject", "fileMenu",
     {"openProjectAct", "saveProjectAct", "saveProjectAsAct"}},
    {"editMenu", "Bearbeiten", "", "", {"rawModuleAct", "postProcessingAct", "colorModuleAct"}},
    {"viewMenu", "Ansicht", "", "",
     {"showExifAct", "showHistogramMenuAct", "showFullscreenAct", "---", ">styleMenu",
      ">fontFamilyMenu", ">fontSizeMenu", "---", "frameColorAct", "---",
      "restoreDefaultWindowStateAct", "---", "sequencePlayerAct", "panoramaAct"}},
    {"styleMenu", "Styles...", "StyleMenu", "viewMenu",
     {"styleSheetActs[7]", "styleSheetActs[0]", "styleSheetActs[1]", "styleSheetActs[2]",
      "styleSheetActs[3]", "styleSheetActs[4]", "styleSheetActs[5]", "styleSheetActs[6]"}},
    {"fontFamilyMenu", "Font...", "FontFamilyMenu", "viewMenu", {"fontFamilyActs[0]", "---", "#fonts"}},
    {"fontSizeMenu", "Fontsize...", "FontMenu", "viewMenu",
     {"fontSizeActs[0]", "fontSizeActs[1]", "fontSizeActs[2]", "fontSizeActs[3]", "fontSizeActs[4]"}},
    {"extrasMenu", "Extras", "", "",
     {"batchProcessingAct", "batchProcessingZyr32Act", "rawDevelopmentAct", "---", "benchmarkAct", "---", "propertiesAct",
      ">resetMenu", "---", "setUndoAct", "timelineWindowAct"}},
    {"resetMenu", "Zurücksetzen", "GlobalReset", "extrasMenu",
     {"resetInterfaceSettingsAct", "resetGrainEngineModeSettingsAct"}},
    {"informationMenu", "Information", "", "",
     {"helpAct", "homepageAct", "shortcutWindowAct", "rawFormatWindowAct", "statisticAct", "---", "updateCheckAct", "aboutAct"}},
    {"addonsMenu", "Addons", "", "", {"importAddonAct", "removeAddonAct", "infoAddonAct"}},
};
// clang-format on

const std::vector<const char*> kMenuBar = {"fileMenu",   "editMenu",   "viewMenu",
                                           "extrasMenu", "addonsMenu", "informationMenu"};

// A case-insensitive substring test that returns at the first hit, so "Mono" in a list also
// matches "mono", and "sans" matches inside "Sans Serif".
bool ContainsAny(const QString& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.contains(QLatin1String(w), Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

// Several rows share a slot: the three example rows use exampleProject, all style and font-size
// rows use styleSheetActClicked, and both histogram rows use showHistogramClicked, so each of
// these slots receives signals from more than one action. Only frameColorAct starts checked, and
// the twelve sendResultImageToActs rows carry empty text.
const std::vector<SActionDescriptor>& ActionDescriptors() { return kActions; }

// A linear, case-sensitive search by member name that returns null when no row matches; the
// pointer it returns stays valid because the table is never modified.
const SActionDescriptor* FindActionDescriptor(const QString& member) {
    for (const SActionDescriptor& d : kActions)
        if (member == QLatin1String(d.member)) return &d;
    return nullptr;
}

const std::vector<SMenuDescriptor>& MenuLayout() { return kMenus; }
const std::vector<const char*>& MenuBarOrder() { return kMenuBar; }

// Keeps the input order and stops as soon as kMaxFontFamilies names are taken, so families later
// in the list are never examined.
QStringList FilterFontFamilies(const QStringList& families) {
    QStringList taken;
    for (const QString& family : families) {
        if (taken.size() >= kMaxFontFamilies) break;
        // A family has to contain at least one of these words to be considered.
        const bool wanted = ContainsAny(family, {"arial", "calibri", "courier", "lucida", "verdana",
                                                 "vrinda", "tahoma", "times", "bold", "regular",
                                                 "sans", "century gothic", "myriad pro",
                                                 "trebuchet ms"});
        if (!wanted) continue;
        // It also has to contain none of these words: "Arial" and "Courier New" are kept, "Arial
        // Narrow" is refused for "narrow", and "Microsoft Sans Serif" is wanted for "sans" but
        // refused for "serif", as every "Sans Serif" family is.
        const bool refused = ContainsAny(
            family, {"book", "haettenschweiler", "marlett", "mistral", "webdings", "wingdings",
                     "Mono", "ms outlook", "curlz", "light", "black", "semi", "italic", "outline",
                     "serif", "hand", "script", "brush", "ultra", "extra", "symbol", "calligraphy",
                     "adobe", "rosewood", "cond", "narrow"});
        if (!refused) taken << family;
    }
    return taken;
}

// The result starts with the all-pictures entry, then all files, then one entry per type:
// "<allPicturesText> (*.jpeg *.jpg *.jp2 *.jif *.tif ...);;<allFilesText> (*.*);;JPEG (...);;...".
QString OpenImageFilter(const QString& allFilesText, const QString& allPicturesText) {
    // Every entry starts with ";;", so the whole list can be appended straight after the all-files
    // entry; the Panasonic entry repeats "*.rwl" from the Leica entry.
    const QString types = QStringLiteral(
           ";;JPEG (*.jpeg *.jpg *.jp2 *.jif)"
           ";;TIFF (*.tif *.tiff *.tif32)"
           ";;Jpeg-XR (*.jxr *.hdp *.wdp)"
           ";;BMP (*.bmp)"
           ";;PNG (*.png)"
           ";;PSD (*.psd)"
           ";;PCX (*.pcx)"
           ";;TARGA (*.tga)"
           ";;Open EXR (*.exr)"
           ";;Radiance RGBE (*.hdr)"
           ";;Portable Floatmap (*.pfm)"
           ";;Digital Negative (*.dng)"
           ";;Canon RAW (*.cr2 *.crw)"
           ";;Fuji RAW (*.raf)"
           ";;Hasselblad RAW (*.fff *.3fr)"
           ";;Leica RAW (*.rwl)"
           ";;Kodak RAW (*.kdc *.dcr)"
           ";;Mamiya Leaf RAW (*.iiq)"
           ";;Minolta RAW (*.mrw)"
           ";;Nikon RAW (*.nef *.nrw *.nrf)"
           ";;Olympus RAW (*.orf)"
           ";;Panasonic RAW (*.rw2 *.raw *.rwl)"
           ";;Pentax RAW (*.pef)"
           ";;Sigma RAW (*.x3f)"
           ";;Samsung RAW (*.srw)"
           ";;Sony RAW (*.sr2 *.srf *.arw)"
           ";;Photo CD (*.pcd)"
           ";;Portable Pixmap (*.ppm)"
           ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    // Collects every extension from every entry for the combined all-pictures entry.
    QStringList patterns;
    // SkipEmptyParts drops the empty piece in front of the leading ";;", and the contains check
    // keeps a repeated extension such as rwl only once, in the order it is first seen.
    for (const QString& entry : types.split(QStringLiteral(";;"), Qt::SkipEmptyParts))
        for (const QString& ext : FilterExtensions(entry))
            if (!patterns.contains("*." + ext)) patterns << "*." + ext;
    return allPicturesText + " (" + patterns.join(' ') + ");;" + allFilesText + " (*.*)" + types;
}

// Each row holds the dialog entry text, the file extension and the bit depth. Extensions repeat
// ("tif" at 8, 16 and 32 bits), so only the entry text tells the rows apart. The list is a
// function-local static built on the first call.
const std::vector<SSaveFilter>& SaveFilters() {
    static const std::vector<SSaveFilter> kFilters = {
        {"TIF 8-Bit (*.tif)", "tif", 8},
        {"Jpeg 8-Bit (*.jpg)", "jpg", 8},
        {"TIFF 16-Bit (*.tiff)", "tif", 16},
        {"PNG 16-Bit (*.png)", "png", 16},
        {"PPM 16-Bit (*.ppm)", "ppm", 16},
        {"Jpeg 16-Bit (*.jp2)", "jp2", 16},
        {"Radiance RGBE (*.hdr)", "hdr", 32},
        {"Open EXR (*.exr)", "exr", 32},
        {"TIFF 32-Bit (*.tif32 *.tif)", "tif", 32},
        {"Portable Floatmap 32-Bit (*.pfm)", "pfm", 32},
    };
    return kFilters;
}

// An exact, case-sensitive match on the whole entry text; any other text, such as a translated or
// re-spaced filter, gives null.
const SSaveFilter* FindSaveFilter(const QString& entry) {
    for (const SSaveFilter& f : SaveFilters())
        if (entry == QLatin1String(f.entry)) return &f;
    return nullptr;
}

// Takes the patterns between the first '(' and the last ')', split on spaces. Only "*.x" forms
// with something after the dot count, and they are returned without "*." and in lower case: "TIFF
// 32-Bit (*.tif32 *.tif)" gives tif32 and tif, while "(*.*)" gives "*".
QStringList FilterExtensions(const QString& entry) {
    QStringList out;
    const int open = entry.indexOf('('), close = entry.lastIndexOf(')');
    // With no '(' or with ')' before '(', the list is empty.
    if (open < 0 || close < open) return out;
    // Patterns without the "*." form, such as a bare name, are skipped.
    for (const QString& pattern : entry.mid(open + 1, close - open - 1).split(' ', Qt::SkipEmptyParts))
        if (pattern.startsWith(QLatin1String("*.")) && pattern.size() > 2) out << pattern.mid(2).toLower();
    return out;
}

// Joins the entries with ";;" in table order, so "TIF 8-Bit (*.tif)" comes first in the dialog.
QString SaveImageFilter() {
    QStringList entries;
    for (const SSaveFilter& f : SaveFilters()) entries << QLatin1String(f.entry);
    return entries.join(QStringLiteral(";;"));
}

// The same four texts as the 32-bit rows of SaveFilters, so FindSaveFilter also resolves a choice
// made in this filter.
QString SaveHdrImageFilter() {
    return QStringLiteral(
        "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif)"
        ";;Portable Floatmap 32-Bit (*.pfm)");
}

// No space goes before the parenthesis: "Projekt" gives "Projekt(*.quietraProject)".
QString ProjectFilter(const QString& projectText) {
    return projectText + "(*" + ".quietraProject" + ")";
}
