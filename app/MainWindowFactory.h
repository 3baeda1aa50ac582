// What start-up needs of the main window, and the factory that builds it. The full main window
// plugs in here later; until then a placeholder window answers.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

class IMainWindow {
public:
    virtual ~IMainWindow() = default;
    virtual QWidget* Widget() = 0;
    // Arguments of a later start of the program (paths of pictures or projects).
    virtual void ReceiveMessage(const QStringList& arguments) = 0;
    // The per-user folder with a trailing "/".
    virtual QString GetProgramHomePath() const = 0;
    // Saves the open project to the path; false when nothing could be saved (nothing loaded).
    virtual bool SaveRecoveryProject(const QString& path) = 0;
    // The start's filling of the engine's texture slots, made on the GUI thread from copies of
    // what it needs, to run on any thread: texture files where the window finds them, the
    // program's generated textures elsewhere. Answers the slots filled.
    virtual std::function<int()> TextureSlotFiller();
};

class IMainWindowFactory {
public:
    virtual ~IMainWindowFactory() = default;
    // openClFlag: 0 OpenCL in use, -1 unavailable, -2 not tried.
    virtual std::unique_ptr<IMainWindow> Create(int openClFlag, const QStringList& arguments,
                                                const QString& operatingSystem) = 0;
};

// The placeholder: a styled window that shows the program name, its version and the last
// arguments it received.
class CPlaceholderWindowFactory : public IMainWindowFactory {
public:
    std::unique_ptr<IMainWindow> Create(int openClFlag, const QStringList& arguments,
                                        const QString& operatingSystem) override;
};
