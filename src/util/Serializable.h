#pragma once

class BinaryReader;
class BinaryWriter;

/// A record that writes itself to bytes and reads itself back, such as a message between machines.
class cSerializable
{
public:
    virtual ~cSerializable() = default;
    virtual void Write(BinaryWriter& writer) const = 0;
    /// False when the bytes are not a whole record.
    virtual bool Read(BinaryReader& reader) = 0;
};
