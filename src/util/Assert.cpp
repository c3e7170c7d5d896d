#include "util/Assert.h"

#include "util/Log.h"

#include <cstdio>
#include <cstdlib>

void FailAssertion(const char* condition, const char* file, int line)
{
    LogError(LogChannel::Crash, "Assertion failed: %s (%s:%d)", condition, file, line);
    std::fprintf(stderr, "Assertion failed: %s (%s:%d)\n", condition, file, line);
    std::abort();
}
