#pragma once

#include "presentation/cameras/Camera.h"
#include "sim/core/ItemId.h"

#include <optional>

/// Looks at a fixed place.
class PositionalCamera final : public Camera
{
public:
    PositionalCamera(const sCameraParameters& parameters, const PositionalCameraDefinition& definition);

    void Update(const CameraManager& manager, float dt) override;
    bool AcceptsPanInput() const override { return definition.enablePan; }
    const char* Name() const override { return "PositionalCam"; }

private:
    const PositionalCameraDefinition& definition;
};

/// Follows an item, or else the player, and looks ahead of it.
class FollowCamera final : public Camera
{
public:
    FollowCamera(const sCameraParameters& parameters, const FollowCameraDefinition& definition, Sim::ItemId followed);

    void Update(const CameraManager& manager, float dt) override;
    bool AcceptsPanInput() const override { return parameters.panRadius > 0.0f; }
    const char* Name() const override { return "FollowCamera"; }
    void Describe(cStringBuilder& text) const override;

private:
    const Sim::cGameItem* FindFollowed(const Sim::cSimulation& simulation) const;
    void Follow(const Sim::cGameItem& item, float dt);

    const FollowCameraDefinition& definition;
    Sim::ItemId followed;
    std::optional<sCameraFacing> facing; ///< None until the item has been seen.
    float velocityBlend = 1.0f;
    Vect2 velocity;
};

/// A close-up of where the player stood when the camera came to the top.
class StealthKillCamera final : public Camera
{
public:
    StealthKillCamera(const sCameraParameters& parameters, const StealthKillCameraDefinition& definition);

    void Update(const CameraManager&, float) override {}
    bool AcceptsPanInput() const override { return false; }
    void Activate(const CameraManager& manager, const Camera* previous) override;
    const char* Name() const override { return "StealthKillCam"; }
    void Describe(cStringBuilder& text) const override;

private:
    const StealthKillCameraDefinition& definition;
    float previousZoom = 0.0f;
};
