#include "support/Folders.h"

#include <fstream>
#include <iterator>

std::string ContentFolder()
{
    return VANTOREL_SOURCE_DIR "/content";
}

std::string BuiltDataFolder()
{
    return VANTOREL_BUILD_DIR "/data";
}

std::string ProgramFolder()
{
    return VANTOREL_BUILD_DIR "/bin";
}

std::string ReadTestsFile(std::string_view path)
{
    std::ifstream file(VANTOREL_SOURCE_DIR "/tests/" + std::string(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
