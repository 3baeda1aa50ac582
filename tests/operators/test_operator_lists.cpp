// The operator lists, their filters and the blend-mode list, driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>

#include "engine/blocks/Blend.h"
#include "engine/core/KernelCatalogue.h"
#include "pipeline/widgets/OperatorLists.h"
#include "tests/common/TestApp.h"

namespace {

// Returns the one shared test application; every test calls it before building a widget, because
// Qt widgets need a QApplication to exist first.
QApplication& App() {
    return quietra_test::TestApplication("test_operators");
}

// The program's own operators in the two lists.
struct Lists {
    // Declared as the first member so it is built before reg, tm and pp, since members are built
    // in declaration order; the application then exists before either list widget.
    struct AppFirst {
        AppFirst() { App(); }
    } app;
    COperatorRegister reg;
    ZyrTonemappingListWidget tm;
    QListWidget pp;
    Lists() {
        // The register is filled before FillOperatorLists, which reads its definitions to build
        // both lists.
        reg.AddDocument(EmbeddedOperatorDocument());
        FillOperatorLists(reg, &tm, &pp);
    }
    // Maps a list item back to its definition: the item's Qt::UserRole holds an operator id,
    // FindOperatorIndex turns it into a position in Definitions().
    const SOperatorDefinition& Def(const QListWidgetItem* item) const {
        return reg.Definitions()[size_t(reg.FindOperatorIndex(item->data(Qt::UserRole).toUInt()))];
    }
    // Collects the kernel names of the rows not hidden by a filter, in list order.
    QStringList Visible(const QListWidget& list) const {
        QStringList out;
        for (int r = 0; r < list.count(); ++r)
            if (!list.item(r)->isHidden()) out << Def(list.item(r)).kernel;
        return out;
    }
};

TEST(OperatorLists, ToneMappingApartAndEachTypeGroupSortedByName) {
    Lists l;
    ASSERT_EQ(l.tm.count(), 1);
    EXPECT_EQ(l.tm.item(0)->text(), "Tonemapping Fattal");
    EXPECT_EQ(l.tm.item(0)->background().color(), QColor(255, 127, 57, 28));
    // Every definition but one lands in the post-processing list; the single tone-mapping
    // definition goes to the tone-mapping list instead.
    EXPECT_EQ(l.pp.count(), int(l.reg.Definitions().size()) - 1);
    // Groups in the order of first appearance; within a group, names without regard to case.
    int lastType = -1;
    QString lastName;
    QStringList order;
    for (int r = 0; r < l.pp.count(); ++r) {
        const SOperatorDefinition& d = l.Def(l.pp.item(r));
        EXPECT_EQ(l.pp.item(r)->text(), d.name);
        EXPECT_EQ(l.pp.item(r)->background().color(), OperatorCategoryColor(d.type));
        // A type change opens a group and records its word; names are compared only inside a
        // group, lower-cased on both sides, so "abc" may precede "Abd" regardless of case.
        if (d.type != lastType) {
            order << d.typeWord;
            lastType = d.type;
        } else {
            EXPECT_LE(lastName.toLower(), d.name.toLower()) << d.kernel.toStdString();
        }
        lastName = d.name;
    }
    // Each type word appears once, so a type split into two separate runs would record its word
    // twice and fail here.
    EXPECT_EQ(order, (QStringList{"mask", "enhance", "geometry", "exposure", "color", "smooth", "artwork"}));
}

TEST(OperatorLists, FiltersBySearchCategoryPanoramaAndImportance) {
    Lists l;
    SOperatorFilterState all;
    // A default filter state shows everything; the return value is the number of rows shown,
    // checked against the full count.
    const int total = ApplyPostProcessFilter(&l.pp, l.reg, all);
    EXPECT_EQ(total, l.pp.count());

    // Each case names itself, sets some filters on a fresh state, and predicts for every
    // definition whether its row is shown.
    struct Case {
        const char* what;
        std::function<void(SOperatorFilterState&)> set;
        std::function<bool(const SOperatorDefinition&)> shown;
    } cases[] = {
        {"search in lower case finds mixed case", [](SOperatorFilterState& s) { s.search = "maske - "; },
         [](const SOperatorDefinition& d) { return d.name.contains("Maske - ", Qt::CaseInsensitive); }},
        {"mask category off", [](SOperatorFilterState& s) { s.category[eOP_MASK] = false; },
         [](const SOperatorDefinition& d) { return d.type != eOP_MASK; }},
        {"every category off", [](SOperatorFilterState& s) { std::fill(std::begin(s.category), std::end(s.category), false); },
         [](const SOperatorDefinition&) { return false; }},
        {"search matches but its category is off",
         [](SOperatorFilterState& s) { s.search = "maske"; s.category[eOP_MASK] = false; },
         [](const SOperatorDefinition& d) { return d.type != eOP_MASK && d.name.contains("maske", Qt::CaseInsensitive); }},
        {"panorama", [](SOperatorFilterState& s) { s.panorama = true; },
         [](const SOperatorDefinition& d) { return d.pano; }},
        {"importance 2 alone", [](SOperatorFilterState& s) { s.importance = 2; },
         [](const SOperatorDefinition& d) { return MP_GetKernelImportance(d.kernel.toLatin1().constData()) == 2; }},
        {"a search that matches nothing", [](SOperatorFilterState& s) { s.search = "zzzz"; },
         [](const SOperatorDefinition&) { return false; }},
    };
    for (const Case& c : cases) {
        // A fresh state per case, so no setting from an earlier case carries over.
        SOperatorFilterState s;
        c.set(s);
        // Filters the same list again; every row is rechecked, so rows hidden by an earlier case
        // must reappear when this one allows them.
        ApplyPostProcessFilter(&l.pp, l.reg, s);
        int shown = 0;
        for (int r = 0; r < l.pp.count(); ++r) {
            const SOperatorDefinition& d = l.Def(l.pp.item(r));
            EXPECT_EQ(!l.pp.item(r)->isHidden(), c.shown(d)) << c.what << ": " << d.kernel.toStdString();
            shown += !l.pp.item(r)->isHidden();
        }
        // The panorama case also checks the count: shown rows plus panorama-less rows must equal
        // all rows.
        if (std::string(c.what) == "panorama") {
            // The program's own panorama-less operators and the built-in add-ons without panorama.
            int pano0 = 0;
            for (int r = 0; r < l.pp.count(); ++r) pano0 += !l.Def(l.pp.item(r)).pano;
            EXPECT_EQ(shown, l.pp.count() - pano0);
            EXPECT_GE(pano0, 22);  // the 26 less the four of version 14
        }
    }
    // Everything back on: every item shows again.
    EXPECT_EQ(ApplyPostProcessFilter(&l.pp, l.reg, all), total);
}

// Five made-up tone-mapping definitions give a list whose height can be compared against a known
// visible count.
TEST(OperatorLists, ToneMappingListHeightFollowsTheVisibleCount) {
    App();
    COperatorRegister reg;
    QString ops;
    for (int i = 0; i < 5; ++i)
        ops += QStringLiteral("<operator visible=\"1\" name=\"T%1\" kernel=\"MP_tm%1\" type=\"tonemapping\"/>").arg(i);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent("<operators>" + ops + "</operators>"));
    reg.AddDocument(doc);
    ZyrTonemappingListWidget tm;
    QListWidget pp;
    FillOperatorLists(reg, &tm, &pp);
    SOperatorFilterState s;
    EXPECT_EQ(ApplyToneMappingFilter(&tm, reg, s), 5);
    EXPECT_EQ(tm.height(), 88);  // 18 x 5 - 2
    for (int i = 1; i < 5; ++i) tm.item(i)->setData(Qt::UserRole, 0u);  // no operator: always shown
    COperatorRegister one;
    one.AddDocument(EmbeddedOperatorDocument());
    ZyrTonemappingListWidget tm1;
    FillOperatorLists(one, &tm1, &pp);
    EXPECT_EQ(ApplyToneMappingFilter(&tm1, one, s), 1);
    EXPECT_EQ(tm1.height(), 70);  // 16 would be too small
    // Importance: class 1 chosen shows classes 1 and 3, class 2 chosen shows 2 and 3 (TMfattal is 3).
    s.tmImportance = 2;
    // Class 2 chosen hides a class-1 kernel, so the expected count is 0 if TMfattal's importance
    // is 1 and 1 otherwise.
    EXPECT_EQ(ApplyToneMappingFilter(&tm1, one, s), MP_GetKernelImportance("MP_calcPixelTMfattal") == 1 ? 0 : 1);
}

