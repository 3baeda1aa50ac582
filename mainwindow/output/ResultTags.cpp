#include "mainwindow/output/ResultTags.h"

#include <QCoreApplication>
#include <cstring>

#include "app/Style.h"
#include "app/Version.h"
#include "mainwindow/output/TiffMetadata.h"
#include "model/FreeImageIO.h"

namespace Output {

namespace {

// IIM's size limits of the two datasets, in bytes: a longer dataset makes readers such as exiv2
// drop the whole IPTC block of a TIFF.
constexpr int kOriginatingProgramBytes = 32;
constexpr int kProgramVersionBytes = 10;

// The text cut to at most maxBytes of UTF-8, never inside a character.
QString CutUtf8(const QString& text, int maxBytes) {
    QString cut = text;
    while (cut.toUtf8().size() > maxBytes) cut.chop(1);
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
    return cut;
}

}  // namespace

QString ProgramNameText() {
    return CutUtf8(QString("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME QUIETRA"),
                                        QCoreApplication::translate("Program", "EDITION_NAME QUIETRA")),
                   kOriginatingProgramBytes);
}

QString ProgramVersionText() {
    QString version = QCoreApplication::translate("Program", Quietra::kVersionTag);
    if (version.startsWith('V')) version.remove(0, 1);
    return CutUtf8(version, kProgramVersionBytes);
}

void SetTextTag(int model, FIBITMAP* bitmap, const char* key, const char* value) {
    if (!bitmap || !key || !value) return;
    FITAG* tag = FreeImage_CreateTag();
    if (!tag) return;
    // IPTC datasets carry their length and no terminator: a stored zero byte would end up in
    // the file as part of the text (and push a text at its dataset's size limit over it).
    const DWORD length = DWORD(std::strlen(value) + (model == FIMD_IPTC ? 0 : 1));
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, FreeImage_GetTagKey(tag), tag);
    FreeImage_DeleteTag(tag);
}

void WriteProgramTags(FIBITMAP* bitmap) {
    if (!bitmap) return;
    SetTextTag(FIMD_IPTC, bitmap, "OriginatingProgram", ProgramNameText().toUtf8().constData());
    SetTextTag(FIMD_IPTC, bitmap, "ProgramVersion", ProgramVersionText().toUtf8().constData());
}

void CloneMasterMetadata(FIBITMAP* master, FIBITMAP* result, int seriesMasterDpi) {
    if (!master || !result) return;
    FreeImage_CloneMetadata(result, master);
    CloneICCProfile(master, result);
    CStyle::SetBitmapDPI(result, 300);
    if (seriesMasterDpi > 0) CStyle::SetBitmapDPI(result, seriesMasterDpi);
    WriteProgramTags(result);
}

MP_PictureSaveOptions WithProgramTags(MP_PictureSaveOptions options) {
    options.prepareBitmap = [](FIBITMAP* bitmap) { WriteProgramTags(bitmap); };
    options.finishFile = FinishResultFile;
    return options;
}

}  // namespace Output
