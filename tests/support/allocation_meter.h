#pragma once

#include <cstddef>

// Measures the most heap memory held at once while it is alive. Linking
// allocation_meter.cpp into a test replaces the global operator new.
class AllocationMeter
{
public:
    AllocationMeter();
    // The highest number of bytes allocated since construction and not yet freed.
    std::size_t peakBytes() const;

private:
    std::size_t start_;
};
