// The button and container classes of the widget library: the check box with a change
// marker, the exclusive button group, the push buttons (hover signals and state icons,
// context-menu signal, opacity), the bordered scroll area, the two section frames and the hide
// capsules that hide a control while it keeps its place in the layout.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

#include "app/widgets/OpacityLabel.h"
#include "app/widgets/Sliders.h"

namespace GUI {

// A check box that emits SigValueChanged only when its state really changes, whether by click or
// by SetValue. It can colour its indicator while its state differs from a reference state.
class CCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent = nullptr);

    // When silent is true, the change is stored without any signal being sent.
    void SetValue(bool checked, bool silent);
    void SetMarkerEnabled(bool on) { m_bMarkerEnabled = on; }
    void SetReferenceState(bool state) { m_bReferenceState = state; }
    void SetMarkerColor(const QColor& color) { m_MarkerColor = color; }
    void SetBaseStyle(const QString& style) { m_sStyle = style; }
    // Always false while the marker is off, whatever the state.
    bool IsAtReference() const { return m_bMarkerEnabled && isChecked() == m_bReferenceState; }
    // The setters above do not restyle by themselves, so this has to be called after them.
    void RefreshStyle();

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool checked);

private:
    bool m_bMarkerEnabled = false;
    bool m_bReferenceState = false;
    // The last state announced through SigValueChanged; false matches the initial unchecked state.
    bool m_bLastEmitted = false;
    QColor m_MarkerColor = Qt::red;
    QString m_sStyle;
};

// An exclusive set of buttons, each with its own id of 0 or more. SigButtonPressed carries the id
// of the checked button, or -1 when none is left checked.
class CButtonGroup : public QObject {
    Q_OBJECT
public:
    explicit CButtonGroup(bool allowUncheck, QObject* parent = nullptr);

    void AddButton(QAbstractButton* button, int id);
    // Checks the button with this id and clears the others; the signal is sent unless silent, even
    // for an unknown id.
    void SetPressed(int id, bool silent);
    void SetEnabled(bool on);
    // index is a position in the group, not an id.
    void CheckIndex(int index);
    int IndexOfButton(QObject* button) const;
    int IndexOfId(int id) const;
    int Count() const { return int(m_Buttons.size()); }

signals:
    void SigButtonPressed(int id);

public slots:
    void OnButtonClicked();

private:
    // Whether clicking the checked button may leave the group with no button checked.
    bool m_bAllowUncheck;
    // Pairs of button and id in order of addition; that order gives the indexes used by
    // CheckIndex. The group does not own the buttons.
    QList<QPair<QAbstractButton*, int>> m_Buttons;
};

// A push button that is never the default button. It sends hover signals while enabled and swaps
// between an enabled and a disabled icon. It can hide its tooltips and can hand wheel events on
// while disabled.
class CPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CPushButton(QWidget* parent = nullptr, bool passWheel = false);
    CPushButton(const QString& text, QWidget* parent = nullptr, bool passWheel = false);

    void SetIcons(const QIcon& enabled, const QIcon& disabled);
    void SetColor(const QColor& color) { m_Color = color; }
    void SetColorBorder(bool on);
    // A free value for the caller; SetIcons sets it to INT_MIN.
    void SetTag(int tag) { m_iTag = tag; }
    int Tag() const { return m_iTag; }
    void SetToolTipsEnabled(bool on) { m_bToolTips = on; }

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent* event) override;

private:
    void Init();
    void RefreshIcon();

    // While disabled, wheel events are handed on instead of being dropped by the disabled widget.
    bool m_bPassWheelWhenDisabled = false;
    bool m_bToolTips = true;
    QColor m_Color = Qt::red;
    QIcon m_EnabledIcon;
    QIcon m_DisabledIcon;
    int m_iTag = 0;
};

// A push button that reports right clicks as SigContextMenu with its index and the global
// position.
class CContextMenuPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* parent = nullptr);

    // Returns the index just set; -1 turns the signal off.
    int SetIndex(int index) { return m_iIndex = index; }
    void SetOnlyWhenChecked(bool on) { m_bOnlyWhenChecked = on; }

