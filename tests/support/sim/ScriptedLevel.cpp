#include "support/sim/ScriptedLevel.h"

#include "sim/core/GameItemAttributes.h"
#include "sim/scripting/actions/ActionKit.h"

#include <stdexcept>
#include <utility>

namespace
{

constexpr const char* kShorthands =
    "yes, no = { type = 18, val = true }, { type = 18, val = false } "
    "function note(text) return { Type = 'note', text = text } end "
    "function go(state, condition) return { transitiontype = 'simple', dest = state, condition = condition } end "
    "function on(event, t) t.handlertype = 'normal' t.event = event return t end ";

std::string notes;
std::function<void(const std::string&)> noteHook;

void Substitute(std::string& text, std::string_view placeholder, const std::string& value)
{
    if (const std::size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

struct NoteAction final : Sim::SimAction
{
    static constexpr Sim::sKeyDecl kKeys[] = {{"text", Sim::KeyKind::Name}};

    std::string text;

    void Load(Sim::ActionKeys& keys) override { keys.Read("text", text); }

    void Do(const Sim::Context& context) const override
    {
        std::string note = text;
        Substitute(note, "$who", context.subject ? context.subject->GetAttributes().name : "nobody");
        Substitute(note, "$tick", std::to_string(context.simulation->GetTickCount()));
        notes += (notes.empty() ? "" : " ") + note;
        if (noteHook)
            noteHook(note);
    }
};

sTestLevelOptions WithNotes(sTestLevelOptions options)
{
    options.prepareManagers = [prepare = std::move(options.prepareManagers)] {
        notes.clear();
        Sim::SimActionFactory::Instance().Add<NoteAction>("note");
        if (prepare)
            prepare();
    };
    return options;
}

} // namespace

ScriptedLevel::ScriptedLevel(std::string_view source, sTestLevelOptions options)
    : TestLevel(kShorthands + std::string(source), WithNotes(std::move(options)))
{
}

ScriptedLevel::~ScriptedLevel()
{
    noteHook = nullptr;
}

std::string ScriptedLevel::TakeNotes()
{
    return std::exchange(notes, {});
}

void ScriptedLevel::OnNote(std::function<void(const std::string&)> hook)
{
    noteHook = std::move(hook);
}

bool ScriptedLevel::Holds(std::string_view condition, std::string_view item)
{
    LuaObject lua;
    lua.DoString(kShorthands + ("condition = " + std::string(condition)));
    const Sim::ConditionHandle handle = Sim::NewCondition(lua.Table("condition"));
    if (!handle)
        throw std::runtime_error("cannot load " + std::string(condition) + ":\n" + Log().Text());
    return Sim::EvaluateCondition(handle, item.empty() ? Sim::Context::Of(Simulation()) : Sim::Context::Of(Item(item)));
}
