// One picture of the document: its full-size and preview-size RGB48 images, the fusion weight
// maps and signed weight adjustment maps at both sizes, file path, metadata and role flags.
//
// Pixel memory is owned by the exposure (C allocator); callers use the pointers and never free
// them. The "current" image, size and maps are the preview ones while preview mode is on
// (SModelOptions::previewMode, read at each call) and the full-size ones otherwise.
#pragma once

#include <FreeImage.h>

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Helper {
// Fits the box w x h to the aspect of a W x H image (see the .cpp); true when a box was given.
bool FitIntoBox(int& w, int& h, int imageWidth, int imageHeight);
// The thumbnail size of the RAW adjustment strip: about 160 wide (0.999 steps).
void ShrinkToThumbnail(int w, int h, int& outWidth, int& outHeight);
}  // namespace Helper

// The part after the last slash or backslash (the shorter of the two candidates).
QString ExtractFileName(const QString& path);

class IExposure {
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    virtual bool AllocateBuffers();
    virtual void ClearMaps() {}

    int32_t m_iWidth = -1;
    int32_t m_iHeight = -1;
    uint16_t* m_pImage = nullptr;
    int32_t m_iPreviewWidth = -1;
    int32_t m_iPreviewHeight = -1;
    uint16_t* m_pPreviewImage = nullptr;

    // Class-wide: living objects, the shared display scratch (0xAARRGGBB), ambient colour.
    static int s_iInstanceCount;
    static uint32_t* s_pScratch;
    static size_t s_iScratchPixels;
    static uint8_t s_AmbientColor[3];

    // Makes the scratch hold at least pixels entries (grows, never shrinks); false when memory
    // is short. Every pixmap builder asks for its own size first, so nothing is drawn past it.
    static bool EnsureScratch(size_t pixels);
    // Frees and allocates the scratch anew for width x height (the series' resize).
    static bool ResizeScratch(int width, int height);

    // The whole source image scaled into a pixmap of tw x th (size limit applied).
    static QPixmap CreatePixmap(const uint16_t* source, int sw, int sh, int tw, int th);
    // The histogram of the source drawn at tw x th.
    static QPixmap CreateHistogramPixmap(const uint16_t* source, int sw, int sh, int tw, int th,
                                         bool s1, bool s2, bool s3, bool s4, bool s5);
    // QImage over the scratch -> QPixmap on the GUI thread.
    static QPixmap ScratchToPixmap(int tw, int th);

protected:
    void FreeImages();
};

class CExposure : public IExposure {
public:
    CExposure();
    ~CExposure() override;

    bool AllocateBuffers() override;
    void ClearMaps() override;
    virtual bool CheckImage(const QString& path, FIBITMAP* bitmap);
    virtual bool Prepare(FIBITMAP* bitmap, float previewLuminance);
    virtual bool LoadPixels(FIBITMAP*& bitmap, float previewLuminance);

    void SetFilePath(const QString& path);
    QString GetFileName() const { return m_sFileName; }
    QString GetFilePath() const { return m_sFilePath; }
    QString GetCameraMake() const { return m_sMake; }
    QString GetCameraModel() const { return m_sModel; }

    // ---- current image / maps (preview mode) ----
    bool PreviewMode() const;
    uint16_t* CurrentImage() const { return PreviewMode() ? m_pPreviewImage : m_pImage; }
    int CurrentWidth() const { return PreviewMode() ? m_iPreviewWidth : m_iWidth; }
    int CurrentHeight() const { return PreviewMode() ? m_iPreviewHeight : m_iHeight; }

    // ---- pixmaps ----
    QPixmap GetPixmap(int w, int h);
    QPixmap GetWeightMapPixmap(int w, int h);
    QPixmap GetHistogramPixmap(int w, int h, bool s1, bool s2, bool s3, bool s4, bool s5);
    bool FitIntoImage(int& w, int& h) const;

    // ---- in-place transforms (run on workers, one exposure per worker) ----
    // Crop to left <= x < right, top <= y < bottom; false (nothing changes) for a rectangle that
    // is empty or not inside the image.
    bool Crop(int left, int top, int right, int bottom, bool rebuildPreview);
    bool Mirror();
    bool Flip();
    bool RotateLeft();
    bool RotateRight();

    // ---- metadata ----
    std::pair<std::map<int, QString>, std::map<int, QString>> GetMetadata();
    void LoadExif();
    // Takes the metadata another exposure read (of the same file, e.g. on a worker): the two
    // maps and every value the read fills, marked loaded.
    void TakeMetadata(const CExposure& read);
    void LoadMetadata(FIBITMAP* bitmap);
    void ReadMetadataModel(FIBITMAP* bitmap, const QString& title, int model);
    void ReadDateTime(FIBITMAP* bitmap);
    // Reads the EXIF of the file with exiv2 into the same models; false when it has none.
    bool LoadExifWithExiv2();
    void SetExposureTimeText(const QString& text) { m_sExposureTime = text; }
    void SetGps(const QString& latRef, const QString& lonRef, const QString& lat,
                const QString& lon);
    QString GetGpsLatitudeDecimal() const;
    QString GetGpsLongitudeDecimal() const;

