// The history browser without widgets: the two entry kinds (pictures, projects) with their
// filtered lists and positions, the filter by age and search text, the navigation commands, the
// thumbnail cache and the geometry of one frame's row of thumbnails.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// What the filter reads of an entry (the history store's readers by default).
class IHistoryEntryReader {
public:
    virtual ~IHistoryEntryReader() = default;
    virtual int DayNumber(const QString& entry) const = 0;
    virtual QStringList ImagePaths(const QString& entry) const = 0;
};
const IHistoryEntryReader& StoreEntryReader();

struct SHistoryKind {
    QStringList all;       // oldest first
    QStringList filtered;  // oldest first
    float shown = -1.0f;   // below 0: the next filtering jumps to the newest entry
    float target = 0.0f;
    float last = -1.0f;  // filtered count - 1
    int Count() const { return int(filtered.size()); }
};

class CHistoryBrowserState {
public:
    enum { ePictures = 0, eProjects = 1 };
    static constexpr int kAllDays = 134217727;

    // The maximum age in days of the days-back box's item.
    static int MaxAge(int daysBackIndex);

    SHistoryKind& Kind(int kind) { return m_kinds[kind]; }
    const SHistoryKind& Kind(int kind) const { return m_kinds[kind]; }
    SHistoryKind& Shown() { return m_kinds[m_shownKind]; }
    const SHistoryKind& Shown() const { return m_kinds[m_shownKind]; }
    int ShownKind() const { return m_shownKind; }
    void SetShownKind(int kind);  // clamps the targets

    // today: the Julian day number of the current date.
    void Filter(const QString& search, int daysBackIndex, int today, const IHistoryEntryReader& reader);
    void NotifyEntryAdded(bool project) { m_kinds[project ? eProjects : ePictures].shown = -1.0f; }

    void PreviousPage();
    void NextPage();
    void ToPrev();
    void ToNext();
    void ToStart();
    void ToEnd();
    void Drag(int dx);  // 1.25 entries per 350 pixels; dragging left moves towards newer entries
    // A press: only inside the band's rows; returns whether it was taken.
    bool Press(int x, int y);
    void ResetPressBand();  // no press is taken before the first frame set the band
    void SetPressBand(int width, int height);  // the frame's band under the position bar
    int BandX0() const { return m_x0; }
    int BandY0() const { return m_y0; }
    int BandX1() const { return m_x1; }
    int BandY1() const { return m_y1; }

    // Automatic mode: sweeps the target over the list; phase advances by the interval.
    void AutoStep(float interval);
    float phase = 0.01f;

    // One frame's glide of the shown position towards the target.
    void Glide(float interval);

private:
    void ClampTargets();
    std::array<SHistoryKind, 2> m_kinds;
    int m_shownKind = ePictures;
    int m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
};

// 500 thumbnails by file path. A file is read once: a failed read keeps its slot (empty image)
// until the cache is cleared.
class CThumbnailCache {
public:
    static constexpr int kSlots = 500;
    using Loader = std::function<QImage(const QString&)>;

    explicit CThumbnailCache(Loader loader = {});
    void Clear();
    int Find(const QString& path) const;  // the last slot holding it, -1 when none
    int Load(const QString& path);
    const QImage& Image(int slot) const { return m_images[slot]; }
    const QString& Path(int slot) const { return m_paths[slot]; }

private:
    Loader m_loader;
    std::array<QImage, kSlots> m_images;
    std::array<QString, kSlots> m_paths;
    int m_next = 0;
};

// One thumbnail of the row: j from -5 to 5 around the shown position pos, a thumbnail of
// iw x ih, in a view of W x H.
struct SHistorySlot {
    double a = 0;          // size weight, 1 in the centre
    int left = 0, top = 0;  // top-left corner of the thumbnail
    int sw = 0, sh = 0;     // drawn size
    float opacity = 0;
    int mirrorTop = 0;   // the mirror image's top
    double x = 0, y = 0;  // the bottom centre
    bool Contains(int mx, int my) const;
};
SHistorySlot HistorySlot(int W, int H, float pos, int j, int iw, int ih);

// The path line of the info text, shortened in the middle when longer than W/14 characters.
QString HistoryPathLine(const QString& projectPath, const QStringList& images, int W);
// The position bar's circle rectangle (left x), for count entries at pos.
int HistoryBarCircleX(int W, float pos, int count);
