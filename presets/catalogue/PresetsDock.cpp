/*
 * Runs the presets dock. The upper panel holds checkable category buttons, import, shop, export
 * and menu buttons, a search field and a tag box; below it, a scroll area holds a grid of one
 * ZyrPresetGroupBox per preset listed by PresetCatalogue. m_tiles keeps catalogue order and owns
 * the tiles. Filtering through the PresetFilter helpers sets each tile's m_bShown, and
 * RelayoutPresetTiles places only shown tiles in the grid. Selection is a tile's label highlight,
 * announced with presetChosen. Thumbnails are made on 20 ms timer ticks, through either the
 * asynchronous startThumbnail hook or the synchronous renderThumbnail hook, and m_thumbnailEpoch
 * drops results that arrive after a stop, reset or edit.
 */
#include "presets/catalogue/PresetsDock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>

#include "app/Style.h"
#include "app/widgets/Editors.h"
#include "presets/catalogue/PresetExchange.h"
#include "presets/catalogue/PresetIcons.h"

using namespace PresetFilter;

namespace {
QString TipText(const char* text) {
    return QStringLiteral("<H4><p>") + ZyrPresetsDockWidget::tr(text) + QStringLiteral("</p></H4><p></p>");
}

// One timing line: a blank, the whole milliseconds since the last line, the step.
void Timing(QElapsedTimer& clock, const char* step) {
    // restart returns the milliseconds since the last restart and restarts the clock, so each line
    // times only its own step; fflush prints the line at once.
    std::printf(" %lld%s\n", static_cast<long long>(clock.restart()), step);
    std::fflush(stdout);
}

// Patterns of preset copies that LoadProject accepts from a project folder. Names containing _vu_
// or _va_ are matched to tiles by time stamp, and the rest by file name.
const char* const kDataFilters[] = {"quietrapp_v3_*.ini", "quietrapp_vu_*.ini", "*_va_*.ini"};
}  // namespace

// The favourites list lives in favourites.ini in the user folder. When LoadCatalogue leaves
// m_loaded false, the constructor returns before the timer is connected, so no thumbnails are made
// and the tag box and button counts stay unfilled.
ZyrPresetsDockWidget::ZyrPresetsDockWidget(const QString& title, QWidget* parent, SSetup setup,
                                           SHooks hooks, Qt::WindowFlags flags)
    : ZyrDockWidget(title, parent, flags),
      m_setup(std::move(setup)),
      m_hooks(std::move(hooks)),
      m_favourites(QDir(m_setup.userFolder).filePath("favourites.ini")) {
    setObjectName("m_pPresetsDockWidget");
    QElapsedTimer clock;
    clock.start();
    ContentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    ContentLayout()->setContentsMargins(5, 11, 5, 11);
    // Both bars of the outer scroll area are off; the inner m_pTileArea does the scrolling.
    ScrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollArea()->setStyleSheet(ActiveStyle().ReplaceStylePlaceholders(
        "QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }"));
    setMinimumHeight(300);

    CreateCategoryPanel();
    ContentLayout()->addWidget(m_pPanel);

    m_pTileArea = new QScrollArea(this);
    m_pTileArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTileArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTileArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTileArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The grid sits on its own widget, which the tile area scrolls; tiles are parented to this
    // widget.
    m_pTileWidget = new QWidget(m_pTileArea);
    m_pGrid = new QGridLayout(m_pTileWidget);
    m_pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pGrid->setSizeConstraint(QLayout::SetFixedSize);
    m_pGrid->setContentsMargins(2, 2, 2, 2);
    m_pGrid->setSpacing(5);
    m_pTileArea->setWidget(m_pTileWidget);
    ContentLayout()->addWidget(m_pTileArea);

    LoadCatalogue();
    if (!m_loaded) return;
    connect(&m_timer, &QTimer::timeout, this, &ZyrPresetsDockWidget::createOnePreview);
    Timing(clock, " ms - Connect");
    FillFilterTagComboBoxFromPresets();
    Timing(clock, " ms - FillFilterTagComboBoxFromPresets");
    resetLabelHighlights();
    Timing(clock, " ms - resetLabelHighlights");
    EnableFilterButtons();
    Timing(clock, " ms - EnableFilterButtons");
    setAllVisibleStates();
    Timing(clock, " ms - ActivateFirstPresetInCategory");
}

ZyrPresetsDockWidget::~ZyrPresetsDockWidget() {
    QElapsedTimer clock;
    clock.start();
    m_timer.stop();
    // The timer is stopped before this, so no tick runs while tiles are deleted. Tiles are deleted
    // explicitly, last to first.
    for (auto it = m_tiles.rbegin(); it != m_tiles.rend(); ++it) delete *it;
    m_tiles.clear();
    std::printf("~ZyrPresetsDockWidget: %lld ms\n", static_cast<long long>(clock.elapsed()));
}

