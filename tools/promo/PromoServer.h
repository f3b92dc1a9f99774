#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace promo {

/// A web server on the loopback address that plays the publisher's promotion service. A path that
/// it was given nothing for answers 404, but for these, which misbehave: /broken answers 500,
/// /stall never answers, /endless never ends, and /to-file redirects to a local file.
class PromoServer {
public:
    struct Visit {
        std::string target; ///< The path with its query.
        std::string body;
    };

    /// Port 0 takes any that is free.
    explicit PromoServer(int port = 0);
    ~PromoServer();

    const std::string& Address() const { return _address; }

    void Serve(const std::string& path, std::string body);

    /// A line of a promotion as JSON, whose video is at "/" and its id.
    std::string Line(const std::string& id, double cpm) const;

    std::vector<Visit> VisitsTo(std::string_view pathStart) const;

    /// While held, the answers to requests wait (their visits are noted at once), so that a test
    /// can act while a request is surely under way, however fast the loopback answers.
    void Hold(bool isHeld) { _isHeld = isHeld; }

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    void Misbehave(const std::string& path, httplib::Response& response) const;

    mutable std::mutex _lock;
    std::map<std::string, std::string> _bodies;
    std::vector<Visit> _visits;
    std::atomic<bool> _isEnding = false;
    std::atomic<bool> _isHeld = false;

    std::string _address;
    std::unique_ptr<httplib::Server> _server;
    std::jthread _thread;
};

} // namespace promo
