#include "platform/audio/Types.h"

namespace Audio
{

const char* Describe(Result result)
{
    switch (result)
    {
    case Result::Ok:
        return "No error.";
    case Result::NoDevice:
        return "No sound device could be opened.";
    case Result::FileNotFound:
        return "The file was not found.";
    case Result::BadFile:
        return "The file is damaged.";
    case Result::UnknownEvent:
        return "No project has such an event.";
    case Result::UnknownParameter:
        return "There is no such parameter.";
    case Result::UnknownPreset:
        return "No project has such a preset.";
    case Result::NotLoaded:
        return "The event's group is not loaded.";
    case Result::BadValue:
        return "The value is not a number.";
    case Result::StaleId:
        return "It has been released.";
    }
    return "";
}

} // namespace Audio
