#pragma once

#include <string>

namespace Services
{

/// The login name of the user running the program; empty when the system does not say.
std::string GetSystemUserName();

} // namespace Services
