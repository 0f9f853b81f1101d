#pragma once

#include <algorithm>
#include <cmath>

// The board's logical pixels on a screen of a given device pixel ratio.
// Boundaries are rounded to whole device pixels, so areas that meet on
// screen at scale 1 meet at every scale, with no gap and no overlap; lines
// keep one whole width wherever they lie, so none blurs or vanishes.
class DeviceScale
{
public:
    // The device pixels [start, end) of a line.
    struct Band
    {
        int start;
        int end;
    };

    explicit DeviceScale(double ratio)
        : ratio_(ratio)
    { }

    double ratio() const { return ratio_; }

    // The device pixel where logical pixel v begins.
    int at(int v) const { return int(std::floor(v * ratio_ + 0.5)); }

    // How many device pixels a line of width logical pixels covers: never
    // fewer than one, never more than its logical pixels cover anywhere.
    int width(int width) const { return std::max(1, int(std::floor(width * ratio_))); }

    // A line width logical pixels wide centred on logical pixel p, from the
    // first device pixel of its logical ones.
    Band band(int p, int width) const
    {
        const int start = at(p - width / 2);
        return { start, start + this->width(width) };
    }

private:
    double ratio_;
};
