#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

enum class MessageType : std::int32_t
{
    Quit = 0,
    OverlayActivated = 7,  ///< Argument 0: shown.
    PackageListReady = 10, ///< Argument 1: the number of packages.
    MountPackage = 12,     ///< Text: the package's name.
    UnmountPackage = 13,
    ContentAdded = 14, ///< Argument 0: the package's id.
    ContentRemoved = 15,
    ContentCount = 16,
    StorageEnabled = 19,
    StorageChosen = 20,
    SaveDataWriteStarted = 23,
    SaveDataWritten = 24,
    SaveDataWriteFailed = 25,
    LoadStarted = 26,
    LoadFinished = 27,
    StorageBusy = 28,
    StorageIdle = 29,
    SettingsWritten = 30,
    SettingsWriteFailed = 31,
    ToggleHud = 33,
    Viewport = 34, ///< Payload: the rectangle.
    ReloadUISounds = 47,
    SettingsChanged = 48,
    InputEvent = 49, ///< Payload: the event.
    ControllersChanged = 50
};

/// What travels on the `AppMessageBus`. The type says which of the fields carry something.
struct sMessage
{
    static constexpr std::size_t kPayloadSize = 32;

    explicit sMessage(MessageType ofType, std::int32_t first = 0, std::int32_t second = 0)
        : type(ofType), arguments{first, second}
    {
    }

    template <class T>
    void SetPayload(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kPayloadSize);
        std::memcpy(payload.data(), &value, sizeof(T));
    }

    template <class T>
    T GetPayload() const
    {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kPayloadSize);
        T value;
        std::memcpy(static_cast<void*>(&value), payload.data(), sizeof(T));
        return value;
    }

    MessageType type;
    std::array<std::int32_t, 4> arguments{};
    std::array<bool, 2> flags{};
    std::array<std::byte, kPayloadSize> payload{};
    std::string text;
};
