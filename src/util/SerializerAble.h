#pragma once

class cSerializer;

/// A record that names its fields once, for both saving and loading.
class cSerializerAble
{
public:
    virtual ~cSerializerAble() = default;
    virtual void Serialize(cSerializer& serializer) = 0;
};
