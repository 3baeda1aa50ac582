// The colour module dialog: up to six colour layers applied to a copy of the current result
// picture, shown zoomable with an overview, a histogram and masks.
//
// Layout: the layer list on the left, the image view in the centre, and on the right the
// radar (overview, zoom slider, 1:1), the display section (real-time, mask colours), the
// histogram with the colour under the pointer, and the page section with "Schließen".
//
// Every section and layer announces a change with SigUpdate(flags); OnUpdate hands the flags to
// the sections in a fixed order: radar, display, layer list, image view, histogram, page. The
// engine steps the sections ask for are gathered into one job for the module's worker
// (ModuleData.h); its results come back to the GUI thread and reach the view and the histogram.
#pragma once

#include <memory>

#include "app/widgets/Dialog.h"
#include "colormodule/ColorLayerList.h"
#include "colormodule/ModuleData.h"

class QShortcut;

namespace ColorModule {
class CImage;
class CImageControls;
class CRadarControls;
class CHistogrammControls;
class CDisplayControls;
class CPageControls;
}  // namespace ColorModule

class CColorModule : public GUI::CDialog, public ColorModule::IColorModuleHost {
    Q_OBJECT
public:
    // A null maker takes the real layer list (CreateColorControls) where the build has it,
    // otherwise an empty section.
    explicit CColorModule(ColorModule::IColorModuleServices* services, QWidget* parent = nullptr,
                          ColorModule::LayerListMaker maker = {});
    ~CColorModule() override;

    // Copies the current result picture and sizes the module buffers to it; false (nothing
    // changed) when the program has no picture.
    bool Prepare();
    // Prepare, then runs the dialog modally. False when there was no picture.
    bool Open();

    ColorModule::SData& Data() { return m_data; }
    const ColorModule::SData& Data() const { return m_data; }
    // The layer pass for a prepared record with the caches (worker thread, or the GUI thread
    // while no job runs).
    bool CalcImage(const SBaseData* record);
    void SetCalcEffects(ColorModule::CalcEffectsFunc calcEffects) { m_calcEffects = std::move(calcEffects); }
    ColorModule::CCycleWorker& Worker() { return *m_worker; }
    uint64_t Session() const { return m_session; }
    // The worker step of OnSaveModifiedMask.
    void PostCycleJob(ColorModule::SCycleJob job);

    ColorModule::CImage* ImageView() const { return m_pImage; }
    ColorModule::CRadarControls* RadarControls() const { return m_pRadar; }
    ColorModule::CHistogrammControls* HistogramControls() const { return m_pHistogram; }
    ColorModule::CDisplayControls* DisplayControls() const { return m_pDisplay; }
    ColorModule::CPageControls* PageControls() const { return m_pPage; }
    ColorModule::CColorLayerList* LayerList() const { return m_pLayers; }
    QShortcut* PickShortcut() const { return m_pPickShortcut; }
    // A layer picks a source or a destination colour.
    bool IsPicking() const;

    // --- IColorModuleHost ---
    void SetPickShortcutEnabled(bool on) override;
    void SetViewPicksDestination(bool on) override;
    bool IsRealtime() const override;

signals:
    // A job's results reached the view and the histogram.
    void SigCycleApplied();

public slots:
    // During a pick only ends the pick; otherwise closes the dialog.
    void reject() override;
    void OnAbort();
    void OnClose();
    void OnUpdate(unsigned int uiUpdateFlags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyCycleResult(const ColorModule::SCycleResult& result);

    ColorModule::IColorModuleServices* m_services;
    ColorModule::SData m_data;
    ColorModule::CalcEffectsFunc m_calcEffects;
    std::unique_ptr<ColorModule::CCycleWorker> m_worker;
    uint64_t m_session = 0;
    bool m_bFirstCycleDone = false;

    ColorModule::CImageControls* m_pImageControls = nullptr;
    ColorModule::CImage* m_pImage = nullptr;
    ColorModule::CRadarControls* m_pRadar = nullptr;
    ColorModule::CHistogrammControls* m_pHistogram = nullptr;
    ColorModule::CDisplayControls* m_pDisplay = nullptr;
    ColorModule::CPageControls* m_pPage = nullptr;
    ColorModule::CColorLayerList* m_pLayers = nullptr;
    QShortcut* m_pPickShortcut = nullptr;
};
