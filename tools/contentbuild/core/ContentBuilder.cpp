#include "contentbuild/core/ContentBuilder.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/core/Manifest.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <thread>

namespace ContentBuild
{
namespace
{

namespace fs = std::filesystem;

struct sTask
{
    std::string source;
    const sCompiler* compiler = nullptr;
    sManifest::sEntry entry = {};
    bool isUpToDate = false;
    std::string error = {};
};

const sCompiler* FindCompiler(const std::string& source, std::span<const sCompiler> compilers)
{
    const sCompiler* best = nullptr;
    for (const sCompiler& compiler : compilers)
        if (source.ends_with(compiler.suffix) && (!best || compiler.suffix.size() > best->suffix.size()))
            best = &compiler;
    return best;
}

std::vector<sTask> FindTasks(const fs::path& contentDir, std::span<const sCompiler> compilers)
{
    std::vector<sTask> tasks;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(contentDir))
    {
        const std::string source = file.path().lexically_relative(contentDir).generic_string();
        if (const sCompiler* compiler = FindCompiler(source, compilers); compiler && file.is_regular_file())
            tasks.push_back({source, compiler});
    }
    std::ranges::sort(tasks, {}, &sTask::source);
    return tasks;
}

bool IsUpToDate(const sManifest::sEntry& entry, const sBuildSettings& settings)
{
    const auto isUnchanged = [&](const auto& input) {
        return FingerprintFile(settings.contentDir / input.first) == input.second;
    };
    const auto isPresent = [&](const std::string& output) { return fs::exists(settings.dataDir / output); };
    return !entry.inputs.empty() && std::ranges::all_of(entry.inputs, isUnchanged) &&
           std::ranges::all_of(entry.outputs, isPresent);
}

void WriteOutput(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        throw cContentError("cannot write '" + file.string() + "'");
}

void Compile(sTask& task, const sBuildSettings& settings)
{
    cBuildJob job(settings.contentDir, task.source, task.compiler->suffix);
    task.compiler->compile(job);

    task.entry.outputs.clear();
    for (const auto& [path, bytes] : job.Outputs())
    {
        task.entry.outputs.push_back(path);
        WriteOutput(settings.dataDir / path, bytes);
    }
    task.entry.inputs = job.Inputs();
}

std::string ErrorOf(const sTask& task, const std::string& message)
{
    return message.starts_with(task.source) ? message : task.source + ": " + message;
}

/// Leaves the task without inputs, so that the next build tries it again.
void Fail(sTask& task, const std::string& message)
{
    task.error = ErrorOf(task, message);
    task.entry.inputs.clear();
    task.entry.refusal.clear();
}

/// A source that its check refuses keeps its inputs: it is not built again until it changes, and its refusal stands
/// until the check runs again, so that a level whose script runs to its limit does not slow every build.
void Refuse(sTask& task, const std::string& message)
{
    task.error = ErrorOf(task, message);
    task.entry.refusal = task.error;
}

/// A failed task keeps its old outputs, beside the record of its failure where its compiler has one.
void RunTask(sTask& task, const sBuildSettings& settings)
{
    try
    {
        task.isUpToDate = IsUpToDate(task.entry, settings);
        if (!task.isUpToDate)
            Compile(task, settings);
    }
    catch (const std::exception& failure)
    {
        Fail(task, failure.what());
    }
}

void RunTasks(std::vector<sTask>& tasks, const sBuildSettings& settings)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < tasks.size(); index = next++)
            RunTask(tasks[index], settings);
    };
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min<std::size_t>(tasks.size(), std::thread::hardware_concurrency()))
        helpers.emplace_back(work);
    work();
}

/// A source that fails its check keeps what it has written: the check reads it from the data folder. Every source is
/// checked, built or not, since what it uses may be what changed.
void RunChecks(std::vector<sTask>& tasks, const sBuildSettings& settings, std::span<const sCompiler> compilers)
{
    for (const sCompiler& compiler : compilers)
    {
        std::map<std::string, sTask*> checked;
        for (sTask& task : tasks)
            if (task.compiler == &compiler && task.error.empty())
            {
                task.entry.refusal.clear();
                checked.emplace(task.source, &task);
            }
        if (!compiler.check || checked.empty())
            continue;
        std::vector<std::string> sources;
        for (const auto& entry : checked)
            sources.push_back(entry.first);
        for (const sCheckFailure& failure : compiler.check(settings.dataDir, sources))
            if (const auto found = checked.find(failure.source); found != checked.end())
                Refuse(*found->second, failure.error);
    }
}

