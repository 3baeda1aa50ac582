// The colour module dialog (colormodule/) as one of the main window's dialogs: it opens the
// module modally on a copy of the current result, and saves the masks the module hands back.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "colormodule/ModuleData.h"
#include "mainwindow/StandIns.h"

class CColorModule;

class CColorModulePart : public IDialogPart, public ColorModule::IColorModuleServices {
public:
    // resultImage: the current result picture (the post-processing preview by default).
    explicit CColorModulePart(QWidget* parent, std::function<Helper::SImageData()> resultImage = {});
    ~CColorModulePart() override;

    QWidget* Widget() override;
    void Open() override;
    CColorModule* Dialog() const { return m_pDialog; }

    // --- ColorModule::IColorModuleServices ---
    Helper::SImageData GetResultImage() override;
    // Asks for the file (tif, jpg, tiff or png) and writes the grey16 mask through the result
    // writer; a failure is shown.
    void SaveMask(int width, int height, const uint16_t* mask) override;
    // A 16-bit grey PNG through a temporary file beside it; false when nothing could be written.
    static bool WriteMask(const QString& path, const QImage& mask);

private:
    std::function<Helper::SImageData()> m_resultImage;
    CColorModule* m_pDialog;
};
