// The presets dock: one tile per preset in a scrolling grid under the category buttons, the
// import/shop/export row and the search row. A click on a tile's thumbnail applies its chain
// (signal presetChosen; the main window runs it). Thumbnails are made by a 20 ms tick, the
// checked category's tiles first and only while the dock is visible: one at a time as the
// window's background work (startThumbnail), or a few per tick at once (renderThumbnail). The dock keeps its selection, scroll position, filter buttons and the presets with
// unsaved changes in the project.
//
// The catalogue (PresetCatalogue.*), the filters (PresetFilter.*) and the favourites
// (PresetFavourites.*) are plain code; this class only holds the widgets over them.
#pragma once

#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/DialogBases.h"
#include "mainwindow/StandIns.h"
#include "pipeline/chain/Project.h"
#include "presets/catalogue/PresetCatalogue.h"
#include "presets/catalogue/PresetFavourites.h"
#include "presets/catalogue/PresetFilter.h"
#include "presets/catalogue/PresetTile.h"

class QGridLayout;
class QPushButton;
class QScrollArea;
namespace GUI {
class CComboBox;
class CLineEdit;
}  // namespace GUI

class ZyrPresetsDockWidget : public ZyrDockWidget, public IPresetsDock, public IProject {
    Q_OBJECT
public:
    struct SSetup {
        QString systemFolder;  // the shipped presets ("settings/" beside the program)
        QString userFolder;    // the per-user program folder
        const PresetCatalogue::IAddonRecords* addons = nullptr;
        // No shipped preset: tell the user and end start-up (the program: a critical message,
        // then exit code -1). The dock stays empty when it returns.
        std::function<void()> noPresets;
    };
    struct SHooks : SPresetTileHooks {
        // A thumbnail of the chain for a tile of the given size. Nothing when it cannot be made
        // now (no picture, or the window is busy with the user's own work): the tile stays
        // due and the tick ends. Unset: no thumbnails.
        std::function<std::optional<QPixmap>(const CPostProcessing& chain, QSize size)> renderThumbnail;
        // The tick's thumbnails as background work: starts making the chain's thumbnail and
        // hands it over later on the GUI thread (nothing: it could not be made after all, the
        // tile stays due). False when it cannot start now. Set, the tick uses it instead of
        // renderThumbnail, one thumbnail under way at a time; a thumbnail that arrives after a
        // stop, a reset or a new picture is dropped.
        using ThumbnailDelivery = std::function<void(const std::optional<QPixmap>& thumbnail)>;
        std::function<bool(const CPostProcessing& chain, QSize size, ThumbnailDelivery deliver)> startThumbnail;
        // The add-on home page for the shop button; the button shows only for http(s).
        QString shopPage;
        std::function<void(const QString& url)> openPage;
        // Import and export: the file dialogs (empty when cancelled), the folder they start in
        // and the import report (rich text).
        std::function<QStringList(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter)>
            openFiles;
        std::function<QString(QWidget* parent, const QString& caption, const QString& path, const QString& filter)>
            saveFile;
        std::function<QString()> dialogStartFolder;
        std::function<void(QWidget* parent, const QString& title, const QString& html)> showReport;
    };

    ZyrPresetsDockWidget(const QString& title, QWidget* parent, SSetup setup, SHooks hooks,
                         Qt::WindowFlags flags = {});
    ~ZyrPresetsDockWidget() override;

    // IDockPart
    QWidget* Widget() override { return this; }
    void Show() override { show(); }
    QString GetDockInfoText() override;

    // Queries for other windows.
    QString GetCategoryText(int i) const;
    QString GetCheckedCategoryText() const;
    bool IsCategoryChecked(int i) const;
    void ClickCategory(int i);
    ZyrPresetGroupBox* GetSelectedPreset() const;
    ZyrPresetGroupBox* FindPresetByTitle(const QString& title) const;
    // None outside the tile list.
    ZyrPresetGroupBox* GetPresetAt(int index) const;
    int PresetCount() const { return static_cast<int>(m_tiles.size()); }
    void SelectPreset(ZyrPresetGroupBox* tile);

    QString createNewPresetFilePath() const;
    void createNewPresetFromFilePath(const QString& path);
    void FillFilterTagComboBoxFromPresets();
    // A thumbnail of the tile's chain at the given size, made at once (false: not now).
    bool RenderTileThumbnail(ZyrPresetGroupBox* tile, QSize size);
    // The chain was edited outside the dock (the expert dock): its tile gets the unsaved mark and
    // a new thumbnail. The tile, or none when no tile holds the chain.
    ZyrPresetGroupBox* NoteChainEdited(const CPostProcessing* chain);
    void EnableFilterButtons();
    void ClearSearchFilter();

