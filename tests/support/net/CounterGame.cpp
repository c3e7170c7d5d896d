#include "support/net/CounterGame.h"

#include "util/Serializer.h"

void CounterGame::Serialize(cSerializer& serializer)
{
    if (serializer.IsReading())
        ++restores;
    serializer.Serialize("tick", tick);
    serializer.Serialize("total", total);
    serializer.Serialize("inputs", inputs);
}

void CounterGame::StepOneTick()
{
    for (const auto& [playerId, input] : inputs)
        total = total * 31 + input;
    if (tick >= divergesAt)
        ++total;
    stepInputs.push_back(inputs);
    inputs.clear();
    ++tick;
}
