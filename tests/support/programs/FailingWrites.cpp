// Preloaded into a program, makes the files below one folder fail as a read-only or a full disk would, or write
// slowly, whoever the program runs as. Reads are never touched.
//   VANTOREL_FAILING_FOLDER  the folder, as an absolute host path
//   VANTOREL_FAILING_WITH    "read-only": nothing below it can be created, renamed or removed (EROFS);
//                            "full": files open, but a write stores a few bytes at most and then ENOSPC;
//                            "slow": every write stores a few kilobytes after a pause, so a kill finds it halfway
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace
{

enum class Failure
{
    None,
    ReadOnly,
    Full,
    Slow,
};

constexpr std::size_t kFullDiskBytes = 1000;
constexpr std::size_t kSlowWriteBytes = 8192;
constexpr long kSlowWritePause = 2'000'000; // nanoseconds

Failure TheFailure()
{
    static const Failure failure = [] {
        const char* with = std::getenv("VANTOREL_FAILING_WITH");
        const std::string_view name = with ? with : "";
        return name == "read-only" ? Failure::ReadOnly
               : name == "full"    ? Failure::Full
               : name == "slow"    ? Failure::Slow
                                   : Failure::None;
    }();
    return failure;
}

bool IsBelowFolder(const char* path)
{
    const char* folder = std::getenv("VANTOREL_FAILING_FOLDER");
    if (!folder || !path || TheFailure() == Failure::None)
        return false;
    char absolute[PATH_MAX];
    if (path[0] != '/')
    {
        if (!getcwd(absolute, sizeof absolute) || std::strlen(absolute) + std::strlen(path) + 2 > sizeof absolute)
            return false;
        std::strcat(std::strcat(absolute, "/"), path);
        path = absolute;
    }
    const std::size_t length = std::strlen(folder);
    return std::strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

bool IsFileBelowFolder(int file)
{
    char link[64], path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", file);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return IsBelowFolder(path);
}

bool RefusesChange(const char* path)
{
    return TheFailure() == Failure::ReadOnly && IsBelowFolder(path);
}

bool OpensForWriting(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

int Refuse()
{
    errno = EROFS;
    return -1;
}

template <class Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

ssize_t Write(int file, const void* bytes, std::size_t size)
{
    static const auto next = Next<ssize_t (*)(int, const void*, std::size_t)>("write");
    if (TheFailure() == Failure::Full && IsFileBelowFolder(file))
    {
        if (lseek(file, 0, SEEK_CUR) >= off_t(kFullDiskBytes))
        {
            errno = ENOSPC;
            return -1;
        }
        size = std::min(size, kFullDiskBytes);
    }
    else if (TheFailure() == Failure::Slow && IsFileBelowFolder(file))
    {
        const timespec pause{0, kSlowWritePause};
        nanosleep(&pause, nullptr);
        size = std::min(size, kSlowWriteBytes);
    }
    return next(file, bytes, size);
}

} // namespace

extern "C"
{

    ssize_t write(int file, const void* bytes, std::size_t size)
    {
        return Write(file, bytes, size);
    }

    int open(const char* path, int flags, ...)
    {
        static const auto next = Next<int (*)(const char*, int, ...)>("open");
        va_list arguments;
        va_start(arguments, flags);
        const mode_t mode = va_arg(arguments, mode_t);
        va_end(arguments);
        return OpensForWriting(flags) && RefusesChange(path) ? Refuse() : next(path, flags, mode);
    }

    int open64(const char* path, int flags, ...)
    {
        static const auto next = Next<int (*)(const char*, int, ...)>("open64");
        va_list arguments;
        va_start(arguments, flags);
        const mode_t mode = va_arg(arguments, mode_t);
        va_end(arguments);
        return OpensForWriting(flags) && RefusesChange(path) ? Refuse() : next(path, flags, mode);
    }

    FILE* fopen(const char* path, const char* mode)
    {
        static const auto next = Next<FILE* (*)(const char*, const char*)>("fopen");
        if (std::strpbrk(mode, "wa+") && RefusesChange(path))
            return errno = EROFS, nullptr;
        return next(path, mode);
    }

    FILE* fopen64(const char* path, const char* mode)
    {
        static const auto next = Next<FILE* (*)(const char*, const char*)>("fopen64");
        if (std::strpbrk(mode, "wa+") && RefusesChange(path))
            return errno = EROFS, nullptr;
        return next(path, mode);
    }

    int mkostemp(char* pattern, int flags)
    {
        static const auto next = Next<int (*)(char*, int)>("mkostemp");
        return RefusesChange(pattern) ? Refuse() : next(pattern, flags);
    }

    int mkstemp(char* pattern)
    {
        static const auto next = Next<int (*)(char*)>("mkstemp");
        return RefusesChange(pattern) ? Refuse() : next(pattern);
    }

    int rename(const char* from, const char* to)
    {
        static const auto next = Next<int (*)(const char*, const char*)>("rename");
        return RefusesChange(from) || RefusesChange(to) ? Refuse() : next(from, to);
    }

    int unlink(const char* path)
    {
        static const auto next = Next<int (*)(const char*)>("unlink");
        return RefusesChange(path) ? Refuse() : next(path);
    }

    int remove(const char* path)
    {
        static const auto next = Next<int (*)(const char*)>("remove");
        return RefusesChange(path) ? Refuse() : next(path);
    }

    // A folder that is there already answers as it would on a read-only disk: it exists.
    int mkdir(const char* path, mode_t mode)
    {
        static const auto next = Next<int (*)(const char*, mode_t)>("mkdir");
        struct stat status
        {
        };
        return RefusesChange(path) && stat(path, &status) != 0 ? Refuse() : next(path, mode);
    }

} // extern "C"
