// The files that start-up writes so that the installer, the editor plug-in and the other
// programs of the product family find this program, and the start-up trace log.
#pragma once

#include <QString>
#include <fstream>
#include <iosfwd>
#include <memory>

namespace Startup {

// The per-user folder: HOME + "/Quietra/".
QString ProgramHomePath();
// The family folder: HOME + "/Vantix Series".
QString FamilyFolder();

// "<family folder>/Quietra.ini": Path, Display_Name, Application and the version keys. Program
// files are the executable files of the program folder, sorted by name, without the probe
// GpuGate and without names holding "OpenCL" or "unins"; the last one by name is named.
bool WriteFamilyRegistration(const QString& programFolder, const QString& familyFolder);
// plugin.ini: ApplicationPath (the program folder) and MaxImages = 3.
bool WritePluginIni(const QString& homeFolder, const QString& programFolder);
// language.ini for "-Lang_DE", "-Lang_EN", "-Lang_FR" (exact, case-sensitive); false for any
// other switch, which writes nothing.
bool WriteLanguageSwitch(const QString& homeFolder, const QString& languageSwitch);
// Copies the program folder's LightroomPlugin folder into the editor's Modules folder when the
// editor's folder exists (configLocation + "/Adobe/Lightroom"); otherwise nothing.
bool CopyEditorPlugin(const QString& programFolder, const QString& configLocation);

// The browser page of settings/link_quietra.ini: counts the start in oem.ini and answers the
// page to open (first and second counted start only), else an empty text. Only http and https
// pages are opened.
QString BrowserPageToOpen(const QString& programFolder, const QString& homeFolder);

// Points the process's standard output at startup.log in the per-user folder until destroyed
// (or Restore()). The redirection is of the output file itself, so the engine's printf traces
// go into the log as well as std::cout's lines.
class StartupLog {
public:
    explicit StartupLog(const QString& homeFolder);
    ~StartupLog();
    StartupLog(const StartupLog&) = delete;
    StartupLog& operator=(const StartupLog&) = delete;
    void Restore();
    bool IsOpen() const { return m_savedOutput >= 0; }

private:
    int m_savedOutput = -1;  // the standard output before the redirection
};

// FreeImage's output-message callback.
void FreeImageMessagePrinter(int format, const char* message);

}  // namespace Startup
