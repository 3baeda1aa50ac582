// The significance check of a series: which pictures add almost nothing to the merged result.
// The threshold, and the check's questions and removal over a host that owns the series, the
// boxes and the two measures (the stacking module's mean of the weight map and weighted edge
// measure, mainwindow/stacking/SeriesAnalysis.h).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Significance {

// The threshold for n counted pictures: 655.35 / max(1, sqrt(n)) (1 % of full scale for one).
double Threshold(int counted);

enum EMethod { eWeight = 0, eContent = 1 };

// What the check needs of the window.
class IHost {
public:
    virtual ~IHost() = default;
    struct SPicture {
        bool counted = false;  // active and not synthetic
        QString fileName;
        QString filePath;
    };
    virtual std::vector<SPicture> Pictures() const = 0;
    // The picture's measure by the method (nothing: its buffer could not be had).
    virtual std::optional<double> Measure(int index, EMethod method) = 0;
    // A question box: answers the index of the clicked button, -1 when closed.
    virtual int Ask(const QString& title, const QString& text, const QString& informative,
                    const QStringList& buttons) = 0;
    // The "no unused pictures" and the out-of-memory boxes.
    virtual void Tell(const QString& title, const QString& text) = 0;
    virtual void TellOutOfMemory() = 0;
    virtual void Trace(const QString& line) = 0;
    virtual void Progress(int step, double fraction) = 0;
    virtual void SetUndoPoint() = 0;
    // Takes the picture out of the series (the master too; the series picks a new one).
    virtual void Detach(int index) = 0;
    // After the removal: recompute the merged result and show it (when the series still exists).
    virtual void Recalculate() = 0;
    // Loads the kept pictures as a new series without the save question.
    virtual void Reload(const QStringList& paths) = 0;
};

struct SResult {
    int counted = 0;
    double threshold = 0.0;
    int method = -1;           // -1: cancelled at the method question
    std::vector<int> unused;   // indexes found below the threshold, in series order
    std::vector<int> removed;  // indexes detached, last first
    QStringList keep;          // counted pictures that stayed, last first
    bool outOfMemory = false;
    bool reloaded = false;
};

// The check: method question, measuring, removal question (or "none found"), undo point,
// removal from the last picture to the first, recalculation and the reload question.
SResult RunCheck(IHost& host);

}  // namespace Significance
