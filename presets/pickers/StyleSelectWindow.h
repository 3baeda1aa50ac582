// The custom interface style: a colour picked from a spectrum (dark or bright variant) and a
// rounded or square look. The main window hands in the current colour and flag (SetStyle), runs
// the window, then reads the committed values; only the apply button commits.
#pragma once

#include <QLabel>

#include "app/DialogBases.h"
#include "mainwindow/StandIns.h"

class QCheckBox;
class QPushButton;

// A label that reports mouse presses and drags as fractions of its size (0.001 to 0.999).
class ZyrStyleColorLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Report(QMouseEvent* event);
};

class ZyrStyleSelectWindow : public ZyrInfoDialog, public IStyleSelectWindow {
    Q_OBJECT
public:
    static constexpr int kSpectrumWidth = 350;
    static constexpr int kSpectrumHeight = 150;

    explicit ZyrStyleSelectWindow(QWidget* parent);
    QWidget* Widget() override { return this; }
    void Open() override { exec(); }

    void SetStyle(int color, bool rounded) override;
    int StyleColor() const override { return m_iStyleColor; }
    bool RoundDesign() const override { return m_bRoundDesign; }

    int WorkingColor() const { return m_iWorkingColor; }
    float MarkerX() const { return m_fMarkerX; }
    float MarkerY() const { return m_fMarkerY; }
    ZyrStyleColorLabel* Spectrum() const { return m_pSpectrum; }
    ZyrStyleColorLabel* Swatch() const { return m_pSwatch; }
    QCheckBox* RoundedBox() const { return m_pRoundedBox; }
    QCheckBox* BrightBox() const { return m_pBrightBox; }
    QPushButton* DiscardButton() const { return m_pDiscardButton; }
    QPushButton* ApplyButton() const { return m_pApplyButton; }

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateColorPreview(float x, float y);

    int m_iStyleColor = 0x3F3F3F;
    bool m_bRoundDesign = false;
    int m_iWorkingColor = 0x3F3F3F;
    bool m_bWorkingRounded = false;
    float m_fMarkerX = 0.5f;
    float m_fMarkerY = 0.5f;
    ZyrStyleColorLabel* m_pSpectrum = nullptr;
    ZyrStyleColorLabel* m_pSwatch = nullptr;
    QCheckBox* m_pRoundedBox = nullptr;
    QCheckBox* m_pBrightBox = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
};
