#pragma once

namespace Velmora {

/// The engine's variant. An integer is all that the tool ever puts into one.
class Variable
{
public:
    void setInt(int value) { m_value = value; }
    int toInt() const { return m_value; }

private:
    int m_value = 0;
};

} // namespace Velmora
