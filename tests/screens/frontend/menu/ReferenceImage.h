#pragma once

#include "support/gpu/Picture.h"

#include <string>

/// Compares a picture with the PNG of that name beside these tests, each channel within `tolerance`. Empty when they
/// match; otherwise says where they first differ. A missing reference is written from the picture, to be looked
/// at and committed, and reported as a mismatch.
std::string CompareWithReference(const Picture& picture, const std::string& name, int tolerance = 2);
