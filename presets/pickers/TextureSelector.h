// Picks a texture by its picture: one thumbnail button per texture number of a slider's range,
// in the smallest of 17 grids that holds the range on 70 % of the screen (at most 10 x 5, the
// first 50 numbers). The current texture is framed; a click returns its number.
#pragma once

#include <QDialog>
#include <QSize>
#include <array>

#include "engine/core/HelperBuffers.h"
#include "mainwindow/StandIns.h"

class QButtonGroup;
class QGridLayout;
class QPushButton;

struct STextureSelectorLayout {
    int columns = 0;
    int rows = 0;
    int size = 0;    // thumbnail edge in pixels
    int margin = 0;  // pixels around the thumbnail inside its button
};

class CTextureSelector : public QDialog, public ITextureSelector {
    Q_OBJECT
public:
    static constexpr int kLayoutCount = 17;
    static constexpr int kRows = 5;
    static constexpr int kColumns = 10;

    explicit CTextureSelector(QWidget* parent);
    QWidget* Widget() override { return this; }
    void Open() override {}
    int SelectTexture(int minimum, int maximum, int value) override;
    // The grids and the range of SelectTexture without running the dialog; false when the range
    // cannot be shown. Showing the dialog then fills its buttons.
    bool Prepare(int minimum, int maximum, int value);

    // The screen the grids are fitted to; empty: the default screen's geometry.
    void SetScreenSize(QSize size) { m_screenSize = size; }
    // The 17 grids for a largest width and height.
    static std::array<STextureSelectorLayout, kLayoutCount> CalculateLayouts(int maxWidth, int maxHeight);
    // The index of the smallest grid holding count thumbnails (16 when none does).
    static int ChooseLayout(const std::array<STextureSelectorLayout, kLayoutCount>& layouts, int count);

    int LayoutIndex() const { return m_iLayoutIndex; }
    const STextureSelectorLayout& Layout() const { return m_layouts[size_t(m_iLayoutIndex)]; }
    QSize MaximumSize() const { return {m_iMaxWidth, m_iMaxHeight}; }
    int SelectedIndex() const { return m_iSelectedIndex; }
    QPushButton* Button(int row, int column) const { return m_buttons[size_t(row)][size_t(column)]; }
    // The texture number a button shows, -1 for none.
    int TextureOf(int row, int column) const { return m_ids[size_t(row)][size_t(column)]; }

public slots:
    void OnTextureSelected(int iTextureIdx);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillButtons();
    void ResetButtons();
    QSize ScreenSize() const;

    int m_iLayoutIndex = 0;
    int m_iMaxWidth = 0;
    int m_iMaxHeight = 0;
    int m_iSelectedIndex = -1;
    int m_iMinimum = -1;
    int m_iMaximum = -1;
    int m_iCount = 0;
    Helper::CGrowingBuffer<uint32_t> m_thumbnail;
    std::array<STextureSelectorLayout, kLayoutCount> m_layouts{};
    std::array<std::array<QPushButton*, kColumns>, kRows> m_buttons{};
    std::array<std::array<int, kColumns>, kRows> m_ids{};
    QButtonGroup* m_pGroup = nullptr;
    QSize m_screenSize;
};
