// The texture selector of the selective painter: the 64 user texture slots (ids 800..863) as an
// 8 x 8 grid of texture thumbnails, each with load, save and delete buttons of its own, the
// texture database controls (load, save, reset the whole set) and a close button. Thumbnails
// of empty slots fade out in steps when the selector is shown, the four corners stay. The user
// texture files, texture databases and file dialogs belong to the main window and are reached
// through ISePa_UserTextures.
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class CSePa_TextureThumbnail;
class CSePa_Timer;
class CSePa_Selector;
class QPushButton;
namespace GUI {
class CPushButton;
class CPushButtonHideCapsule;
}  // namespace GUI

// The main window's user textures as the selector needs them. Operations that run as jobs hear
// their result (0 success) through `done` on the GUI thread; the slots 800..863 are reloaded
// before. A negative return means nothing was started (no path, a cancel, an id out of range).
class ISePa_UserTextures {
public:
    using Done = std::function<void(int result)>;
    virtual ~ISePa_UserTextures() = default;
    virtual bool TextureSlotFileExists(int id) = 0;
    virtual QString SelectImageFile() = 0;
    virtual int CreateTextureFromImage(const QString& path, int id, Done done) = 0;
    // Deletes the file and reloads the slots: 0 or an error code.
    virtual int DeleteUserTexture(int id) = 0;
    // Deletes every user texture file and reloads the slots.
    virtual void ResetUserTextures() = 0;
    virtual void SaveTextureAsImage(int id) = 0;
    virtual QString SelectTextureDatabaseFile() = 0;
    virtual int LoadTextureDatabase(const QString& path, Done done) = 0;
    virtual QString AskTextureDatabaseSavePath() = 0;
    virtual int SaveTextureDatabase(const QString& path, Done done) = 0;
};

constexpr int SEPA_USER_TEXTURE_FIRST = 800;
constexpr int SEPA_USER_TEXTURES = 64;
constexpr int SEPA_SELECTOR_COLUMNS = 8;  // ceil(sqrt(64)), also the rows

// The thumbnails' cell for the selector's contents: min(width / 8, (height - 68) / 8), 0 (keep
// the sizes) for empty contents, a height of 68 or less, or a cell under 6. Thumbnails get
// cell - 5 squared.
int SePa_SelectorCell(const QSize& contents);
// One dimming step: 0.2 towards the target without passing it.
float SePa_DimStep(float current, float target);
// Indices 0, 7, 56 and 63 of the 8 x 8 grid are never dimmed.
bool SePa_IsCornerThumbnail(int index);
// A thumbnail's opacity: 1 for a slot with a user texture file or a corner, else the dim value.
float SePa_ThumbnailOpacity(int index, bool fileExists, float dim);
// The dim value the selector moves to while shown.
constexpr float SEPA_DIM_TARGET = 0.3f;

class CSePa_TextureDatabaseControls : public QWidget {
    Q_OBJECT
public:
    explicit CSePa_TextureDatabaseControls(CSePa_Selector* selector);
    void UpdateSetControls();
    bool SetControlsShown() const { return m_shown; }
    QPushButton* DatabaseButton() const { return m_database; }
    GUI::CPushButton* LoadButton() const { return m_load; }
    GUI::CPushButton* SaveButton() const { return m_save; }
    GUI::CPushButton* ResetButton() const { return m_reset; }
    CSePa_Timer* HideTimer() const { return m_timer; }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

protected:
    void showEvent(QShowEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    CSePa_Selector* m_selector;
    bool m_shown = false;
    CSePa_Timer* m_timer;
    GUI::CPushButtonHideCapsule* m_databaseCapsule;
    QPushButton* m_database;
    GUI::CPushButtonHideCapsule *m_loadCapsule, *m_saveCapsule, *m_resetCapsule;
    GUI::CPushButton *m_load, *m_save, *m_reset;
};

class CSePa_TextureGeneralControls : public QWidget {
    Q_OBJECT
public:
    explicit CSePa_TextureGeneralControls(CSePa_Selector* selector);
    QPushButton* CloseButton() const { return m_close; }

private:
    QPushButton* m_close;
};

class CSePa_Selector : public QWidget {
    Q_OBJECT
public:
    // textures: the main window's user textures (none: no files, nothing to load or save).
    CSePa_Selector(QWidget* parent, ISePa_UserTextures* textures);

    void SetUserTextures(ISePa_UserTextures* textures) { m_textures = textures; }
    void SetSelectedTexture(int id) { m_selected = id; }
    int SelectedTexture() const { return m_selected; }
    bool UserTexturesExist() const { return m_userTexturesExist; }
    void UpdateThumbnails();
    void UpdateThumbnailSize();
    void UpdateDimming();
    void HideThumbnailButtons();

    int ThumbnailCount() const { return int(m_thumbnails.size()); }
    CSePa_TextureThumbnail* Thumbnail(int i) const { return m_thumbnails[size_t(i)]; }
    CSePa_TextureDatabaseControls* DatabaseControls() const { return m_database; }
    CSePa_TextureGeneralControls* GeneralControls() const { return m_general; }
    CSePa_Timer* DimTimer() const { return m_dimTimer; }
    float DimValue() const { return m_dim; }
    float DimTarget() const { return m_dimTarget; }

signals:
    void SigTextureSelect(int id);
    void SigClose();

public slots:
    void OnTextureSelect(int index);
    void OnTextureLoad(int index);
    void OnTextureSave(int index);
    void OnTextureDelete(int index);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnDimTimeot();
    void OnClose();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void BuildGrid();
    void BuildBottomRow();
    void StartDimming();
    bool FileExists(int id) const;

    ISePa_UserTextures* m_textures;
    int m_selected = -1;
    bool m_userTexturesExist = false;
    std::vector<CSePa_TextureThumbnail*> m_thumbnails;
    QWidget* m_grid = nullptr;
    CSePa_TextureDatabaseControls* m_database = nullptr;
    CSePa_TextureGeneralControls* m_general = nullptr;
    CSePa_Timer* m_dimTimer;
    float m_dim = 1.0f;
    float m_dimTarget = 1.0f;
};
