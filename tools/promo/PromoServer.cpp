/*
 * Answers HTTP requests on the loopback address from a table of bodies, and notes each visit.
 * Requests are handled on the HTTP library's threads while the owner calls Serve and VisitsTo, so
 * the bodies and visits are shared under _lock, and the two flags are atomic. A request is noted,
 * waits while the server is held, and then gets its body or goes to Misbehave.
 */
#include "promo/PromoServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace promo {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr const char* anyBytes = "application/octet-stream";
constexpr std::chrono::milliseconds pollPeriod{5};
constexpr std::size_t endlessChunkBytes = 1 << 16;
constexpr int serverError = 500;
constexpr int notFound = 404;

} // namespace

PromoServer::PromoServer(int port) : _server(std::make_unique<httplib::Server>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
    };
    // The pattern matches any path, so the choice of answer is left wholly to Answer.
    _server->Get(".*", answer).Post(".*", answer);
    Serve("/impression", "seen");
    Serve("/click", "");

    // The port that was really bound must be known before _address is made, since Line builds its
    // links from it.
    if (port == 0) {
        port = _server->bind_to_any_port(loopback);
    } else if (!_server->bind_to_port(loopback, port)) {
        throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
    }
    _address = fmt::format("http://{}:{}", loopback, port);

    // It cannot be stopped before it runs.
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) {
        std::this_thread::sleep_for(pollPeriod);
    }
}

PromoServer::~PromoServer() {
    // The flag must be set before the stop: handlers that are held or stalled leave their loops
    // only when they see it, and the thread, which is joined as the members are destroyed, waits
    // for them.
    _isEnding = true;
    _server->stop();
}

void PromoServer::Serve(const std::string& path, std::string body) {
    const std::scoped_lock lock(_lock);
    _bodies[path] = std::move(body);
}

// Doubled braces come out as single ones. For the id "first", the video is at /first and the click
// at /click?id=first, both under _address.
std::string PromoServer::Line(const std::string& id, double cpm) const {
    return fmt::format(
        R"({{"external_id":"{0}","app_title":"The {0}","app_store_id":"example.{0}",)"
        R"("app_scheme":"example.{0}","creative_type":"video","cpm":{2},)"
        R"("creative_url":"{1}/{0}","impression_url":"{1}/impression?id={0}",)"
        R"("click_url":"{1}/click?id={0}"}})",
        id, _address, cpm);
}

// Works on a copy, so the record stays whole. The query counts in the match: "/click?id=first"
// picks out one promotion's clicks.
std::vector<PromoServer::Visit> PromoServer::VisitsTo(std::string_view pathStart) const {
    const std::scoped_lock lock(_lock);
    std::vector<Visit> visits = _visits;
    std::erase_if(visits, [&](const Visit& visit) { return !visit.target.starts_with(pathStart); });
    return visits;
}

void PromoServer::Answer(const httplib::Request& request, httplib::Response& response) {
    {
        // The lock ends with this block, so that visits can be read and bodies set while the
        // answer is held.
        const std::scoped_lock lock(_lock);
        _visits.push_back({request.target, request.body});
    }
    while (_isHeld && !_isEnding) {
        std::this_thread::sleep_for(pollPeriod);
    }

    // The body is looked up after the wait, so one set during a hold is used. The path has no
    // query here: /impression?id=first finds /impression.
    std::unique_lock lock(_lock);
    if (const auto body = _bodies.find(request.path); body != _bodies.end()) {
        response.set_content(body->second, anyBytes);
    } else {
        // Misbehave may wait until the server ends, which would block everyone else who needs the
        // lock.
        lock.unlock();
        Misbehave(request.path, response);
    }
}

void PromoServer::Misbehave(const std::string& path, httplib::Response& response) const {
    if (path.starts_with("/stall")) {
        while (!_isEnding) {
            std::this_thread::sleep_for(pollPeriod);
        }
    } else if (path.starts_with("/endless")) {
        // The provider never says that it is done, so the body goes on until a write fails.
        response.set_chunked_content_provider(anyBytes, [](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(endlessChunkBytes, 'x');
            return sink.write(chunk.data(), chunk.size());
        });
    } else if (path.starts_with("/to-file")) {
        response.set_redirect("file:///etc/hostname");
    } else {
        response.status = path.starts_with("/broken") ? serverError : notFound;
    }
}

} // namespace promo