    void ActivateFirstVisiblePreset();
    void RelayoutPresetTiles();
    void ScrollToSelectedPreset();
    void ScrollToEnd();
    void ResetScrollPosition();
    void ReloadAllPresets();
    void StopAndClearThumbnails();
    void StopPreviewCreation() override;
    void RecalculatePreviews(bool deferRest) override;
    void StartPreviewTimer() { m_timer.start(20); }
    void RefreshThumbnails() override;
    void SetThumbnailTimerRunning(bool running) override;
    bool PreviewTimerActive() const { return m_timer.isActive(); }
    // A background thumbnail is under way.
    bool ThumbnailPending() const { return m_thumbnailPending; }
    // The critical message of a program without shipped presets.
    static void ShowNoPresetsMessage(QWidget* parent);
    // The hooks; the tiles read them at every use, so the window may set them after building.
    SHooks& Hooks() { return m_hooks; }
    // The add-on home page behind the shop button; the button shows only for an http(s) page.
    void SetShopPage(const QString& url);
    // Whether the catalogue was built (false: no shipped presets).
    bool IsLoaded() const { return m_loaded; }

    void SaveProject(QSettings& settings, const QString& folder) override;
    void LoadProject(QSettings& settings, const QString& folder) override;

    // For tests.
    QPushButton* CategoryButton(int i) const { return m_buttons[size_t(i)]; }
    GUI::CLineEdit* SearchField() const { return m_pSearch; }
    GUI::CComboBox* TagBox() const { return m_pTagBox; }
    const QStringList& TagList() const { return m_tagList; }
    QScrollArea* TileArea() const { return m_pTileArea; }
    QGridLayout* TileGrid() const { return m_pGrid; }
    QPushButton* ShopButton() const { return m_pShopButton; }
    QPushButton* ImportButton() const { return m_pImportButton; }
    QPushButton* ExportButton() const { return m_pExportButton; }
    // The menu button of the import/export row: combine, browser, gallery.
    QPushButton* MoreButton() const { return m_pMoreButton; }
    CPresetFavourites& Favourites() { return m_favourites; }

signals:
    // Apply this tile's chain to the result.
    void presetChosen(CPostProcessing* pPostProcessing, ZyrPresetGroupBox* pPresetGroupBox);
    // The tile's chain is about to be destroyed: whoever holds it lets it go.
    void presetRemoving(CPostProcessing* pPostProcessing);
    // The combination window, the preset browser and the gallery are asked for (the main
    // window runs them).
    void combineClicked();
    void presetBrowserClicked();
    void galleryClicked();

public slots:
    void labelClicked(ZyrPresetGroupBox* pPresetGroupBox);
    void resetLabelHighlights();
    void resetCalculatedStates();
    void createOnePreview();
    void copyPresetClicked(ZyrPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(ZyrPresetGroupBox* pPresetGroupBox);
    void deletePresetClicked(ZyrPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(ZyrPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(ZyrPresetGroupBox* pPresetGroupBox);
    void filterButtonClicked();
    void setAllVisibleStates();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);
    void shopButtonClicked();
    void importButtonClicked();
    void exportButtonClicked();
    void combineButtonClicked();
    void presetBrowserButtonClicked();
    void galleryButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateCategoryPanel();
    ZyrPresetGroupBox* CreatePresetGroupBox(const QString& path, bool editable);
    void LoadCatalogue();
    void RunFilter(QPushButton* caller);
    void MovePreset(ZyrPresetGroupBox* tile, int step);
    // False when the thumbnail could not be made now.
    bool RenderThumbnail(ZyrPresetGroupBox* tile);
    // The tile's thumbnail as background work (startThumbnail).
    void StartThumbnail(ZyrPresetGroupBox* tile);
    std::vector<PresetFilter::STile> FilterTiles() const;
    PresetFilter::CheckedButtons Checked() const;
    void ReportFailure(const QString& text);

    SSetup m_setup;
    SHooks m_hooks;
    CPresetFavourites m_favourites;
    std::array<QPushButton*, PresetFilter::kCategoryCount> m_buttons{};
    QStringList m_captions;
    QWidget* m_pPanel = nullptr;
    GUI::CComboBox* m_pTagBox = nullptr;
    GUI::CLineEdit* m_pSearch = nullptr;
    QPushButton* m_pShopButton = nullptr;
    QPushButton* m_pImportButton = nullptr;
    QPushButton* m_pExportButton = nullptr;
    QPushButton* m_pMoreButton = nullptr;
    QStringList m_tagList;
    QScrollArea* m_pTileArea = nullptr;
    QWidget* m_pTileWidget = nullptr;
    QGridLayout* m_pGrid = nullptr;
    std::vector<ZyrPresetGroupBox*> m_tiles;
    int m_pendingVerticalScroll = -1;
    int m_pendingHorizontalScroll = -1;
    bool m_autoActivation = true;
    bool m_firstFilterRun = true;
    bool m_loaded = false;
    QTimer m_timer;
    bool m_thumbnailPending = false;
    // Raised by every stop, reset and refresh: a background thumbnail started before is dropped.
    quint64 m_thumbnailEpoch = 0;
};
