#include "platform/audio/FileTable.h"

#include <algorithm>
#include <utility>

namespace Audio
{

FileTable::File FileTable::Open(const std::string& path)
{
    if (File file = Reuse(path))
        return file->Seek(0) ? std::move(file) : nullptr;

    std::unique_ptr<Util::cFileStream> file = Util::cFileStream::Open(path);
    if (!file)
        return nullptr;

    const std::lock_guard lock(mutex);
    const auto record = std::ranges::find_if(records, [](const sRecord& record) { return !record.file; });
    if (record == records.end())
        return file;
    *record = {path, std::move(file)};
    return Lend(*record);
}

void FileTable::CloseIdleFiles()
{
    const std::lock_guard lock(mutex);
    for (sRecord& record : records)
        if (!record.inUse)
            record = {};
}

FileTable::File FileTable::Reuse(const std::string& path)
{
    const std::lock_guard lock(mutex);
    for (sRecord& record : records)
        if (record.file && !record.inUse && record.path == path)
            return Lend(record);
    return nullptr;
}

FileTable::File FileTable::Lend(sRecord& record)
{
    record.inUse = true;
    return File(record.file.get(), [this, &record](Util::cFileStream*) {
        const std::lock_guard lock(mutex);
        record.inUse = false;
    });
}

} // namespace Audio
