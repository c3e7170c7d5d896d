#pragma once

#include <memory>

namespace Sim
{

/// The global managers and factories that levels, item types and graphs are loaded through. The animation manager
/// must outlive this.
class cSimManagers
{
public:
    cSimManagers();
    ~cSimManagers();

private:
    struct sMembers;
    std::unique_ptr<sMembers> members;
};

} // namespace Sim