void RecallLastBuild(std::vector<sTask>& tasks, const sManifest& last, const std::string& toolVersion)
{
    for (sTask& task : tasks)
    {
        if (const auto found = last.sources.find(task.source); found != last.sources.end())
            task.entry = found->second;
        if (last.toolVersion != toolVersion)
            task.entry.inputs.clear();
    }
}

/// Maps each output to the task that writes it, failing both tasks where two write the same file.
std::map<std::string, sTask*> ClaimOutputs(std::vector<sTask>& tasks)
{
    std::map<std::string, sTask*> owners;
    for (sTask& task : tasks)
        for (const std::string& output : task.entry.outputs)
        {
            sTask& owner = *owners.emplace(output, &task).first->second;
            if (&owner == &task)
                continue;
            task.error = task.source + ": '" + output + "' is also written by " + owner.source;
            task.entry.inputs.clear();
            owner.entry.inputs.clear();
        }
    return owners;
}

/// Removes the file, and the folders that held only it, up to the data folder.
bool DeleteOutput(const fs::path& dataDir, const std::string& output)
{
    if (!fs::remove(dataDir / output))
        return false;
    std::error_code notEmpty;
    for (fs::path folder = fs::path(output).parent_path(); !folder.empty() && fs::remove(dataDir / folder, notEmpty);)
        folder = folder.parent_path();
    return true;
}

/// True if it removed any.
bool DeleteStaleOutputs(const sManifest& last, const std::map<std::string, sTask*>& owners, const fs::path& dataDir)
{
    bool removed = false;
    for (const auto& [source, entry] : last.sources)
        for (const std::string& output : entry.outputs)
            if (!owners.contains(output))
                removed |= DeleteOutput(dataDir, output);
    return removed;
}

/// What the check refused in the last build still holds when nothing has been built or removed since.
void RecallRefusals(std::vector<sTask>& tasks)
{
    for (sTask& task : tasks)
        if (task.error.empty() && !task.entry.refusal.empty())
            task.error = task.entry.refusal;
}

/// What a failed build of a source left stays in the data folder, for its check and its next build, but beside it lie
/// the errors, which the game reads in its place; until the source builds, or passes its check again.
void RecordFailures(std::vector<sTask>& tasks, const fs::path& dataDir)
{
    for (sTask& task : tasks)
    {
        if (!task.compiler->failureRecord)
            continue;
        const std::string record = task.compiler->failureRecord(task.source);
        const bool isRecorded = std::erase(task.entry.outputs, record) > 0;
        if (task.error.empty())
        {
            if (isRecorded)
                DeleteOutput(dataDir, record);
            continue;
        }
        try
        {
            WriteOutput(dataDir / record, task.error + "\n");
        }
        catch (const std::exception& failure)
        {
            task.error += "\n" + ErrorOf(task, failure.what());
        }
        task.entry.outputs.push_back(record);
    }
}

void Build(const sBuildSettings& settings, std::span<const sCompiler> compilers, sBuildReport& report)
{
    std::vector<sTask> tasks = FindTasks(settings.contentDir, compilers);
    fs::create_directories(settings.dataDir);
    const sManifest last = sManifest::Load(settings.dataDir);
    RecallLastBuild(tasks, last, settings.toolVersion);
    RunTasks(tasks, settings);
    const bool removedAny = DeleteStaleOutputs(last, ClaimOutputs(tasks), settings.dataDir);
    if (removedAny || !std::ranges::all_of(tasks, &sTask::isUpToDate))
        RunChecks(tasks, settings, compilers);
    else
        RecallRefusals(tasks);
    RecordFailures(tasks, settings.dataDir);

    sManifest manifest{settings.toolVersion, {}};
    for (sTask& task : tasks)
    {
        if (!task.error.empty())
            report.errors.push_back(task.error);
        else if (task.isUpToDate)
            ++report.upToDate;
        else
            report.built.push_back(task.source);
        manifest.sources[task.source] = std::move(task.entry);
    }
    if (!manifest.Save(settings.dataDir))
        report.errors.push_back(settings.dataDir.string() + ": cannot write the manifest");
}

} // namespace

sBuildReport BuildContent(const sBuildSettings& settings, std::span<const sCompiler> compilers)
{
    sBuildReport report;
    try
    {
        Build(settings, compilers, report);
    }
    catch (const fs::filesystem_error& failure)
    {
        report.errors.push_back(failure.path1().string() + ": " + failure.code().message());
    }
    return report;
}

} // namespace ContentBuild
