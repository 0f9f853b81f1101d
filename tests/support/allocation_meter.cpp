/*
 * Replaces the global operator new and delete so that every heap block passes through malloc with
 * a size header, which keeps a running count of live bytes and their high mark. AllocationMeter
 * records the live count when it is built and resets the high mark to it, so peakBytes gives the
 * greatest growth since then.
 */
#include "allocation_meter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Single-threaded tests only.
std::size_t liveBytes = 0;
std::size_t peakLiveBytes = 0;

// Each block remembers its size just before the bytes it hands out.
constexpr std::size_t Header = alignof(std::max_align_t);

void *allocate(std::size_t size)
{
    void *block = std::malloc(size + Header);
    if (!block)
        throw std::bad_alloc();
    *static_cast<std::size_t *>(block) = size;
    liveBytes += size;
    peakLiveBytes = std::max(peakLiveBytes, liveBytes);
    return static_cast<char *>(block) + Header;
}

void release(void *data) noexcept
{
    if (!data)
        return;
    void *block = static_cast<char *>(data) - Header;
    // The size stored by allocate is subtracted, so sized and unsized deletes count alike.
    liveBytes -= *static_cast<std::size_t *>(block);
    std::free(block);
}

} // namespace

void *operator new(std::size_t size)
{
    return allocate(size);
}
void *operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void *data) noexcept
{
    release(data);
}
void operator delete[](void *data) noexcept
{
    release(data);
}
void operator delete(void *data, std::size_t) noexcept
{
    release(data);
}
void operator delete[](void *data, std::size_t) noexcept
{
    release(data);
}

AllocationMeter::AllocationMeter()
    : start_(liveBytes)
{
    // Earlier peaks are dropped here; building a second meter also resets the first one's peak.
    peakLiveBytes = liveBytes;
}

std::size_t AllocationMeter::peakBytes() const
{
    // Example: live 100 at construction, rising to 400 and then falling to 150, gives 300.
    return peakLiveBytes - start_;
}
