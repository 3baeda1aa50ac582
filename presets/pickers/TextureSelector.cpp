/*
 * Shows a modal grid of thumbnail buttons, one per texture number of a range, and returns the
 * number the user presses. Prepare fits the 17 candidate grids to 70 % of the screen and picks the
 * smallest one that holds the range. exec then shows the dialog, whose showEvent fills the
 * buttons, and a press ends the dialog through OnTextureSelected. The 5 x 10 buttons are created
 * once and reused; m_ids mirrors m_buttons cell by cell with the texture number each button shows,
 * or -1.
 */
#include "presets/pickers/TextureSelector.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/widgets/Common.h"
#include "engine/imaging/View.h"

namespace {

// Columns and rows of the candidate grids, smallest capacity first.
constexpr int kGrids[CTextureSelector::kLayoutCount][2] = {
    {3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3},
    {6, 4}, {7, 4}, {6, 5}, {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};

// 70 % in single precision (0.699999988), truncated: 1920 gives 1343.
int Seventy(int pixels) { return int(double(pixels) * double(0.7f)); }

// Frames the current texture's thumbnail with three nested one-pixel outlines, each one pixel
// further inside the s x s image: the outer two in the style's selection colour, the innermost in
// dark grey.
void DrawFrame(QImage& image, int s) {
    bool ok = false;
    // When the style has no selection colour, ok stays false and the frame falls back to red.
    const QColor select = GUI::StyleColor(QStringLiteral("STYLE_SELECTCOLOR"), &ok);
    QPainter p(&image);
    p.setBrush(Qt::NoBrush);
    p.setPen(ok ? select : QColor(Qt::red));
    p.drawRect(QRect(QPoint(0, 0), QPoint(s - 2, s - 2)));
    p.drawRect(QRect(QPoint(1, 1), QPoint(s - 3, s - 3)));
    p.setPen(QColor(0x2E, 0x2E, 0x2E));
    p.drawRect(QRect(QPoint(2, 2), QPoint(s - 4, s - 4)));
}

}  // namespace

CTextureSelector::CTextureSelector(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Texture Selector"));
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    column->addLayout(grid);
    m_pGroup = new QButtonGroup(this);
    // The buttons are not checkable, so the group only funnels the presses of all 50 buttons into
    // one signal.
    m_pGroup->setExclusive(false);
    // A button's texture number lives beside the group (the group cannot give a button the id
    // -1 back); only a button showing a texture is enabled, so a press always has a number.
    connect(m_pGroup, &QButtonGroup::buttonPressed, this, [this](QAbstractButton* pressed) {
        // A linear search of the 50 cells; a cell still at -1, hidden or blank, is ignored.
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (m_buttons[size_t(r)][size_t(c)] == pressed && m_ids[size_t(r)][size_t(c)] >= 0)
                    OnTextureSelected(m_ids[size_t(r)][size_t(c)]);
    });
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            auto* button = new QPushButton;
            m_pGroup->addButton(button);
            grid->addWidget(button, r, c);
            m_buttons[size_t(r)][size_t(c)] = button;
        }
    // No cell shows a texture until FillButtons runs.
    for (auto& row : m_ids) row.fill(-1);
}

// Each grid gets the largest square thumbnail that fits its cell after 10 pixels are kept for the
// 5-pixel margin on both sides. Example for 1343 x 755: the 10 x 5 grid gives min(1343/10 - 10,
// 755/5 - 10) = min(124, 141) = 124. A grid whose cell would be zero or negative stays all zero
// and is never chosen for a positive count.
std::array<STextureSelectorLayout, CTextureSelector::kLayoutCount> CTextureSelector::CalculateLayouts(int maxWidth,
                                                                                                       int maxHeight) {
    std::array<STextureSelectorLayout, kLayoutCount> layouts{};
    for (int i = 0; i < kLayoutCount; ++i) {
        const int c = kGrids[i][0], r = kGrids[i][1];
        const int w = maxWidth / c - 10, h = maxHeight / r - 10;
        if (w > 0 && h > 0) layouts[size_t(i)] = {c, r, std::min(w, h), 5};
    }
    return layouts;
}

