/*
 * Builds and drives the operator dock's list widgets: a static blend-mode table for combo boxes,
 * filters that hide list rows, and the filling of the tone-mapping and post-process lists from a
 * COperatorRegister. Rows are hidden by search text, category, panorama flag and kernel
 * importance. Each operator row stores its kernel hash under Qt::UserRole, and the filters turn it
 * back into a definition through FindOperatorIndex. The three list classes build context menus
 * from actions created once in their constructors and turn action clicks into signals. After each
 * drag or move, _QListWidget records in g_OperatorOrder where every row came from before emitting
 * orderChanged.
 */
#include "pipeline/widgets/OperatorLists.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>

#include "app/widgets/Common.h"
#include "engine/core/KernelCatalogue.h"

// ---- Blend-mode list ----

const std::vector<SBlendModeEntry>& BlendModeEntries() {
    // Each entry pairs a translation key with a blend-mode code; an entry with a null key marks a
    // separator, and the list order is the menu order, not the code order.
    static const std::vector<SBlendModeEntry> entries = {
        {"Blendmode Normal", 0}, {"Blendmode Aufhellen", 1}, {"Blendmode Abdunkeln", 2}, {"Blendmode Durchschnitt", 4},
        {nullptr, 0},
        {"Blendmode Addieren", 45}, {"Blendmode begrenzt Addieren", 46}, {"Blendmode Differenz Addieren", 47},
        {nullptr, 0},
        {"Blendmode Multiplizieren", 3}, {"Blendmode Länge", 5}, {"Blendmode Doppelte Stärke", 6},
        {"Blendmode Kubisch", 26}, {"Blendmode Euklidisch", 27}, {"Blendmode Überblenden", 30},
        {nullptr, 0},
        {"Blendmode Differenz", 7}, {"Blendmode Negation", 8}, {"Blendmode Ausschluss", 10},
        {"Blendmode Invers Addieren", 31},
        {nullptr, 0},
        {"Blendmode Negativ Multiplizieren", 9}, {"Blendmode Weiches Licht", 12}, {"Blendmode Hartes Licht", 13},
        {"Blendmode Lineares Licht", 18}, {"Blendmode Strahlendes Licht", 19}, {"Blendmode Lichtpunkt", 20},
        {nullptr, 0},
        {"Blendmode Farbig abwedeln", 14}, {"Blendmode Farbig nachbelichten", 15}, {"Blendmode Linear abwedeln", 16},
        {"Blendmode Linear nachbelichten", 17},
        {nullptr, 0},
        {"Blendmode Reflektieren", 22}, {"Blendmode Leuchten", 23}, {"Blendmode Farbe expandieren", 28},
        {"Blendmode Farbe komprimieren", 29}, {"Blendmode Harte Mischung", 21},
        {nullptr, 0},
        {"Blendmode Quadratische Division", 11}, {"Blendmode Phoenix", 24}, {"Blendmode Division", 25},
        {nullptr, 0},
        {"Blendmode tiefe Schatten", 43}, {"Blendmode Schatten dominieren", 32}, {"Blendmode Mitteltöne dominieren", 33},
        {"Blendmode Lichter dominieren", 34}, {"Blendmode helle Lichter", 44},
        {nullptr, 0},
        {"Blendmode Graustufen dominieren", 35}, {"Blendmode Farben dominieren", 36},
        {nullptr, 0},
        {"Blendmode Rotkanal", 37}, {"Blendmode Grünkanal", 38}, {"Blendmode Blaukanal", 39},
        {nullptr, 0},
        {"Blendmode kein Rotkanal", 40}, {"Blendmode kein Grünkanal", 41}, {"Blendmode kein Blaukanal", 42},
        {nullptr, 0},
        {"Blendmode HSV Farbton", 50}, {"Blendmode HSV Sättigung", 51}, {"Blendmode HSV Farbe", 52},
        {"Blendmode HSV Luminanz", 53},
        {nullptr, 0},
        {"Blendmode HSV Geometrisch", 54}, {"Blendmode HSV Minimum Luminanz", 55}, {"Blendmode HSV Maximum Luminanz", 56},
        {"Blendmode HSV Minimum Farbe", 57}, {"Blendmode HSV Maximum Farbe", 58},
        {nullptr, 0},
        {"Blendmode HSL Farbton", 60}, {"Blendmode HSL Sättigung", 61}, {"Blendmode HSL Farbe", 62},
        {"Blendmode HSL Luminanz", 63},
        {nullptr, 0},
        {"Blendmode HSL Geometrisch", 64}, {"Blendmode HSL Minimum Luminanz", 65}, {"Blendmode HSL Maximum Luminanz", 66},
        {"Blendmode HSL Minimum Farbe", 67}, {"Blendmode HSL Maximum Farbe", 68},
    };
    return entries;
}

