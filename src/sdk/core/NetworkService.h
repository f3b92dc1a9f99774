#pragma once

#include "engine/platform/Http.h"
#include "sdk/Prelude.h"

namespace sdk {

/// The SDK's web requests. There are no retries. A callback runs on a worker thread before its task
/// completes, so it should only store what it is given.
class NetworkService {
public:
    /// One of `data` and `error` is empty.
    struct Answer {
        std::string data;
        std::string error;
        HttpOutcome outcome = HttpOutcome::answered;
    };

    using OnAnswer = std::function<void(Answer answer)>;

    /// Puts the answer in a place for a routine to read.
    static OnAnswer Into(std::shared_ptr<Answer> answer);

    static HttpTask GetAsString(const std::string& url, int timeout, OnAnswer callback);
    /// A longer answer is an error.
    static HttpTask GetAsByteArray(const std::string& url, int timeout, OnAnswer callback,
                                   std::size_t byteCap = HttpRequest::defaultByteCap);
    static HttpTask Post(const std::string& url, int timeout, std::string json, OnAnswer callback);
};

/// For a routine to await.
Wait UntilCompleted(HttpTask task);

} // namespace sdk
