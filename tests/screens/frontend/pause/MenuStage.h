#pragma once

#include "screens/frontend/FrontEndStage.h"
#include "support/gpu/ReferenceImage.h"
#include "support/screens/TestAppFlow.h"
#include "ui/Form.h"
#include "util/FileSystem.h"

#include <string>

/// The front end's stage with the application's stand-in, for the screens that the pause menu opens.
struct MenuStage
{
    /// The files that a test writes stand before the game's. With the game's data, the texts show the buttons'
    /// pictures as the game's do.
    explicit MenuStage(FrontEndStage::Data data = FrontEndStage::Data::Game) : stage(data)
    {
        const std::string written = stage.files.DataFolder().string();
        Util::UnmountFS(written);
        Util::MountFS("/", written);
        if (data == FrontEndStage::Data::Game)
            FrontEndStage::LoadGlyphFonts();
    }

    /// Shows the form, driven by the keyboard, and lets the manager take it in.
    void Open(UI::Form& form, std::int32_t controller = std::int32_t(Input::kKeyboardSlot))
    {
        form.SetController(controller);
        stage.host->GetManager().ActivateForm(form.GetScreenId());
        stage.Update();
    }
    /// A left click at the centre of the form's widget.
    void Click(const UI::Form& form, const char* path)
    {
        const Vect2 at = FrontEndStage::Find(form, path).GetAbsolutePosition();
        stage.Pointer(Input::EventKind::PointerMove, at);
        stage.Pointer(Input::EventKind::PointerPress, at);
        stage.Pointer(Input::EventKind::PointerRelease, at);
        stage.Update();
    }
    void Release(Input::KeyId key)
    {
        stage.Key(Input::EventKind::KeyRelease, key);
        stage.Update();
    }
    std::string Reference(const std::string& name)
    {
        stage.Update();
        stage.Draw(0.0f);
        return MismatchFromReference(stage.Draw(0.0f), "screens/frontend/pause", name);
    }

    FrontEndStage stage;
    TestAppFlow app;
};