std::vector<int> BlendModeCodes() {
    std::vector<int> codes;
    // Codes follow the combo's row layout, with -1 at each separator row, so a combo row index
    // maps directly to its code.
    for (const SBlendModeEntry& e : BlendModeEntries()) codes.push_back(e.key ? e.type : -1);
    return codes;
}

void FillBlendModeCombo(QComboBox* combo) {
    if (!combo) return;
    for (const SBlendModeEntry& e : BlendModeEntries()) {
        if (!e.key) {
            // Separators are appended as rows of their own, matching the -1 slots in
            // BlendModeCodes; each real row carries its code as item data.
            combo->insertSeparator(combo->count());
            continue;
        }
        combo->addItem(QIcon(), QCoreApplication::translate("ZyrPostProcessingDockWidget", e.key), e.type);
    }
}

// ---- Filters ----

bool PostProcessItemShown(const SOperatorDefinition& d, int importance, const SOperatorFilterState& s) {
    // The search text must appear in the display name, ignoring case; a mismatch hides the item
    // whatever the other filters say.
    if (!d.name.contains(s.search, Qt::CaseInsensitive)) return false;
    bool shown = true;
    // Tone-mapping operators skip the category check; for other types, s.category is indexed
    // directly by the type value.
    if (d.type != eOP_TONEMAPPING) shown = s.category[d.type];
    if (s.panorama && !d.pano) shown = false;
    // Importance 0 means no importance filter; otherwise the kernel's importance must match
    // exactly, so filter 2 hides a kernel of importance 1.
    if (shown && s.importance != 0 && importance != s.importance) shown = false;
    return shown;
}

namespace {

// Maps a row back to its definition through the stored kernel hash; returns null when the hash is
// not registered.
const SOperatorDefinition* DefinitionOf(const QListWidgetItem* item, const COperatorRegister& reg) {
    const int i = reg.FindOperatorIndex(item->data(Qt::UserRole).toUInt());
    return i < 0 ? nullptr : &reg.Definitions()[size_t(i)];
}

}  // namespace

int ApplyPostProcessFilter(QListWidget* list, const COperatorRegister& reg, const SOperatorFilterState& s) {
    int visible = 0;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const SOperatorDefinition* d = DefinitionOf(item, reg);
        // Rows without a known definition keep their current hidden state and are not counted.
        if (!d) continue;
        const bool shown =
            PostProcessItemShown(*d, MP_GetKernelImportance(d->kernel.toLatin1().constData()), s);
        item->setHidden(!shown);
        visible += shown ? 1 : 0;
    }
    return visible;
}

// Checks only importance: kernels of importance 1 are shown only under filter 1, and those of
// importance 2 only under filter 2. Any other importance, and rows without a definition, stay
// visible.
int ApplyToneMappingFilter(QListWidget* list, const COperatorRegister& reg, const SOperatorFilterState& s) {
    int visible = 0;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const SOperatorDefinition* d = DefinitionOf(item, reg);
        bool shown = true;
        if (d && s.tmImportance != 0) {
            const int c = MP_GetKernelImportance(d->kernel.toLatin1().constData());
            if ((c == 1 && s.tmImportance != 1) || (c == 2 && s.tmImportance != 2)) shown = false;
        }
        item->setHidden(!shown);
        visible += shown ? 1 : 0;
    }
    // Sizes the list at 18 pixels per visible row minus 2, never below 70: 3 visible rows give 52
    // -> 70, 10 rows give 178.
    list->setFixedHeight(std::max(70, 18 * visible - 2));
    return visible;
}

// The key is "tooltip " followed by the kernel name; the text is HTML-escaped before wrapping, so
// markup in a translation shows as plain text.
QString OperatorListTooltip(const SOperatorDefinition& d) {
    const QByteArray key = ("tooltip " + d.kernel).toUtf8();
    const QString text = QCoreApplication::translate("PPOperators.xml", key.constData()).toHtmlEscaped();
    return GUI::ToolTipHtml(text);
}

// The caller owns the new item until it is added to a list; UserRole holds the hash the filters
// use, and kOperatorIndexRole holds the register index.
QListWidgetItem* NewOperatorItem(const COperatorRegister& reg, int index) {
    const SOperatorDefinition& d = reg.Definitions()[size_t(index)];
    auto* item = new QListWidgetItem(d.name);
    item->setData(Qt::UserRole, d.hash);
    item->setData(kOperatorIndexRole, index);
    item->setBackground(OperatorCategoryColor(d.type));
    return item;
}

