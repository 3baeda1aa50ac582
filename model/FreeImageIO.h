// The FreeImage wrappers that take a UTF-8 path, the loader used by every picture read of the
// image model, the EXIF-orientation correction and the ICC profile copy.
//
// All picture reading of the model goes through ReadBitmapFile (one small function), so that it
// can be switched to the program's single picture loader without touching its callers.
#pragma once

#include <FreeImage.h>

#include <QString>

// Thin wrappers: the path goes to FreeImage as UTF-8 bytes on Linux (the wide-character entry
// points exist only on Windows). Callable from any thread.
FIBITMAP* FiLoad(FREE_IMAGE_FORMAT format, const QString& path, int flags);
bool FiSave(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path, int flags);
FREE_IMAGE_FORMAT FiGetFileType(const QString& path, int size = 0);
FREE_IMAGE_FORMAT FiGetFIFFromFilename(const QString& path);
// The format from the content, failing that from the name; FIF_UNKNOWN when neither tells or
// FreeImage cannot read it.
FREE_IMAGE_FORMAT FiReadableFormat(const QString& path);

// The one place the model reads a picture file into a bitmap (null on failure). The header is
// read first through the program's picture checks (engine/imaging/PictureFile.h): a damaged
// header, a BMP or PNM cut short or a declared size above the limits gives null before the
// decoder runs; the decode
// reports its progress and stops on the engine's stop flag (MP_DecodePictureFile).
FIBITMAP* ReadBitmapFile(FREE_IMAGE_FORMAT format, const QString& path, int flags);

// Opens an image file as a bitmap the caller owns (null on failure). With a luminance pointer
// and "Kameradislay Anpassung" on, a RAW file's embedded preview is measured first; the
// luminance is -1 whenever no preview was measured (also on failure).
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* luminance);

// The EXIF orientation of the bitmap (numeric tag 0x0112 of the main model, 1..8; 0 without a
// usable tag).
int ExifOrientation(FIBITMAP* bitmap);
// Turns and mirrors the bitmap upright by its EXIF orientation (1..8, mirrored ones included)
// when "automatische Drehung" is on. Returns the bitmap to use from now on: the given one or a
// new one (the given one then released). Afterwards the tag says 1, so a second call does
// nothing: the orientation is applied once.
FIBITMAP* RotateByExifOrientation(FIBITMAP* bitmap);

// Sets the orientation tag to 1 after a loader has turned the picture itself (FreeImage's JPEG
// loader with JPEG_EXIFROTATE), so that nothing turns it again.
void MarkOrientationApplied(FIBITMAP* bitmap);

// Copies the ICC profile of source onto target (nothing unless both have a profile record).
void CloneICCProfile(FIBITMAP* source, FIBITMAP* target);
