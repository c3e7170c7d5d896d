#include "screens/frontend/settings/SettingsStage.h"

#include "util/Utf8.h"

std::vector<std::string> SettingsStage::Options(const UI::Form& form, const char* path)
{
    std::vector<std::string> texts;
    for (const auto& item : SpinnerOf(form, path).GetItems())
    {
        const auto& label = static_cast<const UI::DuloLabel&>(*item->GetChildren()->front());
        texts.push_back(Util::Narrow(label.GetText().c_str()));
    }
    return texts;
}
