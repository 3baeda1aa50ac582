// The descriptors of the RAW module's controls: which value a control edits, its item number,
// the smallest picture that offers it, its range, default and texts. Three containers (sliders,
// spin boxes, check boxes) are filled once from fixed tables and only read afterwards; the
// module derives its default values from them and the controls area builds its controls from
// copies of them. Stored values are relative positions 0..1 inside a descriptor's range.
#pragma once

#include <QObject>
#include <QString>
#include <QVarLengthArray>

#include "model/RawAdjust.h"

struct SRawModuleValueDescBase {
    int32_t iId = -1;            // item number: 0..105 controls, 107 separator, 108 headline
    int32_t iMinImageSize = -1;  // shorter picture side from which the control is offered; <= 0 always
    virtual void Activate() {}
    // Plain records: copied by value, never deleted through a base pointer.
protected:
    ~SRawModuleValueDescBase() = default;
};

// The value part: which enumeration member the control edits (-1 unset).
template <bool IsBool>
struct SRawModuleValueDesc : SRawModuleValueDescBase {
    int32_t eValue = -1;
    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(int id, int minImageSize, int value) : eValue(value) {
        iId = id;
        iMinImageSize = minImageSize;
    }
    // Appends the value to the module's active float or bool values.
    void Activate() override;
};
using SRawModuleValueFloatDesc = SRawModuleValueDesc<false>;
using SRawModuleValueBoolDesc = SRawModuleValueDesc<true>;

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc {
    int32_t iMin = 0, iMax = 0, iDefault = 0;
    QString strGradient, strCaption, strLeft, strRight, strUnit, strToolTip;
    SRawModuleSliderDesc() = default;
    SRawModuleSliderDesc(const SRawModuleValueFloatDesc& value, int minimum, int maximum,
                         int defaultValue, const QString& caption, const QString& left,
                         const QString& right, const QString& unit, const QString& gradient,
                         const QString& toolTip)
        : SRawModuleValueFloatDesc(value), iMin(minimum), iMax(maximum), iDefault(defaultValue),
          strGradient(gradient), strCaption(caption), strLeft(left), strRight(right),
          strUnit(unit), strToolTip(toolTip) {}
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc {
    int32_t iMin = 0, iMax = 0, iDefault = 0;
    QString strStyleSheet, strToolTip;
    SRawModuleSpinBoxDesc() = default;
    SRawModuleSpinBoxDesc(const SRawModuleValueFloatDesc& value, int minimum, int maximum,
                          int defaultValue, const QString& styleSheet, const QString& toolTip)
        : SRawModuleValueFloatDesc(value), iMin(minimum), iMax(maximum), iDefault(defaultValue),
          strStyleSheet(styleSheet), strToolTip(toolTip) {}
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc {
    bool bDefault = false;
    QString strCaption, strToolTip;
    SRawModuleCheckBoxDesc() = default;
    SRawModuleCheckBoxDesc(const SRawModuleValueBoolDesc& value, bool defaultState,
                           const QString& caption, const QString& toolTip)
        : SRawModuleValueBoolDesc(value), bDefault(defaultState), strCaption(caption),
          strToolTip(toolTip) {}
};

struct SRawModuleHeadlineDesc : SRawModuleValueDescBase {
    QString strText;
    explicit SRawModuleHeadlineDesc(const QString& text = QString()) : strText(text) { iId = 108; }
};

struct SRawModuleSeperatorDesc : SRawModuleValueDescBase {
    int32_t iHeight = 0;
    bool bDividingLine = false;
    SRawModuleSeperatorDesc(int height = 0, bool line = false) : iHeight(height), bDividingLine(line) {
        iId = 107;
    }
};

struct SRawModuleCustomControlDesc : SRawModuleValueDescBase {
    explicit SRawModuleCustomControlDesc(int id = -1) { iId = id; }
};

// Relative values: control value to stored (0..1, 0 for an empty range) and back (rounded,
// halves away from zero, kept within the range).
namespace RawModuleRelative {
float ToStored(int minimum, int maximum, int value);
int ToControl(int minimum, int maximum, float stored);
}  // namespace RawModuleRelative

template <class T>
class CRawModuleDescContainer : public QObject {
public:
    explicit CRawModuleDescContainer(QObject* parent = nullptr) : QObject(parent) {}
    int Count() const { return int(m_Descs.size()); }
    const T& At(int index) const {
        return index >= 0 && index < m_Descs.size() ? m_Descs[index] : m_InvalidDesc;
    }
    void Append(const T& desc) { m_Descs.append(desc); }
    // The first descriptor with the item number; null when none has it.
    const T* Find(int id) const {
        for (int i = 0; i < Count(); ++i)
            if (At(i).iId == id) return &At(i);
        return nullptr;
    }

private:
    T m_InvalidDesc;
    QVarLengthArray<T, 256> m_Descs;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc> {
    Q_OBJECT
public:
    explicit CRawModuleSliderDescContainer(QObject* parent = nullptr);
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc> {
    Q_OBJECT
public:
    explicit CRawModuleSpinBoxDescContainer(QObject* parent = nullptr);
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc> {
    Q_OBJECT
public:
    explicit CRawModuleCheckBoxDescContainer(QObject* parent = nullptr);
};

class CRawModuleValueContainer : public QObject {
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject* parent = nullptr);

    CRawModuleSliderDescContainer m_SliderDescs;
    CRawModuleSpinBoxDescContainer m_SpinBoxDescs;
    CRawModuleCheckBoxDescContainer m_CheckBoxDescs;

    // Every value at its descriptor default: floats at the relative position of iDefault,
    // switches at bDefault; values no descriptor names keep the reset 0.
    SRawModuleData DefaultData() const;
};
