/*
 * Default bodies for the host methods that need Qt or engine calls. The background colour and
 * luminance weights pass through to the engine's interface functions. Captions and message boxes
 * are translated in the dock widget's context. The commands that need a main window (web
 * animation, copy to original, variant gallery) only show an information box, and the picture
 * getters answer empty.
 */
#include "docks/postprocessing/DockHost.h"

#include "docks/postprocessing/Magnifier.h"

#include <QCoreApplication>

#include "app/DialogBases.h"
#include "docks/postprocessing/ExpertGallery.h"
#include "engine/core/EngineState.h"

namespace {
// Every text here is looked up in the dock widget's translation context, so these captions share
// its translations.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrPostProcessingDockWidget", text); }
}  // namespace

unsigned IPostProcessingDockHost::BackgroundColor() const {
    // Only the low 24 bits are kept, so any upper byte the engine reports is dropped: 0xFF202020
    // becomes 0x202020, the 0xRRGGBB form the header promises.
    return unsigned(MP_UI_GetBackgroundColor()) & 0xFFFFFFu;
}

void IPostProcessingDockHost::SetLuminanceWeights(float r, float g, float b) {
    MP_UI_SetLuminanceWeights(r, g, b);
}

QString IPostProcessingDockHost::CategoryText(int index) const {
    // The captions of the presets dock's category buttons that the ISO presets are filed under.
    switch (index) {
    // Only indexes 2 and 3 have captions; any other index falls back to its number, e.g. 5 gives
    // "5".
    case 2: return Tr("Prozentual");
    case 3: return Tr("Schärfen");
    default: return QString::number(index);
    }
}

bool IPostProcessingDockHost::Ask(const QString& title, const QString& text) {
    // The box is modal, and exec returns only once it is closed, so IsYesClicked is read after the
    // user's choice.
    ZyrMessageBox box(nullptr, QMessageBox::Question, title, text, Tr("Ja"), Tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.IsYesClicked();
}

void IPostProcessingDockHost::Inform(const QString& title, const QString& text) {
    ZyrMessageBox box(nullptr, QMessageBox::Information, title, text, QString(), Tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    box.exec();
}

SComparePictures IPostProcessingDockHost::MagnifierPictures() const { return {}; }
SComparePictures IPostProcessingDockHost::ComparePictures() const { return {}; }

void IPostProcessingDockHost::SaveWebAnimation(const SWebAnimationRequest&) {
    Inform(Tr("Web-Animation speichern"), Tr("Dieser Befehl ist noch nicht verfügbar."));
}

SCopyToOriginal IPostProcessingDockHost::CopyToOriginal() {
    Inform(Tr("copy2original"), Tr("Dieser Befehl ist noch nicht verfügbar."));
    // A default-constructed answer has outcome eNotAvailable, which tells the dock that nothing
    // happened.
    return {};
}

QString IPostProcessingDockHost::ProgramFolder() const { return QCoreApplication::applicationDirPath(); }

void IPostProcessingDockHost::RunVariantGallery(const SVariantGalleryRequest& request, std::function<void(int)> done) {
    Inform(request.title, Tr("Dieser Befehl ist noch nicht verfügbar."));
    // done is still called, with the value for a box closed by a project reset, so a caller
    // waiting on it goes on.
    if (done) done(ExpertGallery::kClosedByReset);
}
