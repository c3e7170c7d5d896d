#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class AppMessageBus;

namespace DLC
{

/// One package folder found below "dlc".
struct ContentInfo
{
    static constexpr std::size_t kNameCopySize = 32;

    /// Posts the mount message with the name copy.
    void RequestMount(AppMessageBus& bus);
    void RequestUnmount(AppMessageBus& bus);

    std::uint32_t id = 0; ///< 1 for the first record a scan adds, then 2, 3 and so on.
    bool available = false;
    bool mountRequested = false;
    std::string name;
    std::array<char, kNameCopySize> nameCopy{}; ///< What the messages carry.
};

/// The packages that the player has: every folder below "dlc" but ".svn".
class ContentManager
{
public:
    explicit ContentManager(AppMessageBus& messageBus) : bus(messageBus) {}
    ContentManager(const ContentManager&) = delete;
    ContentManager& operator=(const ContentManager&) = delete;
    virtual ~ContentManager() = default;

    /// Adds the folders not listed yet and posts the list's size.
    void Scan();
    /// Every record of the name posts its unmount and leaves the list.
    void RemoveByName(std::string_view name);
    /// Asks for every record whose mount is not yet asked for to be mounted.
    void MountAll();

    const std::vector<ContentInfo>& GetAvailable() const { return available; }

protected:
    AppMessageBus& bus;
    std::vector<ContentInfo> available;
};

} // namespace DLC
