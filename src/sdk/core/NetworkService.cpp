/*
 * Sends web requests and turns each response into an `Answer` holding either data or an error
 * text. The public methods differ only in the request they build; `SendAndReport` sets the
 * timeout, sends it and sorts the outcome. A routine can pass `Into` as the callback, await the
 * task with `UntilCompleted` and then read the stored answer.
 */
#include "sdk/core/NetworkService.h"

#include "sdk/core/ZKThreadService.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {
namespace {

// 1,048,576 bytes, the cap for answers read as text; `GetAsByteArray` lets its caller choose
// another.
constexpr std::size_t mostTextBytes = 1 << 20;

HttpTask SendAndReport(std::string_view method, HttpRequest request, int timeout,
                       NetworkService::OnAnswer callback) {
    request.timeoutSeconds = static_cast<float>(timeout);

    // The closure copies the URL because `request` is moved away when it is sent. `method` is only
    // a view, so callers must pass text that outlives the request, as the literals below do.
    auto report = [method, url = request.url, answer = std::move(callback)](HttpResponse response) {
        if (response.IsSuccess()) {
            // An unsuccessful status such as 404 gives an error whose `outcome` stays `answered`.
            // When no proper answer came, the error is also logged and carries the real `outcome`,
            // so a caller can tell the two apart.
            answer({.data = std::move(response.body)});
        } else if (response.outcome == HttpOutcome::answered) {
            answer(
                {.error = fmt::format("Request failed. Error status code: {}.", response.status)});
        } else {
            ZorvanKitDebug::LogError(
                fmt::format("[NetworkService] {} message: + {}, url: {}", method,
                            WithTrace(std::runtime_error(response.error)), url));
            answer({.error = fmt::format("NetworkService {} method exception: {}.", method,
                                         response.error),
                    .outcome = response.outcome});
        }
    };
    return Http::Send(std::move(request), std::move(report));
}

} // namespace

NetworkService::OnAnswer NetworkService::Into(std::shared_ptr<Answer> answer) {
    // The callback shares ownership of the place, so a late answer still has somewhere to go if
    // the routine has let go of its pointer.
    return [place = std::move(answer)](Answer given) { *place = std::move(given); };
}

HttpTask NetworkService::GetAsString(const std::string& url, int timeout, OnAnswer callback) {
    return SendAndReport("GetAsString", {.url = url, .byteCap = mostTextBytes}, timeout,
                         std::move(callback));
}

HttpTask NetworkService::GetAsByteArray(const std::string& url, int timeout, OnAnswer callback,
                                        std::size_t byteCap) {
    return SendAndReport("GetAsByteArray", {.url = url, .byteCap = byteCap}, timeout,
                         std::move(callback));
}

HttpTask NetworkService::Post(const std::string& url, int timeout, std::string json,
                              OnAnswer callback) {
    return SendAndReport("Post",
                         {.url = url, .jsonBody = std::move(json), .byteCap = mostTextBytes},
                         timeout, std::move(callback));
}

Wait UntilCompleted(HttpTask task) {
    // The task moves into the condition and lives as long as the wait does.
    return Until([awaited = std::move(task)] { return awaited.IsCompleted(); });
}

} // namespace sdk