// Each type word's operators, sorted by name, go to the tone-mapping list when the word is exactly
// "tonemapping" and to the post-process list otherwise; words are visited in first-appearance
// order, so rows are grouped by type.
void FillOperatorLists(const COperatorRegister& reg, QListWidget* toneMapping, QListWidget* postProcess) {
    for (int word = 0; word < reg.TypeWords().size(); ++word) {
        QListWidget* list = reg.TypeWords()[word] == QLatin1String("tonemapping") ? toneMapping : postProcess;
        for (int index : reg.SortedIndexesOfType(word)) list->addItem(NewOperatorItem(reg, index));
    }
}

// ---- List widgets ----

ZyrTonemappingListWidget::ZyrTonemappingListWidget(QWidget* parent) : QListWidget(parent) {
    m_addAct = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuTMadd")),
                           QCoreApplication::translate("ZyrTonemappingListWidget", "hinzufügen"), this);
    connect(m_addAct, &QAction::triggered, this, &ZyrTonemappingListWidget::contextClick);
}

// Remembers the item under the cursor for the later contextClick; over empty space no menu is
// built and null is returned.
QMenu* ZyrTonemappingListWidget::BuildContextMenu(const QPoint& pos) {
    m_contextItem = itemAt(pos);
    if (!m_contextItem) return nullptr;
    auto* menu = new QMenu(this);
    menu->addAction(m_addAct);
    return menu;
}

// The menu runs modally and is deleted as soon as exec returns, before the base handler runs.
void ZyrTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (QMenu* menu = BuildContextMenu(event->pos())) {
        menu->exec(event->globalPos());
        delete menu;
    }
    QListWidget::contextMenuEvent(event);
}

// Emits the item remembered when the menu was built, since the action itself carries no item.
void ZyrTonemappingListWidget::contextClick() {
    if (sender() == m_addAct) emit contextItemAdd(m_contextItem);
}

// The keys are translation keys in the "ZyrPostProcessListWidget" context; their order must match
// signals_ in contextClick, which emits by the same index.
ZyrPostProcessListWidget::ZyrPostProcessListWidget(QWidget* parent, const IOperatorFilterButtons* buttons)
    : ZyrTonemappingListWidget(parent), m_buttons(buttons) {
    static const char* const keys[10] = {"m_pFilterAllAct",      "m_pFilterEnhanceAct", "m_pFilterGeometryAct",
                                         "m_pFilterExposureAct", "m_pFilterColorizeAct", "m_pFilterSmoothAct",
                                         "m_pFilterArtisticAct", "m_pFilterMaskAct",     "m_pFilterPanoramaAct",
                                         "m_pFilterNoneAct"};
    for (int i = 0; i < 10; ++i) {
        m_filterActs[i] = new QAction(QCoreApplication::translate("ZyrPostProcessListWidget", keys[i]), this);
        connect(m_filterActs[i], &QAction::triggered, this, &ZyrPostProcessListWidget::contextClick);
    }
    m_filterActs[kAll]->setIcon(QIcon::fromTheme(QStringLiteral("FilterListAllActive")));
    m_filterActs[kNone]->setIcon(QIcon::fromTheme(QStringLiteral("FilterListAllInActive")));
}

// Unlike the base class, this builds a menu even over empty space, holding only the filter
// actions; the add action appears only over an item.
QMenu* ZyrPostProcessListWidget::BuildContextMenu(const QPoint& pos) {
    m_contextItem = itemAt(pos);
    auto* menu = new QMenu(this);
    if (m_contextItem) {
        menu->addAction(m_addAct);
        menu->addSeparator();
    }
    menu->addAction(m_filterActs[kAll]);
    menu->addAction(m_filterActs[kNone]);
    menu->addSeparator();
    struct Entry {
        int act;
        EPPOperatorType type;
        const char* icon;
    };
    static const Entry entries[] = {{kMask, eOP_MASK, "FilterListMask"},           {kEnhance, eOP_ENHANCE, "FilterListEnhance"},
                                    {kGeometry, eOP_GEOMETRY, "FilterListGeometry"}, {kExposure, eOP_EXPOSURE, "FilterListLuminance"},
                                    {kColorize, eOP_COLOR, "FilterListColor"},      {kSmooth, eOP_SMOOTH, "FilterListSmooth"}};
    // Only the six categories listed in entries are added. Each action's icon suffix and data
    // reflect the button state when the menu opens; with no buttons object every category shows as
    // unchecked.
    for (const Entry& e : entries) {
        const bool checked = m_buttons && m_buttons->IsCategoryChecked(e.type);
        m_filterActs[e.act]->setIcon(
            QIcon::fromTheme(QLatin1String(e.icon) + (checked ? QStringLiteral("Active") : QStringLiteral("InActive"))));
        m_filterActs[e.act]->setData(checked);
        menu->addAction(m_filterActs[e.act]);
    }
    return menu;
}

