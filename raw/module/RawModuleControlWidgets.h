// The widgets of the RAW module's controls: each a widget of the widget library joined to its
// own copy of a descriptor and to a small control base (offered for the current picture or not,
// control number, group). An inactive control refuses to be shown, so it stays hidden when its
// group opens. Separators and headlines know the controls that follow them in their group.
#pragma once

#include <QColor>
#include <QVarLengthArray>
#include <QWidget>

#include "app/widgets/Buttons.h"
#include "app/widgets/Sliders.h"
#include "raw/module/RawModuleDescriptors.h"

class CRawModuleControls;

class CRawModuleControlBase {
public:
    bool m_bActive = false;
    int m_iControlId = 0;
    int m_iGroup = -1;
    static int s_iControlCount;

    virtual ~CRawModuleControlBase() = default;
    virtual QWidget* ControlWidget() = 0;
    virtual const SRawModuleValueDescBase& BaseDesc() const = 0;
    int ItemId() const { return BaseDesc().iId; }
    int MinImageSize() const { return BaseDesc().iMinImageSize; }

protected:
    explicit CRawModuleControlBase(int group) : m_iControlId(s_iControlCount++), m_iGroup(group) {}
    // The common rule of every control's setVisible: a show request of an inactive control hides.
    bool RefuseShow(bool visible) const;
};

template <class Widget, class Desc>
class CRawModuleControl : public Widget, public CRawModuleControlBase {
public:
    template <class... Args>
    CRawModuleControl(QWidget* parent, int group, const Desc& desc, Args&&... args)
        : Widget(parent, std::forward<Args>(args)...), CRawModuleControlBase(group), m_Desc(desc) {}

    void setVisible(bool visible) override { Widget::setVisible(visible && !RefuseShow(visible)); }
    QWidget* ControlWidget() override { return this; }
    const SRawModuleValueDescBase& BaseDesc() const override { return m_Desc; }

    Desc m_Desc;
};

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc> {
public:
    CRawModuleSlider(QWidget* parent, int group, const SRawModuleSliderDesc& desc);
    // Set-up from the descriptor: gradient, starts at the minimum, default mark at iDefault.
    void SetUp(const QColor& accent);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc> {
public:
    CRawModuleSpinBox(QWidget* parent, int group, const SRawModuleSpinBoxDesc& desc);
    void SetUp(const QColor& accent);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc> {
public:
    CRawModuleCheckBox(QWidget* parent, int group, const SRawModuleCheckBoxDesc& desc);
    void SetUp(const QColor& accent);
};

// The base of the three custom controls (colour picker, grid, rotation picker).
class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc> {
public:
    CRawModuleCustomControl(QWidget* parent, int group, const SRawModuleCustomControlDesc& desc)
        : CRawModuleControl(parent, group, desc) {}
    virtual void ResetControl() {}
    virtual void UpdateControl() {}
};

template <class Desc>
class CRawModuleLayoutControlBase : public CRawModuleControl<QWidget, Desc> {
public:
    CRawModuleLayoutControlBase(CRawModuleControls* controls, QWidget* parent, int group, const Desc& desc)
        : CRawModuleControl<QWidget, Desc>(parent, group, desc), m_pControls(controls) {}
    CRawModuleControls* m_pControls;
    QVarLengthArray<int, 256> m_ControlIdsBelow;
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase<SRawModuleSeperatorDesc> {
public:
    CRawModuleLayoutControlSeperator(CRawModuleControls* controls, QWidget* parent, int group,
                                     const SRawModuleSeperatorDesc& desc);

protected:
    void showEvent(QShowEvent* event) override;
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase<SRawModuleHeadlineDesc> {
public:
    CRawModuleLayoutControlHeadline(CRawModuleControls* controls, QWidget* parent, int group,
                                    const SRawModuleHeadlineDesc& desc);
};

// The colour of changed-value marks and group tags.
QColor RawModuleAccentColor();
// "<H4><p>" text "</p></H4><p></p>".
QString RawModuleToolTip(const QString& text);
