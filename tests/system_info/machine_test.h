#pragma once

#include "system_info/system_info.h"
#include "tests/support/hardware/fake_machine.h"
#include "tests/support/qt_printers.h"

#include <QTextStream>

inline QString reportOf(SystemInfo &system)
{
    QString report;
    QTextStream stream(&report);
    system.write_report(stream);
    return report;
}

MATCHER_P(HasLines, lines, "has the lines\n" + std::string(lines))
{
    return ('\n' + arg).contains('\n' + QString::fromStdString(lines) + '\n');
}

/// For a whole SystemInfo on the machine, or for one source with files and log.
class MachineTest : public testing::Test
{
protected:
    QString logged() const { return log.entries().join('\n') + '\n'; }

    FakeMachine machine;
    const SystemFiles files{machine.root()};
    DetectionLog log;
};
