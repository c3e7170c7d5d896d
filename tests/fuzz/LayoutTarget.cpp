#include "FuzzTarget.h"

#include "contentbuild/ui/LayoutCompiler.h"
#include "support/EveryWidgetKind.h"
#include "support/TestFiles.h"
#include "ui/DuloScreenDef.h"
#include "ui/ScreenManager.h"
#include "util/BinaryReader.h"

#include <string_view>

namespace
{

UI::cScreenManager* manager = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = R"(\.dulo$)";

void Fuzz::SetUp()
{
    KeepUntilExit<TestFiles>();
    manager = &KeepUntilExit<UI::cScreenManager>(UI::sScreenManagerSettings{});
}

/// Each kind of widget, at the newest version and at the oldest that is written.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {ContentBuild::CompileLayoutText(kEveryWidgetKind), ContentBuild::CompileLayoutText(kEveryWidgetKind, 3),
            ContentBuild::CompileLayoutText("")};
}

/// A layout that reads is also made into a screen, which follows its templates and children.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    UI::DuloScreenDef definition(*manager, "fuzz.dulo");
    BinaryReader reader(bytes);
    if (definition.Load(reader))
        definition.Instantiate();
}
