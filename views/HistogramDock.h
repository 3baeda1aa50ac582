// The histogram dock: five switches (luminance, red, green, blue, cumulative) and a clickable
// picture of the histogram. The dock draws nothing: a changed switch asks the main window to
// render the histogram again (updateHistogram()), a press on the picture asks it to show the
// histogram large in the central preview (showHistogram()).
#pragma once

#include <QLabel>

#include "app/DialogBases.h"

class QCheckBox;

// A label that reports every mouse press (any button).
class _QLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class ZyrHistogramDockWidget : public ZyrDockWidget {
    Q_OBJECT
public:
    ZyrHistogramDockWidget(const QString& title, QWidget* parent = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());

    void SetHistogramPixmap(const QPixmap& pixmap);
    bool IsLuminanceChecked() const;
    bool IsRedChecked() const;
    bool IsGreenChecked() const;
    bool IsBlueChecked() const;
    bool IsCumulativeChecked() const;
    QString GetDockInfoText() override { return QString(); }

    QCheckBox* LuminanceBox() const { return m_pLuminance; }
    QCheckBox* RedBox() const { return m_pRed; }
    QCheckBox* GreenBox() const { return m_pGreen; }
    QCheckBox* BlueBox() const { return m_pBlue; }
    QCheckBox* CumulativeBox() const { return m_pCumulative; }
    _QLabel* HistogramLabel() const { return m_pLabel; }

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QCheckBox* m_pLuminance = nullptr;
    QCheckBox* m_pRed = nullptr;
    QCheckBox* m_pGreen = nullptr;
    QCheckBox* m_pBlue = nullptr;
    QCheckBox* m_pCumulative = nullptr;
    _QLabel* m_pLabel = nullptr;
};
