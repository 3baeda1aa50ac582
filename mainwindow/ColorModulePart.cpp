/*
 * Makes the colour module dialog one of the main window's dialogs and serves it its result picture
 * and mask saves. The picture comes from the supplied function or, without one, from the engine's
 * post-processing preview buffer. Masks go through the export code's mask save, with a file dialog
 * parented to the module.
 */
#include "mainwindow/ColorModulePart.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QSaveFile>

#include "app/widgets/Dialog.h"
#include "colormodule/ColorModuleDialog.h"
#include "pipeline/chain/WorkBuffers.h"
#include "app/MainWindowFactory.h"
#include "mainwindow/export/BufferSaves.h"

CColorModulePart::CColorModulePart(QWidget* parent, std::function<Helper::SImageData()> resultImage)
    : m_resultImage(std::move(resultImage)), m_pDialog(new CColorModule(this, parent)) {}

CColorModulePart::~CColorModulePart() = default;  // the dialog is a child of the window

QWidget* CColorModulePart::Widget() { return m_pDialog; }

void CColorModulePart::Open() { m_pDialog->Open(); }

// Without a function, the preview buffer is used. A null buffer or a non-positive size gives an
// empty SImageData.
Helper::SImageData CColorModulePart::GetResultImage() {
    if (m_resultImage) return m_resultImage();
    int32_t w = 0, h = 0;
    GetPostProcessingPreviewSize(&w, &h);
    uint16_t* data = GetPostProcessingPreviewBuffer();
    if (!data || w <= 0 || h <= 0) return Helper::SImageData();
    return Helper::SImageData(data, QSize(w, h));
}

void CColorModulePart::SaveMask(int width, int height, const uint16_t* mask) {
    if (!mask || width <= 0 || height <= 0) return;
    // The mask save of the main window: its dialog, its folder memory, the result writer.
    Export::SBufferSaveContext context;
    // homePath stays empty when the dialog's parent is not a main window.
    if (auto* window = dynamic_cast<IMainWindow*>(m_pDialog->parentWidget()))
        context.homePath = window->GetProgramHomePath();
    context.baseName = QCoreApplication::translate("ZyrMainWindow", "MyImage");
    context.askFile = [this](const QString& caption, const QString& preset, const QString& filter,
                             const QString& preselected) {
        QString selected = preselected;
        return QFileDialog::getSaveFileName(m_pDialog, caption, preset, filter, &selected);
    };
    Export::CErrorKeepingReport report;
    Export::SaveMask(context, width, height, mask, report);
    // The report keeps an error, and only a non-empty error is shown to the user.
    if (!report.error.isEmpty())
        GUI::Information(m_pDialog, QCoreApplication::translate("ZyrMainWindow", "Maske speichern"), report.error,
                         QObject::tr("OK"));
}

bool CColorModulePart::WriteMask(const QString& path, const QImage& mask) {
    QSaveFile file(path);
    // The conditions run in order, so a null mask never opens the file. QSaveFile replaces the
    // target only at commit, so a failed save leaves any existing file unchanged.
    return !mask.isNull() && file.open(QIODevice::WriteOnly) && mask.save(&file, "PNG") && file.commit();
}

// The factory's colour module: the real dialog.
IDialogPart* CWindowFactory::CreateColorModule(QWidget* parent) { return new CColorModulePart(parent); }
