#include "tools/standin_data.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "tools/mp3_writer.h"
#include "tools/music_synth.h"
#include "tools/sine_table.h"
#include "tools/standin_images.h"
#include "tools/standin_scenes.h"

namespace tools {

namespace {

// One output file: path is relative to the data folder, and run writes it and returns false on
// failure.
struct Task {
    std::string path;
    std::function<bool()> run;
};

std::vector<Task> buildTasks(const std::string& dir, uint64_t seed)
{
    std::vector<Task> tasks;
    // The music first: the longest task starts before the many short ones.
    tasks.push_back(
        {kMusicFile, [dir] { return writeMp3(dir + "/" + kMusicFile, synthesizeMusic(kMusicSeconds), kMusicRate); }});
    for (const PictureFile& image : pictureFiles())
        tasks.push_back({image.path, [dir, image, seed] { return writeStandinImage(dir, image, seed); }});
    for (const TextureMapFile& t : sceneTextures())
        tasks.push_back({t.path, [dir, t, seed] { return writeSceneTexture(dir, t, seed); }});
    for (const StandinScene& s : standinScenes())
        tasks.push_back({s.path, [dir, s] { return writeScene(dir + "/" + s.path, s.scene); }});
    tasks.push_back({kSineTableFile, [dir] { return writeSineTable(dir + "/" + kSineTableFile); }});
    return tasks;
}

// All folders are made here on one thread before any task runs, so workers never race to create
// the same directory; the first error stops it.
bool makeFolders(const std::string& dir, const std::vector<Task>& tasks, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot make " + dir + ": " + ec.message();
        return false;
    }
    for (const Task& t : tasks) {
        std::filesystem::create_directories(std::filesystem::path(dir + "/" + t.path).parent_path(), ec);
        if (ec) {
            error = "cannot make the folder of " + t.path + ": " + ec.message();
            return false;
        }
    }
    return true;
}

// Runs the tasks on a few threads; every file is independent, so the order does not matter.
std::vector<std::string> runTasks(const std::vector<Task>& tasks)
{
    std::atomic<size_t> next {0};
    std::mutex failedLock;
    std::vector<std::string> failed;
    auto worker = [&] {
        // Each fetch-and-increment of next hands out one index, so every task runs once, on
        // whichever thread claims it first.
        for (size_t i = next++; i < tasks.size(); i = next++)
            if (!tasks[i].run()) {
                std::lock_guard<std::mutex> lock(failedLock);
                failed.push_back(tasks[i].path);
            }
    };
    // hardware_concurrency may report 0, hence the floor of 1; on 8 cores this gives 4 threads,
    // three spawned plus the calling thread.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < count; ++i) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
    // Sorted so the message does not depend on which thread finished first.
    std::sort(failed.begin(), failed.end());
    return failed;
}

} // namespace

std::vector<std::string> standinPaths()
{
    std::vector<std::string> paths;
    for (const Task& t : buildTasks("", 0)) paths.push_back(t.path);
    return paths;
}

bool makeStandinData(const std::string& dir, uint64_t seed, std::string& error)
{
    const std::vector<Task> tasks = buildTasks(dir, seed);
    if (!makeFolders(dir, tasks, error)) return false;
    // Load the codecs once here, before the threads would race to do it.
    const int codecs = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(codecs) & codecs) != codecs) {
        error = std::string("cannot load the PNG and JPEG writers: ") + IMG_GetError();
        return false;
    }
    std::vector<std::string> failed = runTasks(tasks);
    // Failures a and b give "cannot write a, b".
    for (const std::string& path : failed) error += (error.empty() ? "cannot write " : ", ") + path;
    return failed.empty();
}

} // namespace tools
