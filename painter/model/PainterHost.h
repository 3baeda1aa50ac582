// What the selective painter's model needs of the main window: the series picture and the
// chain's result at preview size, the mask display colour, and mask files through the user's
// choice. Tests give a fake; the main window gives its own (the accessors hand out buffers the
// caller must not free, valid until the window's next command).
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <exception>

struct SSePa_HostImage {
    const uint16_t* pixels = nullptr;  // RGB48
    int width = 0;
    int height = 0;
    bool IsValid() const { return pixels && width > 0 && height > 0; }
};

class ISePa_Host {
public:
    virtual ~ISePa_Host() = default;
    // The unprocessed series picture and the chain's result (the picture the painter paints on).
    virtual SSePa_HostImage GetSeriesImage() = 0;
    virtual SSePa_HostImage GetResultImage() = 0;
    // The tint of the mask overlay.
    virtual QColor MaskColour() { return QColor(255, 64, 64); }
    // A picture file the user chooses ("Bild einladen"); empty when cancelled.
    virtual QString SelectImageFile() { return QString(); }
    // A file name for a mask ("Maske speichern"); empty when cancelled.
    virtual QString SelectMaskSaveFile() { return QString(); }
    // A failure the user is told about ("A system error has occurred: %1.").
    virtual void ShowError(const std::exception& error);
};

// Mask files in their smallest form: a picture read and rescaled to the mask as grey
// (R + G + B) / 3; a mask written as a grey picture in the format of the file name.
// MP_SUCCESS, MP_NOPATH (empty path), MP_NORESOLUTION (size below 1), MP_ZEROPOINTER (no
// mask), MP_OUTOFMEMORY, or -1 when the file cannot be read.
int SePa_LoadImageToMask(const QString& path, int width, int height, uint16_t* mask);
// true when written; *error (if given) holds the reason of a failure.
bool SePa_SaveMaskToFile(const QString& path, int width, int height, const uint16_t* mask,
                         QString* error = nullptr);
