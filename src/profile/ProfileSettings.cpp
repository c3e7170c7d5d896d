#include "profile/ProfileSettings.h"

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/LocalizationManager.h"

namespace
{

std::int32_t CurrentLanguage()
{
    if (!Localizer::LocalizationManager::Exists())
        return 0;
    return static_cast<std::int32_t>(Localizer::LocalizationManager::Instance().GetLocale());
}

/// Keeps the field's value when the reader has run out.
template <class T>
void ReadInto(BinaryReader& reader, T& field)
{
    const T value = reader.Read<T>();
    if (reader.Ok())
        field = value;
}

} // namespace

ProfileSettings::ProfileSettings() : language(CurrentLanguage()) {}

ProfileSettings::ProfileSettings(const Input::ControlBindings& currentBindings)
    : bindings(currentBindings), language(CurrentLanguage())
{
}

void ProfileSettings::Serialize(BinaryWriter& writer) const
{
    writer.WriteU32(kTag);
    writer.WriteU32(flags);
    writer.WriteF32(effectsVolume);
    writer.WriteF32(musicVolume);
    writer.WriteF32(gamma);
    writer.WriteU32(contentCountSeen);
    bindings.Serialize(writer);
    writer.WriteI32(language);
}

void ProfileSettings::Deserialize(BinaryReader& reader)
{
    if (reader.ReadU32() != kTag)
        return;
    ReadInto(reader, flags);
    ReadInto(reader, effectsVolume);
    ReadInto(reader, musicVolume);
    ReadInto(reader, gamma);
    ReadInto(reader, contentCountSeen);
    bindings.Deserialize(reader);
    ReadInto(reader, language);
}
