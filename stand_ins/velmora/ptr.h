#pragma once

#include <memory>

namespace Velmora {

/// A reference-counted handle.
template<typename T>
using Ptr = std::shared_ptr<T>;

} // namespace Velmora
