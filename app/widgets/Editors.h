// The editor widgets of the widget library: the combo box (wheel only with focus, optional
// arrow-key lock, right clicks in the list that never select, a context-menu signal per item,
// unselectable items in italics, the current item in the selection colour), the line edit with
// a clear button and an icon, and the colour element.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVariant>
#include <climits>

class QToolButton;

namespace GUI {

class CSpinBoxExt;

class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr, bool highlightCurrent = false);

    void SetCurrentIndex(int index, bool silent);
    void SelectByData(const QVariant& data, bool silent);
    void SetArrowKeysEnabled(bool on) { m_bArrowKeys = on; }
    int SetTag(int tag) { return m_iTag = tag; }
    int Tag() const { return m_iTag; }
    void SetItemSelectable(int index, bool selectable);
    int CountSelectableItems() const;
    bool IsPopupOpen() const { return m_bPopupOpen; }

    void showPopup() override;
    void hidePopup() override;

signals:
    void SigListClosed();
    void SigContextMenu(int row, QPoint globalPosition);

public slots:
    void OnCurrentIndexChanged(int index);
    void OnContextMenu(const QPoint& position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool LockedArrow(QKeyEvent* event);

    bool m_bHighlightCurrent;
    bool m_bArrowKeys = true;
    bool m_bPopupOpen = false;
    int m_iTag = INT_MIN;
};

class CLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // Bit 0 of the mode: a clear button at the right. A non-empty icon name: a theme icon at
    // the left.
    CLineEdit(int mode, const QString& iconName, QWidget* parent = nullptr);

    QToolButton* ClearButton() const { return m_pClearButton; }
    QLabel* IconLabel() const { return m_pIconLabel; }

signals:
    void SigEditingFinished();

public slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString& text);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RefreshPadding();

    bool m_bFocusLost = false;
    int m_iMode;
    QString m_sIconName;
    QToolButton* m_pClearButton = nullptr;
    QLabel* m_pIconLabel = nullptr;
};

class CColorElement : public QWidget {
    Q_OBJECT
public:
    class CNestedColorFieldLabel : public QLabel {
    public:
        explicit CNestedColorFieldLabel(QWidget* parent) : QLabel(parent) {}

    protected:
        void showEvent(QShowEvent* event) override;
    };

    // Mode 0 red-green-blue boxes, 1 hue-saturation-lightness boxes, 2 colour field only.
    CColorElement(int mode, bool withField, QWidget* parent = nullptr);
    CColorElement(int mode, const QSize& fieldSize, QWidget* parent = nullptr);
    ~CColorElement() override;

    void SetColor(const QColor& color);
    const QColor& Color() const { return m_Color; }
    void SetReadOnly(bool on);
    void UpdateComponents();
    void UpdateColorField();

    CSpinBoxExt* Component(int i) const { return i >= 0 && i < 3 ? m_pBoxes[i] : nullptr; }
    QLabel* FieldLabel() const { return m_pFieldLabel; }
    // The colour the field shows (black while disabled); invalid without a field.
    QColor FieldColor() const;

signals:
    void SigValueChanged();

public slots:
    void OnComponentChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Build(int mode, const QSize& fieldSize);

    int m_iMode = 0;
    QColor m_Color = QColor(0, 0, 0);
    CSpinBoxExt* m_pBoxes[3] = {nullptr, nullptr, nullptr};
    CNestedColorFieldLabel* m_pFieldLabel = nullptr;
    QPixmap* m_pFieldPixmap = nullptr;
};

}  // namespace GUI
