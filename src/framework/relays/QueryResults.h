#pragma once

#include <algorithm>
#include <vector>

namespace Nerith::Core {

/// What a relay's query found, and the fixed buffer that it may hand out instead.
template <class T>
class QueryResults {
public:
    void SetCapacity(int capacity) { _buffer.resize(std::max(capacity, 0)); }

    /// The list to raise an event with; empty when nothing was found. The buffer goes out whole:
    /// beyond this query's results it holds what earlier ones left, or empty entries.
    const std::vector<T>& Deliver(bool useBuffer) {
        if (!useBuffer || found.empty()) {
            return found;
        }
        std::copy_n(found.begin(), std::min(found.size(), _buffer.size()), _buffer.begin());
        return _buffer;
    }

    std::vector<T> found;

private:
    std::vector<T> _buffer;
};

} // namespace Nerith::Core
