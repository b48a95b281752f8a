/*
 * Gives each harness process its own folder named by the prefix and process id, under /dev/shm
 * when that exists, else the temp directory. workFolder builds it on first call; writeWorkFile
 * stores files in it and aborts on any failure.
 */
#include "fuzz/work_folder.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const std::string kPrefix = "morvane-fuzz-";

// The fuzzing engine may end a process without running destructors: folders whose process is
// gone are removed by the next harness that starts.
void removeStaleFolders(const fs::path& base)
{
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(base, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kPrefix, 0) != 0) continue;
        // The digits after the prefix are the owning process id; a name without a positive number
        // is left alone.
        const long pid = std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
        // Signal 0 only probes: a folder goes only when its process is reported missing, not when
        // the probe is refused.
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ignored);
    }
}

struct Folder {
    std::string path;

    Folder()
    {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        removeStaleFolders(base);
        const fs::path own = base / (kPrefix + std::to_string(getpid()));
        std::error_code failed;
        // Clearing a same-named leftover first means create_directory fails only on a real error.
        fs::remove_all(own, failed);
        if (!fs::create_directory(own, failed)) {
            std::fprintf(stderr, "cannot make %s\n", own.c_str());
            std::abort();
        }
        path = own.string() + "/";
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

} // namespace

const std::string& workFolder()
{
    static const Folder folder;
    return folder.path;
}

void writeWorkFile(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = workFolder() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::perror(path.c_str());
        std::abort();
    }
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}
