#pragma once

[[noreturn]] void FailAssertion(const char* condition, const char* file, int line);

/// Stops the program, in every build type, when the code breaks its own rules. Bad data never comes here.
#define VANTOREL_ASSERT(condition) ((condition) ? void(0) : FailAssertion(#condition, __FILE__, __LINE__))
