#include "profile/BuildRevision.h"

namespace
{

// The only use of the compiler's clock, so that one file is built anew each time.
constexpr const char* kOwnRevision = __DATE__ " " __TIME__;

std::string& Revision()
{
    static std::string revision = kOwnRevision;
    return revision;
}

} // namespace

const std::string& GetBuildRevision()
{
    return Revision();
}

void SetBuildRevision(std::string_view revision)
{
    Revision() = revision.empty() ? std::string(kOwnRevision) : std::string(revision);
}
