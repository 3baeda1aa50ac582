// The operator lists of the post-processing dock: the tone-mapping list, the post-processing list
// and the chosen-operator list, thin widgets that report the user's choices through signals; the
// list filters over a plain record of the dock's filter buttons; the blend-mode combo entries.
// Interface thread only.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QString>

#include <vector>

#include "pipeline/widgets/OperatorDefinitions.h"

// ---- Blend-mode list ----

struct SBlendModeEntry {
    const char* key;  // text key, context "ZyrPostProcessingDockWidget"
    int type;         // blend type of MP_calcLayerMethodOpacity
};
// The 66 entries in order; a null key stands for a separator (15 of them).
const std::vector<SBlendModeEntry>& BlendModeEntries();
// The entries' codes in combo order, -1 for each separator.
std::vector<int> BlendModeCodes();
// Appends the entries and separators after whatever the combo holds; null does nothing.
void FillBlendModeCombo(QComboBox* combo);

// ---- Filters ----

// The dock's filter buttons and search text, as the filters read them.
struct SOperatorFilterState {
    QString search;
    // Category buttons by EPPOperatorType (the tone-mapping slot is not used).
    bool category[8] = {true, true, true, true, true, true, true, true};
    bool panorama = false;
    int importance = 0;    // 0 all, else only class 1, 2 or 3 (post-processing list)
    int tmImportance = 0;  // 0 all, 1: classes 1 and 3, 2: classes 2 and 3 (tone-mapping list)
};

// Role of an item's operator index (the kernel hash sits in Qt::UserRole).
constexpr int kOperatorIndexRole = Qt::UserRole + 1;

// Whether an operator of the post-processing list is shown under the filter state.
bool PostProcessItemShown(const SOperatorDefinition& d, int importance, const SOperatorFilterState& s);
// Hides and shows the post-processing list's items; returns the visible count.
int ApplyPostProcessFilter(QListWidget* list, const COperatorRegister& reg, const SOperatorFilterState& s);
// Hides and shows the tone-mapping list's items and sets its height 18 x visible - 2, at least 70.
int ApplyToneMappingFilter(QListWidget* list, const COperatorRegister& reg, const SOperatorFilterState& s);
// The tooltip the lists show for an operator: the description behind "tooltip " + kernel.
QString OperatorListTooltip(const SOperatorDefinition& d);

// A list item of an operator: display name, kernel hash as user data, category colour.
QListWidgetItem* NewOperatorItem(const COperatorRegister& reg, int index);
// Fills the two lists: tone-mapping words to the first, every other type word to the second,
// each word's operators sorted by name without regard to case.
void FillOperatorLists(const COperatorRegister& reg, QListWidget* toneMapping, QListWidget* postProcess);

// ---- List widgets ----

class ZyrTonemappingListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit ZyrTonemappingListWidget(QWidget* parent = nullptr);
    QAction* AddAction() const { return m_addAct; }
    // The menu the context-menu event would show at a position (null: none), for tests.
    virtual QMenu* BuildContextMenu(const QPoint& pos);

signals:
    void contextItemAdd(QListWidgetItem* item);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
protected slots:
    virtual void contextClick();

protected:
    QAction* m_addAct = nullptr;
    QListWidgetItem* m_contextItem = nullptr;
};

// What the post-processing list asks of its dock: whether a category filter button is checked.
class IOperatorFilterButtons {
public:
    virtual ~IOperatorFilterButtons() = default;
    virtual bool IsCategoryChecked(EPPOperatorType type) const = 0;
};

class ZyrPostProcessListWidget : public ZyrTonemappingListWidget {
    Q_OBJECT
public:
    ZyrPostProcessListWidget(QWidget* parent, const IOperatorFilterButtons* buttons);
    QMenu* BuildContextMenu(const QPoint& pos) override;
    enum { kAll, kEnhance, kGeometry, kExposure, kColorize, kSmooth, kArtistic, kMask, kPanorama, kNone };
    QAction* FilterAction(int i) const { return m_filterActs[i]; }

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

protected slots:
    void contextClick() override;

private:
    QAction* m_filterActs[10] = {};
    const IOperatorFilterButtons* m_buttons;
};

// After a reorder of the chosen list: for each row of the new order, the row its item had before.
extern std::vector<int> g_OperatorOrder;

// The chosen list's height for a number of entries: one free row below them until the list
// holds maxRows rows, 17.9 px a row (single precision) plus 2: 0 -> 19, 1 -> 37, 28 -> 521,
// 29 and more -> 538.
int ChosenListHeight(int entries, int maxRows = 30);
// An area title with its counts: "title (shown/all)".
QString ListHeaderTitle(const QString& title, int shown, int all);

class _QListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* parent = nullptr);
    // The list's items in row order; the caller owns the array (delete[]).
    QListWidgetItem** ItemsToArray() const;
    // The context menu for an item under the mouse (null: below the rows), for tests; owned by
    // the caller.
    QMenu* BuildContextMenu(QListWidgetItem* item);
    // Moves an item to the first or last row as the menu does (signals blocked meanwhile, the
    // moved row current), then reports the new order.
    void MoveItem(QListWidgetItem* item, bool toTop);
    // Compares the rows with a snapshot taken before a move: g_OperatorOrder gets the old row of
    // every new row, and orderChanged() is emitted only when some row holds another item.
    void FinishReorder(const std::vector<QListWidgetItem*>& snapshot);
    std::vector<QListWidgetItem*> Snapshot() const;

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* pListWidgetItem);
    void itemContextResetClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveAllClicked();

protected:
    // A move inside the list reports the new order.
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void contextClick();

private:
    QAction* m_acts[12] = {};
    QListWidgetItem* m_contextItem = nullptr;
};