// Lays out the kCategoryCount buttons two per row, each 126 pixels wide. Only button 0 starts
// checked, and buttons up to kUserIndex get a 20-pixel height. Each button carries its category
// key as a property. m_captions keeps the plain captions so EnableFilterButtons can append counts
// to them later.
void ZyrPresetsDockWidget::CreateCategoryPanel() {
    m_pPanel = new QWidget(this);
    auto* column = new QVBoxLayout(m_pPanel);
    column->setContentsMargins(2, 0, 2, 2);
    column->setSpacing(1);
    column->setSizeConstraint(QLayout::SetFixedSize);
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < kCategoryCount; ++i) {
        if (i % 2 == 0) {
            row = new QHBoxLayout();
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(2);
            column->addLayout(row);
        }
        auto* b = new QPushButton(TranslatedCaption(i), m_pPanel);
        b->setProperty("categoryKey", QString::fromLatin1(Categories()[size_t(i)].key));
        b->setFixedWidth(126);
        b->setCheckable(true);
        b->setChecked(i == 0);
        if (i <= kUserIndex) b->setFixedHeight(20);
        connect(b, &QPushButton::clicked, this, &ZyrPresetsDockWidget::filterButtonClicked);
        m_buttons[size_t(i)] = b;
        m_captions << TranslatedCaption(i);
        row->addWidget(b);
    }
    QPushButton* fav = m_buttons[kFavouritesIndex];
    // The favourites button spans two columns plus the 2-pixel spacing, 2 x 126 + 2 = 254 pixels,
    // and gets a 20-pixel height whatever its index.
    fav->setFixedWidth(2 * 126 + 2);
    fav->setFixedHeight(20);
    fav->setIcon(PresetIcons::Icon("PresetFavourite"));

    // Import, the shop, export, and one menu button for combining, the browser and the gallery.
    row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->setAlignment(Qt::AlignLeft);
    m_pImportButton = new QPushButton(tr("Preset Import"), m_pPanel);
    m_pImportButton->setFixedSize(109, 24);
    m_pImportButton->setToolTip(TipText("Tooltip Preset Import"));
    connect(m_pImportButton, &QPushButton::clicked, this, &ZyrPresetsDockWidget::importButtonClicked);
    m_pShopButton = new QPushButton(m_pPanel);
    m_pShopButton->setIcon(PresetIcons::Icon("ShopPage"));
    m_pShopButton->setFixedSize(24, 24);
    m_pShopButton->setToolTip(TipText("Tooltip Shop"));
    connect(m_pShopButton, &QPushButton::clicked, this, &ZyrPresetsDockWidget::shopButtonClicked);
    m_pExportButton = new QPushButton(tr("Preset Export"), m_pPanel);
    m_pExportButton->setFixedSize(109, 24);
    m_pExportButton->setToolTip(TipText("Tooltip Preset Export"));
    connect(m_pExportButton, &QPushButton::clicked, this, &ZyrPresetsDockWidget::exportButtonClicked);
    m_pMoreButton = new QPushButton(m_pPanel);
    m_pMoreButton->setIcon(PresetIcons::Icon("PresetMore"));
    m_pMoreButton->setFixedSize(24, 24);
    m_pMoreButton->setToolTip(TipText("Tooltip Preset Weitere"));
    auto* menu = new QMenu(m_pMoreButton);
    menu->addAction(PresetIcons::Icon("PresetCombine"), tr("Voreinstellungen kombinieren..."), this,
                    &ZyrPresetsDockWidget::combineButtonClicked);
    menu->addAction(tr("Voreinstellungs-Browser..."), this, &ZyrPresetsDockWidget::presetBrowserButtonClicked);
    menu->addAction(tr("HTML-Galerie erstellen..."), this, &ZyrPresetsDockWidget::galleryButtonClicked);
    m_pMoreButton->setMenu(menu);
    row->addWidget(m_pImportButton);
    row->addWidget(m_pShopButton);
    row->addWidget(m_pExportButton);
    row->addWidget(m_pMoreButton);
    // Called only once all four buttons exist, because SetShopPage resizes import and export.
    SetShopPage(m_hooks.shopPage);
    column->addLayout(row);

    row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_pSearch = new GUI::CLineEdit(1, "LineeditSearch", m_pPanel);
    m_pSearch->setToolTip(TipText("Tooltip PP Preset Suchfilter"));
    m_pSearch->setMaxLength(100);
    m_pSearch->setFixedSize(126, 24);
    m_pSearch->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pSearch, &QLineEdit::textChanged, this, &ZyrPresetsDockWidget::updateSearchFilterList);
    m_pTagBox = new GUI::CComboBox(m_pPanel);
    m_pTagBox->setToolTip(TipText("Tooltip PP Preset SearchTag Combobox"));
    m_pTagBox->setMaxVisibleItems(20);
    m_pTagBox->setFixedSize(127, 24);
    // Choosing a tag writes its text into the search field, and the field's textChanged then runs
    // the filter.
    connect(m_pTagBox, &QComboBox::currentIndexChanged, this,
            &ZyrPresetsDockWidget::filterTagComboBoxIndexChanged);
    row->addWidget(m_pSearch);
    row->addWidget(m_pTagBox);
    column->addLayout(row);
}

// systemCount counts shipped presets only. When it is zero, the noPresets hook is called and
// m_loaded stays false, even if user or add-on presets were listed. Otherwise one tile is created
// per listed source, in list order, and that order becomes the grid order.
void ZyrPresetsDockWidget::LoadCatalogue() {
    QElapsedTimer clock;
    clock.start();
    int systemCount = 0;
    const auto sources = PresetCatalogue::ListPresets(m_setup.systemFolder, m_setup.userFolder,
                                                      m_setup.addons, &systemCount);
    Timing(clock, " ms - System getPresetsFromFolder");
    if (systemCount == 0) {
        if (m_setup.noPresets) m_setup.noPresets();
        return;
    }
    for (const auto& s : sources) CreatePresetGroupBox(s.path, s.Editable());
    Timing(clock, " ms - User CreatePresetGroupBoxes");
    m_loaded = true;
}

ZyrPresetGroupBox* ZyrPresetsDockWidget::CreatePresetGroupBox(const QString& path, bool editable) {
    // The tile receives the dock's own favourites and hooks by address, so both must live at least
    // as long as the tile.
    auto* tile = new ZyrPresetGroupBox(m_pTileWidget, editable, &m_favourites, &m_hooks);
    tile->setToolTip(TipText("tooltip Preset Groupbox"));
    tile->LoadPreset(path);
    // Tiles start hidden; RelayoutPresetTiles shows the ones whose m_bShown is set.
    tile->hide();
    connect(tile, qOverload<ZyrPresetGroupBox*>(&ZyrPresetGroupBox::labelClicked), this,
            &ZyrPresetsDockWidget::labelClicked);
    connect(tile, &ZyrPresetGroupBox::favouritePresetClicked, this, &ZyrPresetsDockWidget::favouritePresetClicked);
    connect(tile, &ZyrPresetGroupBox::copyPresetClicked, this, &ZyrPresetsDockWidget::copyPresetClicked);
    connect(tile, &ZyrPresetGroupBox::deletePresetClicked, this, &ZyrPresetsDockWidget::deletePresetClicked);
    connect(tile, &ZyrPresetGroupBox::movePresetUpClicked, this, &ZyrPresetsDockWidget::movePresetUpClicked);
    connect(tile, &ZyrPresetGroupBox::movePresetDownClicked, this, &ZyrPresetsDockWidget::movePresetDownClicked);
    // Every tile after the first is fixed to the first tile's size hint, so grid cells stay the
    // same size whatever the title length.
    if (!m_tiles.empty()) tile->setFixedSize(m_tiles.front()->sizeHint());
    m_tiles.push_back(tile);
    return tile;
}

