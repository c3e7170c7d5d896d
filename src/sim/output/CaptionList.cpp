#include "sim/output/CaptionList.h"

#include "util/LuaObject.h"

bool ReadCaptionList(sCaptionList& captions, const char* field, const LuaObject& lua)
{
    captions = {};
    for (const LuaObject& entry : lua.Table(field).Values())
    {
        if (captions.count == sCaptionList::kMaxCount)
            break;
        captions.texts[captions.count] = LocString::FromLua(entry, "caption");
        entry.Get("duration", captions.durations[captions.count++]);
    }
    if (lua.Table(field))
        return true;

    captions.texts[0] = LocString::FromLua(lua, field);
    if (!captions.texts[0].IsEmpty())
        captions.durations[captions.count++] = sCaptionList::kUntilLineEnds;
    return true;
}
