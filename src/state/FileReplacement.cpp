// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/FileReplacement.h"

#include "state/IniFileError.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kalvio {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr int MaxLinkDepth = 40;
constexpr int MaxBackups = 100000;

#ifdef _WIN32
// "wbx" is not honoured by every Windows C runtime (wine's ignores the x): the exclusive create
// is asked of the system itself.
std::FILE* CreateExclusive(const fs::path& fileName) {
    const int descriptor =
        _wopen(fileName.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
               _S_IREAD | _S_IWRITE);
    if (descriptor < 0) {
        return nullptr;
    }
    std::FILE* file = _wfdopen(descriptor, L"wb");
    if (!file) {
        _close(descriptor);
    }
    return file;
}
#endif

// fileName.<hexadecimal number>.tmp
fs::path TemporaryNameBeside(const fs::path& fileName) {
    std::random_device source;
    std::uniform_int_distribution<std::uint64_t> distribution;
    char digits[17] = {};
    const auto end =
        std::to_chars(std::begin(digits), std::end(digits) - 1, distribution(source), 16).ptr;
    fs::path temporary = fileName;
    temporary += ".";
    temporary += std::string_view(digits, static_cast<std::size_t>(end - digits));
    temporary += TemporarySuffix;
    return temporary;
}

bool IsTemporaryNameOf(const std::string& candidate, const std::string& fileName) {
    const std::size_t hexStart = fileName.size() + 1;
    const std::size_t fixedLength = hexStart + TemporarySuffix.size();
    if (candidate.size() <= fixedLength || candidate.size() > fixedLength + 16 ||
        !candidate.starts_with(fileName) || candidate[fileName.size()] != '.' ||
        !candidate.ends_with(TemporarySuffix)) {
        return false;
    }
    for (std::size_t i = hexStart; i < candidate.size() - TemporarySuffix.size(); ++i) {
        const char c = candidate[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// A file name's UTF-8 bytes, whatever the platform's own narrow encoding.
std::string Utf8FileName(const fs::path& path) {
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

// A save holds a lock on its temporary file while it runs (on Windows, having it open is the
// lock: an open file cannot be removed); the lock ends with the process, so a temporary file
// nobody holds was left by a save that was killed.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string fileName = Utf8FileName(target);
    std::error_code error;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!IsTemporaryNameOf(Utf8FileName(it->path()), fileName)) {
            continue;
        }
#ifdef _WIN32
        std::error_code ignored;
        fs::remove(it->path(), ignored);
#else
        const int descriptor = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) {
            continue;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
        ::close(descriptor);
#endif
    }
}

} // namespace

fs::path ResolveLinks(const fs::path& fileName) {
    fs::path path = fileName;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            return path;
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            throw EIniFileError(FileAction::FollowLink, path, error);
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw EIniFileError(FileAction::FollowLink, fileName,
                        std::error_code(ELOOP, std::generic_category()));
}

bool IsWriteProtected(const fs::path& fileName) {
    const fs::path target = ResolveLinks(fileName);
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (error || !fs::is_regular_file(status)) {
        return false;
    }
    constexpr fs::perms anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & anyWrite) == fs::perms::none) {
        return true;
    }
#ifdef _WIN32
    return false;
#else
    return ::access(target.c_str(), W_OK) != 0 && errno == EACCES;
#endif
}

fs::path KeepBackup(const fs::path& fileName) {
    const fs::path source = ResolveLinks(fileName);
    std::error_code lastError;
    for (int number = 0; number < MaxBackups; ++number) {
        fs::path backup = fileName;
        backup += number == 0 ? std::string(".bak") : ".bak." + std::to_string(number);
        // A hard link keeps the content without copying it, however large, and keeps its owner;
        // the save then puts a new file in the original's place.
        std::error_code error;
        fs::create_hard_link(source, backup, error);
        if (error && error != std::errc::file_exists) {
            error.clear();
            fs::copy_file(source, backup, fs::copy_options::none, error);
        }
        if (!error) {
            return backup;
        }
        if (error != std::errc::file_exists) {
            throw EIniFileError(FileAction::KeepBackup, fileName, error);
        }
        lastError = error;
    }
    throw EIniFileError(FileAction::KeepBackup, fileName, lastError);
}

