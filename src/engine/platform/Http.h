#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
    static constexpr std::size_t defaultByteCap = 32 << 20;

    std::string url;
    float timeoutSeconds = 10;           ///< For all of it, the body included.
    std::optional<std::string> jsonBody; ///< With one it is a POST.
    bool followsRedirects = true;
    std::size_t byteCap = defaultByteCap;
};

/// How a request ended.
enum class HttpOutcome {
    answered, ///< An answer of any status came whole.
    tooLong,  ///< The answer did not fit in the request's byte cap.
    failed,   ///< No whole answer came, for any other reason.
};

struct HttpResponse {
    bool IsSuccess() const {
        return outcome == HttpOutcome::answered && status >= 200 && status < 300;
    }

    HttpOutcome outcome = HttpOutcome::answered;
    int status = 0;
    std::string body;
    std::string error; ///< Why no whole answer came; empty for an answer of any status.
};

/// A request under way, to be polled.
class HttpTask {
public:
    /// Once this is true, whatever the request's callback wrote may be read.
    bool IsCompleted() const { return *_isCompleted; }

private:
    friend class Http;

    std::shared_ptr<std::atomic<bool>> _isCompleted = std::make_shared<std::atomic<bool>>(false);
};

/// Web requests, each on a thread of its own. Addresses may come from outside: anything but http
/// and https fails, also at the end of a redirect.
class Http {
public:
    /// For the main thread. `onAnswer` runs on the request's thread, so it must own what it uses.
    /// The end of the app cuts a request short, and then there is no answer.
    static HttpTask Send(HttpRequest request, std::function<void(HttpResponse)> onAnswer = {});

    /// Percent-encodes everything but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
};

} // namespace engine
