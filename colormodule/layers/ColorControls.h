// The layer list of the colour module: up to six colour layers stacked in list order in a scroll
// area, with a new-layer button. It adds, removes and reorders layers (an index always equals the
// list position), holds the copy-and-paste clipboard of layer settings, receives the colours
// picked in the image view, keeps at most one layer open and at most one picking, offers
// keyboard-shortcut slots that act on the open layer, and runs the per-layer part of the
// dialog's update cycle. While a layer picks (and its switch says so) the list is disabled and
// its scroll position kept.
#pragma once

#include <QPointer>
#include <QVarLengthArray>

#include "colormodule/ColorLayerList.h"

class QPushButton;
class QShortcut;
class QVBoxLayout;

namespace ColorModule {

class CColorLayer;

class CColorControls : public CColorLayerList {
    Q_OBJECT
public:
    // shortcutFile: the shortcut file whose group "ColorModule" gives the keys of the shortcut
    // slots; empty for the program's own (settings/shortcuts.ini beside the program).
    CColorControls(IColorModuleHost& host, bool disableWhilePicking, QWidget* parent = nullptr,
                   const QString& shortcutFile = QString());
    ~CColorControls() override;

    // CColorLayerList
    int GetLayerCount() const override { return int(m_Layers.size()); }
    std::vector<SLayerData> CollectLayerData() const override;
    SLayerData GetLayerData(int index) const override;
    int GetOpenLayer() const override;
    int GetSrcPickingLayer() const override;
    int GetDstPickingLayer() const override;
    bool IsOpenLayerShowingMask() const override;
    void Update(unsigned uiUpdateFlags) override;
    void StopAllPicking() override;
    void CloseAllLayers() override;

    // False when six layers exist.
    bool AddLayer();
    CColorLayer* Layer(int index) const;
    IColorModuleHost& Host() const { return m_Host; }
    // A copy of the clipboard, or a default record when it is empty.
    SLayerData GetClipboard() const { return m_bClipboardValid ? m_Clipboard : SLayerData(); }
    bool IsClipboardValid() const { return m_bClipboardValid; }
    void SetClipboard(const SLayerData& data);
    QPushButton* NewLayerButton() const { return m_pNewLayer; }
    // The shortcuts made from the shortcut file, by action name (for tests and the shortcut
    // list).
    QShortcut* Shortcut(const QString& action) const;

public slots:
    void OnAddLayer();
    void OnRemoveLayer(int iIdx);
    void OnMoveLayerUp(int iIdx);
    void OnMoveLayerDown(int iIdx);
    void OnSetSrcColor(QColor Color, QPointF fPntImagePosRel) override;
    void OnSetDstColor(QColor Color, QPointF fPntImagePosRel) override;
    void OnSCOpenLayer(int iIdx);
    void OnSCNewLayer();
    void OnSCDeleteLayer();
    void OnSCPickSourceColor();
    void OnSCPickDestinationColor();
    void OnSCInvertSelection();
    void OnSCCopy();
    void OnSCPaste();
    void OnSCShowMask();
    void OnSCSaveMask();
    void OnSCResetLayer();
    void OnSCMoveLayerUp();
    void OnSCMoveLayerDown();

private:
    void Renumber();
    void Relayout();
    void SwapLayers(int a, int b);
    void CreateShortcuts(const QString& shortcutFile);
    // The first open layer when it is active (null otherwise).
    CColorLayer* OpenActiveLayer() const;

    IColorModuleHost& m_Host;
    bool m_bDisableWhilePicking;
    QWidget* m_pContent = nullptr;
    QVBoxLayout* m_pLayerLayout = nullptr;
    QPushButton* m_pNewLayer = nullptr;
    QVarLengthArray<CColorLayer*, 256> m_Layers;
    SLayerData m_Clipboard;
    bool m_bClipboardValid = false;
    QList<QPair<QString, QShortcut*>> m_Shortcuts;
};

}  // namespace ColorModule
