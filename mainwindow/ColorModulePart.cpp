#include "mainwindow/ColorModulePart.h"

#include <QFileDialog>
#include <QImage>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>
#include <cstring>

#include "app/widgets/Dialog.h"
#include "colormodule/ColorModuleDialog.h"
#include "pipeline/chain/WorkBuffers.h"

CColorModulePart::CColorModulePart(QWidget* parent, std::function<Helper::SImageData()> resultImage)
    : m_resultImage(std::move(resultImage)), m_pDialog(new CColorModule(this, parent)) {}

CColorModulePart::~CColorModulePart() = default;  // the dialog is a child of the window

QWidget* CColorModulePart::Widget() { return m_pDialog; }

void CColorModulePart::Open() { m_pDialog->Open(); }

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
    const QString path = QFileDialog::getSaveFileName(
        m_pDialog, QObject::tr("Maske speichern"), QString(),
        QObject::tr("PNG (*.png)"));
    if (path.isEmpty()) return;
    QImage image(width, height, QImage::Format_Grayscale16);
    if (image.isNull()) return;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), mask + size_t(y) * size_t(width), size_t(width) * 2u);
    QPointer<CColorModule> dialog(m_pDialog);
    QThreadPool::globalInstance()->start([image, path, dialog] {
        if (WriteMask(path, image) || !dialog) return;
        QMetaObject::invokeMethod(dialog, [dialog, path] {
            if (dialog)
                GUI::Information(dialog, QObject::tr("Maske speichern"),
                                 QObject::tr("Die Maske konnte nicht geschrieben werden:\n%1").arg(path),
                                 QObject::tr("OK"));
        }, Qt::QueuedConnection);
    });
}

bool CColorModulePart::WriteMask(const QString& path, const QImage& mask) {
    QSaveFile file(path);
    return !mask.isNull() && file.open(QIODevice::WriteOnly) && mask.save(&file, "PNG") && file.commit();
}

// The factory's colour module: the real dialog.
IDialogPart* CWindowFactory::CreateColorModule(QWidget* parent) { return new CColorModulePart(parent); }
