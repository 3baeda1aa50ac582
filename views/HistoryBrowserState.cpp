/*
 * Holds the history browser's state for two kinds of entries, pictures and projects. Each kind
 * keeps a filtered list, a float target position, and a shown position that glides toward the
 * target. Filter() rebuilds the lists by age and search text. The navigation, drag and press
 * methods move only the target and then clamp it, while Glide() or AutoStep() move positions over
 * time. The file also has a small round-robin thumbnail cache and the arithmetic that lays out
 * slots, the path line and the bar marker.
 */
#include "views/HistoryBrowserState.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "views/HistoryStore.h"

namespace {

// Forwards to the static CHistoryStore helpers. StoreEntryReader() hands out one function-local
// instance of it.
class CStoreEntryReader : public IHistoryEntryReader {
public:
    int DayNumber(const QString& entry) const override { return CHistoryStore::GetHistoryEntryDayNumber(entry); }
    QStringList ImagePaths(const QString& entry) const override {
        return CHistoryStore::GetHistoryEntryImagePaths(entry);
    }
};

// Into 0..last; an empty list (last -1) gives 0.
float ClampToList(float v, float last) {
    if (v > last) v = last;
    if (v < 0.0f) v = 0.0f;
    return v;
}

}  // namespace

const IHistoryEntryReader& StoreEntryReader() {
    static CStoreEntryReader reader;
    return reader;
}

// Maps the days-back index to a maximum age in days. Index 0 keeps only entries from today (age
// 0), and any index above 4 keeps all.
int CHistoryBrowserState::MaxAge(int daysBackIndex) {
    switch (daysBackIndex) {
        case 0: return 0;
        case 1: return 7;
        case 2: return 30;
        case 3: return 90;
        case 4: return 365;
        default: return kAllDays;
    }
}

void CHistoryBrowserState::SetShownKind(int kind) {
    // Any value other than eProjects falls back to pictures.
    m_shownKind = kind == eProjects ? eProjects : ePictures;
    ClampTargets();
}

void CHistoryBrowserState::Filter(const QString& search, int daysBackIndex, int today,
                                  const IHistoryEntryReader& reader) {
    const int maxAge = MaxAge(daysBackIndex);
    for (SHistoryKind& kind : m_kinds) {
        kind.filtered.clear();
        for (const QString& entry : kind.all) {
            // An entry without a day number has a large negative age and always passes.
            const qint64 age = qint64(today) - reader.DayNumber(entry);
            if (age > maxAge) continue;
            const QStringList paths = reader.ImagePaths(entry);
            // An entry passes only if at least one of its image paths contains the search text,
            // ignoring case, so an entry with no paths never passes.
            const bool found = std::any_of(paths.begin(), paths.end(), [&](const QString& path) {
                return path.contains(search, Qt::CaseInsensitive);
            });
            if (found) kind.filtered.append(entry);
        }
        // An empty list gives last -1, which ClampToList turns into position 0.
        kind.last = float(kind.Count() - 1);
        // Clamping never leaves shown negative, so this branch runs only for a still-negative
        // start value. For 5 entries it sets shown to 3.75 and target to 4, so the view glides
        // onto the last entry.
        if (kind.shown < 0.0f) {
            kind.shown = ClampToList(kind.last - 0.25f, kind.last);
            kind.target = ClampToList(kind.last, kind.last);
        }
        kind.shown = ClampToList(kind.shown, kind.last);
        kind.target = ClampToList(kind.target, kind.last);
    }
}

void CHistoryBrowserState::ClampTargets() {
    for (SHistoryKind& kind : m_kinds) kind.target = ClampToList(kind.target, kind.last);
}

void CHistoryBrowserState::PreviousPage() {
    // Truncation snaps to whole entries. A target of 5.0 goes to 2 here, and NextPage takes 5.3 to
    // 8.
    Shown().target = std::trunc(Shown().target - 2.51f);
    ClampTargets();
}
void CHistoryBrowserState::NextPage() {
    Shown().target = std::trunc(Shown().target + 3.0f);
    ClampTargets();
}
void CHistoryBrowserState::ToPrev() {
    // From 5.0 this gives 4, and from 5.4 also 4, because 4.89 truncates down.
    Shown().target = std::trunc(Shown().target - 0.51f);
    ClampTargets();
}
void CHistoryBrowserState::ToNext() {
    Shown().target = std::trunc(Shown().target + 1.0f);
    ClampTargets();
}
void CHistoryBrowserState::ToStart() { Shown().target = 0.0f; }
void CHistoryBrowserState::ToEnd() { Shown().target = Shown().last; }

void CHistoryBrowserState::Drag(int dx) {
    // Dragging 350 pixels moves the target by 1.25 entries.
    Shown().target += float(dx) / 350.0f * 1.25f;
    ClampTargets();
}

bool CHistoryBrowserState::Press(int x, int y) {
    // After ResetPressBand() the band is empty, so every press is rejected until SetPressBand() is
    // called.
    if (y < m_y0 || y > m_y1) return false;
    const int span = m_x1 - m_x0;
    // Zero width maps every press to the first entry. With 11 entries, a press at mid-width sets
    // the target to 5.
    const float rel = span > 0 ? std::clamp(float(x - m_x0) / float(span), 0.0f, 1.0f) : 0.0f;
    Shown().target = rel * float(Shown().Count() - 1);
    ClampTargets();
    return true;
}

void CHistoryBrowserState::ResetPressBand() {
    m_x0 = m_y0 = INT_MAX;
    m_x1 = m_y1 = 0;
}