void ZyrPresetsDockWidget::ShowNoPresetsMessage(QWidget* parent) {
    QMessageBox::critical(parent, tr("Critical error"), tr("No post-processing presets found! Please reinstall..."),
                          QMessageBox::Ok);
}

QString ZyrPresetsDockWidget::GetDockInfoText() {
    return tr("ZyrPresetsDockWidget quietra") + tr("ZyrPresetsDockWidget PresetImportExport") + "</br>";
}

// ---- queries ----------------------------------------------------------------------------------

QString ZyrPresetsDockWidget::GetCategoryText(int i) const {
    // Out-of-range indexes, negative ones included, give an empty string.
    return i >= 0 && i < m_captions.size() ? m_captions[i] : QString();
}

QString ZyrPresetsDockWidget::GetCheckedCategoryText() const {
    QString text;
    // When several buttons are checked the last one wins; when none is, the result is empty.
    for (int i = 0; i < kCategoryCount; ++i)
        if (m_buttons[size_t(i)]->isChecked()) text = m_captions[i];
    return text;
}

bool ZyrPresetsDockWidget::IsCategoryChecked(int i) const {
    return i >= 0 && i < kCategoryCount && m_buttons[size_t(i)]->isChecked();
}

void ZyrPresetsDockWidget::ClickCategory(int i) {
    if (i >= 0 && i < kCategoryCount) m_buttons[size_t(i)]->click();
}

ZyrPresetGroupBox* ZyrPresetsDockWidget::GetSelectedPreset() const {
    // Returns the first highlighted tile in catalogue order, or null.
    for (auto* t : m_tiles)
        if (t->IsHighlighted()) return t;
    return nullptr;
}

ZyrPresetGroupBox* ZyrPresetsDockWidget::FindPresetByTitle(const QString& title) const {
    for (auto* t : m_tiles)
        if (t->Title() == title) return t;
    return nullptr;
}

ZyrPresetGroupBox* ZyrPresetsDockWidget::GetPresetAt(int index) const {
    return index >= 0 && index < PresetCount() ? m_tiles[size_t(index)] : nullptr;
}

// ---- selection --------------------------------------------------------------------------------

void ZyrPresetsDockWidget::labelClicked(ZyrPresetGroupBox* tile) {
    // The chain is announced before the highlights are rebuilt, unlike SelectPreset, which clears
    // them before emitting.
    emit presetChosen(&tile->Chain(), tile);
    resetLabelHighlights();
    // The label ends highlighted whatever its state before the click.
    tile->SetHighlighted(true);
}

void ZyrPresetsDockWidget::SelectPreset(ZyrPresetGroupBox* tile) {
    // A null tile is ignored. Because highlights are cleared first, receivers of presetChosen see
    // no highlighted tile during the emit.
    if (!tile) return;
    resetLabelHighlights();
    emit presetChosen(&tile->Chain(), tile);
    tile->SetHighlighted(true);
}

void ZyrPresetsDockWidget::resetLabelHighlights() {
    for (auto* t : m_tiles) t->SetHighlighted(false);
}

void ZyrPresetsDockWidget::resetCalculatedStates() {
    for (auto* t : m_tiles) t->m_bCalculated = false;
}

// Does nothing while m_autoActivation is off; callers turn it off around programmatic button
// clicks. Selects the first tile with m_bShown, clears every m_bCalculated flag and scrolls to
// that tile. With no shown tile, nothing changes.
void ZyrPresetsDockWidget::ActivateFirstVisiblePreset() {
    if (!m_autoActivation) return;
    for (auto* t : m_tiles) {
        if (!t->m_bShown) continue;
        resetCalculatedStates();
        resetLabelHighlights();
        t->SetHighlighted(true);
        emit presetChosen(&t->Chain(), t);
        ScrollToSelectedPreset();
        return;
    }
}

void ZyrPresetsDockWidget::ScrollToSelectedPreset() {
    if (m_tiles.empty()) return;
    // Falls back to the first tile, shown or not, when no shown tile is highlighted. The 50-pixel
    // margins keep part of the neighbouring tiles in view.
    ZyrPresetGroupBox* target = m_tiles.front();
    for (auto* t : m_tiles)
        if (t->m_bShown && t->IsHighlighted()) {
            target = t;
            break;
        }
    m_pTileArea->ensureWidgetVisible(target, 50, 50);
}

void ZyrPresetsDockWidget::ScrollToEnd() {
    m_pTileArea->horizontalScrollBar()->setValue(m_pTileArea->horizontalScrollBar()->maximum());
    m_pTileArea->verticalScrollBar()->setValue(m_pTileArea->verticalScrollBar()->maximum());
}

void ZyrPresetsDockWidget::ResetScrollPosition() {
    m_pTileArea->horizontalScrollBar()->setValue(0);
    m_pTileArea->verticalScrollBar()->setValue(0);
}

// ---- grid -------------------------------------------------------------------------------------

void ZyrPresetsDockWidget::RelayoutPresetTiles() {
    if (m_tiles.empty()) return;
    for (auto* t : m_tiles) m_pGrid->removeWidget(t);
    int columns = 1;
    if (isFloating()) {
        const int cell = m_tiles.front()->sizeHint().width() + 8;
        columns = std::max(1, width() / std::max(1, cell));
    }
    int n = 0;
    for (auto* t : m_tiles) {
        if (!t->m_bShown) {
            t->hide();
            continue;
        }
        m_pGrid->addWidget(t, n / columns, n % columns);
        t->show();
        ++n;
    }
    // The tile area is sized by hand: 12 pixels narrower than the dock, and as tall as the space
    // below the panel minus 55, or minus 30 when floating. A non-positive result keeps the
    // previous size.
    const int w = width() - 12;
    int h = height() - m_pPanel->height() - 55 + (isFloating() ? 25 : 0);
    if (w > 0) m_pTileArea->setFixedWidth(w);
    if (h > 0) m_pTileArea->setFixedHeight(h);
}

