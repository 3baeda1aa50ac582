/*
 * Three editor widgets. CComboBox watches its popup list's viewport to swallow right-button
 * releases and turns the list's context-menu request into SigContextMenu with a row and a screen
 * position. It also ignores wheel turns without focus, can lock the Up and Down keys, shows
 * unselectable items in italics and can colour the current item. CLineEdit lays an optional icon
 * and clear button over the text through a layout, keeps the text clear of them with padding
 * recomputed from the height on each resize and show, and reports finished editing on Return,
 * Enter and Tab but not on a plain focus loss. CColorElement keeps m_Color, three CSpinBoxExt
 * boxes and a one-pixel field in step: SetColor fills the boxes silently, and box edits rebuild
 * the colour and emit SigValueChanged.
 */
#include "app/widgets/Editors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QToolButton>

#include "app/Style.h"
#include "app/WidgetIcons.h"
#include "app/widgets/Common.h"
#include "app/widgets/Common.h"
#include "app/widgets/Sliders.h"

namespace GUI {

// ---------------------------------------------------------------------------------------------
// Combo box

CComboBox::CComboBox(QWidget* parent, bool highlightCurrent)
    : QComboBox(parent), m_bHighlightCurrent(highlightCurrent) {
    // StrongFocus leaves out wheel focus, so turning the wheel over an unfocused box neither
    // focuses it nor, through wheelEvent, changes the selection.
    setFocusPolicy(Qt::StrongFocus);
    // Filtering the popup list's viewport lets eventFilter see its mouse releases before the list
    // acts on them.
    view()->viewport()->installEventFilter(this);
    // With a custom policy the list emits customContextMenuRequested with a viewport position
    // instead of showing a menu, and OnContextMenu turns that position into a row.
    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view(), &QAbstractItemView::customContextMenuRequested, this,
            &CComboBox::OnContextMenu);
    if (m_bHighlightCurrent)
        connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

void CComboBox::SetCurrentIndex(int index, bool silent) {
    // A blocker on nullptr blocks nothing; with silent set, currentIndexChanged is suppressed, and
    // so is the highlight slot connected to it, so the colour stays on the previous item until the
    // next unblocked change.
    const QSignalBlocker blocker(silent ? this : nullptr);
    setCurrentIndex(index);
}

// Compares UserRole data in row order; the first equal item is chosen, and no match leaves the
// current index as it is.
void CComboBox::SelectByData(const QVariant& data, bool silent) {
    for (int i = 0; i < count(); ++i) {
        if (itemData(i, Qt::UserRole) == data) {
            SetCurrentIndex(i, silent);
            return;
        }
    }
}

void CComboBox::SetItemSelectable(int index, bool selectable) {
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    // Only a QStandardItemModel, the combo box's default model, carries per-item flags here; any
    // other model, or an index outside 0..count-1, returns with nothing changed.
    if (!standard || index < 0 || index >= count()) return;
    QStandardItem* item = standard->item(index, modelColumn());
    if (item && item->isSelectable() != selectable) item->setSelectable(selectable);
    // Every row's font is then rebuilt from its flag: unselectable rows get the widget font in
    // italics and selectable rows drop their font data, so for three items with item 1 made
    // unselectable only row 1 ends up italic.
    QFont italic = font();
    italic.setItalic(true);
    for (int i = 0; i < count(); ++i) {
        QStandardItem* it = standard->item(i, modelColumn());
        if (!it) continue;
        it->setData(it->isSelectable() ? QVariant() : QVariant(italic), Qt::FontRole);
    }
    repaint();
}

int CComboBox::CountSelectableItems() const {
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard) return 0;
    int n = 0;
    for (int i = 0; i < standard->rowCount(); ++i)
        if (QStandardItem* item = standard->item(i, 0); item && item->isSelectable()) ++n;
    return n;
}

