// Saves both profile files over and over, each time with a payload of a new byte, until it is killed.
// Usage: profile-save-loop FOLDER store|users
#include "platform/services/Store.h"
#include "profile/ProfileManager.h"
#include "util/AppMessageBus.h"
#include "util/FileSystem.h"
#include "util/StartupOptions.h"

#include <cstdio>
#include <cstring>

namespace
{

constexpr std::size_t kSettingsPayload = 300;
constexpr std::size_t kSaveDataPayload = 200000;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || !Util::InitializeFileSystem(argv[1]))
        return 1;
    StartupOptions().platformServices = std::strcmp(argv[2], "store") == 0;
    Services::OpenStore();
    AppMessageBus bus;
    ProfileManager profiles(bus);
    for (unsigned round = 0;; ++round)
    {
        const auto fill = static_cast<std::uint8_t>(round % 255 + 1);
        profiles.GetProfile()->settings.assign(kSettingsPayload, fill);
        profiles.GetProfile()->saveData.assign(kSaveDataPayload, fill);
        if (!profiles.SaveSettings(0) || !profiles.SaveSaveData(0))
            return 2;
        bus.Dispatch();
        if (round == 0)
        {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
