// The main window's doors for paths from outside: the start arguments, a second start's
// arguments, drops onto the window and the plug-in's hand-over list; filter mode (the result
// goes back to the image editor that handed the picture over) and the hand-over export.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "mainwindow/StartArguments.h"

class CExportArea;
class CRawModule;
class QDropEvent;
class ZyrMainWindow;

class CStartArgumentsPart : public QObject {
    Q_OBJECT
public:
    explicit CStartArgumentsPart(ZyrMainWindow& window);

    // The dispatcher: one path per element, "-rawdevelopment" an element of its own. freshStart
    // only for the window's own start arguments (a filter list is accepted only then). The save
    // prompt and RAW development on load are changed for this call only.
    // A request that arrives while the RAW adjustment window runs (its preview reads the series
    // a load replaces) waits until the window has ended and the window's jobs are done; of
    // several such requests the newest is dispatched.
    void Dispatch(const QStringList& arguments, bool freshStart);
    // Drops onto the window.
    void Drop(QDropEvent* event);
    // The window is on the screen: runs what the start deferred until then.
    void RunPending();

    // Keeps the application and plug-in type of an accepted list and tells the docks.
    void SetImportApplication(const QString& application, const QString& pluginType);

    // Filter mode's "Export": the full-size result as the plug-in's exchange image (PPM "P6",
    // 16-bit big-endian samples) at ExportPath/ExportImage, written through a temporary file;
    // on success the program ends. false (with the error shown) when nothing could be written.
    bool SendToImportApplication();
    // "Abbrechen" of the hand-over: ends the program without the save question and without a
    // result for the plug-in.
    void CancelHandOver();
    CExportArea* ExportArea() const { return m_exportArea; }

    // Writes an RGB48 image as an exchange image (temporary file, then renamed over the target).
    static bool WriteExchangeImage(const QString& path, const uint16_t* rgb48, int width,
                                   int height, QString* error);

private:
    void DispatchNow(const StartArguments::SRequest& request, bool freshStart);
    CRawModule* RunningRawModule() const;
    void DispatchAfterRawModule();
    void OpenHandOverList(const QString& path, bool freshStart);
    // Refusals that hold before anything is looked at (batch, calculation, filter mode).
    bool Refused();
    void TellUnknown(const QStringList& unknown);
    bool ImportOptionsShown() const;

    ZyrMainWindow& m_w;
    CExportArea* m_exportArea = nullptr;  // null without the post-processing dock
    bool m_hasPending = false;
    QStringList m_pending;
    bool m_waitingForRawModule = false;
    QStringList m_afterRawModule;
};
