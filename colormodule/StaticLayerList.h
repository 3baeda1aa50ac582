// A layer list of given records: the layer section while the real list is not built (no
// records, a note in its place), and the list of benchmarks and tests, which set the records
// and the open and picking layers directly. Picked colours change nothing here.
#pragma once

#include <QString>
#include <vector>

#include "colormodule/ColorLayerList.h"

namespace ColorModule {

class CStaticLayerList : public CColorLayerList {
public:
    // A non-empty note is shown in the section.
    explicit CStaticLayerList(QWidget* parent, const QString& note = QString());

    std::vector<SLayerData> layers;
    int open = -1, srcPicking = -1, dstPicking = -1;

    int GetLayerCount() const override { return int(layers.size()); }
    std::vector<SLayerData> CollectLayerData() const override { return layers; }
    SLayerData GetLayerData(int i) const override {
        return i >= 0 && i < int(layers.size()) ? layers[size_t(i)] : SLayerData();
    }
    int GetOpenLayer() const override { return open; }
    int GetSrcPickingLayer() const override { return srcPicking; }
    int GetDstPickingLayer() const override { return dstPicking; }
    bool IsOpenLayerShowingMask() const override {
        return open >= 0 && open < int(layers.size()) && layers[size_t(open)].active &&
               layers[size_t(open)].showModifiedMask;
    }
    void Update(unsigned) override {}
    void StopAllPicking() override { srcPicking = dstPicking = -1; }
    void CloseAllLayers() override { open = -1; }
    void OnSetSrcColor(QColor, QPointF) override;
    void OnSetDstColor(QColor, QPointF) override;
};

}  // namespace ColorModule
