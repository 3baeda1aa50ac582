// The exposure series dock: one group box per picture of the series (at most three) with its
// thumbnail and weight map, file name, on/off switch, delete button and the sliders of its
// global weight and exposure value; plus the weight-preset selector whose index goes into
// project files. The dock reads the series and sends every change through IExposureDockHost.
#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <atomic>

#include "app/DialogBases.h"

class QCheckBox;
class QLabel;
class QPushButton;
class ZyrExposureLabel;
class ZyrSlider;
namespace GUI { class CComboBox; }

// One picture of the series as the dock shows it.
struct SExposureBoxView {
    QString fileName;
    bool active = true;
    bool master = false;
    bool synthetic = false;
    float globalWeight = 0.5f;   // 0..1
    float exposureValue = 0.5f;  // 0..1 (0.5: unchanged)
};

// What the dock needs of the main window and its series (GUI thread).
class IExposureDockHost {
public:
    virtual ~IExposureDockHost() = default;
    virtual bool HaveSeries() const = 0;
    virtual int PictureCount() const = 0;
    virtual int ActiveCount() const = 0;
    virtual SExposureBoxView Picture(int index) const = 0;
    virtual QPixmap PicturePixmap(int index, QSize size) = 0;
    virtual QPixmap WeightMapPixmap(int index, QSize size) = 0;
    virtual void ActivateExposure(int index, bool active) = 0;
    virtual void DeleteExposure(int index) = 0;
    // A second request for what is shown returns the preview to the result.
    virtual void DisplayExposure(int index, bool colour) = 0;
    // fromPreset: the weight comes from a preset, which keeps the preset index.
    virtual void GlobalWeightChanged(int index, float weight, bool fromPreset) = 0;
    virtual void ExposureValueChanged(int index, float value) = 0;
    virtual void SyntheticExposure(int index) = 0;
    virtual void ResetDisplayStates() = 0;
    // The series computes the weights of the dock's preset again (on a worker).
    virtual void ApplyWeightPreset(int index) = 0;
    virtual void SwapExposures(int i, int j) = 0;
    virtual void ActivateAll() = 0;
    virtual void RecalculateSeries() = 0;
    virtual void AnalyseSeries() = 0;
    virtual void RemoveUnused() = 0;
    virtual void CountStatistic(const QString& name) = 0;
    // "Löschen nicht möglich": the only active picture cannot be deleted.
    virtual void ShowDeleteRefused(QWidget* parent) = 0;
};

class ZyrExposureGroupBox : public QGroupBox {
    Q_OBJECT
public:
    ZyrExposureGroupBox(IExposureDockHost& host, int index, QWidget* parent);

    // Shows picture index of the series, or empties the box (index -1).
    void SetExposure(int index, bool refreshOnly);
    void SetLabelHighlights(bool thumbnail, bool weightMap);
    int Exposure() const { return m_exposure; }
    bool DisplayMark() const { return m_displayMark; }
    void ClearDisplayMark() { m_displayMark = false; }

    ZyrExposureLabel* Thumbnail() const { return m_pThumbnail; }
    ZyrExposureLabel* WeightMap() const { return m_pWeightMap; }
    QLabel* MasterLabel() const { return m_pMasterLabel; }
    QPushButton* DeleteButton() const { return m_pDeleteButton; }
    ZyrSlider* WeightSlider() const { return m_pWeightSlider; }
    ZyrSlider* ExposureValueSlider() const { return m_pEVSlider; }

signals:
    void displayRequested();

public slots:
    void activateClicked(bool checked);
    void deleteClicked();
    void labelClicked();
    void syntheticClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    IExposureDockHost& m_host;
    int m_exposure = -1;  // the series index shown, -1 for an empty box
    ZyrExposureLabel* m_pThumbnail = nullptr;
    ZyrExposureLabel* m_pWeightMap = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    ZyrSlider* m_pWeightSlider = nullptr;
    ZyrSlider* m_pEVSlider = nullptr;
    QWidget* m_pBottomSpacer = nullptr;
    bool m_displayMark = false;
    bool m_styled = false;
};

class ZyrExposureDockWidget : public ZyrDockWidget {
    Q_OBJECT
public:
    ZyrExposureDockWidget(IExposureDockHost& host, const QString& title, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());

    void UpdateGroupBoxes(bool refreshOnly);
    void ResetDisplayStates();
    int IndexOfGroupBox(const ZyrExposureGroupBox* box) const;
    ZyrExposureGroupBox* GroupBox(int i) const { return m_boxes[i]; }
    int ShownBoxes() const { return m_shownBoxes; }
    void ScrollToTop();
    QString GetDockInfoText() override;

    // The weight-preset index (any thread: the series reads it while it merges).
    int PresetIndex() const { return m_preset.load(); }
    GUI::CComboBox* PresetBox() const { return m_pPresetBox; }
    QPushButton* AnalyseButton() const { return m_pAnalyseButton; }
    QPushButton* RemoveUnusedButton() const { return m_pRemoveUnusedButton; }
    // Project data: "ExposureDock/Preset".
    int SavePreset() const { return PresetIndex(); }
    void LoadPreset(int stored);  // clamped to 0..4, not applied

public slots:
    void resetLabelHighlights();
    void invertOrder();
    void removeUnused();
    void resetAnalyseExposureSeries();
    void analyseExposureSeries();
    void comboBoxIndexChanged(int index);
    void ResetPresetToIndex(int index);
    void GetAnalyseExposureValues(float* sharpness, float* shadow, float* light);

private:
    IExposureDockHost& m_host;
    ZyrExposureGroupBox* m_boxes[3] = {};
    int m_shownBoxes = 0;
    GUI::CComboBox* m_pPresetBox = nullptr;
    QPushButton* m_pAnalyseButton = nullptr;
    QPushButton* m_pRemoveUnusedButton = nullptr;
    std::atomic<int> m_preset{1};
};
