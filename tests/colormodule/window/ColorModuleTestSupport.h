// Shared pieces of the colour module window tests: the offscreen application, a fake layer
// list whose state the tests set directly, fake program services with a small picture, and a
// dialog whose jobs run inline and whose engine calls are counted.
#pragma once

#include <QApplication>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "colormodule/ColorLayerList.h"
#include "colormodule/ColorModuleDialog.h"
#include "colormodule/ModuleData.h"
#include "colormodule/StaticLayerList.h"

QApplication* ColorModuleApplication();

// The static list with counters and the picked colours kept.
class CFakeLayerList : public ColorModule::CStaticLayerList {
public:
    explicit CFakeLayerList(QWidget* parent) : ColorModule::CStaticLayerList(parent) {}

    int updates = 0, stopAllPicking = 0;
    std::vector<std::pair<QColor, QPointF>> srcPicks, dstPicks;

    void Update(unsigned) override { ++updates; }
    void StopAllPicking() override {
        ++stopAllPicking;
        CStaticLayerList::StopAllPicking();
    }
    void OnSetSrcColor(QColor c, QPointF p) override { srcPicks.emplace_back(c, p); }
    void OnSetDstColor(QColor c, QPointF p) override { dstPicks.emplace_back(c, p); }
};

class CFakeServices : public ColorModule::IColorModuleServices {
public:
    std::vector<uint16_t> picture;  // RGB48
    int width = 0, height = 0;
    std::vector<QSize> savedMasks;
    std::vector<uint16_t> lastMask;

    Helper::SImageData GetResultImage() override {
        if (picture.empty()) return Helper::SImageData();
        return Helper::SImageData(picture.data(), QSize(width, height));
    }
    void SaveMask(int w, int h, const uint16_t* mask) override {
        savedMasks.emplace_back(w, h);
        lastMask.assign(mask, mask + size_t(w) * size_t(h));
    }
};

// A picture of four vertical bands: red, green, blue, grey (RGB48, 16-bit).
void FillBands(CFakeServices& services, int width, int height);
// An active layer that selects reds and turns them towards `dstHue`.
ColorModule::SLayerData RedLayer(float dstHue);

// The dialog over a fake list and fake services; jobs inline; engine calls counted (the real
// layer pass runs behind the counter), each record remembered.
struct SDialogFixture {
    CFakeServices services;
    CFakeLayerList* list = nullptr;
    std::unique_ptr<CColorModule> dialog;
    std::atomic<int> engineRuns{0};
    std::mutex recordsMutex;
    std::vector<SBaseData> records;

    explicit SDialogFixture(int width = 97, int height = 61, bool inlineJobs = true);
    // Shows the dialog and runs the first cycle.
    void Show();
    SBaseData LastRecord();
};