// Tells the add action and the filter actions apart by sender; the filter signal is picked by the
// action's index in m_filterActs.
void ZyrPostProcessListWidget::contextClick() {
    QObject* s = sender();
    if (s == m_addAct) emit contextItemAdd(m_contextItem);
    using Signal = void (ZyrPostProcessListWidget::*)();
    static const Signal signals_[10] = {
        &ZyrPostProcessListWidget::contextFilterAll,      &ZyrPostProcessListWidget::contextFilterEnhance,
        &ZyrPostProcessListWidget::contextFilterGeometry, &ZyrPostProcessListWidget::contextFilterExposure,
        &ZyrPostProcessListWidget::contextFilterColorize, &ZyrPostProcessListWidget::contextFilterSmooth,
        &ZyrPostProcessListWidget::contextFilterArtistic, &ZyrPostProcessListWidget::contextFilterMask,
        &ZyrPostProcessListWidget::contextFilterPanorama, &ZyrPostProcessListWidget::contextFilterNone};
    for (int i = 0; i < 10; ++i) {
        if (s == m_filterActs[i]) {
            emit(this->*signals_[i])();
            return;
        }
    }
}

// Creates the twelve context actions in the index order that BuildContextMenu's enum and
// contextClick's m_acts indexes rely on.
_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent) {
    static const char* const icons[12] = {"KontextMenuInactive",  "KontextMenuActive",   "StacklistAllActive",
                                          "StacklistUptothis",    "StacklistOnlythis",   "StacklistAllInActive",
                                          "KontextMenuDuplicate", "KontextMenuToDefault", "KontextMenuTop",
                                          "KontextMenuBottom",    "KontextMenuDelete",   "KontextMenuDeleteAll"};
    static const char* const keys[12] = {"aktivieren",  "deaktivieren", "m_pFilterAllActivateAct", "m_pFilterAllToggleAct",
                                         "m_pFilterAllSingleAct", "m_pFilterAllDeactivateAct", "kopieren", "zurücksetzen",
                                         "zum Listenanfang", "zum Listenende", "entfernen", "alle entfernen"};
    for (int i = 0; i < 12; ++i) {
        m_acts[i] = new QAction(QIcon::fromTheme(QLatin1String(icons[i])),
                                QCoreApplication::translate("_QListWidget", keys[i]), this);
        connect(m_acts[i], &QAction::triggered, this, &_QListWidget::contextClick);
    }
}

// Returns a new[] array of count() item pointers, which the caller must delete[]; the items
// themselves stay owned by the list.
QListWidgetItem** _QListWidget::ItemsToArray() const {
    auto** items = new QListWidgetItem*[size_t(count())];
    for (int row = 0; row < count(); ++row) items[row] = item(row);
    return items;
}

// Rewritten by FinishReorder: entry r holds the row that the item now at row r had before the last
// move or drop.
std::vector<int> g_OperatorOrder;

// Uses one row more than the entries, kept between 1 and maxRows; 4 entries with maxRows 10 give 5
// rows and 2 + 89 = 91 pixels.
int ChosenListHeight(int entries, int maxRows) {
    const int rows = std::max(1, std::min(entries + 1, maxRows));
    // The row height is the single-precision 17.9 widened, so 30 rows give 536.99998 -> 536.
    return 2 + static_cast<int>(static_cast<double>(17.9f) * rows);
}

// For example, ("Stack", 3, 7) gives "Stack (3/7)".
QString ListHeaderTitle(const QString& title, int shown, int all) {
    return title + QStringLiteral(" (%1/%2)").arg(shown).arg(all);
}

std::vector<QListWidgetItem*> _QListWidget::Snapshot() const {
    std::vector<QListWidgetItem*> items;
    for (int r = 0; r < count(); ++r) items.push_back(item(r));
    return items;
}

