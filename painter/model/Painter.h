// The selective painter's painter: turns strokes, clicks and fills in the painting view into
// changes of the selected mask (dabs with the edge-aware brush, picks by colour or luminance,
// flood fills) and computes the painted result through the compositor. Blocks of work: a
// press opens the block of the current mode (draw, pick, fill), the release ends it; each block
// begins with one undo step of the selected mask.
// GUI thread, except CalcResult, which touches no widget and may run on a worker while the GUI
// thread waits.
#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

#include "painter/engine/PainterEffects.h"
#include "painter/engine/PainterProject.h"
#include "painter/engine/PainterRecords.h"

class CSePa_PainterModel;

class CSePa_Painter : public QObject {
    Q_OBJECT
public:
    enum EMode { eNone = 0, eAdd = 1, eAddClip = 2, eSubtract = 3, eSubtractClip = 4, eSmooth = 5, ePick = 6, eFill = 8 };
    enum EBlock { eNoBlock = 0, eDrawBlock = 1, ePickBlock = 2, eFillBlock = 4 };

    explicit CSePa_Painter(CSePa_PainterModel& owner, QObject* parent = nullptr);

    // The window's opening: publishes the record and resets the painter; until something is
    // composited the painted result is the chain's result itself, read where the host keeps it
    // (no copy). Throws CSePa_ExceptionMasksNotAvailable without
    // masks, Helper::CExceptionInvalidImageMetric without the two pictures or when their sizes
    // differ.
    void Init(int flags);
    void SetActive(int mode) { m_mode = mode; }
    int Mode() const { return m_mode; }
    int Block() const { return m_block; }
    static bool IsDrawMode(int mode) { return mode >= eAdd && mode <= eSmooth; }

    bool BeginDrawBlock();
    bool BeginPickBlock();
    bool BeginFillBlock();
    // Rebuilds the brush at the cursor (draw modes only). The stamp and its preview made last are
    // used again while the position, brush, picture and tint are the same and no other stamp was
    // made since (a press where the last move was, a mode change, a repaint).
    void UpdateBrush(const QPoint& widget, const QPoint& image);
    bool Draw();
    bool EndDrawBlock();
    bool Pick(const QPoint& image, bool preview);
    bool EndPickBlock();
    bool Fill(const QPoint& image);
    bool EndFillBlock();

    // The painted result, limited to the stamp's area when the stamp is valid. The
    // compositor's code.
    int CalcResult(const SSePa_BrushArea& stamp);
    // internal: the painter's own record with the window's pictures; external: the state's
    // published record for the chain run.
    void PrepareData(bool internal);
    // Recalculations after a block go to the handler (the window's worker jobs) when one is
    // set; otherwise they run at once. The area (mask pixels) is a stroke's bounding box; an
    // empty one stands for the whole picture.
    void SetRecalcHandler(std::function<void(const QRect& area)> handler) { m_recalc = std::move(handler); }
    // A copy of the record of a recalculation over the area (empty: the whole picture),
    // prepared on the GUI thread, for a job to hand to the compositor with Flags(). Without an
    // own result to keep outside the area the record covers the whole picture. *freshOutput
    // (when given) tells that the output buffer was just made: should the compositor fail, the
    // job fills it with the input.
    SSePa_EffectData PrepareRecord(const QRect& area, bool* freshOutput = nullptr);
    SSePa_EffectData PrepareWholeRecord(bool* freshOutput = nullptr) { return PrepareRecord(QRect(), freshOutput); }
    int Flags() const { return m_flags; }
    // Whether the record composites anything with the painter's flags (otherwise the painted
    // result is the chain's result).
    bool HasEffects();
    // The painter's own result buffer exists and holds the painted result. Until then the
    // chain's result stands in; the first whole-picture recalculation makes it.
    bool HasOwnResult() const { return !m_result.empty() && !m_resultFresh; }

    bool IsDrawDue(const QPoint& image) const;
    int GetBrushSpacing() const;
    // Spacing of a brush of that many pixels: size / 4, within 1..5.
    static int sSpacing(int sizePx) { return sizePx / 4 < 1 ? 1 : (sizePx / 4 > 5 ? 5 : sizePx / 4); }
    // The brush of the current slot as used: the 16-bit target of the clip modes.
    static int sTarget16(float opacity);
    const SSePa_BrushArea& GetBrush() const;
    int DabCount() const { return m_dabs; }
    uint64_t PickGeneration() const { return m_generation; }
    const SSePa_EffectData& EffectData() const { return m_data; }
    // The painted result (RGB48, ResultWidth x ResultHeight): the painter's own buffer or the
    // chain's result while nothing is composited; null without a picture.
    const uint16_t* ResultPixels() const;
    // A copy of it (tests and tools).
    std::vector<uint16_t> Result() const;
    // What of the painted result changed since the last call (the display's conversion): the
    // pixels of *area, or anything when *anywhere. Both empty and false: nothing changed. A
    // recalculation counts from when its record is prepared.
    void TakeChanged(QRect* area, bool* anywhere);
    int ResultWidth() const { return m_resultWidth; }
    int ResultHeight() const { return m_resultHeight; }

signals:
    void SigRestoreEditFocus();

private:
    bool BeginBlock(int block, const char* name, const char* inactiveText);
    void RecalcWhole() { Recalc(QRect()); }
    void Recalc(const QRect& area);
    SSePa_BrushData Brush() const;
    // Makes the own result buffer; withContent: filled with the chain's result at once,
    // otherwise left for a whole-picture run to write (fresh until then).
    void EnsureOwnResult(bool withContent);

    CSePa_PainterModel& m_owner;
    int m_mode = eNone;
    int m_block = eNoBlock;
    bool m_maskWasInactive = false;
    int m_dabs = 0;
    int m_flags = SEPA_FLAGS_ALL;
    QPoint m_lastDab{-1, -1};
    SSePa_EffectData m_data{};
    SSePa_BrushArea m_stampA;
    SSePa_BrushArea m_stampB;
    // What the engine's stamp and m_stampA's preview were made from; valid only while no other
    // stamp was made (serial) and the pictures were not changed or replaced (Init, publish).
    struct SStampSource {
        int brushMode = 0, x = -1, y = -1, width = 0, height = 0;
        const uint16_t* pixels = nullptr;
        float size = 0, opacity = 0, edge = 0, softness = 0;
        QRgb tint = 0;
        uint64_t serial = 0;
        bool operator==(const SStampSource&) const = default;
    };
    SStampSource m_stampSource;
    bool m_stampReusable = false;
    SePa_Buffer16 m_result;  // empty while the chain's result stands in
    bool m_resultFresh = false;
    int m_resultWidth = 0;
    int m_resultHeight = 0;
    uint64_t m_generation = 0;
    std::function<void(const QRect&)> m_recalc;
    QRect m_strokeArea;  // mask pixels the dabs of the open stroke can have changed
    QRect m_changedArea;  // of the result since TakeChanged
    bool m_changedAnywhere = true;
    void Changed(const QRect& area = QRect()) {
        if (area.isEmpty()) m_changedAnywhere = true;
        else m_changedArea |= area;
    }
};
