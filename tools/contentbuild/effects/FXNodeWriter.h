#pragma once

#include <span>

class BinaryWriter;

namespace ContentBuild
{

class cSourceValue;
struct sBankImage;

/// Writes a root that lives as long as any of the nodes, which may name the images.
void WriteFXTree(BinaryWriter& file, std::span<const cSourceValue* const> nodes, std::span<const sBankImage> images);

} // namespace ContentBuild
