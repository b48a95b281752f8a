// Frame cost of the whole production rendered off screen with the stand-in data:
//   bench_frame_bench [DATA_DIR]   (default: the build tree's stand-in data)
// Prints start-up time, average and 99th-percentile frame time, the cost of one full-frame
// memcpy and the frame cost as a multiple of it, and peak memory.
#include "production/production.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double memcpyMicroseconds()
{
    std::vector<uint32_t> from(frameWidth * frameHeight, 0x12345678), to(frameWidth * frameHeight);
    constexpr int rounds = 2000;
    auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        asm volatile("" : : "r"(to.data()) : "memory");
    }
    return secondsSince(start) * 1e6 / rounds;
}

} // namespace

int main(int argc, char** argv)
{
    const char* dir = argc > 1 ? argv[1] : MORVANE_STANDIN_DIR;
    if (chdir(dir) != 0) {
        std::fprintf(stderr, "cannot enter %s (build the standin_data target first)\n", dir);
        return 1;
    }
    auto start = Clock::now();
    EffectManager* manager = buildProduction();
    const double startUp = secondsSince(start);
    manager->takeStartOffset();

    // Every frame of the schedule at 60 frames per second of music.
    std::vector<double> frames;
    for (int frame = 0; frame < static_cast<int>(productionEnd * 60.0f); ++frame) {
        auto begin = Clock::now();
        manager->run(static_cast<float>(frame) / 60.0f);
        frames.push_back(secondsSince(begin) * 1e6);
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    double average = 0;
    for (double f : frames) average += f;
    average /= static_cast<double>(frames.size());
    const double p99 = sorted[sorted.size() * 99 / 100];
    const double copy = memcpyMicroseconds();

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("start-up          %8.1f ms\n", startUp * 1e3);
    std::printf("frames            %8zu\n", frames.size());
    std::printf("frame average     %8.1f us  (%.1f x memcpy)\n", average, average / copy);
    std::printf("frame 99th pct    %8.1f us  (%.1f x memcpy)\n", p99, p99 / copy);
    std::printf("512x384 memcpy    %8.1f us\n", copy);
    std::printf("peak memory       %8.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
