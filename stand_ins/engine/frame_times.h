#pragma once

#include <algorithm>
#include <chrono>

/// Sums up timed frames. The rates have a meaning from the first frame on.
class FrameTimes
{
public:
    // Whole nanoseconds add up exactly, so rounding cannot push the average past an extreme.
    using Duration = std::chrono::nanoseconds;

    void add(Duration frame)
    {
        ++count;
        total += frame;
        shortest = std::min(shortest, frame);
        longest = std::max(longest, frame);
    }

    long frames() const { return count; }
    double seconds() const { return std::chrono::duration<double>(total).count(); }

    float minFps() const { return 1e9 / longest.count(); }
    float maxFps() const { return 1e9 / shortest.count(); }
    float averageFps() const { return 1e9 * count / total.count(); }

private:
    long count = 0;
    Duration total = Duration::zero();
    Duration shortest = Duration::max();
    Duration longest = Duration::zero();
};
