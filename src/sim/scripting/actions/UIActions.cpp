#include "sim/output/UIEvents.h"
#include "sim/scripting/NameLookup.h"
#include "sim/scripting/actions/ExternalEventAction.h"

namespace Sim
{
namespace
{

using LabelAction = ExternalEventAction<cUILabelEvent>;

struct SpawnLabelAction final : LabelAction
{
    static constexpr sKeyDecl kKeys[] = {{"text", KeyKind::Text}, {"worldpos", KeyKind::Point}};

    void Load(ActionKeys& keys) override
    {
        event.kind = UILabelKind::WorldLabel;
        keys.Read("text", event.text);
        keys.Read("worldpos", event.worldPosition);
    }
};

struct UIShowTipAction final : LabelAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"text", KeyKind::Text}, {"image", KeyKind::Name}, {"duration", KeyKind::Number}};

    static constexpr float kDefaultSeconds = 3.0f;

    void Load(ActionKeys& keys) override
    {
        event.kind = UILabelKind::Tip;
        keys.Read("text", event.text);
        keys.Read("image", event.image);
        event.duration = keys.lua.GetOr("duration", kDefaultSeconds);
    }
};

struct UITitleAction final : LabelAction
{
    static constexpr sKeyDecl kKeys[] = {{"text1", KeyKind::Text},      {"text2", KeyKind::Text},
                                         {"text3", KeyKind::Text},      {"duration", KeyKind::Number},
                                         {"fadetime", KeyKind::Number}, {"colour", KeyKind::Colour}};

    void Load(ActionKeys& keys) override
    {
        event.kind = keys.lua.Table("colour") ? UILabelKind::ColouredTitle : UILabelKind::Title;
        keys.Read("text1", event.text);
        keys.Read("text2", event.text2);
        keys.Read("text3", event.text3);
        keys.Read("duration", event.duration);
        keys.Read("fadetime", event.fadeTime);
        keys.Read("colour", event.colour);
    }
};

struct UITimerAction final : LabelAction
{
    static constexpr sKeyDecl kKeys[] = {{"duration", KeyKind::Number}, {"label", KeyKind::Text}};

    void Load(ActionKeys& keys) override
    {
        event.kind = UILabelKind::Timer;
        keys.Read("duration", event.duration);
        keys.Read("label", event.text);
    }
};

struct ToggleHUDAction final : LabelAction
{
    static constexpr sKeyDecl kKeys[] = {{"hudvisible", KeyKind::Flag},
                                         {"tipsvisible", KeyKind::Flag},
                                         {"buttonsvisible", KeyKind::Flag},
                                         {"scoresvisible", KeyKind::Flag},
                                         {"fadetime", KeyKind::Number}};

    struct sSwitch
    {
        const char* key;
        UILabelKind show;
        UILabelKind hide;
    };
    /// Only the first of these that is given counts.
    static constexpr sSwitch kSwitches[] = {
        {"hudvisible", UILabelKind::ShowHud, UILabelKind::HideHud},
        {"tipsvisible", UILabelKind::ShowTips, UILabelKind::HideTips},
        {"buttonsvisible", UILabelKind::ShowButtons, UILabelKind::HideButtons},
        {"scoresvisible", UILabelKind::ShowScores, UILabelKind::HideScores},
    };

    void Load(ActionKeys& keys) override
    {
        keys.Read("fadetime", event.fadeTime);
        for (const auto& [key, show, hide] : kSwitches)
            if (bool visible = false; keys.Read(key, visible) && event.kind == UILabelKind::None)
                event.kind = visible ? show : hide;
    }
};

struct UIUpdateLabelAction final : ExternalEventAction<cUIUpdateLabelEvent>
{
    static constexpr sKeyDecl kKeys[] = {{"action", KeyKind::Name}, {"name", KeyKind::Name}, {"text", KeyKind::Text}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("action", event.action);
        keys.Read("name", event.name);
        keys.Read("text", event.text);
    }
};

struct UIShowControllerAction final : ExternalEventAction<cUIShowControllerEvent>
{
    static constexpr sKeyDecl kKeys[] = {
        {"show", KeyKind::Flag}, {"duration", KeyKind::Number}, {"text", KeyKind::Text}, {"buttons", KeyKind::Names}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("show", event.show);
        keys.Read("duration", event.duration);
        keys.Read("text", event.text);
        keys.lua.Table("buttons").As(event.buttons);
    }
};

struct UIEventAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"event", KeyKind::Name}};

    cHashedString name;

    void Load(ActionKeys& keys) override { keys.Read("event", name); }
    void Do(const Context& context) const override { context.simulation->SendExternalEvent(cUIGenericEvent(name)); }
};

struct cLetterBoxAction final : ExternalEventAction<cLetterBoxEvent>
{
    static constexpr sKeyDecl kKeys[] = {{"timetotake", KeyKind::Number}, {"activate", KeyKind::Flag}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("timetotake", event.timeToTake);
        keys.Read("activate", event.activate);
    }
};

struct ShowAcquiredUnlockAction final : ExternalEventAction<cShowUnlockAcquiredEvent>
{
    static constexpr sKeyDecl kKeys[] = {{"unlock", KeyKind::Name}, {"image", KeyKind::Name},
                                         {"title", KeyKind::Text},  {"text", KeyKind::Text},
                                         {"bghash", KeyKind::Name}, {"forcemap", KeyKind::Flag}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("unlock", event.unlock);
        keys.Read("image", event.image);
        keys.Read("title", event.title);
        keys.Read("text", event.text);
        keys.Read("bghash", event.background);
        keys.Read("forcemap", event.forceMap);
    }
};

struct ShowCommentaryAction final : ExternalEventAction<cShowCommentaryEvent>
{
    static constexpr sKeyDecl kKeys[] = {{"commentary", KeyKind::Commentary},
                                         {"title", KeyKind::Text},
                                         {"text", KeyKind::Text},
                                         {"image", KeyKind::Name},
                                         {"image2", KeyKind::Name},
                                         {"image3", KeyKind::Name}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("commentary", event.commentary);
        NoteUnknownName(keys.lua, "commentary", keys.lua.GetString("commentary"), NamedKind::Commentary);
        keys.Read("title", event.title);
        keys.Read("text", event.text);
        keys.Read("image", event.image);
        keys.Read("image2", event.image2);
        keys.Read("image3", event.image3);
    }
};

} // namespace

void RegisterUIActions(SimActionFactory& factory)
{
    factory.Add<SpawnLabelAction>("uilabelaction");
    factory.Add<UIShowTipAction>("uitipaction");
    factory.Add<UITitleAction>("uititleaction");
    factory.Add<UITimerAction>("uitimeraction");
    factory.Add<ToggleHUDAction>("uitogglehud");
    factory.Add<UIUpdateLabelAction>("uiupdatelabelaction");
    factory.Add<UIShowControllerAction>("uishowcontrolleraction");
    factory.Add<UIEventAction>("uievent");
    factory.Add<cLetterBoxAction>("letterboxaction");
    factory.Add<ShowAcquiredUnlockAction>("showacquiredunlock");
    factory.Add<ShowCommentaryAction>("showcommentary");
}

} // namespace Sim