// The grids grow in capacity, so the first one that holds count is the smallest. Example: 8
// textures pass 3, 4 and 6 and stop at 4 x 2, index 3.
int CTextureSelector::ChooseLayout(const std::array<STextureSelectorLayout, kLayoutCount>& layouts, int count) {
    for (int i = 0; i < kLayoutCount; ++i)
        if (layouts[size_t(i)].columns * layouts[size_t(i)].rows >= count) return i;
    return kLayoutCount - 1;
}

QSize CTextureSelector::ScreenSize() const {
    // Without a primary screen the size is invalid (-1 x -1), which Seventy truncates to 0, so
    // every grid stays empty.
    if (m_screenSize.isValid()) return m_screenSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

int CTextureSelector::SelectTexture(int minimum, int maximum, int value) {
    // An invalid range returns the given value unchanged and shows nothing.
    if (!Prepare(minimum, maximum, value)) return value;
    exec();
    // Still the passed value when the dialog is closed without a press.
    return m_iSelectedIndex;
}

bool CTextureSelector::Prepare(int minimum, int maximum, int value) {
    const QSize screen = ScreenSize();
    m_iMaxWidth = Seventy(screen.width());
    m_iMaxHeight = Seventy(screen.height());
    m_layouts = CalculateLayouts(m_iMaxWidth, m_iMaxHeight);
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_iSelectedIndex = value;
    // Example: the range 0..7 gives 8 textures and layout index 3; numbers past the 50 cells of
    // the largest grid get no button.
    m_iCount = maximum - minimum + 1;
    m_iLayoutIndex = ChooseLayout(m_layouts, m_iCount);
    // The layout is chosen before the range is checked; FillButtons repeats the same checks before
    // using it.
    return minimum >= 0 && maximum >= 0 && value >= 0 && m_iCount > 0;
}

void CTextureSelector::ResetButtons() {
    for (auto& row : m_ids) row.fill(-1);
    for (auto& row : m_buttons)
        for (QPushButton* button : row) {
            button->hide();
            button->setIcon(QIcon());
            button->setEnabled(false);
        }
    // Shrinks the dialog to the hidden buttons before the new grid is sized.
    adjustSize();
}

void CTextureSelector::FillButtons() {
    if (m_iMinimum < 0 || m_iMaximum < 0 || m_iSelectedIndex < 0 || m_iCount <= 0 ||
        m_iLayoutIndex >= kLayoutCount)
        return;
    ResetButtons();
    const STextureSelectorLayout& l = Layout();
    const int s = l.size, m = l.margin;
    if (s > 0) {
        try {
            // One s x s pixel buffer is reused for every thumbnail; if it cannot be allocated, all
            // buttons stay hidden.
            m_thumbnail.tCreate(size_t(s) * size_t(s), Helper::eCP_ON_CREATE);
        } catch (const std::bad_alloc&) {
            return;
        }
    }
    // Numbers fill the grid row by row from the minimum; cells past the maximum are still shown,
    // blank and disabled, so the grid keeps its shape.
    int t = m_iMinimum;
    for (int j = 0; j < l.rows; ++j)
        for (int k = 0; k < l.columns; ++k, ++t) {
            QPushButton* button = m_buttons[size_t(j)][size_t(k)];
            button->setFixedSize(s + 2 * m, s + 2 * m);
            button->setIconSize(QSize(s, s));
            button->show();
            uint32_t* pixels = m_thumbnail.GetData();
            // A result other than 1 leaves the button blank and disabled, with its id at -1.
            if (t > m_iMaximum || !pixels || MP_UI_CalcTextureSlotView(s, s, pixels, t) != 1) continue;
            // The copy detaches the image from the buffer, which the next thumbnail overwrites.
            QImage image = QImage(reinterpret_cast<const uchar*>(pixels), s, s, 4 * s, QImage::Format_ARGB32).copy();
            if (t == m_iSelectedIndex) DrawFrame(image, s);
            button->setIcon(QIcon(QPixmap::fromImage(image)));
            button->setEnabled(true);
            m_ids[size_t(j)][size_t(k)] = t;
        }
    adjustSize();
    // After resizing, the dialog is centred on the primary screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void CTextureSelector::showEvent(QShowEvent* event) {
    // Filling on each show lets a Prepare made just before exec take effect.
    FillButtons();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CTextureSelector::OnTextureSelected(int iTextureIdx) {
    m_iSelectedIndex = iTextureIdx;
    // accept ends exec, so SelectTexture returns this number.
    accept();
}
