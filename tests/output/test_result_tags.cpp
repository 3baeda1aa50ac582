// The program tags and the master metadata on saved results, read back by exiv2.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstring>
#include <string>
#include <vector>

#include "OutputTestSupport.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/output/ResultTags.h"

namespace {

const char* TagText(FIBITMAP* bmp, int model, const char* key, DWORD* length = nullptr, DWORD* count = nullptr) {
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FREE_IMAGE_MDMODEL(model), bmp, key, &tag) || !tag) return nullptr;
    if (length) *length = FreeImage_GetTagLength(tag);
    if (count) *count = FreeImage_GetTagCount(tag);
    return static_cast<const char*>(FreeImage_GetTagValue(tag));
}

}  // namespace

TEST(ResultTags, TextTagLengthCountsTheTerminatorOutsideIptc) {
    Bitmap bmp(FreeImage_Allocate(4, 3, 24));
    // "Quietra 3.32": 12 bytes -> 13 with the zero (EXIF), 12 as an IPTC dataset; "Größe":
    // 5 characters, 7 UTF-8 bytes -> 8 and 7.
    struct Case {
        int model;
        const char* key;
        const char* value;
        DWORD size;
    };
    const Case cases[] = {
        {FIMD_EXIF_MAIN, "Software", "Quietra 3.32", 13},
        {FIMD_EXIF_MAIN, "Software", "Gr\xc3\xb6\xc3\x9f" "e", 8},
        {FIMD_IPTC, "OriginatingProgram", "Quietra 3.32", 12},
        {FIMD_IPTC, "OriginatingProgram", "Gr\xc3\xb6\xc3\x9f" "e", 7},
    };
    for (const Case& c : cases) {
        Output::SetTextTag(c.model, bmp.bmp, c.key, c.value);
        DWORD length = 0, count = 0;
        const char* text = TagText(bmp.bmp, c.model, c.key, &length, &count);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text, length - (c.model == FIMD_IPTC ? 0 : 1)), c.value);
        EXPECT_EQ(length, c.size);
        EXPECT_EQ(count, c.size);
    }
    Output::SetTextTag(FIMD_IPTC, nullptr, "OriginatingProgram", "x");  // no bitmap: nothing
}

namespace {

// Answers the program's keys like the translation files do.
class CFakeTranslator : public QTranslator {
public:
    QString edition = "Rauschfrei";
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("Program")) return QString();
        if (QLatin1String(source) == QLatin1String("VERSION_NAME QUIETRA")) return "Quietra 3.32";
        if (QLatin1String(source) == QLatin1String("EDITION_NAME QUIETRA")) return edition;
        return QString();
    }
};

}  // namespace

TEST(ResultTags, TagTextsKeepWithinTheIptcDatasetSizes) {
    EnsureTestApp();
    // Without a translator the keys stand for themselves; "VERSION_NAME QUIETRA EDITION_NAME
    // QUIETRA" is 41 bytes and is cut to the 32 that "OriginatingProgram" may hold.
    EXPECT_EQ(Output::ProgramNameText(), QString("VERSION_NAME QUIETRA EDITION_NAM"));
    EXPECT_EQ(Output::ProgramVersionText(), QString("3.32.03498"));  // exactly the 10 bytes allowed
    CFakeTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(Output::ProgramNameText(), QString("Quietra 3.32 Rauschfrei"));
    // 13 + 16 bytes + "ü" (2) = 31; a second "ü" would make 33: cut before it, not inside it.
    translator.edition = QString::fromUtf8("Rauschfreiheit f\xc3\xbc\xc3\xbc");
    EXPECT_EQ(Output::ProgramNameText(), QString::fromUtf8("Quietra 3.32 Rauschfreiheit f\xc3\xbc"));
    QCoreApplication::removeTranslator(&translator);
}

TEST(ResultTags, SavedTiffAndJpegCarryBothTagsAsUtf8) {
    QTemporaryDir dir;
    const int w = 9, h = 5;
    std::vector<uint16_t> rgb(size_t(w) * h * 3, 40000);
    for (const char* name : {"/r.tif", "/r.jpg"}) {
        const std::string path = (dir.path() + name).toStdString();
        ASSERT_TRUE(MP_SavePicture(path, rgb.data(), w, h, Output::WithProgramTags({})).ok());
        SCOPED_TRACE(name);
        EXPECT_EQ(ExivValue(path, "Iptc.Application2.Program"), "VERSION_NAME QUIETRA EDITION_NAM");
        EXPECT_EQ(ExivValue(path, "Iptc.Application2.ProgramVersion"), "3.32.03498");
    }
    // Non-ASCII text keeps its UTF-8 bytes through FreeImage's IPTC writer.
    const std::string path = (dir.path() + "/u.tif").toStdString();
    MP_PictureSaveOptions options = Output::WithProgramTags({});
    options.prepareBitmap = [](FIBITMAP* b) {
        Output::SetTextTag(FIMD_IPTC, b, "OriginatingProgram", "Rauschfrei \xc3\x84rger");
    };
    ASSERT_TRUE(MP_SavePicture(path, rgb.data(), w, h, options).ok());
    EXPECT_EQ(ExivValue(path, "Iptc.Application2.Program"), "Rauschfrei \xc3\x84rger");
}

TEST(ResultTags, CloneMasterMetadataCopiesExifIccAndSetsResolution) {
    Bitmap master(FreeImage_Allocate(4, 3, 24));
    Output::SetTextTag(FIMD_EXIF_MAIN, master.bmp, "Make", "Kamerawerk");
    Output::SetTextTag(FIMD_IPTC, master.bmp, "OriginatingProgram", "Fremdprogramm");
    const unsigned char icc[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    ASSERT_NE(FreeImage_CreateICCProfile(master.bmp, const_cast<unsigned char*>(icc), long(sizeof icc)), nullptr);
    FreeImage_SetDotsPerMeterX(master.bmp, 2835);

    // dpi -> dots per metre as the program converts: 300 / 0.0254f = 11811.02 -> 11811;
    // 240 -> 9448.8 -> 9448 (cut, not rounded).
    struct Case {
        int seriesDpi;
        unsigned dpm;
    };
    for (const Case& c : {Case{0, 11811u}, Case{240, 9448u}}) {
        Bitmap result(FreeImage_Allocate(4, 3, 24));
        Output::CloneMasterMetadata(master.bmp, result.bmp, c.seriesDpi);
        SCOPED_TRACE(c.seriesDpi);
        const char* make = TagText(result.bmp, FIMD_EXIF_MAIN, "Make");
        ASSERT_NE(make, nullptr);
        EXPECT_STREQ(make, "Kamerawerk");
        FIICCPROFILE* profile = FreeImage_GetICCProfile(result.bmp);
        ASSERT_EQ(profile->size, sizeof icc);
        EXPECT_EQ(std::memcmp(profile->data, icc, sizeof icc), 0);
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(result.bmp), c.dpm);
        EXPECT_EQ(FreeImage_GetDotsPerMeterY(result.bmp), c.dpm);
        // The master's own program tag is replaced by ours.
        EXPECT_STREQ(TagText(result.bmp, FIMD_IPTC, "OriginatingProgram"), "VERSION_NAME QUIETRA EDITION_NAM");
    }
    // Either bitmap missing: nothing happens to the other.
    Bitmap result(FreeImage_Allocate(4, 3, 24));
    Output::CloneMasterMetadata(nullptr, result.bmp);
    Output::CloneMasterMetadata(master.bmp, nullptr);
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, result.bmp), 0u);
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, result.bmp), 0u);
}
