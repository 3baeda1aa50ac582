// The exposure strip of the RAW dialog: one box per listed picture of the series (no dark, flat
// or synthetic frames) with a thumbnail developed with the current values, the file name cut in
// the middle as its title and "Masterbild" under the master. A click chooses the previewed one.
#pragma once

#include <QGroupBox>
#include <QVector>

#include "app/widgets/Buttons.h"
#include "raw/module/RawModuleLabel.h"

class QVBoxLayout;
class CRawModuleExposure;

class CRawModuleExposureLabel : public CRawModuleLabel {
    Q_OBJECT
public:
    CRawModuleExposureLabel(CRawModuleExposure* owner, IRawModulePipeline* pipeline, IRawModuleBusy* busy);
    ~CRawModuleExposureLabel() override;

protected:
    std::vector<uint16_t>& GetCalcBuffer() override;
    void OnImageShown(const SRawModuleImageRef&) override {}
    int OwnerSeriesIndex() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    CRawModuleExposure* m_pOwner;
};

class CRawModuleExposure : public QGroupBox {
    Q_OBJECT
public:
    CRawModuleExposure(QWidget* strip, IRawModulePipeline* pipeline, IRawModuleBusy* busy);
    ~CRawModuleExposure() override;
    void Reset();
    void UpdateTitle();

    bool m_bSelected = false;
    bool m_bMaster = false;
    int m_iSeriesIndex = -1;
    CRawModuleExposureLabel* m_pThumbnail;
    QLabel* m_pCaption;

signals:
    void SigClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    IRawModulePipeline* m_pPipeline;
};

class CRawModuleExposureSeries : public GUI::CScrollArea {
    Q_OBJECT
public:
    CRawModuleExposureSeries(QWidget* dialog, IRawModulePipeline* pipeline, IRawModuleBusy* busy);
    ~CRawModuleExposureSeries() override;

    void SetUpExposures();
    void Clear();
    int GetSelectedIndex() const;
    // The series index of the selected box, -1 when none.
    int GetSelectedSeriesIndex() const;
    void SetSelected(int position);
    void UpdateThumbnails(bool recalculate, const SRawModuleData& values);
    void ScrollToSelected();

    QVBoxLayout* m_pLayout;
    QVector<CRawModuleExposure*> m_Items;

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnExposureClicked(int iIdx);
    void OnSliderValueChanged(int iValue);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_pDialog;
    IRawModulePipeline* m_pPipeline;
    IRawModuleBusy* m_pBusy;
};