TEST(OperatorLists, TooltipDescribesTheOperatorEscaped) {
    SOperatorDefinition d;
    d.kernel = "MP_calcPixel<b>";
    // The kernel name's < and > come back as &lt; and &gt;, so a name cannot inject markup; the
    // empty description still yields an empty paragraph.
    EXPECT_EQ(OperatorListTooltip(d), "<H4><p>tooltip MP_calcPixel&lt;b&gt;</p></H4><p></p>");
}

TEST(OperatorLists, ContextMenus) {
    Lists l;
    // Tone-mapping list: a menu only over an item.
    l.tm.resize(200, 100);
    // In a 200×100 widget with one row, the point (5, 95) lies below that row, so no item is hit
    // and no menu is built.
    EXPECT_EQ(l.tm.BuildContextMenu(QPoint(5, 95)), nullptr);
    // The centre of the item's visual rectangle hits item 0, so a menu is built.
    std::unique_ptr<QMenu> menu(l.tm.BuildContextMenu(l.tm.visualItemRect(l.tm.item(0)).center()));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 1);
    // The spy is attached before the trigger; the signal's first argument must be the item the
    // menu was opened over.
    QSignalSpy added(&l.tm, &ZyrTonemappingListWidget::contextItemAdd);
    menu->actions()[0]->trigger();
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added[0][0].value<QListWidgetItem*>(), l.tm.item(0));

    // Post-processing list: no add entry over the empty area; icons by the dock's buttons.
    struct Buttons : IOperatorFilterButtons {
        // Reports every category as checked except masks; the widget reads this to set each filter
        // action's data.
        bool IsCategoryChecked(EPPOperatorType t) const override { return t != eOP_MASK; }
    } buttons;
    ZyrPostProcessListWidget pp(nullptr, &buttons);
    pp.resize(200, 100);
    // Over the empty area the menu holds only the filter entries: all, none, a separator and the
    // six categories, with no add entry.
    std::unique_ptr<QMenu> empty(pp.BuildContextMenu(QPoint(5, 5)));
    QStringList texts;
    for (QAction* a : empty->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"m_pFilterAllAct", "m_pFilterNoneAct", "-", "m_pFilterMaskAct", "m_pFilterEnhanceAct",
                                  "m_pFilterGeometryAct", "m_pFilterExposureAct", "m_pFilterColorizeAct",
                                  "m_pFilterSmoothAct"}));
    // The mask action's data is false because the stub reports the mask category unchecked.
    EXPECT_FALSE(pp.FilterAction(ZyrPostProcessListWidget::kMask)->data().toBool());  // the "InActive" icon
    EXPECT_TRUE(pp.FilterAction(ZyrPostProcessListWidget::kEnhance)->data().toBool());
    // Adds one row so there is an item to open the menu over.
    pp.addItem("x");
    std::unique_ptr<QMenu> over(pp.BuildContextMenu(pp.visualItemRect(pp.item(0)).center()));
    // Over an item the add action comes first, followed by a separator before the filter entries.
    EXPECT_EQ(over->actions()[0], pp.AddAction());
    EXPECT_TRUE(over->actions()[1]->isSeparator());
    QSignalSpy mask(&pp, &ZyrPostProcessListWidget::contextFilterMask);
    QSignalSpy none(&pp, &ZyrPostProcessListWidget::contextFilterNone);
    // Each filter action emits its own signal, once per trigger.
    pp.FilterAction(ZyrPostProcessListWidget::kMask)->trigger();
    pp.FilterAction(ZyrPostProcessListWidget::kNone)->trigger();
    EXPECT_EQ(mask.count(), 1);
    EXPECT_EQ(none.count(), 1);
}

