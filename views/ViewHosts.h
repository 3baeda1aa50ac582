// What the central preview needs of the rest of the program, as small interfaces the main
// window (and the tests' fakes) put behind it: the series facts of the status line, the two
// pixmaps of the before/after swap, the out-of-date notice and the preview's commands; the
// post-processing dock's magnifier view (may be absent); the position picker's pick mode.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <optional>

// The current series as the status line reads it.
struct SPreviewSeries {
    QString masterPath;   // the master picture's file path
    QString cameraModel;  // its camera model, may be empty
    int fullWidth = 0, fullHeight = 0;        // the series' full size
    int currentWidth = 0, currentHeight = 0;  // the size of the pictures shown (preview or full)
};

// The commands of the preview's buttons that the main window carries out.
enum class EPreviewCommand {
    ePreviewMode,  // the preview-mode button toggled (argument: checked)
    eRealTime,     // the real-time button toggled (argument: checked)
    eRefresh,      // the refresh button
    eCrop,
    eMirror,
    eFlip,
    eRotateLeft,
    eRotateRight,
    eDrawQuit,
};

class IPreviewHost {
public:
    virtual ~IPreviewHost() = default;
    // The series facts; none while no series is loaded.
    virtual std::optional<SPreviewSeries> CurrentSeries() const = 0;
    // Display pixmaps of the unprocessed source and of the processed result (null: none).
    virtual QPixmap CreateSourcePixmap() = 0;
    virtual QPixmap CreateResultPixmap() = 0;
    // The shown result is out of date: the project may be saved, the change counter grows, the
    // title marks unsaved work.
    virtual void ResultOutOfDate() = 0;
    virtual void PreviewCommand(EPreviewCommand command, bool on) = 0;
    // The icon of a tool-bar button by its theme name (the program draws its own).
    virtual QIcon Icon(const QString& name) const { return QIcon::fromTheme(name); }
};

// The post-processing dock's magnifier view: moved to a position relative to the picture.
class IRadarView {
public:
    virtual ~IRadarView() = default;
    virtual void UpdateRadar(float relativeX, float relativeY) = 0;
};

// The position picker's pick mode: 4 while a colour is picked, 0 while a position is picked,
// -1 otherwise.
class IPickMode {
public:
    virtual ~IPickMode() = default;
    virtual int PickMode() const = 0;
};
constexpr int kPickModeColour = 4;

// The installed pick-mode source (process-wide; null: no pick ever runs).
void SetPreviewPickMode(const IPickMode* source);
int PreviewPickMode();