void ZyrPresetsDockWidget::showEvent(QShowEvent* event) {
    // Floating, the dock may grow wider than kDockWidth, which gives RelayoutPresetTiles room for
    // more columns; docked, the width is pinned.
    if (isFloating()) {
        setMinimumWidth(kDockWidth);
        setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        setFixedWidth(kDockWidth);
    }
    ContentWidget()->adjustSize();
    ZyrDockWidget::showEvent(event);
}

void ZyrPresetsDockWidget::resizeEvent(QResizeEvent* event) {
    ZyrDockWidget::resizeEvent(event);
    RelayoutPresetTiles();
}

// ---- filters ----------------------------------------------------------------------------------

std::vector<STile> ZyrPresetsDockWidget::FilterTiles() const {
    std::vector<STile> tiles;
    tiles.reserve(m_tiles.size());
    for (auto* t : m_tiles)
        tiles.push_back({!t->m_bLoadFailed, m_favourites.IsFavourite(t->Chain().FileName()),
                         t->Chain().Category(), t->Chain().GetTranslatedCategoryAndName(),
                         t->Chain().TranslatedSearchTag()});
    return tiles;
}

CheckedButtons ZyrPresetsDockWidget::Checked() const {
    CheckedButtons c{};
    for (int i = 0; i < kCategoryCount; ++i) c[size_t(i)] = m_buttons[size_t(i)]->isChecked();
    return c;
}

// Recounts the presets per category and enables each button as PresetFilter::Enabled says.
// Captions are rebuilt from m_captions every time, so counts never pile up in the text.
void ZyrPresetsDockWidget::EnableFilterButtons() {
    const auto counts = Counts(FilterTiles());
    const auto enabled = Enabled(counts);
    for (int i = 0; i < kCategoryCount; ++i) {
        m_buttons[size_t(i)]->setEnabled(enabled[size_t(i)]);
        m_buttons[size_t(i)]->setText(Caption(m_captions[i], counts[size_t(i)]));
    }
}

// changed also catches a tile whose widget visibility disagrees with its new state, such as a new
// tile that is still hidden. The first run, from the constructor, only records the states and
// leaves the grid empty until a later relayout, such as the one in resizeEvent.
void ZyrPresetsDockWidget::setAllVisibleStates() {
    const auto shown = Shown(FilterTiles(), Checked(), m_pSearch->text());
    bool changed = false;
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        changed = changed || m_tiles[i]->m_bShown != shown[i] || m_tiles[i]->isHidden() == shown[i];
        m_tiles[i]->m_bShown = shown[i];
    }
    if (m_firstFilterRun) {
        m_firstFilterRun = false;
        return;
    }
    // A keystroke that leaves the same tiles shown keeps the grid as it is.
    if (changed) RelayoutPresetTiles();
}

void ZyrPresetsDockWidget::filterButtonClicked() { RunFilter(qobject_cast<QPushButton*>(sender())); }

// Clicking any category button other than All clears the search text and tag without firing their
// handlers, and the clicked button becomes the only checked one. A null caller, as from
// LoadProject, keeps the buttons as they are and only recomputes visibility. After a click, the
// selection is kept if it is still shown; otherwise the first shown preset is activated.
void ZyrPresetsDockWidget::RunFilter(QPushButton* caller) {
    if (caller && caller != m_buttons[kAllIndex]) ClearSearchFilter();
    if (caller)
        for (auto* b : m_buttons) b->setChecked(b == caller);
    setAllVisibleStates();
    if (!caller) return;
    ZyrPresetGroupBox* selected = GetSelectedPreset();
    if (selected && selected->m_bShown) {
        ScrollToSelectedPreset();
        return;
    }
    ActivateFirstVisiblePreset();
}

// Resets the tag box to index 1, the empty-tag entry, to match the cleared text. Both widgets'
// signals are blocked, so this does not re-run the filter.
void ZyrPresetsDockWidget::ClearSearchFilter() {
    {
        const QSignalBlocker block(m_pSearch);
        m_pSearch->clear();
    }
    const QSignalBlocker block(m_pTagBox);
    m_pTagBox->setCurrentIndex(1);
}

void ZyrPresetsDockWidget::updateSearchFilterList() {
    const QString text = m_pSearch->text();
    // Typing while another category is checked first switches to All, with auto-activation off so
    // the click selects nothing. That click clears the search field through ClearSearchFilter, so
    // the typed text is put back with signals blocked.
    if (!m_buttons[kAllIndex]->isChecked() && !text.isEmpty()) {
        m_autoActivation = false;
        m_buttons[kAllIndex]->click();
        m_autoActivation = true;
        if (m_pSearch->text() != text) {
            const QSignalBlocker block(m_pSearch);
            m_pSearch->setText(text);
        }
    }
    {
        const QSignalBlocker block(m_pTagBox);
        // Moves the tag box to the entry matching the text, without triggering
        // filterTagComboBoxIndexChanged.
        m_pTagBox->setCurrentIndex(TagItemFor(m_tagList, text));
    }
    setAllVisibleStates();
}

void ZyrPresetsDockWidget::filterTagComboBoxIndexChanged(int index) {
    // Indexes line up with m_tagList, whose first two entries are empty, so both header items
    // clear the search.
    if (index >= 0 && index < m_tagList.size()) m_pSearch->setText(m_tagList[index]);
}

void ZyrPresetsDockWidget::FillFilterTagComboBoxFromPresets() {
    // m_tagList is reset before the box is cleared. Any index signal fired during the refill
    // therefore maps to an empty text or to the tag just added; only the final selection of index
    // 1 is blocked.
    m_tagList = {QString(), QString()};
    m_pTagBox->clear();
    m_pTagBox->addItem(tr("SearchTag Benutzer"));
    m_pTagBox->addItem(tr("SearchTag leer"));
    for (const auto& e : TagEntries(FilterTiles())) {
        m_tagList << e.text;
        // The icon tells whole-tag entries from partial ones, as TagEntries marks them.
        m_pTagBox->addItem(PresetIcons::Icon(e.whole ? "AddonItem" : "AddonItemPart"), e.text);
    }
    const QSignalBlocker block(m_pTagBox);
    m_pTagBox->setCurrentIndex(1);
}

