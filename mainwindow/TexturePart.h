// The main window's texture commands for the selective painter's texture selector: user
// textures made from pictures, deleted and reset; the user texture set saved to and loaded from
// texture databases; the picture and database file dialogs. Questions and dialogs run on the GUI
// thread; reading and writing files run as worker jobs under their progress titles; the user
// slots are reloaded (under the engine lock) in each job's done function, where the result is
// handed on.
#pragma once

#include <vector>

#include <QString>

#include <functional>
#include <future>
#include <memory>

#include "mainwindow/assets/TextureSlots.h"

class IJobRunner;
class IKernelRunner;
class IPrompts;
struct SAddonInformation;

class CTexturePart {
public:
    struct SContext {
        QString homePath;       // per-user program folder, ending in "/"
        QString programFolder;  // the folder beside the program that holds "textures/"
        IPrompts* prompts = nullptr;
        IJobRunner* jobs = nullptr;
        std::shared_ptr<IKernelRunner> runner;  // the soft contrast of the brightness matching
        QString openImageFilter;                // the window's picture filter
        // The options' single-image and presets folders (empty while the options name none) and
        // a plug-in hand-over's source path.
        std::function<QString()> singleImageFolder, presetsFolder, sourcePath;
    };
    // The result of a job, on the GUI thread after the slots were reloaded.
    using Done = std::function<void(int result)>;

    explicit CTexturePart(SContext context);

    Assets::TextureFolders Folders() const { return m_folders; }

    // The textures-loaded cycle: the table counts as filled from the start (the program's start-up
    // fills it on a thread of its own), FreeAllTextures (the project reset) lowers the flag, and
    // the next picture load fills it again with LoadAllTextures.
    bool TexturesLoaded() const { return m_loaded; }
    void MarkTexturesLoaded() { m_loaded = true; }
    // While the flag is down: the job "Systemtexturen werden geladen..." loads the add-on groups'
    // slots and the grain textures (each needed slot from its file, else generated) and the user
    // textures (`addons` copied), then raises the flag. false when nothing was started.
    bool LoadAllTextures(const std::vector<SAddonInformation>& addons);
    // Frees all 1280 slots under the engine lock, lowers the flag and prints the texture memory.
    void FreeAllTextures();
    // The same on a pool thread (the project reset): the flag goes down at once, the next
    // LoadAllTextures job (and FreeAllTextures) waits for the free first.
    void FreeAllTexturesLater();

    // The user texture file operations of the selector; deleting and resetting reload the slots.
    bool TextureSlotFileExists(int id) const;
    int DeleteUserTexture(int id);
    void ResetUserTextures();

    // Dialogs ("Bild einladen", "Texturdatenbank speichern", "Texturdatenbank einladen"); the
    // chosen path or empty.
    QString SelectImageFile();
    QString AskTextureDatabaseSavePath();
    QString AskTextureDatabaseOpenPath();

    // Asks the three questions now; -10, -8 or -11 come back at once (nothing started). 0: the
    // job "Textur erzeugen" is queued and `done` hears its result (0, -1, -2, -3).
    int CreateTextureFromImage(const QString& path, int id, Done done);
    // -8 when no path is given or chosen; else 0 and a job whose result `done` hears (0, or -1
    // after the failure was told). Loading reloads the user slots in every case.
    int SaveTextureDatabase(const QString& path, Done done);
    int LoadTextureDatabase(const QString& path, Done done);

private:
    QString RememberedFolder() const;
    void Remember(const QString& chosen);
    void TellFailure(const QString& title, const QString& error);
    void StartDatabaseJob(const char* title, int step,
                          std::function<int(QString*, const std::function<void(double)>&)> work,
                          std::function<void()> after, Done done);

    SContext m_context;
    Assets::TextureFolders m_folders;
    bool m_loaded = true;
    bool m_loading = false;
    std::shared_future<void> m_freeing;  // the last FreeAllTextures, done when ready
};
