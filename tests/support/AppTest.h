#pragma once

#include "engine/Engine.h"
#include "engine/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

using engine::TemporaryFolder;

/// Keeps the lines that are logged.
class LogRecorder : public engine::Object {
public:
    /// To be called for each new app.
    void Listen();
    bool Contains(std::string_view text);
    /// Of the lines that hold it.
    int Count(std::string_view text);

private:
    std::vector<std::string> _lines;
};

/// Runs an `App` on the real content folder plus whatever the test provides, with a store of its
/// own. The test fails if it ends with a fault that it did not take.
class AppTest : public testing::Test, public engine::Object {
public:
    /// The node at this path from the top of the scene. Throws when there is none.
    static engine::Ref<engine::Node> NodeAt(std::string_view path);

    /// The number of faults since the last call, which then no longer fail the test.
    static int TakeFaults();

protected:
    static constexpr float frameSeconds = 1.0f / 60;

    AppTest();
    ~AppTest() override;

    /// Adds a content file, such as "templates/lamp.yaml". It lasts through restarts.
    void Provide(std::string path, std::string text);

    /// Starts the app in a scene written in the test. Its creation steps have run on return.
    void StartScene(std::string yaml = "[]");

    /// Quits in good order, and starts a new app in the same scene on the same store.
    void Restart();

    void Step(int frames = 1);
    void RunFor(float seconds);

    template <class T>
    static engine::Ref<T> At(std::string_view path) {
        return NodeAt(path)->Find<T>();
    }

    /// Whether a line with this in it has been logged.
    bool Logged(std::string_view text) { return _log.Contains(text); }

    engine::App& GetApp() { return *_app; }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

private:
    void MakeApp();

    TemporaryFolder _dataFolder;
    std::vector<std::pair<std::string, std::string>> _provided;
    LogRecorder _log;
    std::unique_ptr<engine::App> _app;
};

} // namespace testing_support