void CComboBox::showPopup() {
    // Set before opening so hidePopup can tell the close of an open list from a call while none is
    // shown.
    m_bPopupOpen = true;
    // Emitting highlighted for the current row lets listeners react as if the pointer already
    // rested on it when the list appears; an empty box, at index -1, emits nothing.
    if (currentIndex() >= 0) emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup() {
    // The flag is cleared after the emit, so SigListClosed fires once per showPopup however often
    // hidePopup runs.
    if (m_bPopupOpen) emit SigListClosed();
    m_bPopupOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::wheelEvent(QWheelEvent* event) {
    // An ignored event travels on to the parent, so a scroll area around an unfocused box scrolls
    // instead of the selection changing.
    if (hasFocus()) {
        Trace("GUI::CComboBox::wheelEvent -> Proceed.");
        QComboBox::wheelEvent(event);
    } else {
        Trace("GUI::CComboBox::wheelEvent -> Ignored.");
        event->ignore();
    }
}

bool CComboBox::LockedArrow(QKeyEvent* event) {
    // True means the key was consumed: only Up or Down while arrow keys are switched off.
    // Accepting stops it at this widget, and press and release both pass through here.
    if (m_bArrowKeys || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)) return false;
    Trace("GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent.");
    event->accept();
    return true;
}

void CComboBox::keyPressEvent(QKeyEvent* event) {
    if (!LockedArrow(event)) QComboBox::keyPressEvent(event);
}

void CComboBox::keyReleaseEvent(QKeyEvent* event) {
    if (!LockedArrow(event)) QComboBox::keyReleaseEvent(event);
}

bool CComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        Trace("GUI::CComboBox::eventFilter() -> MouseButtonRelease.");
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            Trace("GUI::CComboBox::eventFilter() -> RightButton.");
            return true;  // a right click never selects an item
        }
        if (mouse->button() == Qt::LeftButton) Trace("GUI::CComboBox::eventFilter() -> LeftButton.");
    }
    // Left and middle releases, and all other events, go on to the base filter and select as
    // usual.
    return QComboBox::eventFilter(watched, event);
}

void CComboBox::OnContextMenu(const QPoint& position) {
    const QModelIndex index = view()->indexAt(position);
    const int row = index.row();
    // indexAt gives an invalid index off the items, so a click on empty list space emits nothing.
    if (!index.isValid() || row < 0 || row >= count()) return;
    Trace(QString("GUI::CComboBox::OnContextMenu() -> Index: %1").arg(row));
    emit SigContextMenu(row, view()->mapToGlobal(position));
}

void CComboBox::OnCurrentIndexChanged(int current) {
    // StyleColor reports success through ok; when the colour is not found, every item loses its
    // foreground colour and none is highlighted.
    bool ok = false;
    const QColor select = StyleColor("STYLE_SELECTCOLOR", &ok);
    // Every row is rewritten, so the previous current row loses its colour; an index of -1 matches
    // no row.
    for (int i = 0; i < count(); ++i)
        setItemData(i, (i == current && ok) ? QVariant(select) : QVariant(), Qt::ForegroundRole);
}

// ---------------------------------------------------------------------------------------------
// Line edit

CLineEdit::CLineEdit(int mode, const QString& iconName, QWidget* parent)
    : QLineEdit(parent), m_iMode(mode), m_sIconName(iconName) {
    // The layout exists only for an icon or bit 0; it places child widgets over the edit, and
    // RefreshPadding keeps the text clear of them.
    if (!m_sIconName.isEmpty() || (m_iMode & 1)) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        if (!m_sIconName.isEmpty()) {
            row->addSpacing(4);
            m_pIconLabel = new QLabel(this);
            // The icon is taken at 20x20 and, being scaled, stretched to the size RefreshPadding
            // gives the label.
            m_pIconLabel->setPixmap(ThemeIcon(m_sIconName).pixmap(20, 20));
            m_pIconLabel->setScaledContents(true);
            row->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        row->addStretch();
        if (m_iMode & 1) {
            m_pClearButton = new QToolButton(this);
            m_pClearButton->setStyleSheet("QToolButton { border: none; }");
            m_pClearButton->setIcon(ThemeIcon("LineeditClear"));
            m_pClearButton->setCursor(Qt::ArrowCursor);
            m_pClearButton->setToolTip(
                ToolTipHtml(QCoreApplication::translate("GUI::CLineEdit", "tooltip LineEdit Clear Button")));
            // The edit starts empty, so the button starts disabled and hidden; OnUpdateClearBtn
            // shows it with the first character.
            m_pClearButton->setEnabled(false);
            m_pClearButton->hide();
            row->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
            connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
            // A direct connection runs the slot inside the textChanged emission, so the button
            // already matches the text when the change returns.
            connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn,
                    Qt::DirectConnection);
            row->addSpacing(2);
        }
    }
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished,
            Qt::DirectConnection);
}

