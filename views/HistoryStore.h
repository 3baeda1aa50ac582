// The history store: one numbered entry (a small INI file) and a thumbnail per load of pictures
// and per saved project, in the folder "History" of the per-user folder. At most 100 project
// entries and 250 picture entries are kept (the oldest valid ones go first); an entry that
// repeats an earlier one replaces it. Nothing is cached: every reader opens the file again.
// GUI thread, synchronous; only WriteHistoryThumbnail may run on another thread.
#pragma once

#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// Writes an entry's thumbnail: 8-bit RGB PNG. path ends with ".pn8"; the file written is the
// same path ending with ".png".
class IHistoryThumbnailWriter {
public:
    virtual ~IHistoryThumbnailWriter() = default;
    virtual bool WriteThumbnail(const QString& pn8Path, const uint16_t* rgb48, int width, int height) = 0;
};

// A plain writer: the high bytes of each sample into an 8-bit PNG (temp file + rename).
class CPngThumbnailWriter : public IHistoryThumbnailWriter {
public:
    bool WriteThumbnail(const QString& pn8Path, const uint16_t* rgb48, int width, int height) override;
};

// The loaded series as an entry records it.
struct SHistoryPicture {
    QString path;
    bool synthetic = false;
};
struct SHistorySeries {
    std::vector<SHistoryPicture> pictures;  // series order
    bool hasMaster = false;
    QString cameraData;
    uint32_t masterWidth = 0, masterHeight = 0;
    // The image processing works on (RGB48), may be null.
    const uint16_t* image = nullptr;
    int width = 0, height = 0;
};

class CHistoryStore {
public:
    static constexpr int kMaxProjects = 100;
    static constexpr int kMaxImages = 250;
    static constexpr int kProductFamily = 5;
    static constexpr int kMissingDayNumber = 134217727;

    // folder: the per-user folder + "History/".
    CHistoryStore(const QString& folder, IHistoryThumbnailWriter& writer);

    // Writes the next entry; nothing in batch mode or while the history is not ready.
    // series: null when no series is loaded.
    void AddHistoryEntry(bool project, const QString& projectPath, const SHistorySeries* series);
    // The same entry without its thumbnail (duplicates and limits checked): the entry's number
    // for WriteHistoryThumbnail, 0 when nothing was written. series->image is not read.
    int AddHistoryEntryWithoutThumbnail(bool project, const QString& projectPath, const SHistorySeries* series);
    // The thumbnail of entry n from an RGB48 image of width x height; touches nothing but that
    // file, so it may run on any thread (the rescale takes the engine's lock). False when the
    // image is empty, memory is short or the writer failed.
    static bool WriteHistoryThumbnail(const QString& folder, int n, const uint16_t* image, int width, int height,
                                      IHistoryThumbnailWriter& writer);

    QString GetHistoryFolder() const { return m_folder; }
    QString EntryPath(int n) const;
    QString ThumbnailPath(int n) const;  // the ".png" file
    int ReadHistoryIndex() const;
    void WriteHistoryIndex(int index);
    bool IsHistoryIndexValid(int n) const { return IsHistoryEntryValid(EntryPath(n)); }
    // isProject (may be null) receives "IsProject" of a valid entry.
    static bool IsHistoryEntryValid(const QString& path, bool* isProject = nullptr);
    bool IsHistoryEntryProject(int n) const;
    void CreateHistoryLists(QStringList* projects, QStringList* images, bool wantProjects, bool wantImages) const;
    void CleanupHistoryEntries();
    void RemoveDuplicateHistoryEntries(int n);
    void ClearHistory();

    static QString GetHistoryEntryDateTime(const QString& path);
    static int GetHistoryEntryImageCount(const QString& path);
    static QStringList GetHistoryEntryImagePaths(const QString& path);
    static int GetHistoryEntryDayNumber(const QString& path);
    static QString GetHistoryEntryCameraData(const QString& path);
    static int GetHistoryEntryWidth(const QString& path);
    static int GetHistoryEntryHeight(const QString& path);
    static QString GetHistoryEntryProjectPath(const QString& path);

    // The thumbnail size for a w x h picture: about 50,000 pixels, the aspect kept, sides at
    // least 1 pixel.
    static QSize ThumbnailSize(int width, int height);

private:
    // The entry number of a path "hist_%09d.ini", -1 for another name.
    static int NumberOf(const QString& path);
    void RemoveEntry(const QString& path);
    static bool IsEntryValid(const QSettings& entry, bool* isProject);
    // The index and the entry file of the next entry: its number, 0 when none is written.
    int WriteEntryFile(bool project, const QString& projectPath, const SHistorySeries* series);
    // newest >= 0: the older entries repeating entry `newest` are removed; cleanup: the oldest
    // valid entries beyond the limits are removed. Each entry file is read once.
    void Tidy(int newest, bool cleanup);

    QString m_folder;
    IHistoryThumbnailWriter& m_writer;
};
