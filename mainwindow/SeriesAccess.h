// What the main window needs of the exposure series, as one narrow interface: check and read
// picture files (on worker threads), keep up to three pictures of one size, hand out the master
// picture as RGB48, keep the processed result and the project path. CPictureSeries is the
// smallest form over the engine's one picture load; the full exposure series takes its place
// behind the same interface.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// An RGB48 image that is never changed once made, so it can be handed to a worker thread.
struct SRgb48Image {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint16_t> pixels;  // rows top to bottom
    QString sourcePath;            // the file it was read from, empty for a computed image
};
using RgbImagePtr = std::shared_ptr<const SRgb48Image>;

// One read picture on its way from a worker thread into the series.
struct SReadPicture {
    QString path;
    RgbImagePtr image;  // null when the file could not be read
    QString error;      // why, for the user
};

class ISeriesAccess {
public:
    static constexpr int kMaxPictures = 3;
    virtual ~ISeriesAccess() = default;

    // --- any thread ---
    // Identifies the file as a readable picture without decoding its pixels.
    virtual bool CheckPicture(const QString& path, QString* why) const = 0;
    virtual SReadPicture ReadPicture(const QString& path) const = 0;

    // --- GUI thread ---
    // Adds read pictures in order; refuses a fourth picture, a picture of another size than
    // the first and unread pictures. Answers one message per refused picture.
    virtual QStringList AddPictures(const std::vector<SReadPicture>& pictures) = 0;
    virtual int Count() const = 0;
    virtual QString PicturePath(int index) const = 0;
    // The master picture (the first), null while the series is empty.
    virtual RgbImagePtr Master() const = 0;
    virtual void SetResult(RgbImagePtr result) = 0;
    virtual RgbImagePtr Result() const = 0;
    virtual QString ProjectPath() const = 0;
    virtual void SetProjectPath(const QString& path) = 0;
};

using SeriesFactory = std::function<std::unique_ptr<ISeriesAccess>()>;

class CPictureSeries : public ISeriesAccess {
public:
    bool CheckPicture(const QString& path, QString* why) const override;
    SReadPicture ReadPicture(const QString& path) const override;
    QStringList AddPictures(const std::vector<SReadPicture>& pictures) override;
    int Count() const override { return int(m_pictures.size()); }
    QString PicturePath(int index) const override;
    RgbImagePtr Master() const override;
    void SetResult(RgbImagePtr result) override { m_result = std::move(result); }
    RgbImagePtr Result() const override { return m_result; }
    QString ProjectPath() const override { return m_projectPath; }
    void SetProjectPath(const QString& path) override { m_projectPath = path; }

private:
    std::vector<SReadPicture> m_pictures;
    RgbImagePtr m_result;
    QString m_projectPath;
};