// Items not found in the snapshot count as coming from their own row. g_OperatorOrder is rewritten
// every time, but orderChanged fires only when some row's origin differs.
void _QListWidget::FinishReorder(const std::vector<QListWidgetItem*>& snapshot) {
    bool changed = false;
    g_OperatorOrder.clear();
    for (int r = 0; r < count(); ++r) {
        QListWidgetItem* it = item(r);
        const auto found = std::find(snapshot.begin(), snapshot.end(), it);
        const int before = found == snapshot.end() ? r : int(found - snapshot.begin());
        if (before != r) changed = true;
        g_OperatorOrder.push_back(before);
    }
    if (changed) emit orderChanged();
}

// The snapshot is taken before the move so FinishReorder can tell where rows came from; signals
// are blocked while the item is taken out and reinserted.
void _QListWidget::MoveItem(QListWidgetItem* it, bool toTop) {
    const int from = it ? row(it) : -1;
    if (from < 0) return;
    const std::vector<QListWidgetItem*> snapshot = Snapshot();
    {
        QSignalBlocker block(this);
        QListWidgetItem* taken = takeItem(from);
        // After takeItem, count() is one less, so inserting at count() makes the item the last
        // row.
        insertItem(toTop ? 0 : count(), taken);
        setCurrentRow(toTop ? 0 : count() - 1);
    }
    FinishReorder(snapshot);
}

// The snapshot before the base drop lets FinishReorder compare the orders; a drop that leaves the
// order unchanged emits nothing.
void _QListWidget::dropEvent(QDropEvent* event) {
    const std::vector<QListWidgetItem*> snapshot = Snapshot();
    QListWidget::dropEvent(event);
    FinishReorder(snapshot);
}

// Builds a fresh menu each time. With an item it offers the toggle that matches the item's check
// state, plus the range, copy, reset, move and remove actions; over empty space it offers only
// all-on, all-off and remove-all. Move to top appears only when the item is not the first row, and
// move to bottom only when it is not the last.
QMenu* _QListWidget::BuildContextMenu(QListWidgetItem* it) {
    m_contextItem = it;
    enum { kActivate, kDeactivate, kAllOn, kUpTo, kOnly, kAllOff, kCopy, kReset, kTop, kBottom, kRemove, kRemoveAll };
    auto* menu = new QMenu(this);
    if (it) {
        menu->addAction(m_acts[it->checkState() == Qt::Checked ? kDeactivate : kActivate]);
        menu->addSeparator();
    }
    menu->addAction(m_acts[kAllOn]);
    if (it) {
        menu->addAction(m_acts[kUpTo]);
        menu->addAction(m_acts[kOnly]);
    }
    menu->addAction(m_acts[kAllOff]);
    if (it) {
        menu->addSeparator();
        menu->addAction(m_acts[kCopy]);
        menu->addAction(m_acts[kReset]);
        menu->addSeparator();
        const int r = row(it);
        const bool top = r > 0 && count() > 1;
        const bool bottom = r < count() - 1;
        if (top) menu->addAction(m_acts[kTop]);
        if (bottom) menu->addAction(m_acts[kBottom]);
        if (top || bottom) menu->addSeparator();
        menu->addAction(m_acts[kRemove]);
    } else {
        menu->addSeparator();
    }
    menu->addAction(m_acts[kRemoveAll]);
    return menu;
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Here a menu is always built, even over empty space, and the unique_ptr deletes it after exec
    // returns.
    std::unique_ptr<QMenu> menu(BuildContextMenu(itemAt(event->pos())));
    menu->exec(event->globalPos());
    QListWidget::contextMenuEvent(event);
}

// The remembered item may be null when the menu opened over empty space; activate, deactivate and
// move check for it, while copy, reset and remove pass it on as it is.
void _QListWidget::contextClick() {
    QObject* s = sender();
    QListWidgetItem* it = m_contextItem;
    if (s == m_acts[0] && it) it->setCheckState(Qt::Checked);
    else if (s == m_acts[1] && it) it->setCheckState(Qt::Unchecked);
    else if (s == m_acts[2]) emit contextFilterAllActivate();
    else if (s == m_acts[3]) emit contextFilterAllToggle();
    else if (s == m_acts[4]) emit contextFilterAllSingle();
    else if (s == m_acts[5]) emit contextFilterAllDeactivate();
    else if (s == m_acts[6]) emit itemContextCopyClicked(it);
    else if (s == m_acts[7]) emit itemContextResetClicked(it);
    else if ((s == m_acts[8] || s == m_acts[9]) && it) MoveItem(it, s == m_acts[8]);
    else if (s == m_acts[10]) emit itemContextRemoveClicked(it);
    else if (s == m_acts[11]) emit itemContextRemoveAllClicked();
}
