/*
 * Writes metadata into encoded TIFF files through exiv2. WriteTiffMetadata moves EXIF and IPTC
 * tags from a FreeImage bitmap into the file. It keeps the file's own EXIF as a base and drops the
 * first-directory tags that describe the new pixels. The IPTC block is rebuilt from the bitmap
 * alone. CopyExifFromFile adds a chosen set of EXIF tags from another file. FinishResultFile is
 * the hook the savers call after encoding, and it touches only TIFFs.
 */
#include "mainwindow/output/TiffMetadata.h"

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <exception>

namespace Output {

namespace {

// Tags of the first directory that describe the TIFF's own layout (or point to other blocks):
// the encoder wrote them for the new pixels; the master's must not replace them.
bool IsLayoutTag(WORD id) {
    switch (id) {
        case 0x00FE: case 0x00FF: case 0x0100: case 0x0101: case 0x0102: case 0x0103: case 0x0106:
        case 0x0111: case 0x0115: case 0x0116: case 0x0117: case 0x011A: case 0x011B: case 0x011C:
        case 0x0128: case 0x013D: case 0x0140: case 0x0142: case 0x0143: case 0x0144: case 0x0145:
        case 0x014A: case 0x0152: case 0x0153: case 0x0201: case 0x0202: case 0x02BC: case 0x83BB:
        case 0x8769: case 0x8773: case 0x8825: case 0xA005:
            return true;
        default:
            return false;
    }
}

// Adds every usable tag of one FreeImage model under the exiv2 group given. Tags with no bytes or
// a type outside 1 to 12 are skipped.
void CopyExif(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* group, Exiv2::ExifData& exif) {
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (!handle) return;
    do {
        const WORD id = FreeImage_GetTagID(tag);
        const int type = int(FreeImage_GetTagType(tag));
        const DWORD length = FreeImage_GetTagLength(tag);
        const void* bytes = FreeImage_GetTagValue(tag);
        // continue in a do-while still goes on to the next tag, so skipped tags do not end the
        // walk.
        if (!bytes || length == 0 || type < 1 || type > 12) continue;
        // Only the first directory is filtered; Photo and GPS tags all pass.
        if (model == FIMD_EXIF_MAIN && IsLayoutTag(id)) continue;
        try {
            Exiv2::Value::AutoPtr value = Exiv2::Value::create(Exiv2::TypeId(type));
            // FreeImage keeps the values in the machine's byte order.
            if (value->read(static_cast<const Exiv2::byte*>(bytes), long(length), Exiv2::littleEndian) != 0) continue;
            // exiv2 reports a tag it does not know in the group by throwing, and the catch below
            // drops that tag alone.
            exif.add(Exiv2::ExifKey(id, group), value.get());
        } catch (const std::exception&) {
            // A tag exiv2 does not know in that group stays behind.
        }
    } while (FreeImage_FindNextMetadata(handle, &tag));
    // Reached only when a handle was opened; the early return above needs no close.
    FreeImage_FindCloseMetadata(handle);
}

// FreeImage's IPTC tag numbers are record << 8 | dataset; tags made by key alone have none.
uint16_t IptcDataset(FITAG* tag, uint16_t* record) {
    const WORD id = FreeImage_GetTagID(tag);
    // A tag number packs the record in its high byte and the dataset in its low byte: 0x0214 gives
    // record 2, dataset 0x14.
    if (id != 0) {
        *record = uint16_t(id >> 8);
        return uint16_t(id & 0xFF);
    }
    *record = Exiv2::IptcDataSets::application2;
    try {
        return Exiv2::IptcDataSets::dataSet(FreeImage_GetTagKey(tag), Exiv2::IptcDataSets::application2);
    } catch (const std::exception&) {
    }
    const char* key = FreeImage_GetTagKey(tag);
    // A fallback for these two keys when exiv2's lookup threw.
    if (key && std::strcmp(key, "OriginatingProgram") == 0) return Exiv2::IptcDataSets::Program;
    if (key && std::strcmp(key, "ProgramVersion") == 0) return Exiv2::IptcDataSets::ProgramVersion;
    // 0xFFFF marks a tag with no known dataset; CopyIptc skips it.
    return 0xFFFF;
}

// Builds the IPTC block from the bitmap's tags alone. The caller passes an empty IptcData, so the
// file's earlier IPTC is not kept.
void CopyIptc(FIBITMAP* bitmap, Exiv2::IptcData& iptc) {
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(FIMD_IPTC, bitmap, &tag);
    if (!handle) return;
    do {
        uint16_t record = 0;
        const uint16_t dataset = IptcDataset(tag, &record);
        const void* bytes = FreeImage_GetTagValue(tag);
        DWORD length = FreeImage_GetTagLength(tag);
        if (dataset == 0xFFFF || dataset == 0 || !bytes) continue;  // 2:00, the record version, exiv2 writes itself
        // A terminating zero is no part of the text.
        if (FreeImage_GetTagType(tag) == FIDT_ASCII && length > 0 && static_cast<const char*>(bytes)[length - 1] == 0)
            --length;
        try {
            const Exiv2::IptcKey key(dataset, record);
            Exiv2::Value::AutoPtr value = Exiv2::Value::create(Exiv2::IptcDataSets::dataSetType(dataset, record));
            if (value->read(static_cast<const Exiv2::byte*>(bytes), long(length), Exiv2::bigEndian) != 0) continue;
            // A non-repeatable dataset keeps only its last value; a repeatable one collects all.
            if (!Exiv2::IptcDataSets::dataSetRepeatable(dataset, record)) {
                auto it = iptc.findKey(key);
                if (it != iptc.end()) iptc.erase(it);
            }
            iptc.add(key, value.get());
        } catch (const std::exception&) {
        }
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
}

}  // namespace

bool WriteTiffMetadata(const std::string& file, FIBITMAP* bitmap) {
    if (!bitmap) return false;
    // A bitmap with none of these models leaves the file unopened and counts as success.
    if (FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, bitmap) == 0 && FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, bitmap) == 0 &&
        FreeImage_GetMetadataCount(FIMD_EXIF_GPS, bitmap) == 0 && FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) == 0)
        return true;
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(file);
        if (!image.get()) return false;
        image->readMetadata();
        // Starts from the file's own EXIF, so the layout tags the encoder wrote stay in place.
        Exiv2::ExifData exif = image->exifData();
        CopyExif(bitmap, FIMD_EXIF_MAIN, "Image", exif);
        CopyExif(bitmap, FIMD_EXIF_EXIF, "Photo", exif);
        CopyExif(bitmap, FIMD_EXIF_GPS, "GPSInfo", exif);
        Exiv2::IptcData iptc;
        CopyIptc(bitmap, iptc);
        image->setExifData(exif);
        image->setIptcData(iptc);
        image->writeMetadata();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Copies EXIF from source into file: all Photo and GPSInfo tags, and from the Image group only the