// ---- catalogue operations ---------------------------------------------------------------------

QString ZyrPresetsDockWidget::createNewPresetFilePath() const {
    return PresetCatalogue::NextUserPresetPath(m_setup.userFolder);
}

void ZyrPresetsDockWidget::copyPresetClicked(ZyrPresetGroupBox* tile, QString DisplayName) {
    // Writes the tile's chain, under the given display name, to a new user-preset path and then
    // makes a tile for that file. If the write fails, no tile is created.
    const QString path = createNewPresetFilePath();
    if (!PresetCatalogue::SaveCopy(tile->Chain(), path, DisplayName)) {
        ReportFailure(tr("Die Voreinstellung konnte nicht gespeichert werden: %1").arg(path));
        return;
    }
    createNewPresetFromFilePath(path);
}

// The new tile is appended and always editable. If All or User is checked it is shown in place;
// otherwise User is clicked with auto-activation off, so the view switches without selecting
// anything. reloadClicked(true, false) then reloads without asking, selects the tile through
// labelClicked and queues its thumbnail.
void ZyrPresetsDockWidget::createNewPresetFromFilePath(const QString& path) {
    ZyrPresetGroupBox* tile = CreatePresetGroupBox(path, true);
    EnableFilterButtons();
    if (m_buttons[kAllIndex]->isChecked() || m_buttons[kUserIndex]->isChecked()) {
        tile->m_bShown = true;
        RelayoutPresetTiles();
    } else {
        m_autoActivation = false;
        m_buttons[kUserIndex]->click();
        m_autoActivation = true;
    }
    FillFilterTagComboBoxFromPresets();
    tile->reloadClicked(true, false);
    // The grid takes the new tile before the scroll range is read.
    m_pGrid->activate();
    m_pTileWidget->adjustSize();
    ScrollToEnd();
}

void ZyrPresetsDockWidget::deletePresetClicked(ZyrPresetGroupBox* tile) {
    // A tile that is not in the list is ignored, and a failed file removal leaves everything as it
    // was.
    const auto it = std::find(m_tiles.begin(), m_tiles.end(), tile);
    if (it == m_tiles.end()) return;
    if (!PresetCatalogue::RemovePresetFile(tile->Chain().FileName())) {
        ReportFailure(tr("Die Voreinstellung konnte nicht gelöscht werden: %1").arg(tile->Chain().FileName()));
        return;
    }
    const bool wasSelected = tile->IsHighlighted();
    // The tile leaves m_tiles before presetRemoving, so listeners see the list without it while
    // its chain still exists; it is deleted right after.
    m_tiles.erase(it);
    emit presetRemoving(&tile->Chain());
    m_pGrid->removeWidget(tile);
    delete tile;
    EnableFilterButtons();
    QPushButton* fav = m_buttons[kFavouritesIndex];
    QPushButton* user = m_buttons[kUserIndex];
    // If the deletion emptied a checked Favourites or User category, All is clicked. Otherwise the
    // grid is redone and, when the deleted tile was selected, the first shown preset is chosen.
    if ((!fav->isEnabled() && fav->isChecked()) || (!user->isEnabled() && user->isChecked())) {
        m_buttons[kAllIndex]->click();
    } else {
        RelayoutPresetTiles();
        if (wasSelected) ActivateFirstVisiblePreset();
    }
    FillFilterTagComboBoxFromPresets();
}

void ZyrPresetsDockWidget::movePresetUpClicked(ZyrPresetGroupBox* tile) { MovePreset(tile, -1); }
void ZyrPresetsDockWidget::movePresetDownClicked(ZyrPresetGroupBox* tile) { MovePreset(tile, +1); }

// step is -1 or +1, and a move past either end is ignored. The scan runs from the neighbour
// outward and looks for any tile of the same category in that direction. For categories X, Y, X,
// moving the third tile up finds the first one and allows a swap with the Y tile.
void ZyrPresetsDockWidget::MovePreset(ZyrPresetGroupBox* tile, int step) {
    const auto it = std::find(m_tiles.begin(), m_tiles.end(), tile);
    if (it == m_tiles.end()) return;
    const int p = static_cast<int>(it - m_tiles.begin());
    const int q = p + step;
    if (q < 0 || q >= PresetCount()) return;
    bool sameCategory = false;
    for (int i = q; i >= 0 && i < PresetCount() && !sameCategory; i += step)
        sameCategory = m_tiles[size_t(i)]->Chain().Category() == tile->Chain().Category();
    ZyrPresetGroupBox* other = m_tiles[size_t(q)];
    // Only two user presets exchange their files: a shipped or add-on file is never rewritten.
    if (!sameCategory || !tile->m_bUserPreset || !other->m_bUserPreset) return;
    // The tiles trade places and file names, and then each is saved, so each file now holds the
    // other preset.
    std::swap(m_tiles[size_t(p)], m_tiles[size_t(q)]);
    const QString a = tile->Chain().FileName();
    const QString b = other->Chain().FileName();
    tile->Chain().SetFileName(b);
    other->Chain().SetFileName(a);
    if (!tile->Chain().Save(false) || !other->Chain().Save(false))
        ReportFailure(tr("Die Voreinstellung konnte nicht gespeichert werden: %1").arg(b));
    RelayoutPresetTiles();
}

void ZyrPresetsDockWidget::favouritePresetClicked(ZyrPresetGroupBox*) {
    // After the recount: if Favourites is checked but now empty, All is clicked. If it is checked
    // and still has entries, it is unchecked and clicked, which re-checks it and reruns the
    // filter, so an unfavourited tile drops out of view.
    EnableFilterButtons();
    QPushButton* fav = m_buttons[kFavouritesIndex];
    if (!fav->isEnabled() && fav->isChecked()) {
        m_buttons[kAllIndex]->click();
    } else if (fav->isChecked() && fav->isEnabled()) {
        fav->setChecked(false);
        fav->click();
    }
}