TEST(OperatorLists, ChosenListItemsToArray) {
    App();
    _QListWidget list;
    // Even for an empty list the returned array is owned by the caller and released with delete[].
    QListWidgetItem** empty = list.ItemsToArray();
    delete[] empty;
    for (const char* t : {"a", "b", "c"}) list.addItem(t);
    QListWidgetItem** items = list.ItemsToArray();
    // The array holds the item pointers in row order.
    for (int r = 0; r < 3; ++r) EXPECT_EQ(items[r], list.item(r));
    delete[] items;
}

TEST(ChosenList, HeightGrowsByRowsUpToThirty) {
    // 2 + trunc(rows x 17.9f widened), rows = max(1, min(entries + 1, 30))
    const std::pair<int, int> cases[] = {{0, 19}, {1, 37}, {9, 180}, {28, 521}, {29, 538}, {30, 538}, {500, 538}};
    // Worked: 9 entries give min(10, 30) = 10 rows; 17.9f is slightly below 17.9, so 10 × 17.9f ≈
    // 178.99998, trunc gives 178, plus 2 is 180.
    for (const auto& [entries, height] : cases) EXPECT_EQ(ChosenListHeight(entries), height) << entries;
    // rows = max(1, min(6, 3)) = 3; 3 × 17.9f ≈ 53.7, trunc 53, plus 2 gives 55.
    EXPECT_EQ(ChosenListHeight(5, 3), 55);  // capped at a smaller maximum: 3 rows
    // The title gets the two counts appended as "(2/3)".
    EXPECT_EQ(ListHeaderTitle("gewählte Filter", 2, 3), "gewählte Filter (2/3)");
}