    // ---- preparing ----
    void AdjustRawLuminance(float previewLuminance);
    void BalanceShadowLight(float strength);
    void ReExpose(float value);
    bool CreateSynthetic(CExposure* source, float value);
    bool Reload();
    // Appends the picture's malloc'd blocks (images, previews, maps) to `blocks` and leaves null
    // pointers behind; the caller std::free's them, on any thread.
    void TakeBuffers(std::vector<void*>& blocks);

    QString m_sFilePath;
    QString m_sFileName;
    std::map<int, QString> m_MetadataTitles;
    std::map<int, QString> m_MetadataTables;
    bool m_bMetadataLoaded = false;
    float m_fAverageLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    int32_t m_iDateTime = -1;
    int32_t m_iIso = -1;
    int32_t m_iResolutionX = 0;
    int32_t m_iResolutionY = 0;
    QString m_sMake;
    QString m_sModel;
    QString m_sFNumber;
    float m_fExposureTime = 0.0f;
    QString m_sExposureTime;
    QString m_sGpsLatitudeRef;
    QString m_sGpsLongitudeRef;
    QString m_sGpsLatitude;
    QString m_sGpsLongitude;
    QString m_sDateTime;
    QString m_sDateTimeOriginal;
    QString m_sFocalLength;
    uint16_t* m_pWeightMap = nullptr;
    int16_t* m_pWeightAdjustMap = nullptr;
    uint16_t* m_pWeightMapPreview = nullptr;
    int16_t* m_pWeightAdjustMapPreview = nullptr;
    bool m_bWeightAdjustMapsCleared = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bMadeInPreviewMode = false;
    // The blurred threshold bitmap of the preview that the batch's grouping compares (made once
    // per picture, see CExposureSeries::MatchScore) and the preview it was made from; whoever
    // rewrites a preview in place clears the bitmap.
    std::vector<uint8_t> m_similarityBitmap;
    const uint16_t* m_pSimilaritySource = nullptr;

protected:
    size_t m_iAdjustMapBytes = 0;      // allocated bytes of the two adjustment maps
    size_t m_iAdjustPreviewBytes = 0;
    friend class CExposureBatch;
    // One tag: the values the program keeps, and one escaped row of the model's HTML table.
    void AddMetadataRow(QString& table, const QString& key, QString value, const QString& description);
    void PostError(int step, const QString& text) const;
    void PostText(int step, const QString& text) const;
    void FreeWeightMaps();
};

class CExposureBatch : public CExposure {
public:
    ~CExposureBatch() override = default;
    bool AllocateBuffers() override;
    void ClearMaps() override;
    bool CheckImage(const QString& path, FIBITMAP* bitmap) override;
    bool Prepare(FIBITMAP* bitmap, float previewLuminance) override;
    bool LoadPixels(FIBITMAP*& bitmap, float previewLuminance) override;
    void ReleaseFullImage();
};

// ---- Metadata helpers (pure functions, used by CExposure) ----
namespace ExposureMeta {
// Exposure time text "N/D unit" or "D unit": seconds (D when N = 0, N / D, or 0).
float ParseExposureTime(const QString& value, int* numerator = nullptr, int* denominator = nullptr);
// The display form: "1/250 sec" (snapped to usual shutter values) or "1 sec"; the text itself
// when it does not have N > 0 and D > 0.
QString FormatExposureTime(const QString& value);
// Snaps c to the usual shutter values (10..10000).
int SnapShutter(int c);
// Seconds since 1980-01-01 of "YYYY:MM:DD HH:MM:SS", -1 outside 1980..2054 or when unreadable.
int32_t DateTimeFromText(const QString& text);
// Dots per inch from dots per metre (0 when not positive).
int ResolutionFromDpm(unsigned dotsPerMetre);
// Dots per inch of a metadata resolution text ("300", a rational "300/1", "72.00"), rounded;
// 0 when it is no positive finite number.
int ResolutionFromText(const QString& text);
// Decimal degrees "%.8f" of "deg:min:sec.hundredths"; empty for an empty text.
QString GpsDecimal(const QString& text);
// Text made safe for an HTML table cell.
QString HtmlEscape(const QString& text);
}  // namespace ExposureMeta

// The strength of the high-quality import denoise: s^a x N^0.75 clamped to 0..1, with
// a = 0.12 - (1 - L) x 0.04 for dark pictures (L the average luminance), else 0.1.
float DenoiseSigma(float s, float N, bool dark, float L);
// The white-balance temperature for the window's temperature T (kelvin).
float WhiteBalanceTemperature(float T);

// Colour space matrices (RGB -> XYZ D50), 0..23, and 24 = XYZ D50 -> sRGB.
extern const float g_ColorSpaceMatrices[25][9];
