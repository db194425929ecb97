#pragma once

#include <QTest>

/// Runs the event loop until \a condition holds. The limit only ends a test that has failed, so it
/// is long enough for a crowded machine.
template<typename Condition>
[[nodiscard]] bool eventually(Condition condition)
{
    return QTest::qWaitFor(condition, 60'000);
}