void CHistoryBrowserState::SetPressBand(int width, int height) {
    m_x0 = 0;
    // For a height of 500, the band runs from y 470 to 510.
    m_y0 = int(0.96 * height) - 10;
    m_x1 = width;
    m_y1 = height + 10;
}

void CHistoryBrowserState::AutoStep(float interval) {
    SHistoryKind& kind = Shown();
    const double pi = 3.14159265358979323846;
    // At phase 0 the target sits on the last entry, and at phase 0.5 on entry 0. Dividing the step
    // by last keeps the sweep speed in entries per time the same for any list length. For example,
    // with 30 ms steps and last 10, phase grows by 0.0007 per step.
    kind.target = ClampToList(float((std::cos(2.0 * pi * phase) + 1.0) * 0.5 * kind.last), kind.last);
    phase += interval / 30.0f * 0.007f / std::max(1.0f, kind.last);
    if (phase > 1.0f) phase -= 1.0f;
}

void CHistoryBrowserState::Glide(float interval) {
    SHistoryKind& kind = Shown();
    // An exponential ease: at an interval of 30 the shown position covers a tenth of the remaining
    // gap, so it moves from 0 to 1 toward a target of 10.
    kind.shown -= (kind.shown - kind.target) * interval / 30.0f * 0.1f;
    kind.shown = ClampToList(kind.shown, kind.last);
}

CThumbnailCache::CThumbnailCache(Loader loader) : m_loader(std::move(loader)) {
    // Without a loader, images are read from the file with QImage.
    if (!m_loader) m_loader = [](const QString& path) { return QImage(path); };
    Clear();
}

void CThumbnailCache::Clear() {
    // Only the paths are cleared; an empty path marks a slot free, and the old image stays until
    // the slot is written again.
    for (QString& path : m_paths) path.clear();
    m_next = 0;
}

int CThumbnailCache::Find(const QString& path) const {
    if (path.isEmpty()) return -1;
    for (int i = kSlots - 1; i >= 0; --i)
        if (m_paths[i] == path) return i;
    return -1;
}

int CThumbnailCache::Load(const QString& path) {
    const int cached = Find(path);
    if (cached >= 0) return cached;
    int slot = -1;
    // Free slots are filled first. Once all are taken, m_next evicts slot 0, then 1 and so on,
    // wrapping at kSlots.
    for (int i = 0; i < kSlots && slot < 0; ++i)
        if (m_paths[i].isEmpty()) slot = i;
    if (slot < 0) {
        slot = m_next;
        m_next = (m_next + 1) % kSlots;
    }
    m_images[slot] = m_loader(path);  // a failed read leaves an empty image: not tried again
    m_paths[slot] = path;
    return slot;
}

bool SHistorySlot::Contains(int mx, int my) const {
    // A half-open rectangle centred on x whose bottom edge lies on y.
    return int(x - sw / 2.0) <= mx && mx < int(x + sw / 2.0) && int(y - sh) <= my && my < int(y);
}

// Places entry j relative to the fractional part of pos. For W 1200, H 600, pos 2.25 and j 1: x =
// 600 + 0.75·200 = 750, d = 150, a = 1 − 22500/360000 = 0.9375, x moves out to about 820, and y =
// 300 + 0.9375·90 ≈ 384.
SHistorySlot HistorySlot(int W, int H, float pos, int j, int iw, int ih) {
    SHistorySlot s;
    const double w = W, h = H, half = w / 2.0;
    const double f = double(pos) - std::trunc(double(pos));
    double x = half + (j - f) * w / 6.0;
    const double d = std::fabs(x - half);
    const double a = 1.0 - d * d / (w * half * 0.5);
    x = x + (x - half) * a * 0.5;
    s.a = a;
    s.x = x;
    s.y = h / 2.0 + a * h * 0.15;
    if (a <= 0.0 || iw <= 0 || ih <= 0) return s;  // shrunk to nothing
    // A 4:3 picture gives 1, while a 16:9 one gives 0.75^0.25 ≈ 0.93, so wider pictures are drawn
    // a little smaller.
    const double aspect = std::clamp(std::pow((4.0 / 3.0) / (double(iw) / ih), 0.25), 0.5, 1.5);
    const double scale = std::clamp(aspect * 2.59 * a * (w / 3000.0), 0.001, 999.0);
    s.sw = int(iw * scale);
    s.sh = int(ih * scale);
    s.left = int(x - s.sw / 2.0);
    s.top = int(s.y - s.sh);
    s.mirrorTop = int(a * 40.0 + s.y);
    // Opacity runs from 0.75 at the centre (a 1) down to 0.05 at a 0.
    s.opacity = float(0.75 - (1.0 - a) * 0.7);
    return s;
}

QString HistoryPathLine(const QString& projectPath, const QStringList& images, int W) {
    QString line = projectPath;
    // With no project path, the first image is shown with the number of others, such as " (+2)"
    // for three images.
    if (line.isEmpty() && !images.isEmpty()) {
        line = images.first();
        if (images.size() > 1) line += QStringLiteral(" (+%1)").arg(images.size() - 1);
    }
    // For W 1400, lines over 100 characters keep 48 characters at each end.
    if (line.size() > W / 14) {
        const int n = std::max(3, W / 28 - 2);
        line = line.left(n) + QStringLiteral(" ... ") + line.right(n);
    }
    return line;
}

int HistoryBarCircleX(int W, float pos, int count) {
    // Fewer than two entries give -1. Otherwise pos 0 maps to x 1 and the last entry to W − 10.
    if (count <= 1) return -1;
    return int(float(W - 11) * pos / float(count - 1)) + 1;
}
