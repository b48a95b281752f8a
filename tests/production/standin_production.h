#pragma once
// The whole production built from a fresh stand-in data set in a folder of its own, with the
// random generator seeded after the manager's own seeding, so every run draws the same frames.
#include "core/frame_buffers.h"
#include "production/production.h"
#include "scene3d/frustum.h"
#include "tools/standin_data.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

class StandinProduction : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        namespace fs = std::filesystem;
        dir = fs::path(testing::TempDir()) / ("production-" + std::to_string(::getpid()));
        std::string error;
        ASSERT_TRUE(tools::makeStandinData(dir.string(), 1, error)) << error;
        fs::current_path(dir);
        setupFrustum(256, 503, 375, -1, -10000);
        // No music: the spectrum bars draw a silent spectrum, whatever ran before in this process.
        std::fill(fftBuffer, fftBuffer + 1024, 0.0f);
        manager = new EffectManager;
        std::srand(1);
        testing::internal::CaptureStderr();
        loadProduction(*manager);
        testing::internal::GetCapturedStderr();
    }
    static void TearDownTestSuite()
    {
        std::filesystem::current_path(testing::TempDir());
        std::filesystem::remove_all(dir);
    }

    // 1-based rows, as the schedule numbers them.
    static Effect& row(int n) { return *manager->getEffect(n - 1); }

    static inline std::filesystem::path dir;
    static inline EffectManager* manager = nullptr;
};
