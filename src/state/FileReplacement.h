// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace kalvio {

// Writes a file whole without ever leaving half of it: the bytes go into a temporary file beside
// it, reach the disk, and a rename puts them in its place. A symbolic link stays a link (the file
// it names is replaced, even one that does not exist yet), and the replacement keeps the owner,
// group and mode of the file it replaces. Temporary files that saves killed part-way left behind
// are removed first; those of a save still running are left alone.
// Failures raise EIniFileError with the system's error text.
class TFileReplacement {
public:
    explicit TFileReplacement(const std::filesystem::path& fileName);
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;
    // Removes the temporary file unless it was committed.
    ~TFileReplacement();

    void Write(std::string_view bytes);
    // Puts the written bytes in place of the file.
    void Commit();

private:
    struct TFileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void CreateTemporary();

    std::filesystem::path FTarget;
    std::filesystem::path FTemporary;
    std::unique_ptr<std::FILE, TFileCloser> FFile;
    bool FIsCommitted = false;
};

// The file a chain of symbolic links ends in, whether or not it exists; the path itself when it
// is no link.
std::filesystem::path ResolveLinks(const std::filesystem::path& fileName);

// The file exists and may not be written: no write permission is set on it, or the user lacks
// it. Such a file is the user's choice and is not replaced.
bool IsWriteProtected(const std::filesystem::path& fileName);

// Keeps the file's present content beside it under the first free name of fileName.bak,
// fileName.bak.1, fileName.bak.2, ..., so that no earlier backup is overwritten. Returns that
// name; raises EIniFileError when no backup can be made.
std::filesystem::path KeepBackup(const std::filesystem::path& fileName);

} // namespace kalvio
