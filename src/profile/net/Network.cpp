#include "profile/net/Network.h"

#include "profile/net/NetCorePC.h"
#include "profile/net/NetLog.h"
#include "util/FileSystem.h"
#include "util/StartupOptions.h"

namespace Net
{
namespace
{

constexpr const char* kLogFolder = "log";
constexpr const char* kLogFile = "log/net.log";

std::string HostLogPath()
{
    Util::MakeFolder(kLogFolder);
    const std::string root = Util::GetWriteFolder();
    return root.empty() ? kLogFile : root + "/" + kLogFile;
}

} // namespace

// Without logging the file is not touched, so that the log of the last run that had it is kept.
Network::sLoggers::sLoggers()
{
    if (!StartupOptions().enableLog)
        return;
    file.emplace(HostLogPath());
    db::LogSystem::AddLogger(LogChannel::Net, console);
    db::LogSystem::AddLogger(LogChannel::Net, *file);
}

Network::sLoggers::~sLoggers()
{
    if (!file)
        return;
    db::LogSystem::RemoveLogger(*file);
    db::LogSystem::RemoveLogger(console);
}

Network::Network()
{
    NetLog("######## Network initialized! ###########");
    NetLog("%s", "");
    state = std::make_unique<NetworkState>();
    state->core = std::make_unique<NetPC::NetCorePC>(*state);
}

Network::~Network()
{
    state.reset();
    NetLog("%s", "");
    NetLog("######## Network destroyed! ###########");
}

void Network::RequestEndGame()
{
    if (state->core->GetState() != CoreState::InGame)
        return state->listeners.Dispatch(
            NetEvent_RequestComplete(static_cast<std::uint8_t>(RequestCode::EndGame), RequestResult::NotInGame));
    constexpr std::uint8_t kEndGamePayload[] = {0};
    state->requests.Push(RequestCode::EndGame, kEndGamePayload);
}

} // namespace Net
