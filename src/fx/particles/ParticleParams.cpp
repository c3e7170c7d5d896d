#include "fx/particles/ParticleParams.h"

#include <array>

namespace Particle
{
namespace
{

template <class Params>
auto FloatPropertiesOf(Params& visual)
{
    return std::array{&visual.shaderParameter1, &visual.shaderParameter2, &visual.width,
                      &visual.height,           &visual.widthVariation,   &visual.heightVariation};
}

} // namespace

void WriteSpawnParams(BinaryWriter& writer, const SpawnParams& params)
{
    writer.WriteF32(params.duration);
    writer.Write(params.lifetime);
    writer.Write(params.rotationSpeed);
    writer.Write(params.initialRotation);
    writer.WriteU8(static_cast<std::uint8_t>(params.shape.kind));
    writer.WriteU8(static_cast<std::uint8_t>(params.shape.direction));
    writer.WriteBool(params.shape.edge);
    params.shape.radius.Pack(writer);
    writer.Write(params.shape.halfExtents);
    writer.Write(params.shape.cone);
    params.emissionRate.Pack(writer);
    params.speed.Pack(writer);
    writer.Write(params.speedOffset);
    writer.WriteBool(params.localSpace);
}

void ReadSpawnParams(BinaryReader& reader, SpawnParams& params)
{
    params.duration = reader.ReadF32();
    params.lifetime = reader.Read<sRange>();
    params.rotationSpeed = reader.Read<sRange>();
    params.initialRotation = reader.Read<sRange>();
    params.shape.kind = ShapeKind{reader.ReadU8()};
    params.shape.direction = DirectionMode{reader.ReadU8()};
    params.shape.edge = reader.ReadBool();
    params.shape.radius.Load(reader);
    params.shape.halfExtents = reader.Read<Vect3>();
    params.shape.cone = reader.Read<sCone>();
    params.emissionRate.Load(reader);
    params.speed.Load(reader);
    params.speedOffset = reader.Read<sRange>();
    params.localSpace = reader.ReadBool();
}

void WriteVisualParams(BinaryWriter& writer, const VisualParams& params)
{
    writer.WriteBool(params.velocityAligned);
    writer.WriteBool(params.localSpace);
    writer.WriteF32(params.velocityStretch);
    params.renderColour.Pack(writer);
    params.particleColour.Pack(writer);
    for (const FX::FloatProperty* property : FloatPropertiesOf(params))
        property->Pack(writer);
    FX::WriteKeys(writer, params.depth);
}

void ReadVisualParams(BinaryReader& reader, VisualParams& params)
{
    params.velocityAligned = reader.ReadBool();
    params.localSpace = reader.ReadBool();
    params.velocityStretch = reader.ReadF32();
    params.renderColour.Load(reader);
    params.particleColour.Load(reader);
    for (FX::FloatProperty* property : FloatPropertiesOf(params))
        property->Load(reader);
    FX::ReadKeys(reader, params.depth);
}

sPackedParams::sPackedParams(const SpawnParams& spawnParams, const MotionParams& motionParams,
                             const VisualParams& visualParams)
{
    BinaryWriter writer;
    WriteSpawnParams(writer, spawnParams);
    spawn = writer.TakeBytes();
    writer.Write(motionParams);
    motion = writer.TakeBytes();
    WriteVisualParams(writer, visualParams);
    visual = writer.TakeBytes();
}

} // namespace Particle
