// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace kalvio {

// A fresh empty folder for each test, removed afterwards.
class TemporaryFolderTest : public ::testing::Test {
protected:
    // The name joins two random_device draws, so that concurrent runs are unlikely to share a
    // folder. create_directories throws if it cannot create the folder.
    void SetUp() override {
        std::random_device source;
        FFolder = std::filesystem::temp_directory_path() /
                  ("kalvio-state-" + std::to_string(source()) + std::to_string(source()));
        std::filesystem::create_directories(FFolder);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps TearDown from throwing; if removal fails, the folder is
        // left behind.
        std::filesystem::remove_all(FFolder, ignored);
    }
    const std::filesystem::path& Folder() const { return FFolder; }

private:
    std::filesystem::path FFolder;
};

inline std::string ReadBytes(const std::filesystem::path& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    // Reads the whole file in binary, so line endings come back untranslated. A file that cannot
    // be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& fileName, std::string_view bytes) {
    // Writes exactly these bytes and truncates any existing file. The temporary stream closes at
    // the end of the statement.
    std::ofstream(fileName, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace kalvio