// Only an http or https URL with a host shows the shop button; anything else hides it. Import and
// export each shrink from 109 to 97 pixels, 24 pixels together, which is the shop button's width.
void ZyrPresetsDockWidget::SetShopPage(const QString& url) {
    m_hooks.shopPage = url;
    const QUrl shop(url);
    const bool web = shop.isValid() && (shop.scheme() == "http" || shop.scheme() == "https") &&
                     !shop.host().isEmpty();
    m_pShopButton->setVisible(web);
    // The row holds import, export and the menu button, and the shop button only for a page:
    // then import and export give up a little width.
    if (m_pImportButton) {
        m_pImportButton->setFixedWidth(web ? 97 : 109);
        m_pExportButton->setFixedWidth(web ? 97 : 109);
    }
}

void ZyrPresetsDockWidget::shopButtonClicked() {
    // Does nothing while the button is hidden, so a page that failed the check in SetShopPage is
    // never opened.
    if (!m_pShopButton->isHidden() && m_hooks.openPage) m_hooks.openPage(m_hooks.shopPage);
}

void ZyrPresetsDockWidget::ReportFailure(const QString& text) {
    if (m_hooks.reportFailure) m_hooks.reportFailure(text);
}

// ---- thumbnails -------------------------------------------------------------------------------

bool ZyrPresetsDockWidget::RenderThumbnail(ZyrPresetGroupBox* tile) {
    if (!m_hooks.renderThumbnail) return false;
    const std::optional<QPixmap> pm = m_hooks.renderThumbnail(
        tile->Chain(), QSize(ZyrPresetGroupBox::kThumbnailWidth, ZyrPresetGroupBox::kThumbnailHeight));
    if (!pm) return false;
    tile->SetThumbnail(*pm);
    tile->m_bPreviewRendered = true;
    return true;
}

// Unlike RenderThumbnail, renders at any requested size and leaves m_bPreviewRendered untouched.
bool ZyrPresetsDockWidget::RenderTileThumbnail(ZyrPresetGroupBox* tile, QSize size) {
    if (!tile || !m_hooks.renderThumbnail) return false;
    const std::optional<QPixmap> pm = m_hooks.renderThumbnail(tile->Chain(), size);
    if (!pm) return false;
    tile->SetThumbnail(*pm);
    return true;
}

// Matches by address, so only a tile's own chain object counts, never a copy. Marks the tile as
// having unsaved changes and returns it, or returns null when no tile owns the chain.
ZyrPresetGroupBox* ZyrPresetsDockWidget::NoteChainEdited(const CPostProcessing* chain) {
    for (auto* t : m_tiles) {
        if (&t->Chain() != chain) continue;
        t->SetResetButtonEnabled(true);
        t->m_bPreviewRendered = false;  // the running tick makes it again
        ++m_thumbnailEpoch;             // one of the old chain under way is dropped
        return t;
    }
    return nullptr;
}

// Runs on each tick while the dock is visible. Pass one looks only at tiles of the checked
// category; pass two, with an empty key, looks at any tile. With startThumbnail, at most one job
// is in flight at a time. With renderThumbnail, a tick renders at most one tile per pass, so at
// most two, and stops at the first failure. Once every tile is rendered, ticks keep running and
// find nothing to do.
void ZyrPresetsDockWidget::createOnePreview() {
    if (!isVisible()) return;
    const QString key = CheckedCategoryKey(Checked());
    if (m_hooks.startThumbnail) {
        // Background work: the next due tile, the checked category's first, one at a time.
        if (m_thumbnailPending) return;
        for (const QString& pass : {key, QString()})
            for (auto* t : m_tiles) {
                if (t->m_bPreviewRendered || (!pass.isEmpty() && t->Chain().Category() != pass)) continue;
                StartThumbnail(t);
                return;
            }
        return;
    }
    if (!m_hooks.renderThumbnail) return;
    for (const QString& pass : {key, QString()}) {
        for (auto* t : m_tiles) {
            if (t->m_bPreviewRendered || (!pass.isEmpty() && t->Chain().Category() != pass)) continue;
            if (!RenderThumbnail(t)) return;
            break;
        }
    }
}

void ZyrPresetsDockWidget::StartThumbnail(ZyrPresetGroupBox* tile) {
    // The epoch captured here is compared in the callback, so any increase between start and
    // finish drops the result. The QPointer guards let the callback arrive after the tile or the
    // dock has been deleted.
    const quint64 epoch = m_thumbnailEpoch;
    QPointer<ZyrPresetGroupBox> target(tile);
    QPointer<ZyrPresetsDockWidget> self(this);
    const bool started = m_hooks.startThumbnail(
        tile->Chain(), QSize(ZyrPresetGroupBox::kThumbnailWidth, ZyrPresetGroupBox::kThumbnailHeight),
        [self, target, epoch](const std::optional<QPixmap>& thumbnail) {
            if (!self) return;
            self->m_thumbnailPending = false;
            // Late (a stop, reset or new picture came between), gone, or not made: dropped.
            if (epoch != self->m_thumbnailEpoch || !target || !thumbnail) return;
            target->SetThumbnail(*thumbnail);
            target->m_bPreviewRendered = true;
        });
    // Pending follows the hook's return value, so when the hook does not start a job, the next
    // tick may try again.
    m_thumbnailPending = started;
}

// Rendered flags are kept, so restarting the timer resumes with the tiles that are still due.
void ZyrPresetsDockWidget::StopPreviewCreation() {
    m_timer.stop();
    ++m_thumbnailEpoch;
}

void ZyrPresetsDockWidget::RefreshThumbnails() {
    // The first refresh after a project was opened applies its selected preset and scroll
    // position (kept back until the picture is there).
    if (m_pendingVerticalScroll >= 0 || m_pendingHorizontalScroll >= 0) {
        RecalculatePreviews(true);
        return;
    }
    // Otherwise every thumbnail is marked due and the timer is restarted; old pictures stay on
    // screen until replaced.
    ++m_thumbnailEpoch;
    for (auto* t : m_tiles) t->m_bPreviewRendered = false;
    m_timer.start(20);
}

