#include "ui/DuloScreenDef.h"

#include "ui/DuloScreen.h"
#include "ui/ScreenManager.h"
#include "ui/WidgetInstance.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace UI
{
namespace
{

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::unique_ptr<ScreenDef> ScreenDef::LoadScreen(std::string_view name, cScreenManager& manager)
{
    const Clock::time_point start = Clock::now();
    const std::string path = "ui/" + std::string(name.substr(0, 256));
    std::unique_ptr<ScreenDef> definition;
    if (const Util::FileData file = Util::LoadFile(path))
    {
        definition = std::make_unique<DuloScreenDef>(manager, std::string(name));
        BinaryReader reader(file.Bytes());
        definition->Load(reader);
    }
    LogInfo(LogChannel::UI, "ScreenDef::LoadScreen('%s') -- took %2.2f ms", path.c_str(), MillisecondsSince(start));
    return definition;
}

bool DuloScreenDef::Load(BinaryReader& reader)
{
    const std::uint32_t version = reader.ReadU32();
    if (reader.Ok() && version > kVersion)
    {
        LogInfo(LogChannel::UI, "DuloScreenDef::Load('%s') -- expected version %u, got %u", GetName().c_str(), kVersion,
                version);
        return false;
    }
    sLoadContext context{reader, version, *this, GetManager()->GetWidgetFactory()};
    if (reader.Ok() && ReadRecords(context, templates) && ReadRecords(context, roots))
        return true;
    LogInfo(LogChannel::UI, "DuloScreenDef::Load('%s') -- %s", GetName().c_str(), reader.FailureReason());
    templates.clear();
    roots.clear();
    return false;
}

bool DuloScreenDef::ReadRecords(sLoadContext& context, WidgetDefinitionList& list)
{
    constexpr std::size_t kSmallestRecord = 38;
    const std::uint32_t count = context.reader.ReadCount(kSmallestRecord);
    list.reserve(count);
    for (std::uint32_t i = 0; i < count && context.reader.Ok(); ++i)
    {
        if (std::unique_ptr<WidgetDefinition> definition = ReadWidgetRecord(context))
            list.push_back(std::move(definition));
    }
    return context.reader.Ok();
}

std::unique_ptr<Screen> DuloScreenDef::Instantiate()
{
    const Clock::time_point start = Clock::now();
    auto screen = std::make_unique<DuloScreen>(*this);
    screen->SetRect({0.0f, 0.0f, 1280.0f, 720.0f});
    for (const auto& root : roots)
    {
        if (std::unique_ptr<WidgetInstance> instance = InstantiateTransformed(*root, *screen))
            screen->AddRoot(std::move(instance));
    }
    LogInfo(LogChannel::UI, "DuloScreenDef::Instantiate() -- '%s' took %f ms.", GetName().c_str(),
            MillisecondsSince(start));
    return screen;
}

const WidgetDefinition* DuloScreenDef::FindTemplate(std::string_view templateName) const
{
    const auto found = std::ranges::find_if(
        templates, [&](const auto& definition) { return EqualsIgnoringCase(definition->name, templateName); });
    return found != templates.end() ? found->get() : nullptr;
}

} // namespace UI
