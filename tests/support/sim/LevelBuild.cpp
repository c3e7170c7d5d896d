#include "support/sim/LevelBuild.h"

#include "contentbuild/core/ContentBuilder.h"
#include "contentbuild/effects/PEGCompiler.h"
#include "contentbuild/level/LevelCheck.h"
#include "contentbuild/level/LevelCompiler.h"
#include "support/Folders.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

LevelBuild::LevelBuild(const std::string& source)
{
    std::string folder = fs::temp_directory_path() / "vantorel-levelbuild-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot create " + folder);
    root = folder;
    fs::create_directories(root / "content" / "levels");
    fs::create_directory_symlink(fs::path(ContentFolder()) / "lib", root / "content" / "lib");
    Write("levels/alley.level.lua", source);
}

std::string FirstLevelOfTheDoc()
{
    std::ifstream file(fs::path(ContentFolder()).parent_path() / "docs" / "making-a-level.md");
    const std::string doc(std::istreambuf_iterator<char>(file), {});
    constexpr std::string_view kFence = "```lua\n";
    const std::size_t start = doc.find(kFence, doc.find("## A first level"));
    const std::size_t end = start == std::string::npos ? start : doc.find("```", start + kFence.size());
    if (end == std::string::npos)
        throw std::runtime_error("docs/making-a-level.md has no first level");
    return doc.substr(start + kFence.size(), end - start - kFence.size());
}

std::vector<std::string> LevelBuild::SortedErrors() const
{
    std::vector<std::string> errors = Errors();
    std::ranges::sort(errors);
    return errors;
}

std::vector<std::string> LevelBuild::WriteRows(
    std::size_t rows, const std::function<sRowLevel(std::size_t row, const std::string& file)>& level) const
{
    std::vector<std::string> expected;
    for (std::size_t row = 0; row < rows; ++row)
    {
        const std::string file = RowLevel(row);
        sRowLevel written = level(row, file);
        Write(file, written.source);
        if (!written.error.empty())
            expected.push_back(std::move(written.error));
    }
    std::ranges::sort(expected);
    return expected;
}

std::string RowLevel(std::size_t row)
{
    return "levels/row" + std::to_string(row) + ".level.lua";
}

int LineOf(const std::string& source, std::string_view text)
{
    const std::size_t at = source.find(text);
    if (at == std::string::npos)
        throw std::runtime_error("the level has no line with " + std::string(text));
    return 1 + static_cast<int>(std::count(source.begin(), source.begin() + std::ptrdiff_t(at), '\n'));
}

std::string WithMistake(std::string source, const sLevelMistake& mistake)
{
    const std::size_t start = source.find(mistake.line);
    const std::size_t end = source.find('\n', start);
    if (mistake.added)
        return source.insert(end + 1, std::string(mistake.edit) + "\n");
    return source.replace(start, end - start, mistake.edit);
}

std::string PlaceOf(const std::string& source, const sLevelMistake& mistake)
{
    constexpr const char* kLevelSource = "levels/alley.level.lua";
    const int edited = LineOf(source, mistake.line) + (mistake.added ? 1 : 0);
    return mistake.reportedAt < 0 ? std::string(kLevelSource)
                                  : kLevelSource + (":" + std::to_string(edited + mistake.reportedAt));
}

LevelBuild::~LevelBuild()
{
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

void LevelBuild::Write(const std::string& path, const std::string& text) const
{
    fs::create_directories((root / "content" / path).parent_path());
    std::ofstream(root / "content" / path) << text;
}

std::vector<std::string> LevelBuild::Errors() const
{
    using namespace ContentBuild;
    const sCompiler compilers[] = {
        {".lua", CopyLua},
        {".peg.lua", CompilePEG},
        {".level.lua", CompileLevel, [](const fs::path& data, const std::vector<std::string>& levels) {
             return CheckLevels({data, BuiltDataFolder()}, levels);
         }}};
    return BuildContent({root / "content", DataFolder()}, compilers).errors;
}