TFileReplacement::TFileReplacement(const fs::path& fileName) : FTarget(ResolveLinks(fileName)) {
    RemoveStaleTemporaries(FTarget);
    CreateTemporary();
}

TFileReplacement::~TFileReplacement() {
    if (!FIsCommitted) {
        FFile.reset();
        std::error_code ignored;
        fs::remove(FTemporary, ignored);
    }
}

void TFileReplacement::CreateTemporary() {
    for (int attempt = 0;; ++attempt) {
        FTemporary = TemporaryNameBeside(FTarget);
        // "x": fails if the file exists, so two writers never share a temporary file.
#ifdef _WIN32
        FFile.reset(CreateExclusive(FTemporary));
#else
        FFile.reset(std::fopen(FTemporary.c_str(), "wbxe"));
#endif
        if (!FFile) {
            throw EIniFileError(FileAction::Create, FTemporary,
                                std::error_code(errno, std::generic_category()));
        }
#ifdef _WIN32
        break;
#else
        const int descriptor = fileno(FFile.get());
        ::flock(descriptor, LOCK_EX);
        // Another save's clean-up may have taken the file between its creation and the lock.
        struct stat opened {};
        struct stat named {};
        if (::fstat(descriptor, &opened) == 0 && ::stat(FTemporary.c_str(), &named) == 0 &&
            opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
            break;
        }
        FFile.reset();
        if (attempt == 3) {
            throw EIniFileError(FileAction::Create, FTemporary,
                                std::error_code(ENOENT, std::generic_category()));
        }
#endif
    }
#ifndef _WIN32
    // Root saving another user's file must not make it root's: the next start would fail.
    struct stat original {};
    if (::stat(FTarget.c_str(), &original) == 0) {
        const int descriptor = fileno(FFile.get());
        if (original.st_uid != ::geteuid() || original.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored =
                ::fchown(descriptor, original.st_uid, original.st_gid);
        }
        ::fchmod(descriptor, original.st_mode & 07777);
    }
#endif
}

void TFileReplacement::Write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), FFile.get()) != bytes.size()) {
        throw EIniFileError(FileAction::Write, FTemporary,
                            std::error_code(errno, std::generic_category()));
    }
}

void TFileReplacement::Commit() {
    // The bytes reach the disk before the rename, so a power loss cannot leave an empty file
    // behind the new name.
    if (std::fflush(FFile.get()) != 0) {
        throw EIniFileError(FileAction::Write, FTemporary,
                            std::error_code(errno, std::generic_category()));
    }
#ifdef _WIN32
    const bool isSynced = _commit(_fileno(FFile.get())) == 0;
#else
    const bool isSynced = ::fsync(fileno(FFile.get())) == 0;
#endif
    if (!isSynced) {
        throw EIniFileError(FileAction::Write, FTemporary,
                            std::error_code(errno, std::generic_category()));
    }
    if (std::fclose(FFile.release()) != 0) {
        throw EIniFileError(FileAction::Write, FTemporary,
                            std::error_code(errno, std::generic_category()));
    }
#ifdef _WIN32
    // The new file takes the old one's attributes (hidden, say), then its place in one step.
    const DWORD attributes = GetFileAttributesW(FTarget.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                               FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        SetFileAttributesW(FTemporary.c_str(), attributes & kept);
    }
    if (!MoveFileExW(FTemporary.c_str(), FTarget.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        throw EIniFileError(
            FileAction::Replace, FTarget,
            std::error_code(static_cast<int>(GetLastError()), std::system_category()));
    }
#else
    std::error_code error;
    fs::rename(FTemporary, FTarget, error);
    if (error) {
        throw EIniFileError(FileAction::Replace, FTarget, error);
    }
#endif
    FIsCommitted = true;
}

} // namespace kalvio
