#pragma once

#include "fx/CanimSet.h"
#include "fx/FXSpriteBatch.h"

#include <memory>
#include <string_view>

namespace FX
{

struct FXLoadContext;

/// A picture that a node draws with, which is looked for until it is found.
class FXTexture
{
public:
    virtual ~FXTexture() = default;

    virtual bool Load(FXLoadContext& context) = 0;
    /// What quads are drawn with; null when they show nothing.
    virtual const Rendering::SubTexture* GetImage() const = 0;
    /// False when there is no picture.
    virtual bool Bind(int stage) const = 0;

    void DrawQuad(const SpriteQuad& quad, const sDrawState& state) const;
    void AddToBatch(FXSpriteBatch& batch, const SpriteQuad& quad, const sDrawState& state) const;
};

/// An image of the bank inside the effect's own file. An erosion texture is one too.
class FXStaticTexture final : public FXTexture
{
public:
    bool Load(FXLoadContext& context) override;
    const Rendering::SubTexture* GetImage() const override;
    /// White stands in for a missing image.
    bool Bind(int stage) const override;

private:
    cHashedString bankId;
    cHashedString imageName;
    mutable const Rendering::SubTexture* image = nullptr;
};

/// The picture of a canim's sprite. It can be bound, but draws no quads.
class FXSpriteAnimTexture final : public FXTexture
{
public:
    ~FXSpriteAnimTexture() override;

    bool Load(FXLoadContext& context) override;
    const Rendering::SubTexture* GetImage() const override { return nullptr; }
    bool Bind(int stage) const override;

private:
    cCanimSet canims;
    cHashedString loadedCanim;
    cHashedString animationName;
};

/// Null for an unknown kind.
std::unique_ptr<FXTexture> CreateTexture(std::string_view kind);

} // namespace FX
