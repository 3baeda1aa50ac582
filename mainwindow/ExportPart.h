// The result to other programs and to paper: "Ergebnisbild extern öffnen" and its twelve editor
// entries, the product family's programs on the image tool bar, the host editor's export buttons
// of the docks, "Ergebnisbild drucken...", the series export and "Belichtungsreihe erzeugen...".
// Everything is decided on the GUI thread; the result is calculated and written, printed or
// turned into a series in a worker job under the progress window, and programs are started
// detached without a shell once their files are written.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct FIBITMAP;

#include "mainwindow/export/Platform.h"

class QComboBox;
class QPrinter;
class QWidgetAction;
class ZyrMainWindow;

class CExportPart : public QObject {
    Q_OBJECT
public:
    explicit CExportPart(ZyrMainWindow& window);
    ~CExportPart() override;

    // What tests replace: the program starter, the clock, the print dialog (true: print), the
    // temporary folder the private export folder is made in.
    struct SHooks {
        std::shared_ptr<Export::ILauncher> launcher;
        std::function<QDateTime()> now;
        std::function<bool(QPrinter&)> askPrinter;
        QString tempRoot;
    };
    SHooks& Hooks() { return m_hooks; }

    // The action slots this part serves, and running one.
    static bool Handles(const QString& slot);
    void Run(const QString& slot);

    // Send-to.
    void sendResultImageTo();
    void sendResultImageToAction();
    // 1..12: refused in filter mode, otherwise slot k - 1 selected and sent to.
    void sendResultImageToNoAction(int k);
    void sendResultImageToVantix();
    // The docks' export buttons: the editor slot of the hand-over's application.
    void SendResultToSourceApplication();
    void saveResultImageAndSendTo(const QString& editor, bool useOriginalPath, const QString& format);
    // The twelve entries of the send menu take the options' editor names (an entry without a
    // name stays hidden). Runs at start, when the options window renames an editor or drops its
    // edits, and each time the menu opens.
    void UpdateSendToActionTexts();

    // The family programs (read once at start; tests read another folder) and their combo box.
    void LoadFamilyPrograms(const QString& familyFolder);
    const std::vector<Export::SFamilyProgram>& FamilyPrograms() const { return m_family; }
    QComboBox* FamilyComboBox() const { return m_familyCombo; }
    // The combo box as a tool-bar entry; null while no family program is installed.
    QWidgetAction* FamilyComboAction() const;

    void printResultImage();
    // Every picture of the series with its weight as alpha (an empty path asks), then opened
    // together in the selected editor.
    void exportExposureSeries(const QString& path = QString());
    // A synthetic exposure series of the current result (an empty path asks).
    void createExposureSeries(const QString& path = QString());

    // The series' combined file name (at most 30 characters), "MyImage" without one: the name
    // the result is proposed under.
    QString CombinedName() const;
    // The resolution the result file takes: the series' master's dpi as the series holds it
    // (read with the master's metadata); -1 (the master file's own) without such a series.
    int MasterDpi() const;
    // A 32-bit save fuses the series anew while the exposure-series dock is visible: the fusion
    // with the fusion dock's compression read now (GUI thread), for the writer's worker; empty
    // when the dock is hidden.
    std::function<bool(FIBITMAP*)> FloatFusion() const;

signals:
    // A send ended: the file, and whether it was written (and the program started).
    void sent(const QString& path, bool ok);
    void printed(bool ok);
    // A series export or synthetic series ended with these files written.
    void seriesWritten(const QStringList& files);

private:
    QString Program(bool choose);
    bool RefusedInFilterMode();
    bool RefusedForExample();
    QString StartFolder() const;
    void StartEditor(const QString& program, const QStringList& files);

    ZyrMainWindow& m_w;
    SHooks m_hooks;
    std::vector<Export::SFamilyProgram> m_family;
    QComboBox* m_familyCombo = nullptr;
    QWidgetAction* m_familyAction = nullptr;
};
