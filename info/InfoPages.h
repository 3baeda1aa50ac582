// The pages of the information windows as plain functions (tested as texts), the browser size
// rule, the export of a page to the per-user folder and the opener of links and pages.
#pragma once

#include <QKeySequence>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

class CShortcutRegistry;

namespace Info {

// Opens a link or an exported page outside the program (the system's web browser).
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual bool Open(const QUrl& url) = 0;
};

// The program's opener: QDesktopServices (xdg-open, no shell).
class CDesktopUrlOpener : public IUrlOpener {
public:
    bool Open(const QUrl& url) override;
};

// The opener the windows use (the desktop opener unless a test installed another); a null
// argument restores the desktop opener.
IUrlOpener& UrlOpener();
void SetUrlOpener(IUrlOpener* opener);
// Hands a link to the opener only when it is http or https; answers whether it was handed on.
bool OpenWebLink(const QUrl& url);

// The text browser's fixed size for a primary screen of the given size: width 0.7 x W and half
// of it as height, the factor stepping down by 0.05 while the height does not fit.
QSize BrowserSize(int screenWidth, int screenHeight);
// The primary screen's full size, or the size a test set.
QSize ScreenSize();
void SetScreenSizeForTests(const QSize& size);  // an empty size: the primary screen again

// The version line of the pages: product, edition, "-", version tag.
QString VersionLine();

// The RAW camera models, compiled in, in table order ("Maker designation").
const QStringList& RawCameraModels();
// The maker words in order of first appearance (compared case-insensitively).
QStringList RawCameraMakers(const QStringList& models);
// The camera list page; makerIndex -1 lists every maker, otherwise only that maker (and the
// filter line).
QString RawformatPage(const QStringList& models, const QStringList& makers, int makerIndex);

// A key sequence as the shortcut list shows it: modifiers and special keys by their translated
// key words, each mapped once per whole token.
QString ShortcutKeyText(const QKeySequence& sequence);
// The shortcut list page of the registry's recorded sequences (empty for a null registry).
QString ShortcutPage(const CShortcutRegistry* registry);
// The categories of the shortcut list (category key, group, action names).
struct SShortcutCategory {
    const char* key;
    const char* group;
    QStringList actions;
};
const std::vector<SShortcutCategory>& ShortcutCategories();

// Writes "<font face=Arial,Verdana>" + page + "\n" as UTF-8 with a byte-order mark through a
// temporary file (a failed write keeps the old file); answers whether it was written.
bool ExportPage(const QString& path, const QString& html);

}  // namespace Info
