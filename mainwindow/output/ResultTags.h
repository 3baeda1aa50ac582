// The program's tags on saved results and the master picture's metadata on the pictures of the
// series export. Plain functions on FreeImage bitmaps: any thread, they touch only the bitmaps
// given.
#pragma once

#include <FreeImage.h>

#include <QString>

#include "engine/imaging/PictureFile.h"

namespace Output {

// The texts of the two IPTC tags, within the sizes IIM allows their datasets: the program "<product
// name> <edition>" ("VERSION_NAME QUIETRA" and "EDITION_NAME QUIETRA" in the context "Program"),
// at most 32 bytes, and the version ("V3.32.03498" in that context without its "V": 3.32.03498),
// at most 10 bytes; both cut at a character boundary of their UTF-8 form.
QString ProgramNameText();
QString ProgramVersionText();

// Attaches one text tag of the model (FIMD_IPTC, FIMD_EXIF_MAIN, ...): type FIDT_ASCII, length
// and count the byte length + 1 (the terminating zero is stored), except for IPTC, whose
// datasets have no terminator (length and count the byte length). Nothing when bitmap or key is
// null or the tag cannot be made.
void SetTextTag(int model, FIBITMAP* bitmap, const char* key, const char* value);

// Writes the IPTC tags "OriginatingProgram" and "ProgramVersion" as UTF-8, replacing earlier
// ones.
void WriteProgramTags(FIBITMAP* bitmap);

// Gives result the master's metadata models (EXIF, IPTC, XMP, ...) and ICC profile, 300 dpi or,
// when a series with a master exposure is loaded, that exposure's resolution
// (seriesMasterDpi > 0; 0: no series), then the program tags. Nothing when either is null.
void CloneMasterMetadata(FIBITMAP* master, FIBITMAP* result, int seriesMasterDpi = 0);

// The result writer's options with the program tags added: written into the bitmap before the
// encode, and through exiv2 into TIFFs (whose FreeImage writer loses them).
MP_PictureSaveOptions WithProgramTags(MP_PictureSaveOptions options);

}  // namespace Output
