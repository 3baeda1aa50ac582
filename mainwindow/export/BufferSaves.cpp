/*
 * Saves a mask, a depth map or a texture slot as an image file the user picks. All three go
 * through AskFile for the dialog and the folder memory; mask and depth map share SaveGrey, which
 * widens the 16-bit grey values to RGB48, while the texture save widens the slot's 8-bit RGB.
 * SaveImageToFile then writes the buffer with the context's writer options and no caption.
 */
#include "mainwindow/export/BufferSaves.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/core/EngineState.h"
#include "mainwindow/export/SaveCommand.h"
#include "mainwindow/output/DialogMemory.h"

namespace Export {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

// Asks for the file; remembers its folder while no results folder is set. Empty: cancelled.
QString AskFile(const SBufferSaveContext& context, const char* caption, const QString& name,
                const QString& preselected, bool handOverFolder) {
    // Folder precedence, last wins: the remembered dialog path, then the results folder, then for
    // masks the hand-over folder. Example: with both folders set, a mask starts in the hand-over
    // folder and a depth map in the results folder.
    QString folder = Output::GetLastSaveFormatValue(context.homePath, "lastDialogPath");
    if (!context.resultsFolder.isEmpty()) folder = context.resultsFolder;
    if (handOverFolder && !context.sourcePath.isEmpty()) folder = context.sourcePath;
    // Without a dialog callback the save counts as cancelled.
    if (!context.askFile) return {};
    const QString file = context.askFile(Tr(caption), folder + "/" + name, BufferSaveFilter(), preselected);
    // The chosen path is remembered only while no results folder is set, since a set results
    // folder overrides it on the next call anyway.
    if (!file.isEmpty() && context.resultsFolder.isEmpty())
        Output::SetLastSaveFormatValue(context.homePath, QFileInfo(file).absoluteFilePath(), "lastDialogPath", true);
    return file;
}

EWriteStatus SaveGrey(const SBufferSaveContext& context, int width, int height, const uint16_t* values,
                      const char* caption, const char* suffix, const char* busyText, bool handOverFolder,
                      Output::ISaveReport& report) {
    const QString file = AskFile(context, caption, context.baseName + suffix, "TIFF 16-Bit (*.tiff)", handOverFolder);
    // A cancelled dialog answers Ok, so the caller reports nothing.
    if (file.isEmpty()) return EWriteStatus::Ok;
    report.Text(kSaveStep, Tr(busyText), 0);
    const std::vector<uint16_t> rgb = WidenGrey16(values, width, height);
    // An empty widened buffer is reported as a lack of memory.
    if (rgb.empty()) {
        report.Text(kSaveStep, Tr("Nicht genug RAM zum Speichern verfügbar."), 0);
        return EWriteStatus::NoMemory;
    }
    // The empty quality leaves the writer options' quality in use, and no caption record is
    // attached.
    return SaveImageToFile(file, {rgb.data(), width, height, nullptr}, {}, context.options, nullptr, QString(), report);
}

}  // namespace

QString BufferSaveFilter() {
    // The preselected filters passed to AskFile must match one of these entries exactly, e.g.
    // "TIFF 16-Bit (*.tiff)".
    return QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
}

EWriteStatus SaveMask(const SBufferSaveContext& context, int width, int height, const uint16_t* values,
                      Output::ISaveReport& report) {
    // A missing mask answers InvalidImage without a message, unlike the depth map below, which
    // tells the report.
    if (!values || width <= 0 || height <= 0) return EWriteStatus::InvalidImage;
    return SaveGrey(context, width, height, values, "Maske speichern", "_mask", "Maske wird gespeichert", true, report);
}

EWriteStatus SaveDepthMap(const SBufferSaveContext& context, int width, int height, const uint16_t* values,
                          Output::ISaveReport& report) {
    if (!values || width <= 0 || height <= 0) {
        report.Text(kSaveStep, Tr("Keine Tiefenkarte vorhanden."), 1);
        return EWriteStatus::InvalidImage;
    }
    return SaveGrey(context, width, height, values, "Tiefenkarte speichern", "_depthmap",
                    "Tiefenkarte wird gespeichert", false, report);
}

int SaveTextureAsImage(const SBufferSaveContext& context, const QString& path, int textureId,
                       Output::ISaveReport& report) {
    // The id is checked before any dialog opens, so an id outside the slots never asks for a file.
    if (TextureIdStatus(textureId) != 0) return -10;
    QString file = path;
    if (file.isEmpty()) {
        file = AskFile(context, "Textur als Bilddatei speichern", TextureDefaultName(textureId), "Jpeg 8-Bit (*.jpg)",
                       false);
        if (file.isEmpty()) return -8;
    }
    const int w = MP_GetTextureWidth(textureId), h = MP_GetTextureHeight(textureId);
    const auto* data = reinterpret_cast<const uint8_t*>(MP_GetTextureData(textureId));
    // A slot that is empty or not 3 bytes per pixel writes nothing and still answers 0; the pixels
    // are read directly from the engine's texture table.
    if (w <= 0 || h <= 0 || !data || MP_GetTextureBytesPerPixel(textureId) != 3) return 0;
    const std::vector<uint16_t> rgb = WidenTexture8(data, w, h);
    // The writer's status is not passed on; its messages go to the report.
    if (!rgb.empty())
        SaveImageToFile(file, {rgb.data(), w, h, nullptr}, {}, context.options, nullptr, QString(), report);
    return 0;
}

}  // namespace Export
