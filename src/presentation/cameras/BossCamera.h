#pragma once

#include "presentation/cameras/Camera.h"
#include "presentation/cameras/PIDcontroller.h"
#include "sim/core/ItemId.h"

/// Frames the player and one opponent, and settles gradually inside a region of the level.
class BossCamera final : public Camera
{
public:
    /// The boss is the item with the definition's tag or, where that has none, `subject`.
    BossCamera(const sCameraParameters& parameters, const BossCameraDefinition& definition, Sim::ItemId subject);

    void Update(const CameraManager& manager, float dt) override;
    bool AcceptsPanInput() const override { return parameters.panRadius > 0.0f; }
    const char* Name() const override { return "BossCam"; }

private:
    struct sFraming
    {
        Vect2 aim;
        float zoom;
    };

    bool Settles() const { return definition.pidTimeFactor > 0.0f; }
    const Sim::cGameItem* FindBoss(const Sim::cSimulation& simulation) const;
    sFraming Frame(const Sim::cSimulation& simulation, float dt);
    float ZoomToFit(Vect2 reach) const;
    float SettleZoom(float wanted, float dt);
    Vect2 SettleInRegion(const sFraming& framing, float dt);

    const BossCameraDefinition& definition;
    Sim::ItemId bossId;
    sPIDcontroller zoomController;
    sPIDcontroller xController;
    sPIDcontroller yController;
};
