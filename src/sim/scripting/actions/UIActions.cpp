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
    void Load(ActionKeys& keys) override
    {
        event.kind = UILabelKind::WorldLabel;
        keys.Read("text", event.text);
        keys.Read("worldpos", event.worldPosition);
    }
};

struct UIShowTipAction final : LabelAction
{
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
    void Load(ActionKeys& keys) override
    {
        event.kind = UILabelKind::Timer;
        keys.Read("duration", event.duration);
        keys.Read("label", event.text);
    }
};

struct ToggleHUDAction final : LabelAction
{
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
    void Load(ActionKeys& keys) override
    {
        keys.Read("action", event.action);
        keys.Read("name", event.name);
        keys.Read("text", event.text);
    }
};

struct UIShowControllerAction final : ExternalEventAction<cUIShowControllerEvent>
{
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
    cHashedString name;

    void Load(ActionKeys& keys) override { keys.Read("event", name); }
    void Do(const Context& context) const override { context.simulation->SendExternalEvent(cUIGenericEvent(name)); }
};

struct cLetterBoxAction final : ExternalEventAction<cLetterBoxEvent>
{
    void Load(ActionKeys& keys) override
    {
        keys.Read("timetotake", event.timeToTake);
        keys.Read("activate", event.activate);
    }
};

struct ShowAcquiredUnlockAction final : ExternalEventAction<cShowUnlockAcquiredEvent>
{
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
