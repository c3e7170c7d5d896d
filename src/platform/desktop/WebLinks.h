#pragma once

namespace Platform
{

/// Hands a web address to the desktop, whose default browser shows it. False, and logged, when the desktop could not
/// be asked.
bool OpenWebAddress(const char* address);

} // namespace Platform
