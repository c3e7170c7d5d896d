#include "support/Folders.h"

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
