// The window that combines two presets into a new user preset: source A's chain followed by
// source B's is the result, shown live as a tile while the user picks the two sources. The three
// chains live in memory; only "Kombinieren" writes a file (a new user preset, stamped with the
// current time) and the dock adds its tile. Closing in any other way leaves no file behind.
#pragma once

#include "app/DialogBases.h"
#include "mainwindow/StandIns.h"

class QPushButton;
class QTabWidget;
class ZyrPresetGroupBox;
class ZyrPresetsDockWidget;
namespace GUI {
class CComboBox;
}

class ZyrPresetCombineWindow : public ZyrInfoDialog, public IPresetCombineWindow {
    Q_OBJECT
public:
    ZyrPresetCombineWindow(QWidget* parent, ZyrPresetsDockWidget* presetsDock);

    // IPresetCombineWindow
    QWidget* Widget() override { return this; }
    void Open() override { exec(); }

    GUI::CComboBox* ComboA() const { return m_pComboA; }
    GUI::CComboBox* ComboB() const { return m_pComboB; }
    ZyrPresetGroupBox* TileA() const { return m_pTileA; }
    ZyrPresetGroupBox* TileB() const { return m_pTileB; }
    ZyrPresetGroupBox* ResultTile() const { return m_pResultTile; }
    QPushButton* ConfirmButton() const { return m_pConfirmButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }
    // The file "Kombinieren" wrote last (empty until then).
    const QString& SavedPath() const { return m_savedPath; }

public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int index);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ZyrPresetGroupBox* MakeTile(QWidget* page, const char* tip);
    void ShowChain(ZyrPresetGroupBox* tile, const class CPostProcessing& chain);

    ZyrPresetsDockWidget* m_pPresetsDock = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    GUI::CComboBox* m_pComboA = nullptr;
    GUI::CComboBox* m_pComboB = nullptr;
    ZyrPresetGroupBox* m_pTileA = nullptr;
    ZyrPresetGroupBox* m_pTileB = nullptr;
    ZyrPresetGroupBox* m_pResultTile = nullptr;
    QString m_savedPath;
    bool m_bSaved = false;
    // The information dock's text while the window is open; given back when it closes.
    QString m_strSavedInfoText;
};
