#include "util/LuaObject.h"
#include "util/Vect2.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

/// Compiles, runs and reads a data file of 1,000 records with five fields each.
void ReadLuaRecords(benchmark::State& state)
{
    std::string source = "records = {\n";
    for (int i = 0; i < 1000; ++i)
    {
        const std::string n = std::to_string(i);
        source += "{ name = 'item" + n + "', count = " + n + ", mass = 1.5, solid = true, at = { " + n + ", 2 } },\n";
    }
    source += "}";

    for (auto _ : state)
    {
        LuaObject file;
        file.DoString(source);
        for (const LuaObject& record : file["records"].Array())
        {
            benchmark::DoNotOptimize(record.GetHash("name"));
            benchmark::DoNotOptimize(record.GetOr("count", 0));
            benchmark::DoNotOptimize(record.GetOr("mass", 0.0f));
            benchmark::DoNotOptimize(record.GetOr("solid", false));
            benchmark::DoNotOptimize(record.GetOr("at", Vect2{}));
        }
    }
}

} // namespace

BENCHMARK(ReadLuaRecords)->Name("foundation/lua_records")->Unit(benchmark::kMicrosecond);
