// One preset of the presets dock: a framed box titled with the preset's category and name, its
// thumbnail (the current picture processed by the preset) and a column of small buttons
// (favourite, copy, reset, and for user presets save, rename, delete). The tile owns the
// preset's chain and does what concerns its own file and the favourites list; changes to the
// set of presets (copy, delete, order) it leaves to the dock through signals. Questions and
// usage counts go through the dock's SPresetTileHooks, so tests answer them.
#pragma once

#include <QGroupBox>
#include <functional>
#include <memory>

#include "pipeline/chain/PostProcessing.h"

class CPresetFavourites;
class QPushButton;
class ZyrExposureLabel;

struct SPresetTileHooks {
    // A name asked for; false when cancelled. text comes in as the proposal.
    std::function<bool(QWidget* parent, const QString& title, const QString& label, QString& text)>
        askText;
    // A yes/no question; true on yes.
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> confirm;
    // "Sicherheitsabfragen immer anzeigen".
    std::function<bool()> confirmationsOn;
    // A usage counter name ("m_iPresetCreated", ...), increased by 1.
    std::function<void(const char* counter)> countUsage;
    // A file operation failed (text to show the user).
    std::function<void(const QString& text)> reportFailure;
};

class ZyrPresetGroupBox : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kThumbnailWidth = 210;
    static constexpr int kThumbnailHeight = 160;

    ZyrPresetGroupBox(QWidget* parent, bool editable, CPresetFavourites* favourites,
                      const SPresetTileHooks* hooks);
    ~ZyrPresetGroupBox() override;

    // Binds the tile to a preset file and loads it.
    void LoadPreset(const QString& path);
    // Shows a chain that has no file of its own (a copy is kept).
    void SetChain(const CPostProcessing& chain);
    // Hides every button; the label keeps the plain look.
    void HideButtons();
    void SetThumbnail(const QPixmap& pixmap);
    void ClearPreviewImage();
    void SetHighlighted(bool on);
    bool IsHighlighted() const;
    // The unsaved-changes state: reset (and save, where it exists) enabled.
    void SetResetButtonEnabled(bool on);
    bool HasUnsavedChanges() const;
    void UpdateFavouriteIcon();
    QString Title() const { return title(); }

    CPostProcessing& Chain() { return *m_chain; }
    const CPostProcessing& Chain() const { return *m_chain; }
    ZyrExposureLabel* ThumbnailLabel() const { return m_pLabel; }
    QPushButton* FavouriteButton() const { return m_pFavouriteButton; }
    QPushButton* CopyButton() const { return m_pCopyButton; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* SaveButton() const { return m_pSaveButton; }
    QPushButton* RenameButton() const { return m_pRenameButton; }
    QPushButton* DeleteButton() const { return m_pDeleteButton; }

    bool m_bUserPreset = false;
    bool m_bCalculated = false;
    bool m_bPreviewRendered = false;
    bool m_bShown = true;
    bool m_bEditable = false;
    bool m_bLoadFailed = false;

signals:
    void labelClicked(ZyrPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(ZyrPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(ZyrPresetGroupBox* pPresetGroupBox);
    void deletePresetClicked(ZyrPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(ZyrPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(ZyrPresetGroupBox* pPresetGroupBox);

public slots:
    void labelClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void favouriteClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

private:
    QPushButton* AddButton(const char* icon, const char* tip, void (ZyrPresetGroupBox::*slot)());
    bool Confirm(const QString& title, const QString& text);
    void Count(const char* counter);

    std::unique_ptr<CPostProcessing> m_chain;
    CPresetFavourites* m_favourites = nullptr;
    const SPresetTileHooks* m_hooks = nullptr;
    ZyrExposureLabel* m_pLabel = nullptr;
    QPushButton* m_pFavouriteButton = nullptr;
    QPushButton* m_pRenameButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
};
