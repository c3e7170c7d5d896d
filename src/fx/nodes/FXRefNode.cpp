#include "fx/nodes/FXRefNode.h"

#include "fx/FXFormat.h"
#include "fx/FXManager.h"
#include "fx/FXMath.h"
#include "fx/FXRenderContext.h"
#include "util/Log.h"

namespace FX
{

FXRefNode::~FXRefNode()
{
    if (referenced)
        FXManager::Instance().Release(referenced);
}

bool FXRefNode::Load(FXLoadContext& context)
{
    const std::string name(ReadName(context.reader));
    if (!context.reader.Ok())
        return false;

    if (FXManager::Instance().Load(name))
        referenced = cHashedString(name);
    else
        LogError(LogChannel::Load, "FXRefNode::Load -- failed to load referenced fx '%s'", name.c_str());
    return true;
}

int FXRefNode::Render(FXRenderContext& context, float time) const
{
    const FXObjectData* effect = FindReferenced();
    if (!effect)
        return 0;
    if (HasArea(effect->bounds))
        context.bounds.Extend(effect->bounds);
    return DrawChildren(effect->roots, context, time);
}

bool FXRefNode::IsActive(const FXInstance& instance, float time) const
{
    if (lifetimeMode != LifetimeMode::WhileChildrenLive)
        return FXNode::IsActive(instance, time);
    const FXObjectData* effect = FindReferenced();
    return effect && IsAnyLive(effect->roots, instance, time);
}

const FXObjectData* FXRefNode::FindReferenced() const
{
    return referenced ? FXManager::Instance().GetById(referenced) : nullptr;
}

} // namespace FX