void CLineEdit::OnClearBtn() {
    Trace("GUI::CLineEdit::OnClearBtn()");
    // clear() emits textChanged, so OnUpdateClearBtn hides the button again.
    clear();
}

void CLineEdit::OnUpdateClearBtn(const QString& text) {
    if (!m_pClearButton) return;
    m_pClearButton->setEnabled(!text.isEmpty());
    m_pClearButton->setVisible(!text.isEmpty());
}

void CLineEdit::OnEditingFinished() {
    // focusOutEvent sets the flag before the base handler emits editingFinished, so Return or
    // Enter yields SigEditingFinished here while a plain loss of focus yields nothing.
    if (!m_bFocusLost) emit SigEditingFinished();
}

bool CLineEdit::event(QEvent* event) {
    // The base handler runs first, so QLineEdit has already handled the key before the extra
    // signal or the accept.
    const bool result = QLineEdit::event(event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab) {
            // Tab is reported here because the focus loss it causes is filtered out by
            // OnEditingFinished.
            emit SigEditingFinished();
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Accepted here, so the key never reaches a dialog's default button.
            event->accept();
            return true;
        }
    }
    return result;
}

void CLineEdit::focusInEvent(QFocusEvent* event) {
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void CLineEdit::focusOutEvent(QFocusEvent* event) {
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

// Sizes both children from the height: at height 24 the icon and button become 22x22 and the text
// gets 30px of left and 26px of right padding; max keeps heights under 2 from giving negative
// sizes.
void CLineEdit::RefreshPadding() {
    const int h = height();
    QString left, right;
    if (m_pIconLabel) {
        left = QString("padding-left: %1px;").arg(h + 6);
        m_pIconLabel->setFixedSize(std::max(0, h - 2), std::max(0, h - 2));
    }
    if (m_pClearButton) {
        right = QString("padding-right: %1px;").arg(h + 2);
        m_pClearButton->setFixedSize(std::max(0, h - 2), std::max(0, h - 2));
    }
    if (left.isEmpty() && right.isEmpty()) return;
    // The whole sheet is replaced, so any other sheet set on this edit gives way at the next
    // resize or show; an equal sheet is not set again.
    const QString style = "QLineEdit {" + left + right + "}";
    if (style != styleSheet()) setStyleSheet(style);
}

void CLineEdit::resizeEvent(QResizeEvent* event) {
    Trace("GUI::CLineEdit::resizeEvent()");
    RefreshPadding();
    QLineEdit::resizeEvent(event);
}

void CLineEdit::showEvent(QShowEvent* event) {
    Trace("GUI::CLineEdit::showEvent()");
    // Also on show, since the height may not have settled at the first resize.
    RefreshPadding();
    QLineEdit::showEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Colour element

namespace {

// Base sheet for each component box: zero-sized step buttons and a 2px solid border whose colour
// Build appends per box.
constexpr const char* kComponentStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; }QSpinBox::down-button { width: 0px; "
    "height: 0px; }QSpinBox { border-style: solid; border-width: 2px; }";

// Border sheets for mode 1, entry i going to box i; mode 0 uses the single colours of rgbBorders
// instead.
const char* const kHslBorders[3] = {
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: "
    "0.00 #2f2faf, stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }",
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, stop: "
    "0.00 #3f3f3f, stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }",
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: "
    "0.00 #3f3f3f, stop: 1.00 #bfbfbf); }",
};

}  // namespace

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent* event) {
    // The frame colour goes through the active style's placeholder replacement at every show, so
    // the label follows a style change made while it was hidden.
    setStyleSheet(ActiveStyle().ReplaceStylePlaceholders(
        "border: 2px solid; border-color: #STYLE_BACKGROUND+1;"));
    QLabel::showEvent(event);
}

CColorElement::CColorElement(int mode, bool withField, QWidget* parent) : QWidget(parent) {
    // withField picks a 20x20 field; false gives a zero size, which Build reads as no field.
    Build(mode, withField ? QSize(20, 20) : QSize(0, 0));
}

CColorElement::CColorElement(int mode, const QSize& fieldSize, QWidget* parent) : QWidget(parent) {
    Build(mode, fieldSize);
}

// The pixmap is not a QObject child, so it is deleted here; the boxes and the label belong to the
// widget tree.
CColorElement::~CColorElement() { delete m_pFieldPixmap; }

void CColorElement::Build(int mode, const QSize& fieldSize) {
    m_iMode = mode;
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    // Only modes 0 and 1 build boxes; in mode 2 m_pBoxes stay null and every method that needs
    // them returns early.
    if (mode == 0 || mode == 1) {
        const int maxima[2][3] = {{255, 255, 255}, {359, 255, 255}};
        const char* const rgbBorders[3] = {"#bf2f2f", "#1f6f1f", "#3f3fdf"};
        for (int i = 0; i < 3; ++i) {
            auto* box = new CSpinBoxExt(this, 0, maxima[mode][i]);
            box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            box->setFixedWidth(34);
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            const QString border =
                mode == 0 ? QString("QSpinBox:enabled { border-color: %1; }").arg(rgbBorders[i])
                          : QString(kHslBorders[i]);
            box->SetBaseStyle(QString(kComponentStyle) + border);
            row->addWidget(box);
            connect(box, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
            m_pBoxes[i] = box;
        }
        UpdateComponents();
    }
    if (fieldSize.width() != 0 || fieldSize.height() != 0) {
        if (mode == 0 || mode == 1) row->addSpacing(5);
        // Pixmaps need the GUI application.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            // A 1x1 pixmap filled with one colour; setScaledContents stretches it over the whole
            // label.
            m_pFieldPixmap = new QPixmap(1, 1);
            m_pFieldLabel = new CNestedColorFieldLabel(this);
            m_pFieldLabel->setFixedSize(fieldSize);
            m_pFieldLabel->setScaledContents(true);
            row->addWidget(m_pFieldLabel);
            UpdateColorField();
        }
    }
}

void CColorElement::SetColor(const QColor& color) {
    if (color == m_Color) return;
    m_Color = color;
    UpdateComponents();
    UpdateColorField();
}

void CColorElement::SetReadOnly(bool on) {
    if ((m_iMode != 0 && m_iMode != 1) || !m_pBoxes[0] || !m_pBoxes[1] || !m_pBoxes[2]) return;
    for (CSpinBoxExt* box : m_pBoxes) box->setReadOnly(on);
}

void CColorElement::UpdateComponents() {
    if (!m_pBoxes[0] || !m_pBoxes[1] || !m_pBoxes[2]) return;
    if (m_iMode == 0) {
        // Silent updates keep the boxes from calling OnComponentChanged, which would rebuild
        // m_Color from them.
        m_pBoxes[0]->SetValue(m_Color.red(), true);
        m_pBoxes[1]->SetValue(m_Color.green(), true);
        m_pBoxes[2]->SetValue(m_Color.blue(), true);
    } else if (m_iMode == 1) {
        m_pBoxes[0]->SetValue(m_Color.hslHue(), true);  // -1 for a grey, clamped to 0
        m_pBoxes[1]->SetValue(m_Color.hslSaturation(), true);
        m_pBoxes[2]->SetValue(m_Color.lightness(), true);
    }
}

QColor CColorElement::FieldColor() const {
    // Reads the pixel back from the pixmap, so the result is black while disabled, as the field
    // shows.
    if (!m_pFieldPixmap) return QColor();
    return m_pFieldPixmap->toImage().pixelColor(0, 0);
}

void CColorElement::UpdateColorField() {
    if (!m_pFieldLabel || !m_pFieldPixmap) return;
    m_pFieldPixmap->fill(isEnabled() ? m_Color : QColor(0, 0, 0));
    m_pFieldLabel->setPixmap(*m_pFieldPixmap);
}

void CColorElement::OnComponentChanged() {
    Trace("GUI::CColorElement::OnComponentChanged()");
    if (m_pBoxes[0] && m_pBoxes[1] && m_pBoxes[2])
        m_Color = QColor(std::min(m_pBoxes[0]->value(), 255), std::min(m_pBoxes[1]->value(), 255),
                         std::min(m_pBoxes[2]->value(), 255), 255);
    UpdateColorField();
    emit SigValueChanged();
}

void CColorElement::changeEvent(QEvent* event) {
    // Enabling or disabling the widget refills the field, either with the colour or with black.
    if (event->type() == QEvent::EnabledChange) UpdateColorField();
    QWidget::changeEvent(event);
}

}  // namespace GUI