// Starts or stops only the tick timer; the epoch and the rendered flags are left as they are.
void ZyrPresetsDockWidget::SetThumbnailTimerRunning(bool running) {
    if (running)
        m_timer.start(20);
    else
        m_timer.stop();
}

// Unlike StopPreviewCreation, this also blanks every label. The rendered flags stay set, so these
// tiles are not drawn again until a refresh marks them due.
void ZyrPresetsDockWidget::StopAndClearThumbnails() {
    m_timer.stop();
    ++m_thumbnailEpoch;
    for (auto* t : m_tiles) t->ClearPreviewImage();
}

// Every tile with m_bCalculated is highlighted; if none is, the first shown tile is. The last
// highlighted index then becomes the selection, and tile 0 if none is highlighted. For example, a
// project saved with tile 3 selected highlights and publishes tile 3.
void ZyrPresetsDockWidget::RecalculatePreviews(bool deferRest) {
    StopPreviewCreation();
    if (m_tiles.empty()) return;
    bool any = false;
    for (auto it = m_tiles.rbegin(); it != m_tiles.rend(); ++it)
        if ((*it)->m_bCalculated) {
            (*it)->SetHighlighted(true);
            any = true;
        }
    if (!any)
        for (auto* t : m_tiles)
            if (t->m_bShown) {
                t->SetHighlighted(true);
                break;
            }
    for (auto* t : m_tiles) t->m_bPreviewRendered = false;
    int s = 0;
    for (int i = 0; i < PresetCount(); ++i)
        if (m_tiles[size_t(i)]->IsHighlighted()) s = i;
    ZyrPresetGroupBox* selected = m_tiles[size_t(s)];
    // With deferRest false, every thumbnail is rendered now, stopping at the first failure. With
    // deferRest true, only the selected one is, and the timer makes the rest.
    if (!deferRest) {
        for (auto* t : m_tiles)
            if (!RenderThumbnail(t)) break;
    } else {
        RenderThumbnail(selected);
    }
    emit presetChosen(&selected->Chain(), selected);
    if (deferRest) m_timer.start(20);
    // Scroll positions kept by LoadProject are applied here and then cleared to -1, so they are
    // applied only once.
    if (m_pendingVerticalScroll >= 0) m_pTileArea->verticalScrollBar()->setValue(m_pendingVerticalScroll);
    if (m_pendingHorizontalScroll >= 0)
        m_pTileArea->horizontalScrollBar()->setValue(m_pendingHorizontalScroll);
    m_pendingVerticalScroll = m_pendingHorizontalScroll = -1;
}

// Rereads every tile's file and clears its unsaved state; thumbnails and selection are left as
// they are.
void ZyrPresetsDockWidget::ReloadAllPresets() {
    for (auto* t : m_tiles) {
        t->m_bLoadFailed = !t->Chain().Load();
        t->Chain().m_bModified = false;
        t->SetResetButtonEnabled(false);
    }
}

// ---- project ----------------------------------------------------------------------------------

void ZyrPresetsDockWidget::SaveProject(QSettings& settings, const QString& folder) {
    int selected = -1;
    for (int i = 0; i < PresetCount(); ++i)
        if (m_tiles[size_t(i)]->IsHighlighted()) selected = i;
    settings.setValue("PresetsDock/Selected", selected);
    settings.setValue("PresetsDock/ScrollVerPos", m_pTileArea->verticalScrollBar()->value());
    settings.setValue("PresetsDock/ScrollHorPos", m_pTileArea->horizontalScrollBar()->value());
    for (int i = 0; i < kCategoryCount; ++i)
        settings.setValue(QStringLiteral("Filter/Button%1").arg(i), m_buttons[size_t(i)]->isChecked());

    // The changed presets are written first; the old copies go only when all of them were
    // written, so a failed save leaves the project's previous copies in place.
    QDir dir(folder);
    QStringList written;
    bool ok = dir.exists();
    for (auto* t : m_tiles) {
        if (!ok || !t->HasUnsavedChanges()) continue;
        const QString name = QFileInfo(t->Chain().FileName()).fileName();
        CPostProcessing copy(t->Chain());
        copy.SetFileName(dir.filePath(name));
        if (!copy.Save(false)) ok = false;
        written << name;
    }
    if (!ok) {
        IProject::ReportSaveFailure();
        return;
    }
    for (const QString& name : dir.entryList({"quietrapp_*.ini"}, QDir::Files))
        if (!written.contains(name)) QFile::remove(dir.filePath(name));
}

