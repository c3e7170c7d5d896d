#include "ui/ListenerList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

using UI::UIEvent;
using UI::UIEventKind;

/// Writes its letter to a shared trace and answers as it is told.
class Recorder final : public UI::UIEventListener
{
public:
    Recorder(std::string& trace, char letter, bool handles = false) : trace(trace), letter(letter), handles(handles) {}

    bool HandleEvent(const UIEvent& /*event*/) override
    {
        trace += letter;
        if (onEvent)
            onEvent();
        return handles;
    }

    std::function<void()> onEvent;

private:
    std::string& trace;
    char letter;
    bool handles;
};

const UIEvent kEvent(UIEventKind::Activated);

TEST(ListenerList, TheFirstListenerThatHandlesEndsTheDispatch)
{
    std::string trace;
    Recorder a(trace, 'A'), b(trace, 'B', true), c(trace, 'C');
    UI::ListenerList list;
    for (Recorder* listener : {&a, &b, &c})
        UI::AddListener(list, *listener);

    EXPECT_TRUE(UI::DispatchEvent(list, kEvent));
    EXPECT_EQ(trace, "AB");

    UI::EraseListener(list, b);
    trace.clear();
    EXPECT_FALSE(UI::DispatchEvent(list, kEvent));
    EXPECT_EQ(trace, "AC");
}

TEST(ListenerList, OneListenerTwiceIsCalledTwiceAndErasedOnceAtATime)
{
    std::string trace;
    Recorder a(trace, 'A'), b(trace, 'B');
    UI::ListenerList list;
    for (Recorder* listener : {&a, &b, &a})
        UI::AddListener(list, *listener);
    UI::DispatchEvent(list, kEvent);
    UI::EraseListener(list, a);
    UI::DispatchEvent(list, kEvent);
    EXPECT_EQ(trace, "ABA"
                     "BA");
}

TEST(ListenerList, AListenerAddedDuringADispatchHearsOnlyTheNextEvent)
{
    std::string trace;
    Recorder a(trace, 'A'), d(trace, 'D');
    UI::ListenerList list;
    UI::AddListener(list, a);
    a.onEvent = [&] {
        UI::AddListener(list, d);
        a.onEvent = nullptr;
    };

    UI::DispatchEvent(list, kEvent);
    EXPECT_EQ(trace, "A");
    UI::DispatchEvent(list, kEvent);
    EXPECT_EQ(trace, "AAD");
}

TEST(ListenerList, AListenerRemovedDuringADispatchIsNotCalledAfterwards)
{
    std::string trace;
    Recorder a(trace, 'A'), c(trace, 'C');
    auto b = std::make_unique<Recorder>(trace, 'B');
    UI::ListenerList list;
    for (Recorder* listener : {&a, b.get(), &c})
        UI::AddListener(list, *listener);
    a.onEvent = [&] {
        UI::EraseListener(list, *b);
        b.reset();
    };

    EXPECT_FALSE(UI::DispatchEvent(list, kEvent));
    EXPECT_EQ(trace, "AC");
}

TEST(ListenerList, NestedDispatchesToOneListEachWalkTheirOwnCopy)
{
    // As a click handler that focuses its own widget: the focus events go to the same list mid-dispatch.
    std::string trace;
    Recorder a(trace, 'A'), b(trace, 'B'), c(trace, 'C');
    UI::ListenerList list;
    for (Recorder* listener : {&a, &b, &c})
        UI::AddListener(list, *listener);
    int depth = 0;
    b.onEvent = [&] {
        if (depth++ < 2)
        {
            trace += '(';
            UI::DispatchEvent(list, kEvent);
            trace += ')';
        }
    };

    UI::DispatchEvent(list, kEvent);
    EXPECT_EQ(trace, "AB(AB(ABC)C)C");
}

TEST(ListenerList, AListDestroyedByItsOwnListenerEndsTheDispatch)
{
    std::string trace;
    auto list = std::make_unique<UI::ListenerList>();
    Recorder a(trace, 'A'), b(trace, 'B');
    UI::AddListener(*list, a);
    UI::AddListener(*list, b);
    a.onEvent = [&] { list.reset(); };

    EXPECT_FALSE(UI::DispatchEvent(*list, kEvent));
    EXPECT_EQ(trace, "A");
}

} // namespace
