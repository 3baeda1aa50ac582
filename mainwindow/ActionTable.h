// Every command of the main window as one row of a table: the window creates its actions from
// these rows in table order, the menus place them by member name, and the tests compare the
// created actions with the same rows. Texts are German source texts of the context
// "ZyrMainWindow"; icons are names of the program's own icon set.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct SActionDescriptor {
    const char* member;  // the window's member ("exampleProjectActs[1]" for array entries)
    const char* icon;
    const char* text;
    bool enabled;
    bool checkable;
    bool checked;
    const char* slot;  // the window's slot, "" for an entry the window fills itself
    const char* key;   // name in the shortcut group "Menu", "" for none
};

// The rows in creation order (the font-family actions are made by the menus, not here).
const std::vector<SActionDescriptor>& ActionDescriptors();
const SActionDescriptor* FindActionDescriptor(const QString& member);

// One menu as it is built: entries are action members, "---" for a separator, ">name" for a
// submenu (whose own entry follows in MenuLayout), "#fonts" for the font-family actions.
struct SMenuDescriptor {
    const char* member;  // "fileMenu"
    const char* title;
    const char* icon;    // "" for none
    const char* parent;  // "" for a top-level menu
    std::vector<const char*> entries;
};
const std::vector<SMenuDescriptor>& MenuLayout();
// The top-level menu members in menu-bar order.
const std::vector<const char*>& MenuBarOrder();

// The font families offered in the "Font..." menu, in the order given: a family is taken when
// its name holds one of the wanted words and none of the refused words (letter case ignored);
// at most 99 are taken.
QStringList FilterFontFamilies(const QStringList& families);
constexpr int kMaxFontFamilies = 99;

// The file-dialog filters of the main window (source texts; "Alle Dateien" and "Quietra
// Projektdatei" are translated by the caller and handed in).
// The open filter begins with one entry of every readable picture type
// (allPicturesText + " (*.jpeg *.jpg ...)"), then "Alle Dateien" and the single types.
QString OpenImageFilter(const QString& allFilesText, const QString& allPicturesText);
QString SaveImageFilter();

// One entry of the save filter and what it writes: the file's format (named by the extension
// FreeImage knows it by) and the bits per colour channel (32: floats).
struct SSaveFilter {
    const char* entry;            // "TIF 8-Bit (*.tif)"
    const char* formatExtension;  // "tif"
    int bitsPerChannel;
};
const std::vector<SSaveFilter>& SaveFilters();
// The filter an entry text names (null for none).
const SSaveFilter* FindSaveFilter(const QString& entry);
// The extensions of an entry, lower case without the dot, in order ("tif32", "tif").
QStringList FilterExtensions(const QString& entry);
QString SaveHdrImageFilter();
QString ProjectFilter(const QString& projectText);