// The chosen list's context menu as action texts, "|" for a separator.
QString MenuText(_QListWidget& list, QListWidgetItem* item) {
    // A null item stands for the empty area below the rows; the joined string lets a whole
    // expected menu be written as one value.
    std::unique_ptr<QMenu> menu(list.BuildContextMenu(item));
    QStringList parts;
    for (QAction* a : menu->actions()) parts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return parts.join(QLatin1Char(','));
}

void FillChosen(_QListWidget& list, int n) {
    // Rows op0, op1, … are checkable and checked; the check state decides whether the menu offers
    // "deaktivieren" or "aktivieren".
    for (int i = 0; i < n; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("op%1").arg(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        list.addItem(item);
    }
}

TEST(ChosenList, ContextMenuByPlaceAndCheckState) {
    App();
    const QString all = "m_pFilterAllActivateAct", upTo = "m_pFilterAllToggleAct", only = "m_pFilterAllSingleAct",
                  none = "m_pFilterAllDeactivateAct";
    // Holds its own separators, so when joined into a case it adds four comma-separated entries.
    const QString items = "|,kopieren,zurücksetzen,|";
    struct Case {
        const char* what;
        int rows;
        int row;  // -1: below the rows
        bool checked;
        QString menu;
    };
    const Case cases[] = {
        {"empty area", 4, -1, true, QStringList{all, none, "|", "alle entfernen"}.join(',')},
        {"only row", 1, 0, true,
         QStringList{"deaktivieren", "|", all, upTo, only, none, items, "entfernen", "alle entfernen"}.join(',')},
        {"first of four", 4, 0, true,
         QStringList{"deaktivieren", "|", all, upTo, only, none, items, "zum Listenende", "|", "entfernen",
                     "alle entfernen"}.join(',')},
        {"last of four, unchecked", 4, 3, false,
         QStringList{"aktivieren", "|", all, upTo, only, none, items, "zum Listenanfang", "|", "entfernen",
                     "alle entfernen"}.join(',')},
        {"middle row", 4, 1, true,
         QStringList{"deaktivieren", "|", all, upTo, only, none, items, "zum Listenanfang", "zum Listenende", "|",
                     "entfernen", "alle entfernen"}.join(',')},
    };
    // A fresh list per case, so check states and rows from one case never reach the next.
    for (const Case& c : cases) {
        _QListWidget list;
        FillChosen(list, c.rows);
        QListWidgetItem* item = c.row >= 0 ? list.item(c.row) : nullptr;
        // Only the "last of four" case unchecks its row, which flips the first entry to
        // "aktivieren".
        if (item && !c.checked) item->setCheckState(Qt::Unchecked);
        EXPECT_EQ(MenuText(list, item), c.menu) << c.what;
    }
}

TEST(ChosenList, MovesReportTheOldRowsOnceAndOnlyOnRealChanges) {
    App();
    _QListWidget list;
    FillChosen(list, 4);
    // Row 1 is made current so the test can see where the selection ends up after the move.
    list.setCurrentRow(1);
    QSignalSpy order(&list, &_QListWidget::orderChanged);
    QSignalSpy current(&list, &QListWidget::currentRowChanged);
    QListWidgetItem* third = list.item(2);
    // Moves the third row to the top; g_OperatorOrder lists the old rows in their new order: old
    // row 2 first, then 0, 1 and 3.
    list.MoveItem(third, true);
    EXPECT_EQ(g_OperatorOrder, (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(current.count(), 0);  // the selection moves with signals blocked
    // The current row follows the moved item to row 0 rather than staying on the item that was
    // current.
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(list.item(0), third);
    // to the bottom from the menu: the first row goes last
    std::unique_ptr<QMenu> menu(list.BuildContextMenu(list.item(0)));
    for (QAction* a : menu->actions())
        if (a->text() == "zum Listenende") a->trigger();
    EXPECT_EQ(g_OperatorOrder, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(order.count(), 2);
    EXPECT_EQ(list.item(3), third);
    // an item left in place (a drop on its own row) reports nothing
    const std::vector<QListWidgetItem*> snapshot = list.Snapshot();
    // A snapshot identical to the current rows counts as no change: no orderChanged signal, though
    // g_OperatorOrder is reset to the identity order.
    list.FinishReorder(snapshot);
    EXPECT_EQ(order.count(), 2);
    EXPECT_EQ(g_OperatorOrder, (std::vector<int>{0, 1, 2, 3}));
    // the last row to the bottom: no change, nothing emitted
    list.MoveItem(list.item(3), false);
    EXPECT_EQ(order.count(), 2);
}

TEST(BlendModeList, EightyOneRowsWithTheBlendTypesAsItemData) {
    App();
    QComboBox combo;
    FillBlendModeCombo(&combo);
    // A null combo is accepted and leaves the real combo unchanged.
    FillBlendModeCombo(nullptr);
    ASSERT_EQ(combo.count(), 81);
    int separators = 0;
    std::vector<int> types;
    auto* model = qobject_cast<QStandardItemModel*>(combo.model());
    for (int r = 0; r < combo.count(); ++r) {
        // Separator rows are told apart by this role and carry no blend type, so they are skipped.
        if (combo.itemData(r, Qt::AccessibleDescriptionRole).toString() == "separator") {
            ++separators;
            continue;
        }
        types.push_back(combo.itemData(r).toInt());
        EXPECT_TRUE(model->item(r)->isEnabled());
    }
    // 15 separators plus 66 typed rows make the 81 rows.
    EXPECT_EQ(separators, 15);
    ASSERT_EQ(types.size(), 66u);
    // Every offered type once: 0..47, 50..58 and 60..68.
    std::vector<int> sorted = types;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> want;
    // Counting 0..68 gives 69 values; leaving out 48, 49 and 59 leaves 66, one per typed row.
    for (int t = 0; t <= 68; ++t)
        if (t != 48 && t != 49 && t != 59) want.push_back(t);
    EXPECT_EQ(sorted, want);
    struct Row {
        int row;
        const char* text;
        int type;
    } rows[] = {{0, "Blendmode Normal", 0},           {3, "Blendmode Durchschnitt", 4},
                {5, "Blendmode Addieren", 45},        {9, "Blendmode Multiplizieren", 3},
                {21, "Blendmode Negativ Multiplizieren", 9}, {80, "Blendmode HSL Maximum Farbe", 68}};
    // Row number and type differ because separators and the list's own order sit in between: row 3
    // is type 4, row 4 is a separator.
    for (const Row& r : rows) {
        EXPECT_EQ(combo.itemText(r.row), QString::fromUtf8(r.text)) << r.row;
        EXPECT_EQ(combo.itemData(r.row).toInt(), r.type) << r.row;
    }
    EXPECT_EQ(combo.itemData(4, Qt::AccessibleDescriptionRole).toString(), "separator");
    // "Negativ Multiplizieren" is screen: 1 - (1 - a)(1 - b).
    const float a = 0.25f, b = 0.5f;
    // With a = 0.25 and b = 0.5 at opacity 1, screen gives 1 − 0.75 × 0.5 = 0.625.
    const MP_Color out = MP_calcLayerMethodOpacity(MP_Color{a, a, a}, MP_Color{b, b, b}, combo.itemData(21).toInt(), 1.0f);
    EXPECT_NEAR(out.r, 1.0f - (1.0f - a) * (1.0f - b), 1e-6f);
    // A second fill appends the whole list again.
    FillBlendModeCombo(&combo);
    // FillBlendModeCombo does not clear the combo, so the second copy starts at row 81 and its row
    // 9 is again "Multiplizieren".
    EXPECT_EQ(combo.count(), 162);
    EXPECT_EQ(combo.itemText(81 + 9), "Blendmode Multiplizieren");
}

}  // namespace
