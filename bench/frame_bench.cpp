// Frame cost of the whole production rendered off screen with the stand-in data:
//   bench_frame_bench [DATA_DIR] [--from S] [--to S] [--hashes FILE]
// Prints start-up time, average and 99th-percentile frame time, the cost of one full-frame
// memcpy and the frame cost as a multiple of it, the slowest second of the schedule, and peak
// memory. --from/--to time only the frames of that range (for profiling; earlier frames are
// still drawn, since the screen keeps what they left). --hashes writes one hash per frame, with
// rand seeded as the golden frame test seeds it, so two builds can be compared frame by frame.
#include "core/frame_buffers.h"
#include "production/frame_hash.h"
#include "production/production.h"
#include "scene3d/frustum.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFramesPerSecond = 60;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double memcpyMicroseconds()
{
    std::vector<uint32_t> from(kFrameWidth * kFrameHeight, 0x12345678), to(kFrameWidth * kFrameHeight);
    constexpr int rounds = 2000;
    auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        asm volatile("" : : "r"(to.data()) : "memory");
    }
    return secondsSince(start) * 1e6 / rounds;
}

struct Options {
    const char* dir = MORVANE_STANDIN_DIR;
    float from = 0.0f;
    float to = kProductionEnd;
    const char* hashes = nullptr;
};

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--from" && hasValue)
            options.from = std::strtof(argv[++i], nullptr);
        else if (arg == "--to" && hasValue)
            options.to = std::strtof(argv[++i], nullptr);
        else if (arg == "--hashes" && hasValue)
            options.hashes = argv[++i];
        else if (arg.rfind("--", 0) == 0)
            return false;
        else
            options.dir = argv[i];
    }
    return options.from < options.to;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: bench_frame_bench [DATA_DIR] [--from S] [--to S] [--hashes FILE]\n");
        return 2;
    }
    if (chdir(options.dir) != 0) {
        std::fprintf(stderr, "cannot enter %s (build the standin_data target first)\n", options.dir);
        return 1;
    }
    FILE* hashes = nullptr;
    if (options.hashes && !(hashes = std::fopen(options.hashes, "w"))) {
        std::fprintf(stderr, "cannot write %s\n", options.hashes);
        return 1;
    }
    auto start = Clock::now();
    setupFrustum(256, 503, 375, -1, -10000);
    EffectManager* manager = new EffectManager;
    if (hashes) {
        // As the golden frame test: a silent spectrum and a fixed random sequence.
        std::fill(fftBuffer, fftBuffer + 1024, 0.0f);
        std::srand(1);
    }
    loadProduction(*manager);
    const double startUp = secondsSince(start);
    manager->takeStartOffset();

    // Every frame of the schedule at 60 frames per second of music; the range is timed.
    const int total = static_cast<int>(kProductionEnd * kFramesPerSecond);
    std::vector<double> frames, perSecond(static_cast<size_t>(kProductionEnd) + 1, 0.0);
    std::vector<int> perSecondCount(perSecond.size(), 0);
    for (int frame = 0; frame < total; ++frame) {
        const float t = static_cast<float>(frame) / kFramesPerSecond;
        auto begin = Clock::now();
        const PixelArray* screen = manager->run(t);
        const double cost = secondsSince(begin) * 1e6;
        if (hashes) std::fprintf(hashes, "%d %016" PRIx64 "\n", frame, frameHash(*screen));
        if (t < options.from || t >= options.to) continue;
        frames.push_back(cost);
        perSecond[frame / kFramesPerSecond] += cost;
        ++perSecondCount[frame / kFramesPerSecond];
    }
    if (hashes) std::fclose(hashes);
    if (frames.empty()) {
        std::fprintf(stderr, "no frame in the range\n");
        return 1;
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    double average = 0;
    for (double f : frames) average += f;
    average /= static_cast<double>(frames.size());
    const double p99 = sorted[sorted.size() * 99 / 100];
    size_t slowest = 0;
    for (size_t s = 0; s < perSecond.size(); ++s) {
        if (perSecondCount[s] > 0) perSecond[s] /= perSecondCount[s];
        if (perSecond[s] > perSecond[slowest]) slowest = s;
    }
    const double copy = memcpyMicroseconds();

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("start-up          %8.1f ms\n", startUp * 1e3);
    std::printf("frames            %8zu\n", frames.size());
    std::printf("frame average     %8.1f us  (%.1f x memcpy)\n", average, average / copy);
    std::printf("frame 99th pct    %8.1f us  (%.1f x memcpy)\n", p99, p99 / copy);
    std::printf("512x384 memcpy    %8.1f us\n", copy);
    std::printf("slowest second    %8zu s   (mean frame %.1f us, %.1f x memcpy)\n", slowest, perSecond[slowest],
                perSecond[slowest] / copy);
    std::printf("peak memory       %8.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
