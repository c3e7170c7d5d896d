#include "input/ControlBindings.h"

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

#include <algorithm>

namespace Input
{
namespace
{

constexpr std::uint32_t kVersion = 2;

void ForEachInStoredOrder(auto& bindings, auto visit)
{
    std::ranges::for_each(bindings.controls, visit);
    std::ranges::for_each(bindings.axes, visit);
    std::ranges::for_each(bindings.extras, visit);
}

} // namespace

void ControlBindings::Serialize(BinaryWriter& writer) const
{
    writer.WriteVarint(kVersion);
    ForEachInStoredOrder(*this, [&](const sBinding& binding) {
        writer.WriteVarint(std::uint32_t(binding.source));
        writer.WriteVarint(std::uint32_t(binding.code));
    });
}

bool ControlBindings::Deserialize(BinaryReader& reader)
{
    if (reader.ReadVarint() != kVersion)
        return false;

    ControlBindings stored;
    ForEachInStoredOrder(stored, [&](sBinding& binding) {
        binding = {BindingSource(reader.ReadVarint()), std::int32_t(reader.ReadVarint())};
    });
    if (reader.Ok())
        *this = stored;
    return reader.Ok();
}

void ControlBindings::Unbind(const sBinding& binding)
{
    const auto unbind = [&binding](sBinding& entry) {
        const bool sameCode = binding.source == BindingSource::Unbound || entry.code == binding.code;
        if (entry.source == binding.source && sameCode)
            entry.source = BindingSource::Unbound;
    };
    std::ranges::for_each(controls, unbind);
    std::ranges::for_each(axes, unbind);
    std::ranges::for_each(extras, unbind);
}

} // namespace Input
