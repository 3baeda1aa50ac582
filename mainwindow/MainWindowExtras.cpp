// ZyrMainWindow's small services: the clipboard copy of the shown result, the first fit of a
// result, bringing the window to the front, the home page's address and the add-on import.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

#include "app/Version.h"

#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/OnlinePart.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/assets/AddonStore.h"
#include "views/PreviewLabel.h"
#include "views/PreviewWidget.h"

namespace {

// Looks texts up in the ZyrMainWindow translation context, so these strings share the main
// window's translations.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

}  // namespace

void ZyrMainWindow::clipboardResultImage() {
    // The picture as the preview shows it; nothing before a picture was shown.
    const _QPreviewLabel* label = _QPreviewLabel::Instance();
    if (!label) return;
    const QPixmap shown = label->pixmap();
    // A label that holds no picture yields a null pixmap; the clipboard then keeps whatever it
    // held before.
    if (shown.isNull()) return;
    QApplication::clipboard()->setPixmap(shown, QClipboard::Clipboard);
}

void ZyrMainWindow::FitPreviewToScreenIfPending() {
    // Batch mode, no pending request or no preview leave the flag set, so a later call can still
    // do the pending fit.
    if (MP_UI_GetBatchMode() != 0 || !m_document.fitPending || !m_pImagePreview) return;
    m_pImagePreview->FitToScreen();
    // Clearing the flag after the fit means only the first result after a request is fitted; later
    // results keep the current zoom.
    m_document.fitPending = false;
}

void ZyrMainWindow::BringToFront() {
    // activateWindow gives the window the keyboard focus and raise stacks it above its siblings;
    // each call does only one of the two.
    activateWindow();
    raise();
}

// Empty when no online part exists.
QString ZyrMainWindow::HomepageUrl() const { return m_pOnline ? m_pOnline->HomepageAddress() : QString(); }

void ZyrMainWindow::importAddonClicked(const QString& chosen) {
    QString path = chosen;
    // An empty argument means the file is asked for with a dialog; a given path skips the dialog.
    if (path.isEmpty()) {
        // The filter has the form "Vantix Addon (*<ext>)", with the extension taken from
        // Assets::kAddonExtension; the same string is passed as the selected filter.
        QString filter = Tr("Vantix Addon") + " (*" + Assets::kAddonExtension + ")";
        // The last dialog folder; once the options name a results folder, their presets folder.
        QString folder = LastDialogPath();
        if (const IOptionsWindow* options = m_parts.optionsWindow; options && !options->GetDefaultPath(3).isEmpty())
            folder = options->GetDefaultPath(4);
        path = m_prompts->OpenFile(Tr("Addon importieren"), folder, filter, &filter);
        // Cancelling the dialog ends here, before the attempt is counted.
        if (path.isEmpty()) return;
    }
    // Counted for every attempt that reaches the import, including the ones that fail below.
    CountStatistic("m_iAddonImported", 1);
    const Assets::SAddonImport r = Assets::ImportAddon(m_strProgramHomePath, path);
    const SAddonInformation& a = r.addon;
    switch (r.outcome) {
    case Assets::SAddonImport::eIncompatible:
        m_prompts->Tell(IPrompts::eWarning, Tr("Warnung"), Tr("Dieses Addon ist nicht kompatibel zu") + " " +
            AddonProductName());
        break;
    case Assets::SAddonImport::eNeedsNewerProgram:
        m_prompts->Tell(IPrompts::eWarning, Tr("Warnung"), Tr("Dieses Addon benötigt mindestens die Programmversion") +
            QString(" V%1.%2.%3").arg(a.majorVersion).arg(a.minorVersion).arg(a.buildVersion) + "\r\n\r\n" +
            Tr("Ihre Programmversion ist") + " " + "V3.32.03498");
        break;
    case Assets::SAddonImport::eUnsafePath:
        m_prompts->Tell(IPrompts::eWarning, Tr("Warnung"), Tr("Das Addon verweist auf Dateien außerhalb seines Ordners:") +
                                                               "\n" + QDir::toNativeSeparators(r.failedFile));
        break;
    case Assets::SAddonImport::eFailed:
        m_prompts->Tell(IPrompts::eCritical, Tr("Fehler"),
                        Tr("Das Addon konnte nicht importiert werden:") + "\n" + QDir::toNativeSeparators(r.failedFile));
        break;
    case Assets::SAddonImport::eImported:
        m_prompts->Tell(IPrompts::eInformation, Tr("Addon importiert"),
                        Tr("Das Addon wurde erfolgtreich importiert.") + "\r\n\r\n\r\n" + Tr("NEUSTART erforderlich:") +
                            "\r\n\r\n" + Tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."));
        // Removing the name before appending keeps each file name in the list once and moves a
        // repeated import to the end.
        m_importedAddons.removeAll(r.fileName);
        m_importedAddons << r.fileName;
        break;
    case Assets::SAddonImport::eNothing:
        break;
    }
}
