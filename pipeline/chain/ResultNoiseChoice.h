// A chain run's observer may also take this interface to decline the result noise figure: the
// run then skips the estimate (it only reads the picture). Observers without it get every
// figure.
#pragma once

class IResultNoiseChoice {
public:
    virtual ~IResultNoiseChoice() = default;
    // Whether the run measures the result noise for this observer at all; showIso: whether the
    // figure would be shown with its ISO icon. An observer that drops a figure it would not show
    // saves the preview run the estimate.
    virtual bool WantsResultNoise(bool showIso) const = 0;
};