signals:
    void SigContextMenu(int index, QPoint globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int m_iIndex = -1;
    // When true, the menu signal is sent only while the button is checked.
    bool m_bOnlyWhenChecked = false;
};

// A push button whose whole appearance is painted with the opacity held by COpacityBase.
class COpacityPushButton : public COpacityBase<QPushButton> {
public:
    explicit COpacityPushButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Blocks the button's signals while silent, sets the state, then unblocks them.
void SetCheckedSilent(QAbstractButton* button, bool checked, bool silent);

// When drawBorder is set, it applies a one-pixel border in the style's border colour each time it
// is shown.
class CScrollArea : public QScrollArea {
public:
    explicit CScrollArea(QWidget* parent = nullptr, bool drawBorder = false);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bDrawBorder;
};

class CLocalSectionFrame : public QFrame {
public:
    explicit CLocalSectionFrame(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

class CGlobalSectionFrame : public QFrame {
public:
    explicit CGlobalSectionFrame(QWidget* parent = nullptr);
};

// A stacked widget whose page 0 is an invisible placeholder of the held control's size rules:
// showing the placeholder hides the control while its space stays.
template <class W>
class CHideCapsuleBase : public QStackedWidget {
public:
    explicit CHideCapsuleBase(QWidget* parent = nullptr) : QStackedWidget(parent) {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    virtual void SetWidgetEnabled(int index, bool on) = 0;
    virtual bool IsWidgetEnabled(int index) const = 0;

    // The first widget added copies its size rules to the capsule and to a new placeholder at page
    // 0, so widget i sits at page i+1. Later widgets do not change the size rules. Null returns
    // -1, and a widget added again returns its existing index.
    int AddWidget(W* w) {
        if (!w) return -1;
        if (!m_Widgets.contains(w)) {
            if (count() == 0) {
                setSizePolicy(w->sizePolicy());
                setMinimumSize(w->minimumSize());
                setMaximumSize(w->maximumSize());
                auto* placeholder = new QWidget(this);
                placeholder->setAttribute(Qt::WA_NoSystemBackground);
                placeholder->setAttribute(Qt::WA_TranslucentBackground);
                placeholder->setSizePolicy(w->sizePolicy());
                placeholder->setMinimumSize(w->minimumSize());
                placeholder->setMaximumSize(w->maximumSize());
                placeholder->setVisible(true);
                addWidget(placeholder);
            }
            m_Widgets.append(w);
            w->setVisible(true);
            addWidget(w);
        }
        return int(m_Widgets.indexOf(w));
    }

    // Enables only the shown widget and disables the others, calling the setter only where the
    // state differs. An index out of range, such as -1, shows the placeholder and disables every
    // widget. For example, with two widgets, ShowWidget(1) shows page 2.
    void ShowWidget(int index) {
        for (int i = 0; i < m_Widgets.size(); ++i)
            if ((i == index) != IsWidgetEnabled(i)) SetWidgetEnabled(i, i == index);
        const int page = (index >= 0 && index < m_Widgets.size()) ? index + 1 : 0;
        // The page is changed only when it differs from the current one and exists.
        if (page != currentIndex() && page < count()) setCurrentIndex(page);
    }

    W* Widget(int index) const {
        return index >= 0 && index < m_Widgets.size() ? m_Widgets[index] : nullptr;
    }

protected:
    // Index i here matches page i+1 of the stack.
    QList<W*> m_Widgets;
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider> {
public:
    explicit CSliderHideCapsule(QWidget* parent = nullptr);
    void SetWidgetEnabled(int index, bool on) override;
    bool IsWidgetEnabled(int index) const override;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton> {
public:
    explicit CPushButtonHideCapsule(QWidget* parent = nullptr);
    void SetWidgetEnabled(int index, bool on) override;
    bool IsWidgetEnabled(int index) const override;
};

}  // namespace GUI
