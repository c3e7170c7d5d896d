#include "util/Serializer.h"

#include <vector>

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/StringUtil.h"
#include "util/TagSet.h"

using Kind = cDumpTree::Kind;

bool cSerializer::Ok() const
{
    return IsWriting() || reader->Ok();
}

void cSerializer::Fail(const char* reason)
{
    if (IsReading())
        reader->Fail(reason);
}

template <class T>
void cSerializer::SerializePlain(std::string_view name, Kind kind, T& value)
{
    AddLeaf(name, kind);
    if (IsWriting())
        writer->Write(value);
    else
        reader->Read(&value, sizeof value);
}

void cSerializer::Serialize(std::string_view name, bool& value)
{
    std::uint8_t byte = value;
    SerializePlain(name, Kind::Bool, byte);
    value = byte != 0;
}

void cSerializer::Serialize(std::string_view name, std::uint8_t& value)
{
    SerializePlain(name, Kind::U8, value);
}

void cSerializer::Serialize(std::string_view name, std::uint16_t& value)
{
    SerializePlain(name, Kind::U16, value);
}

void cSerializer::Serialize(std::string_view name, std::uint32_t& value)
{
    SerializePlain(name, Kind::U32, value);
}

void cSerializer::Serialize(std::string_view name, std::int32_t& value)
{
    SerializePlain(name, Kind::I32, value);
}

void cSerializer::Serialize(std::string_view name, std::uint64_t& value)
{
    SerializePlain(name, Kind::U64, value);
}

void cSerializer::Serialize(std::string_view name, float& value)
{
    SerializePlain(name, Kind::F32, value);
}

void cSerializer::Serialize(std::string_view name, Vect2& value)
{
    SerializePlain(name, Kind::Vector, value);
}

void cSerializer::Serialize(std::string_view name, cHashedString& value)
{
    SerializePlain(name, Kind::Hash, value);
}

void cSerializer::Serialize(std::string_view name, std::string& value)
{
    AddLeaf(name, Kind::String);
    if (IsWriting())
        writer->WriteString(value);
    else
        reader->ReadStringInto(value);
}

void cSerializer::Serialize(std::string_view name, cTagSet& tags)
{
    std::vector<cHashedString> list(tags.begin(), tags.end());
    Serialize(name, list);
    if (IsWriting())
        return;
    tags.Clear();
    for (const cHashedString tag : list)
        tags.Add(tag);
}

std::uint32_t cSerializer::SerializeCount(std::size_t count)
{
    auto stored = static_cast<std::uint32_t>(count);
    Serialize("count", stored);
    return IsReading() ? reader->CheckCount(stored) : stored;
}

void cSerializer::BeginGroup(std::string_view name)
{
    if (dumpTree)
        dumpTree->Open(name, Kind::Group, writer->Size());
}

void cSerializer::EndGroup()
{
    if (dumpTree)
        dumpTree->Close();
}

void cSerializer::AddLeaf(std::string_view name, Kind kind)
{
    if (!dumpTree)
        return;
    dumpTree->Open(name, kind, writer->Size());
    dumpTree->Close();
}

std::string cSerializer::ElementName(std::size_t index) const
{
    return dumpTree ? Util::Format("_%04d", static_cast<int>(index)) : std::string();
}
