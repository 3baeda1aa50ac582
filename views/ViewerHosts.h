// What the animated viewers need of the rest of the program, as small interfaces the main
// window (and the tests' fakes) put behind them.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <cstdint>

// Shared by every viewer: icons, cursors and colours of the interface style.
class IViewerLook {
public:
    virtual ~IViewerLook() = default;
    virtual QIcon Icon(const QString& name) const { return QIcon::fromTheme(name); }
    virtual QCursor OpenHandCursor() const { return QCursor(Qt::OpenHandCursor); }
    virtual QCursor DragDirectionCursor() const { return QCursor(Qt::SizeAllCursor); }
    // The style's colour for a placeholder such as "STYLE_BACKGROUND" as six hex digits RRGGBB;
    // empty when the style has none.
    virtual QString StyleColour(const QString& placeholder) const { return {}; }
};

// The panorama viewer: the picture processing works on and the per-user program folder.
class IPanoramaHost : public virtual IViewerLook {
public:
    // RGB48, not to be freed; null when there is none or a calculation writes it.
    virtual const uint16_t* CurrentImage(int* width, int* height) = 0;
    virtual QString ProgramFolder() const = 0;  // ends with "/"
};

// The history browser: the store's lists and the clearing.
class IHistoryViewHost : public virtual IViewerLook {
public:
    virtual QString HistoryFolder() const = 0;  // ends with "/"
    // Both lists anew from the store, oldest first.
    virtual void CreateHistoryLists(QStringList* projects, QStringList* images) = 0;
    // The safety question before clearing (true: go on); without safety questions always true.
    virtual bool ConfirmClear(QWidget* parent) = 0;
    virtual void ClearHistory() = 0;
};

// The sequence player: the series' pictures, maps and names.
class ISequenceSource : public virtual IViewerLook {
public:
    virtual int ExposureCount() const = 0;
    virtual int Width() const = 0;  // the shown size (the preview's in preview mode)
    virtual int Height() const = 0;
    virtual const uint16_t* Image(int index) const = 0;
    virtual const uint16_t* Map(int index) const = 0;
    virtual const int16_t* DetailMap(int index) const = 0;
    virtual QString FileName(int index) const = 0;
};
