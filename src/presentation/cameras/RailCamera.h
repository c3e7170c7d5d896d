#pragma once

#include "presentation/cameras/Camera.h"
#include "presentation/cameras/Rail.h"

/// Keeps the view on a network of rails, near the players and ahead of where they face.
class RailCamera final : public Camera
{
public:
    RailCamera(const sCameraParameters& parameters, const RailCameraDefinition& rail);

    void Update(const CameraManager& manager, float dt) override;
    bool AcceptsPanInput() const override { return current.edge && current.edge->enablePan; }
    const char* Name() const override { return "RailCam"; }
    void Describe(cStringBuilder& text) const override;

private:
    /// The look-ahead along the current edge: positive towards its second node.
    float UpdateShift(const Sim::cSimulation& simulation, float dt);
    void ZoomToSpread(const Sim::cSimulation& simulation);

    const RailCameraDefinition& rail;
    sRailPoint current;
    sCameraFacing facing;
};
