/*
 * Sets up the process-wide state for one run, drives the steps of each frame in a fixed order, and
 * takes everything down again. A single pointer marks the running App, and the services that do
 * the work are looked up as they are needed. Start loads the first scene, RunFrame then repeats
 * until Quit, and after Quit frames and background changes do nothing. Constructor and destructor
 * share one reset, so nothing passes from one run to the next.
 */
#include "engine/scene/App.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Random.h"
#include "engine/base/Resettable.h"
#include "engine/loading/AssetStore.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneSwitcher.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Services.h"

#include <stdexcept>

namespace engine {
namespace {

App* currentApp = nullptr;

void OpenDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
    }

    // The store comes first: a second copy of the game must fail before it touches the log.
    Preferences::Open(folder / "preferences.sqlite");
    Log::SetFile(folder / "skerry.log");
    Files::SetDataFolder(folder);
}

void ResetProcessState() {
    ResettableState::ResetAll();
    Services::DestroyAll();
    Preferences::Close();
    Files::SetDataFolder({});
    Log::SetFile({});
}

} // namespace

App::App(AppSettings settings) : _settings(std::move(settings)) {
    if (currentApp != nullptr) {
        throw std::logic_error("there is an App already");
    }

    // Clears what was made before there was an App, such as a service that read its settings
    // without one.
    ResetProcessState();
    if (!_settings.dataFolder.empty()) {
        OpenDataFolder(_settings.dataFolder);
    }

    // Set only after the data folder has opened: if that throws, no destructor runs to clear the
    // pointer, and a later App must still be possible.
    currentApp = this;
    MainThread::RecordCurrent();
    Random::SeedAll(_settings.seed);
    Service<FrameClock>().SetVirtualUtc(_settings.virtualUtc);
}

App::~App() {
    Service<RoutineRunner>().FreeAll();
    Service<SceneTree>().FreeEverything();
    Service<AssetStore>().FreeAll();
    // The pointer is cleared after this, so code that runs during the teardown can still reach
    // Current().
    ResetProcessState();
    currentApp = nullptr;
    MainThread::Forget();
}

App& App::Current() {
    if (currentApp == nullptr) {
        throw std::logic_error("there is no App");
    }
    return *currentApp;
}

bool App::Exists() {
    return currentApp != nullptr;
}

std::string_view App::Version() {
    return SKERRY_VERSION;
}

void App::Start(std::string_view scenePath) {
    onBeforeFirstScene();
    Scenes::Load(scenePath);
    // Swaps the scene in now instead of at the end of a frame. There is no Guard here as in
    // FinishFrame, so an exception reaches the caller.
    Service<SceneSwitcher>().Advance();
    onAfterFirstScene();
}

void App::RunFrame(float realDelta) {
    if (_isQuitting) {
        return;
    }

    SceneTree& tree = Service<SceneTree>();
    RoutineRunner& routines = Service<RoutineRunner>();

    Service<FrameClock>().BeginFrame(realDelta);
    Log::Deliver();
    Services::Run(&System::BeginFrame);

    // Comes before physics and frame steps, so that components of a scene swapped in at the end of
    // the last frame have had their first-frame step.
    tree.RunFirstFrames();
    RunPhysics();
    tree.RunFrameSteps();
    routines.RunFrameWaits();
    Services::Run(&System::Advance);
    Services::Run(&System::Animate);
    tree.RunAfterFrameSteps();

    Services::Run(&System::PrepareDraw);
    onDraw();
    routines.RunEndOfFrameWaits();
    FinishFrame();
}

void App::RunPhysics() {
    // Runs as many steps as the clock has due, which may be none or several in one frame;
    // AfterPhysics still runs once.
    while (Service<FrameClock>().TakePhysicsStep()) {
        Service<SceneTree>().RunPhysicsSteps();
        Services::Run(&System::PhysicsStep);
        Service<RoutineRunner>().RunPhysicsWaits();
    }
    Services::Run(&System::AfterPhysics);
}

void App::FinishFrame() {
    SceneTree& tree = Service<SceneTree>();
    // Destruction and the scene switch come before the freeing below, so that what they let go of
    // can be freed in this same frame. Assets follow nodes because nodes may hold the last
    // references to them.
    tree.DestroyDue();
    Guard(nullptr, [] { Service<SceneSwitcher>().Advance(); });

    Service<RoutineRunner>().FreeEnded();
    tree.FreeDestroyed();
    Service<AssetStore>().FreeUnowned();
    Preferences::Update();
    Services::Run(&System::EndFrame);
}

void App::SetInBackground(bool inBackground) {
    if (inBackground == _inBackground || _isQuitting) {
        return;
    }

    // A scene that has just been swapped in is only half set up; a save now would store it empty.
    Service<SceneTree>().RunFirstFrames();

    // Changed before the events, so that handlers see the new state.
    _inBackground = inBackground;
    if (inBackground) {
        onBackground();
        // The system may stop a program in the background at any moment: what it saved on the
        // way there must be on the disk first.
        Preferences::Flush();
    } else {
        onForeground();
    }
}

void App::Quit() {
    if (_isQuitting) {
        return;
    }

    Service<SceneTree>().RunFirstFrames();
    // Set before onQuit, so that a handler that calls Quit again returns at once.
    _isQuitting = true;
    onQuit();

    Service<SceneTree>().DestroyEverything();
    Service<AssetStore>().DisableAll();
    // Flushed after the teardown steps, so that preferences they set are written too.
    Preferences::Flush();
    Log::Deliver();
}

} // namespace engine
