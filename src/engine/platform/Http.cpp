/*
 * Sends web requests with libcurl, each on a thread of its own. Send() starts a thread that runs a
 * Transfer, hands the response to the callback on that same thread, and marks the task completed.
 * HttpThreads holds the threads; when it is destroyed, it stops and joins them before it shuts
 * libcurl down. A stopped transfer gives no response, so its callback is not called, though its
 * task still completes.
 */
#include "engine/platform/Http.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Service.h"

#include <curl/curl.h>

#include <cctype>
#include <list>
#include <thread>

namespace engine {
namespace {

constexpr long mostRedirects = 10;
constexpr const char* webSchemes = "http,https";

/// How soon a transfer notices that the app is ending.
constexpr int stopPollMs = 20;

/// A scheme may be written in either case.
bool IsWebAddress(std::string_view url) {
    const std::string scheme = text::ToLower(url.substr(0, url.find(':') + 1));
    return scheme == "http:" || scheme == "https:";
}

/// One request, from start to finish on the calling thread.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : _request(request) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle must leave the multi handle before either is cleaned up. The headers go
        // last, because curl uses the list without copying it.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_multi_cleanup(_multi);
        curl_slist_free_all(_headers);
    }

    /// Nothing when it was stopped.
    std::optional<HttpResponse> Run(const std::stop_token& stop) {
        if (!IsWebAddress(_request.url)) {
            return HttpResponse{.outcome = HttpOutcome::failed,
                                .error = "Only http and https addresses are requested"};
        }
        Configure();
        curl_multi_add_handle(_multi, _easy);

        int running = 0;
        // curl_multi_perform() does what it can without waiting, and the poll below then sleeps
        // until there is traffic or 20 ms have passed. That is how a stop request is noticed even
        // when the server is silent.
        while (curl_multi_perform(_multi, &running) == CURLM_OK && running > 0) {
            if (stop.stop_requested()) {
                return std::nullopt;
            }
            curl_multi_poll(_multi, nullptr, 0, stopPollMs, nullptr);
        }
        return Outcome();
    }

private:
    void Configure() {
        // Curl takes 0 as no time limit, so 0.0004 seconds, which truncates to 0, becomes 1 ms.
        const long timeoutMs = std::max(static_cast<long>(_request.timeoutSeconds * 1000), 1L);
        curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, webSchemes);
        // Redirects are held to the same schemes, since IsWebAddress() sees only the first
        // address.
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, webSchemes);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, _request.followsRedirects ? 1L : 0L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        // Curl must not use signals for its timeouts when it runs on several threads.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);

        if (_request.jsonBody) {
            _headers = curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8");
            curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
            // This also makes the request a POST. Curl keeps the pointer, so the body must outlive
            // the transfer.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.jsonBody->c_str());
        }
    }

    /// Taking less than was offered fails the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // With a cap of 1000 and 900 bytes held, 100 more are taken, but 200 are refused whole.
        if (transfer._body.size() + count > transfer._request.byteCap) {
            return 0;
        }
        transfer._body.append(bytes, count);
        return count;
    }

    HttpResponse Outcome() {
        int waiting = 0;
        const CURLMsg* message = curl_multi_info_read(_multi, &waiting);
        // No message means that the loop ended on an error of the multi handle, which is reported
        // as a failure.
        const CURLcode result = message != nullptr ? message->data.result : CURLE_FAILED_INIT;
        // Receive() is the only writer, and it refuses bytes only when they exceed the cap.
        if (result == CURLE_WRITE_ERROR) {
            return {.outcome = HttpOutcome::tooLong,
                    .error = fmt::format("The answer is longer than {} bytes", _request.byteCap)};
        }
        if (result != CURLE_OK) {
            return {.outcome = HttpOutcome::failed, .error = curl_easy_strerror(result)};
        }

        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        // A status such as 404 arrives here too: curl counts it as a completed transfer.
        return {.status = static_cast<int>(status), .body = std::move(_body)};
    }

    // Only a reference, so the request must outlive the transfer; in Send() the thread's own
    // closure holds it.
    const HttpRequest& _request;
    CURLM* _multi = curl_multi_init();
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _body;
};

/// Owns the requests' threads, so that none outlives the app.
class HttpThreads {
public:
    HttpThreads() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    HttpThreads(const HttpThreads&) = delete;
    HttpThreads& operator=(const HttpThreads&) = delete;

    ~HttpThreads() {
        // Destroying a jthread requests a stop and then joins it. No transfer may still be running
        // when curl is cleaned up.
        _running.clear();
        curl_global_cleanup();
    }

    void Add(HttpTask task, std::jthread thread) {
        // Finished threads are cleared away at the next request. Joining them is brief, since
        // setting the flag is the last thing their work does.
        std::erase_if(_running, [](const auto& entry) { return entry.first.IsCompleted(); });
        _running.emplace_back(std::move(task), std::move(thread));
    }

private:
    std::list<std::pair<HttpTask, std::jthread>> _running;
};

} // namespace

HttpTask Http::Send(HttpRequest request, std::function<void(HttpResponse)> onAnswer) {
    HttpThreads& threads = Service<HttpThreads>();
    HttpTask task;

    auto work = [task, sent = std::move(request),
                 answer = std::move(onAnswer)](const std::stop_token& stop) {
        // An exception that escaped from a thread would end the program, so one thrown by the
        // callback is logged instead.
        try {
            std::optional<HttpResponse> response = Transfer(sent).Run(stop);
            if (response && answer) {
                answer(std::move(*response));
            }
        } catch (const std::exception& error) {
            Log::Error("The answer to a web request was lost: {}", error.what());
        }
        *task._isCompleted = true;
    };
    threads.Add(task, std::jthread(std::move(work)));
    return task;
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        const bool isMark = std::string_view("-._~").find(character) != std::string_view::npos;
        // The limit of 0x80 keeps a locale from passing other bytes as letters. "a b" becomes
        // "a%20b", and a two-byte UTF-8 character becomes two escapes.
        if (isMark || (byte < 0x80 && std::isalnum(byte) != 0)) {
            escaped += character;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

} // namespace engine
