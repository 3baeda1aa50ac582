// What the main window needs of the exposure series, as one narrow interface: check and load
// picture files (on worker threads), keep up to three pictures of one size, hand out the image
// the chain runs on as RGB48, keep the processed result and the project path. The program uses
// CExposureSeriesAccess over the model's exposure series; the tests put a small fake behind the
// same interface where the series' rules (such as its 500-pixel minimum side) are not the
// subject.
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

class CExposureSeries;
struct MP_PictureResult;
struct SCorrectionFrameSettings;

// What went wrong with a picture file, in the user's language, naming the file (the picture
// reader's own English detail goes to the trace, not to the user).
QString PictureProblemText(const MP_PictureResult& result, const QString& path);

class ISeriesAccess {
public:
    static constexpr int kMaxPictures = 3;
    virtual ~ISeriesAccess() = default;

    // --- any thread ---
    // Identifies the file as a readable picture without decoding its pixels.
    virtual bool CheckPicture(const QString& path, QString* why) const = 0;

    // --- a worker thread, while the window waits for the job (the GUI thread does not touch
    // the series meanwhile) ---
    // Reads the pictures and adds them in order; a fourth picture, a picture of another size
    // than the first and unreadable files are refused. Answers one message per refused picture
    // that the series did not already report to the progress window.
    virtual QStringList LoadPictures(const QStringList& paths) = 0;
    // The same, the merge that ends the load taking the load job's correction-frame record
    // (taken on the GUI thread when the load was asked for).
    virtual QStringList LoadPictures(const QStringList& paths, const SCorrectionFrameSettings& frames) {
        return LoadPictures(paths);
    }

    // --- GUI thread ---
    virtual int Count() const = 0;
    virtual QString PicturePath(int index) const = 0;
    // The image the chain runs on (the series' result at full size), null while empty.
    virtual RgbImagePtr Master() const = 0;
    virtual void SetResult(RgbImagePtr result) = 0;
    virtual RgbImagePtr Result() const = 0;
    virtual QString ProjectPath() const = 0;
    virtual void SetProjectPath(const QString& path) = 0;
    // The exposure series behind the access, null for a series of another kind.
    virtual CExposureSeries* ExposureSeries() { return nullptr; }
    // Takes the image the chain runs on from the series again (after a command changed it):
    // the copy may be made in a job (it reads the series only), the hand-over on the GUI thread.
    virtual RgbImagePtr MasterFromSeries() const { return Master(); }
    virtual void SetMaster(RgbImagePtr) {}
    void RefreshMaster() { SetMaster(MasterFromSeries()); }
};

using SeriesFactory = std::function<std::unique_ptr<ISeriesAccess>()>;

// The program's series: the access over one CExposureSeries (the model's loader, the common
// size rule, master, dark and flat frames, the merged result). The series reports refused
// pictures to the progress window itself.
class CExposureSeriesAccess : public ISeriesAccess {
public:
    CExposureSeriesAccess();
    ~CExposureSeriesAccess() override;
    bool CheckPicture(const QString& path, QString* why) const override;
    QStringList LoadPictures(const QStringList& paths) override;
    QStringList LoadPictures(const QStringList& paths, const SCorrectionFrameSettings& frames) override;
    int Count() const override;
    QString PicturePath(int index) const override;
    RgbImagePtr Master() const override { return m_master; }
    void SetResult(RgbImagePtr result) override { m_result = std::move(result); }
    RgbImagePtr Result() const override { return m_result; }
    QString ProjectPath() const override { return m_projectPath; }
    void SetProjectPath(const QString& path) override { m_projectPath = path; }
    CExposureSeries* ExposureSeries() override { return m_series.get(); }
    RgbImagePtr MasterFromSeries() const override;
    void SetMaster(RgbImagePtr master) override { m_master = std::move(master); }

private:
    QStringList Load(const QStringList& paths, const SCorrectionFrameSettings* frames);
    std::unique_ptr<CExposureSeries> m_series;
    RgbImagePtr m_master;
    RgbImagePtr m_result;
    QString m_projectPath;
};