// The saved index flags one tile as m_bCalculated and clears all highlights. The scroll positions
// wait in the pending fields until RefreshThumbnails hands them to RecalculatePreviews.
void ZyrPresetsDockWidget::LoadProject(QSettings& settings, const QString& folder) {
    const int s = settings.value("PresetsDock/Selected", -1).toInt();
    for (int i = 0; i < PresetCount(); ++i) {
        m_tiles[size_t(i)]->m_bCalculated = i == s;
        m_tiles[size_t(i)]->SetHighlighted(false);
    }
    m_pendingVerticalScroll = settings.value("PresetsDock/ScrollVerPos", -1).toInt();
    m_pendingHorizontalScroll = settings.value("PresetsDock/ScrollHorPos", -1).toInt();

    QStringList filters;
    for (const char* f : kDataFilters) filters << QString::fromLatin1(f);
    const QDir dir(folder);
    for (const QString& name : dir.entryList(filters, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        ZyrPresetGroupBox* found = nullptr;
        // User copies (_vu_) match only user tiles, while _va_ copies may match any tile; both
        // match by the TimeStamp key. A file without a readable TimeStamp is skipped.
        if (name.contains("_vu_") || name.contains("_va_")) {
            bool ok = false;
            const uint stamp = QSettings(path, QSettings::IniFormat).value("TimeStamp").toUInt(&ok);
            if (!ok) continue;
            for (auto* t : m_tiles)
                if ((t->m_bUserPreset || !name.contains("_vu_")) && t->Chain().TimeStamp() == stamp) {
                    found = t;
                    break;
                }
        } else {
            // Other names match a non-user tile whose file has the same name.
            for (auto* t : m_tiles)
                if (!t->m_bUserPreset && QFileInfo(t->Chain().FileName()).fileName() == name) {
                    found = t;
                    break;
                }
        }
        if (!found) continue;
        // The chain is pointed at the project file, loaded, and pointed back, so a later save
        // still writes to the preset's own file. The enabled reset button marks the preset as
        // changed.
        const QString own = found->Chain().FileName();
        found->Chain().SetFileName(path);
        found->Chain().Load();
        found->Chain().SetFileName(own);
        found->SetResetButtonEnabled(true);
    }

    // A project without filter keys shows every preset.
    const bool hasKeys = settings.contains("Filter/Button0");
    for (int i = 0; i < kCategoryCount; ++i)
        m_buttons[size_t(i)]->setChecked(
            hasKeys ? settings.value(QStringLiteral("Filter/Button%1").arg(i), false).toBool() : i == 0);
    EnableFilterButtons();
    QPushButton* all = m_buttons[kAllIndex];
    QPushButton* user = m_buttons[kUserIndex];
    QPushButton* fav = m_buttons[kFavouritesIndex];
    bool calculatedNotFavourite = false;
    for (auto* t : m_tiles)
        if (t->m_bCalculated && !m_favourites.IsFavourite(t->Chain().FileName())) calculatedNotFavourite = true;
    // Favourites falls back to All when it is empty, or when the saved selection is not a
    // favourite and would be filtered out.
    if ((!fav->isEnabled() && fav->isChecked()) || (fav->isEnabled() && fav->isChecked() && calculatedNotFavourite)) {
        fav->setChecked(false);
        all->setChecked(true);
        user->setChecked(false);
    }
    // Likewise, User falls back to All when it has no presets.
    if (!user->isEnabled() && user->isChecked()) {
        all->setChecked(true);
        user->setChecked(false);
    }
    // ClearSearchFilter runs with signals blocked, so RunFilter(nullptr) is what applies the
    // restored buttons, without clearing or changing the selection.
    ClearSearchFilter();
    RunFilter(nullptr);
}

// ---- presets in and out -----------------------------------------------------------------------

void ZyrPresetsDockWidget::exportButtonClicked() {
    // Exports the last highlighted tile. Without a selection or a saveFile hook, nothing happens.
    ZyrPresetGroupBox* tile = nullptr;
    for (auto* t : m_tiles)
        if (t->IsHighlighted()) tile = t;
    if (!tile || !m_hooks.saveFile) return;
    const QString folder = m_hooks.dialogStartFolder ? m_hooks.dialogStartFolder() : QString();
    const QString name = PresetExchange::ProposedExportName(tile->Chain(), tr("MyPreset"));
    // The dialog opens at the proposed name inside the start folder, or at the bare name when
    // there is no folder. An empty result means the user cancelled.
    const QString path = m_hooks.saveFile(this, tr("Preset exportieren"),
                                          folder.isEmpty() ? name : folder + '/' + name, QStringLiteral("ini (*.ini)"));
    if (path.isEmpty()) return;
    // The export is counted before it is tried, so a failed export still counts.
    if (m_hooks.countUsage) m_hooks.countUsage("m_iPresetsExported");
    if (!PresetExchange::ExportPreset(tile->Chain(), path))
        ReportFailure(tr("Die Voreinstellung konnte nicht gespeichert werden: %1").arg(path));
}

void ZyrPresetsDockWidget::importButtonClicked() {
    if (!m_hooks.openFiles) return;
    const QString folder = m_hooks.dialogStartFolder ? m_hooks.dialogStartFolder() : QString();
    const QStringList paths =
        m_hooks.openFiles(this, tr("Presets importieren"), folder, QStringLiteral("ini (*.ini)"));
    // Each chosen file is checked against the installed presets' keys, and only eImported files
    // are copied to a new user path and get a tile.
    if (paths.isEmpty()) return;
    // The installed presets are read once; each import adds its own keys.
    std::vector<PresetExchange::SPresetKeys> installed =
        PresetExchange::ReadInstalledKeys(m_setup.systemFolder, m_setup.userFolder);
    PresetExchange::CImportReport report;
    QStringList failed;
    for (QString path : paths) {
        // Backslashes become slashes, so section takes the file name for either separator:
        // C:\x\a.ini gives a.ini.
        path.replace('\\', '/');
        const QString fileName = path.section('/', -1);
        int code = PresetExchange::CheckImportPresetFile(path, installed);
        if (code == PresetExchange::eImported) {
            const QString target = createNewPresetFilePath();
            if (!PresetExchange::CopyPresetFile(path, target)) {
                failed << fileName;
                continue;
            }
            if (m_hooks.countUsage) m_hooks.countUsage("m_iPresetsImported");
            createNewPresetFromFilePath(target);
            QSettings ini(target, QSettings::IniFormat);
            // The new file's keys are added to the list, so a second copy of the same preset in
            // one batch is checked against the first.
            installed.push_back({ini.value("TimeStamp").toString(), ini.value("DisplayName").toString(),
                                 ini.value("Category").toString()});
        }
        // Files whose copy failed skip the report; they are listed separately below it, in red and
        // HTML-escaped.
        report.Add(code, fileName);
    }
    FillFilterTagComboBoxFromPresets();
    QString text = report.Text();
    if (!failed.isEmpty()) {
        QString list = QStringLiteral("<font color=\"#bf5f5f\">") + tr("Nicht kopierte Presets:");
        for (const QString& f : failed) list += QStringLiteral("<br/> - ") + f.toHtmlEscaped();
        list += QStringLiteral("</font>");
        text = text.isEmpty() ? list : text + QStringLiteral("<br/><br/>") + list;
    }
    if (m_hooks.showReport) m_hooks.showReport(this, tr("Preset Import Messagetitle"), text);
}

void ZyrPresetsDockWidget::combineButtonClicked() {
    if (m_hooks.countUsage) m_hooks.countUsage("m_iPresetCombinerOpened");
    emit combineClicked();
}

void ZyrPresetsDockWidget::presetBrowserButtonClicked() { emit presetBrowserClicked(); }

void ZyrPresetsDockWidget::galleryButtonClicked() { emit galleryClicked(); }
