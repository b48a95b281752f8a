#pragma once
// A private folder for one harness process, in memory where the system offers it, removed when
// the process ends normally.
#include <cstddef>
#include <cstdint>
#include <string>

// The folder, up to and including its last '/'; made on first use.
const std::string& workFolder();
void writeWorkFile(const std::string& name, const uint8_t* data, size_t size);
