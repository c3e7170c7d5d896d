#pragma once

namespace Platform
{

/// Hands a web address to the desktop, whose default browser shows it. False, and logged, when the desktop could not
/// be asked; when it was asked but has no browser to show the address, one line says so once it has answered.
bool OpenWebAddress(const char* address);

} // namespace Platform
