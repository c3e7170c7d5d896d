#pragma once

#include "animation/AnimationManager.h"
#include "animation/GeometryVisitors.h"
#include "contentbuild/animation/CanimWriter.h"
#include "contentbuild/animation/RigCompiler.h"
#include "contentbuild/core/BuildJob.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

/// The managers, and canims made by the real writers and entered in one lookup table.
class AnimationFixture : public testing::Test
{
protected:
    static constexpr cHashedString kTable = "table"_hash;

    std::map<std::string, std::string> Compile(const std::string& name, const std::string& rigSource)
    {
        files.Write(name + ".rig.lua", rigSource);
        ContentBuild::cBuildJob job(files.DataFolder(), name + ".rig.lua", ".rig.lua");
        ContentBuild::CompileRig(job);
        return job.Outputs();
    }

    const Animation::cCanim* LoadRig(const std::string& name, const std::string& rigSource)
    {
        for (const auto& [path, bytes] : Compile(name, rigSource))
            files.Write(path, bytes);
        Animation::cAnimationMetaManager::Instance().RefreshFileList();
        return Load(name);
    }

    const Animation::cCanim* Load(const std::string& name, const ContentBuild::sCanimFile& file)
    {
        files.Write("canims/" + name + "/" + name + ".canim", file.Encode());
        return Load(name);
    }

    const Animation::cCanim* Load(const std::string& name)
    {
        const Animation::cCanim* canim = animations.Load(name);
        animations.BuildLookupTable(cHashedString(name), kTable);
        return canim;
    }

    static std::vector<Vect2> Triangles(const Animation::cAnimation& animation, const Animation::sAnimParams& params,
                                        const std::vector<cHashedString>& symbols = {},
                                        const Animation::sSymbolOverrideTable& overrides = {})
    {
        std::vector<Vect2> points;
        Animation::cAnimCollectCollisionVisitor visitor({kTable}, symbols, points);
        visitor.overrides = overrides;
        EXPECT_TRUE(animation.Evaluate(params, visitor));
        return points;
    }

    TestFiles files;
    LogCapture log;
    Rendering::TextureManager textures;
    Rendering::TextureBankManager banks;
    Animation::cAnimationManager animations;
};
