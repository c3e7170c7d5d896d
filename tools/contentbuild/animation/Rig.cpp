#include "contentbuild/animation/Rig.h"

#include "contentbuild/core/SourceValue.h"
#include "util/Math.h"

#include <algorithm>
#include <optional>

namespace ContentBuild
{
namespace
{

/// How a key pose bends one joint away from its rest.
struct sBend
{
    float degrees = 0.0f;
    Vect2 move;
    Vect2 scale{1.0f, 1.0f};
    float alpha = 1.0f;
};

struct sJoint
{
    std::string name;
    std::string sprite;
    std::optional<std::size_t> parent;
    Vect2 at;
    float degrees = 0.0f;
    Colour colour = kWhite;
};

struct sKeyPose
{
    float frame = 0.0f;
    std::vector<sBend> bends; ///< One for each joint.
};

/// A joint in the rig's own space.
struct sPlacement
{
    Matrix23 transform;
    float alpha = 1.0f;
};

std::size_t FindJoint(const std::vector<sJoint>& joints, const std::string& name, const cSourceValue& mention)
{
    const auto found = std::ranges::find(joints, name, &sJoint::name);
    if (found == joints.end())
        mention.Fail("there is no joint \"" + name + "\"");
    return std::size_t(found - joints.begin());
}

Colour ReadTint(const cSourceValue& tint)
{
    return tint.IsNil() ? kWhite : Colour{tint.At(0).Float(), tint.At(1).Float(), tint.At(2).Float(), 1.0f};
}

void LinkParents(std::vector<sJoint>& joints, std::span<const cSourceValue> sources)
{
    for (std::size_t i = 0; i < joints.size(); ++i)
    {
        const cSourceValue& parent = sources[i]["parent"];
        if (!parent.IsNil())
            joints[i].parent = FindJoint(joints, parent.Text(), parent);
        for (auto above = joints[i].parent; above; above = joints[*above].parent)
            if (above == i)
                parent.Fail("a joint cannot hang from itself");
    }
}

std::vector<sJoint> ReadJoints(std::span<const cSourceValue> sources)
{
    std::vector<sJoint> joints;
    for (const cSourceValue& source : sources)
    {
        source.AllowOnly({"name", "sprite", "parent", "at", "angle", "tint", "material", "tag"});
        const std::string& name = source["name"].Text();
        joints.push_back({name, source["sprite"].Text(name), std::nullopt, source["at"].Point({}),
                          source["angle"].Float(0.0f), ReadTint(source["tint"])});
    }
    LinkParents(joints, sources);
    return joints;
}

sBend ReadBend(const cSourceValue& source)
{
    if (source.IsNumber())
        return {source.Float()};

    source.AllowOnly({"angle", "move", "scale", "alpha"});
    return {source["angle"].Float(0.0f), source["move"].Point({}), source["scale"].Point({1.0f, 1.0f}),
            source["alpha"].Float(1.0f)};
}

/// A looping label ends on its first pose again; any other holds its last.
std::vector<sKeyPose> ReadKeyPoses(const cSourceValue& label, const std::vector<sJoint>& joints, int frames)
{
    const bool loops = label["loop"].Bool(false);
    const auto sources = label["keys"].Items();
    const float spacing =
        loops ? float(frames) / sources.size() : (frames - 1.0f) / std::max(sources.size() - 1.0f, 1.0f);

    std::vector<sKeyPose> poses;
    for (const cSourceValue& source : sources)
    {
        sKeyPose pose{source["frame"].Float(poses.size() * spacing), std::vector<sBend>(joints.size())};
        if (!poses.empty() && pose.frame <= poses.back().frame)
            source.Fail("keys must come in the order of their frames");
        for (const cSourceValue& bend : source.Fields())
            if (bend.Key() != "frame")
                pose.bends[FindJoint(joints, bend.Key(), bend)] = ReadBend(bend);
        poses.push_back(std::move(pose));
    }

    if (poses.empty())
        poses.push_back({0.0f, std::vector<sBend>(joints.size())});
    if (loops && poses.back().frame < frames)
        poses.push_back({float(frames), poses.front().bends});
    return poses;
}

sBend BendAt(const std::vector<sKeyPose>& poses, std::size_t joint, float frame)
{
    const auto next = std::ranges::upper_bound(poses, frame, {}, &sKeyPose::frame);
    if (next == poses.begin() || next == poses.end())
        return (next == poses.end() ? poses.back() : *next).bends[joint];

    const sBend& from = next[-1].bends[joint];
    const sBend& to = next->bends[joint];
    const float t = (frame - next[-1].frame) / (next->frame - next[-1].frame);
    return {Math::Lerp(from.degrees, to.degrees, t), Vect2::Lerp(from.move, to.move, t),
            Vect2::Lerp(from.scale, to.scale, t), Math::Lerp(from.alpha, to.alpha, t)};
}

sPlacement Place(const std::vector<sJoint>& joints, std::size_t index, const std::vector<sKeyPose>& poses, float frame)
{
    const sJoint& joint = joints[index];
    const sBend bend = BendAt(poses, index, frame);
    const sPlacement parent = joint.parent ? Place(joints, *joint.parent, poses, frame) : sPlacement{};
    const Matrix23 local =
        Matrix23::Place(joint.at + bend.move, Math::Radians(joint.degrees + bend.degrees), bend.scale);
    return {Matrix23::Multiply(local, parent.transform), bend.alpha * parent.alpha};
}

Animation::sPose ToPose(const Matrix23& transform)
{
    const Vect2 xAxis = transform.TransformVector({1.0f, 0.0f});
    const Vect2 yAxis = transform.TransformVector({0.0f, 1.0f});
    return {
        (-yAxis.Perpendicular()).Angle(), xAxis.Angle(), {xAxis.Length(), yAxis.Length()}, transform.GetTranslation()};
}

/// Lengthens the last keyframe while the joint holds still. A clear joint leaves a gap.
void AppendFrame(sLayerSource& layer, const sJoint& joint, const sPlacement& placement, int labelStart, int frame)
{
    if (placement.alpha <= 0.0f)
        return;

    sKeyframeSource keyframe{joint.sprite, labelStart + frame, 1, ToPose(placement.transform)};
    keyframe.symbolFirstFrame = frame;
    keyframe.colour.multiply = joint.colour;
    keyframe.colour.multiply.a = placement.alpha;

    sKeyframeSource* last = frame > 0 && !layer.keyframes.empty() ? &layer.keyframes.back() : nullptr;
    if (last && last->firstFrame + last->duration == keyframe.firstFrame && last->pose == keyframe.pose &&
        last->colour == keyframe.colour)
        ++last->duration;
    else
        layer.keyframes.push_back(std::move(keyframe));
}

void AppendLabel(sTimelineSource& timeline, const std::vector<sJoint>& joints, const cSourceValue& label)
{
    label.AllowOnly({"name", "frames", "loop", "keys", "meta"});
    const int frames = label["frames"].Int(1);
    if (frames < 1 || frames > UINT16_MAX)
        label["frames"].Fail("must be from 1 to 65535");

    const std::vector<sKeyPose> poses = ReadKeyPoses(label, joints, frames);
    for (std::size_t i = 0; i < joints.size(); ++i)
        for (int frame = 0; frame < frames; ++frame)
            AppendFrame(timeline.layers[i], joints[i], Place(joints, i, poses, float(frame)), timeline.frameCount,
                        frame);

    if (label.Has("name"))
        timeline.labels.push_back({label["name"].Text(), timeline.frameCount});
    timeline.frameCount += frames;
}

} // namespace

std::string GetRigName(const cSourceValue& rig)
{
    return rig["name"].Text("character");
}

sTimelineSource BakeRig(const cSourceValue& rig, int fps)
{
    rig.AllowOnly({"name", "joints", "labels"});
    const std::vector<sJoint> joints = ReadJoints(rig["joints"].Items());
    if (joints.empty() || rig["labels"].Items().empty())
        rig.Fail("a rig needs a joint and a label");

    sTimelineSource timeline{.name = GetRigName(rig), .fps = fps};
    for (const cSourceValue& joint : rig["joints"].Items())
        timeline.layers.push_back({{},
                                   joint["name"].Text(),
                                   joint["tag"].Text(""),
                                   std::uint8_t(joint["material"].Int(Animation::kDefaultMaterial))});
    for (const cSourceValue& label : rig["labels"].Items())
        AppendLabel(timeline, joints, label);

    // Joints are listed back to front, layers front to back.
    std::ranges::reverse(timeline.layers);
    return timeline;
}

} // namespace ContentBuild