// listed tags. A source tag replaces the file's tag of the same key.
bool CopyExifFromFile(const std::string& file, const std::string& source) {
    try {
        Exiv2::Image::AutoPtr from = Exiv2::ImageFactory::open(source);
        if (!from.get()) return false;
        from->readMetadata();
        const Exiv2::ExifData& sourceExif = from->exifData();
        // A source without EXIF leaves the file untouched and counts as success.
        if (sourceExif.empty()) return true;
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(file);
        if (!image.get()) return false;
        image->readMetadata();
        Exiv2::ExifData exif = image->exifData();
        static const uint16_t kFirstDirectory[] = {0x010E, 0x010F, 0x0110, 0x0131, 0x0132, 0x013B, 0x8298};
        for (const Exiv2::Exifdatum& d : sourceExif) {
            const std::string group = d.groupName();
            bool take = group == "Photo" || group == "GPSInfo";
            if (group == "Image")
                take = std::find(std::begin(kFirstDirectory), std::end(kFirstDirectory), d.tag()) != std::end(kFirstDirectory);
            if (!take) continue;
            // Erased first, so the source's value replaces the file's instead of standing beside
            // it.
            auto it = exif.findKey(Exiv2::ExifKey(d.key()));
            if (it != exif.end()) exif.erase(it);
            exif.add(d);
        }
        image->setExifData(exif);
        image->writeMetadata();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool FinishResultFile(const std::string& file, FIBITMAP* bitmap) {
    // Other formats pass unchanged and count as success.
    if (FreeImage_GetFileType(file.c_str(), 0) != FIF_TIFF) return true;
    return WriteTiffMetadata(file, bitmap);
}

}  // namespace Output
