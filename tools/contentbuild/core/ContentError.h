#pragma once

#include <stdexcept>

namespace ContentBuild
{

/// A mistake in the content. Compilers throw it; the builder reports it under the source's name.
class cContentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace ContentBuild
