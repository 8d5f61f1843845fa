#include "engine/backend/headless/frame_loop.h"
#include "engine/backend/sdl_gl/windowed.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/backend/headless/quit_signal.h"
#include "engine/backend/sdl_gl/advert_overlay.h"
#include "engine/backend/sdl_gl/audio_output.h"
#include "engine/backend/sdl_gl/font.h"
#include "engine/backend/sdl_gl/gl_api.h"
#include "engine/backend/sdl_gl/input_mapper.h"
#include "engine/backend/sdl_gl/scene_renderer.h"
#include "engine/backend/sdl_gl/screenshot.h"
#include "engine/backend/sdl_gl/ui_batch.h"
#include "engine/backend/sdl_gl/ui_renderer.h"
#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/render/graphics_device.h"
#include "engine/render/screen.h"
#include "engine/ui/immediate_gui.h"

namespace engine {

namespace {
GameWindow* g_current = nullptr;

using BoolQuery = int (*)(int attribute, unsigned int* value);
constexpr int kGlxRendererVideoMemory = 0x8187;       // GLX_RENDERER_VIDEO_MEMORY_MESA, megabytes
constexpr GLenum kNvxTotalMemory = 0x9048;            // GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX, KiB

// The graphics memory the driver reports, whole megabytes (0 when it reports none).
int graphicsMemoryMegabytes() {
    GLint kib = 0;
    while (gl::GetError() != GL_NO_ERROR) {}
    gl::GetIntegerv(kNvxTotalMemory, &kib);
    if (gl::GetError() == GL_NO_ERROR && kib > 0) return kib / 1024;
    if (auto query = reinterpret_cast<BoolQuery>(SDL_GL_GetProcAddress("glXQueryCurrentRendererIntegerMESA"))) {
        unsigned int mb = 0;
        if (query(kGlxRendererVideoMemory, &mb) && mb > 0) return static_cast<int>(mb);
    }
    return 0;
}
}  // namespace

struct GameWindow::Impl {
    Engine& engine;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<glr::Font> font;
    std::unique_ptr<glr::Batch2D> batch;
    std::unique_ptr<glr::UiRenderer> ui;
    std::unique_ptr<glr::SceneRenderer> scene;
    std::unique_ptr<AudioOutput> audio;
    InputMapper input;
    Letterbox box;
    FrameReport report;
    std::vector<std::string> screenshots;
    std::vector<std::string> failed;
    bool keep = false;
    Picture kept;
    int swapInterval = -1;
    bool closed = false;
    bool minimised = false;

    explicit Impl(Engine& e) : engine(e) {}
    ~Impl();
    void open(const WindowSettings& s);
    void drawPhase();
    void finish();
    Vector2 toRender(int x, int y) const;
    void updateLetterbox();
};

GameWindow::Impl::~Impl() {
    // GL objects go before their context.
    scene.reset();
    ui.reset();
    batch.reset();
    font.reset();
    audio.reset();
    input.closeControllers();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

void GameWindow::Impl::open(const WindowSettings& s) {
    // Without a display SDL would fall back to its invisible off-screen driver, and the game would
    // run on where nobody can see it; the off-screen drivers count only when asked for by name.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    const bool driverChosen = set("SDL_VIDEODRIVER");
    if (!driverChosen) {
        if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) throw NoDisplayError("DISPLAY and WAYLAND_DISPLAY are not set");
        // Only the display system the environment names, so no other one is probed (and talks).
        if (!set("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        else if (!set("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    }
    // A display server that is busy accepting other clients can refuse one now and then: a few
    // tries before giving up on it.
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        if (attempt > 0) SDL_Delay(100);
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) == 0;
    }
    if (!started) {
        if (!driverChosen) throw NoDisplayError(std::string("the display cannot be reached: ") + SDL_GetError());
        throw WindowError(std::string("cannot start the video system: ") + SDL_GetError());
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy"))
        throw NoDisplayError(std::string("only SDL's invisible '") + driver + "' driver is there");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has its own depth; the window shows pictures and the UI
    window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    context = SDL_GL_CreateContext(window);
    if (!context) throw WindowError(std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
    if (const char* missing = gl::load([](const char* name) { return SDL_GL_GetProcAddress(name); }))
        throw WindowError(std::string("the OpenGL driver lacks ") + missing);
    try {
        font = std::make_unique<glr::Font>(FontFace::interfaceFont());
        batch = std::make_unique<glr::Batch2D>();
        ui = std::make_unique<glr::UiRenderer>(*batch, *font);
        scene = std::make_unique<glr::SceneRenderer>();
    } catch (const std::exception& e) {
        throw WindowError(e.what());
    }
    if (s.sound) audio = std::make_unique<AudioOutput>();

    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0)
        engine.service<Display>().report(mode.w, mode.h, mode.refresh_rate);
    auto& device = engine.service<GraphicsDevice>();
    device.graphicsMemorySize = graphicsMemoryMegabytes();
    if (auto* name = gl::GetString(GL_RENDERER)) device.deviceName = reinterpret_cast<const char*>(name);
    logf("window: {} x {}, {} ({} MB), display {} x {} @ {} Hz", s.width, s.height, device.deviceName, device.graphicsMemorySize,
         mode.w, mode.h, mode.refresh_rate);
}

void GameWindow::Impl::updateLetterbox() {
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    Screen& screen = engine.service<Screen>();
    box = Letterbox::fit(dw, dh, screen.width(), screen.height());
}

Vector2 GameWindow::Impl::toRender(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    // Window points to drawable pixels (they differ on high-density screens), origin at the bottom.
    const float sx = static_cast<float>(box.windowWidth) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(box.windowHeight) / static_cast<float>(std::max(wh, 1));
    return box.toRender({static_cast<float>(x) * sx, static_cast<float>(box.windowHeight) - static_cast<float>(y) * sy});
}

void GameWindow::Impl::drawPhase() {
    updateLetterbox();
    scene->render(box.renderWidth, box.renderHeight, engine.frameCount);
    scene->present(box);
    batch->begin(box.windowWidth, box.windowHeight);
    ui->drawCanvases(box, [this](const GameObject& g) { return input.isPressed(g); });
    const glr::SceneStats& st = scene->stats();
    report.sceneDrawCalls = st.drawCalls;
    report.sceneTriangles = st.triangles;
    report.renderersDrawn = st.drawn;
    report.blurred = st.blurred;
    report.widgetsDrawn = ui->lastWidgetCount();
    report.renderWidth = box.renderWidth;
    report.renderHeight = box.renderHeight;
}

void GameWindow::Impl::finish() {
    // On top of the frame's picture: the advert panel, then the immediate-mode labels.
    batch->begin(box.windowWidth, box.windowHeight);
    AdvertOverlay::draw(box, *batch, *ui);
    ui->drawGuiLabels(box, engine.service<ImmediateGui>().labels());
    batch->flush();
    if (keep || !screenshots.empty()) {
        Picture p = readFramebuffer(box.windowWidth, box.windowHeight);
        for (const std::string& path : screenshots) {
            if (writePng(p, path)) {
                logf("screenshot: {}", path);
            } else {
                logf("screenshot: cannot write '{}'", path);
                failed.push_back(path);
            }
        }
        screenshots.clear();
        if (keep) kept = std::move(p);
    }
    const int interval = engine.service<Application>().vSyncCount > 0 ? 1 : 0;
    if (interval != swapInterval) {
        SDL_GL_SetSwapInterval(interval);
        swapInterval = interval;
    }
    SDL_GL_SwapWindow(window);
    if (audio) audio->update(gatherEngineVoices(engine));
}

GameWindow::GameWindow(Engine& engine, const WindowSettings& settings) : impl_(std::make_shared<Impl>(engine)) {
    if (g_current) throw WindowError("a window is open already");
    impl_->open(settings);
    std::weak_ptr<Impl> weak = impl_;
    engine.addFrameHook(FramePhase::Draw, [weak] {
        if (auto impl = weak.lock()) impl->drawPhase();
    });
    g_current = this;
}

GameWindow::~GameWindow() {
    if (g_current == this) g_current = nullptr;
}

GameWindow* GameWindow::current() { return g_current; }

bool GameWindow::pumpEvents() {
    Impl& m = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) m.closed = true;
        if (e.type == SDL_WINDOWEVENT) noteMinimised(e.window.event);
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            setFullScreen(!fullScreen());
            continue;
        }
        m.input.handle(
            e, [&m](int x, int y) { return m.toRender(x, y); },
            [&m](int x, int y) {
                if (!AdvertOverlay::showing()) return false;
                int ww = 1, wh = 1;
                SDL_GetWindowSize(m.window, &ww, &wh);
                const float sx = static_cast<float>(m.box.windowWidth) / static_cast<float>(std::max(ww, 1));
                const float sy = static_cast<float>(m.box.windowHeight) / static_cast<float>(std::max(wh, 1));
                return AdvertOverlay::click(m.box, {static_cast<float>(x) * sx, static_cast<float>(m.box.windowHeight) - static_cast<float>(y) * sy});
            });
    }
    // A minimised game is a phone game sent to the background: it has saved (the pause
    // callbacks) and it runs no frames until it comes back.
    // It looks up every tenth of a second, so that Ctrl-C still ends a minimised game.
    while (m.minimised && !m.closed && !quitSignalCaught()) {
        if (!SDL_WaitEventTimeout(&e, 100)) continue;
        if (e.type == SDL_QUIT) m.closed = true;
        if (e.type == SDL_WINDOWEVENT) noteMinimised(e.window.event);
    }
    return !m.closed;
}

void GameWindow::noteMinimised(int windowEvent) {
    Impl& m = *impl_;
    if (windowEvent == SDL_WINDOWEVENT_MINIMIZED && !m.minimised) {
        m.minimised = true;
        m.engine.applicationPause(true);
    } else if ((windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_SHOWN ||
                windowEvent == SDL_WINDOWEVENT_MAXIMIZED) && m.minimised) {
        m.minimised = false;
        m.engine.applicationPause(false);
    }
}

void GameWindow::frame(float dt) {
    Impl& m = *impl_;
    m.updateLetterbox();
    m.input.update(dt);
    m.engine.runFrame(dt);
    m.finish();
}

void GameWindow::requestScreenshot(const std::string& path) { impl_->screenshots.push_back(path); }
const std::vector<std::string>& GameWindow::failedScreenshots() const { return impl_->failed; }
bool GameWindow::pendingScreenshots() const { return !impl_->screenshots.empty(); }
void GameWindow::keepPictures(bool on) { impl_->keep = on; }

const std::vector<unsigned char>& GameWindow::lastPicture(int& width, int& height) const {
    width = impl_->kept.width;
    height = impl_->kept.height;
    return impl_->kept.pixels;
}

const FrameReport& GameWindow::report() const { return impl_->report; }

void GameWindow::setFullScreen(bool on) { SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

bool GameWindow::fullScreen() const { return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void GameWindow::resize(int width, int height) { SDL_SetWindowSize(impl_->window, width, height); }

bool screenshotPending() {
    GameWindow* w = GameWindow::current();
    return w && w->pendingScreenshots();
}

bool requestScreenshot(const std::string& path) {
    GameWindow* w = GameWindow::current();
    if (!w) return false;
    w->requestScreenshot(path);
    return true;
}

int runWindowed(Engine& engine, const WindowOptions& options, ScriptRunner* script) {
    // SDL's own Ctrl-C handler would turn the signal into a window close (exit code 0); the game
    // catches it itself, so a window run ends as a headless one does.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const QuitSignalCatcher quitSignals;
    std::unique_ptr<GameWindow> window;
    try {
        window = std::make_unique<GameWindow>(engine, options.window);
    } catch (const WindowError& e) {
        std::fprintf(stderr, "slipangle: %s\n", e.what());
        return kExitNoWindow;
    }
    using Clock = std::chrono::steady_clock;
    engine.loadSceneNow(0);
    int code = kExitOk;
    bool screenshotTaken = options.screenshotPath.empty();
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;  // when the frame limiter lets the next frame begin
    bool firstFrame = true;
    while (true) {
        const Clock::time_point beforeEvents = Clock::now();
        if (!window->pumpEvents() || quitSignals.caught()) break;
        const Clock::time_point start = Clock::now();
        // Time spent minimised is not game time: the first frame back is an ordinary one.
        if (start - beforeEvents > std::chrono::milliseconds(250)) last = start - std::chrono::milliseconds(16);
        if (!stepScript(script, engine, code)) break;
        if (options.run.seconds >= 0 && engine.unscaledTime >= options.run.seconds) break;
        if (!screenshotTaken && engine.unscaledTime >= options.screenshotAt) {
            window->requestScreenshot(options.screenshotPath);
            screenshotTaken = true;
        }
        // The real time since the last frame began; the engine caps what its physics takes.
        const float dt = firstFrame ? 1.0f / 60 : std::chrono::duration<float>(start - last).count();
        firstFrame = false;
        last = start;
        window->frame(dt);
        // Frame limiter: with vertical sync off, frames keep to a fixed beat, each due one target
        // frame time after the one before was due. Timed from the frame's own start, the event
        // pump would add to every frame (16.9 ms medians at a 60 frames-a-second limit). A frame a
        // little late is made up by the next one's shorter wait; one more than a whole frame late
        // (a stall, a slow machine) starts the beat afresh instead of making the next ones race.
        const float limit = engine.service<Application>().frameLimitSeconds();
        if (limit > 0) {
            const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit));
            due += step;
            const Clock::time_point now = Clock::now();
            if (due <= now) {
                if (now - due > step) due = now;
            } else {
                if (due - now > std::chrono::milliseconds(2)) std::this_thread::sleep_until(due - std::chrono::milliseconds(1));
                while (Clock::now() < due) std::this_thread::yield();
            }
        } else {
            due = Clock::now();
        }
    }
    // A screenshot asked for right before the end (a script's last lines) still gets its frame.
    if (code == kExitOk && window->pendingScreenshots()) window->frame(0);
    if (!quitApplication(engine)) return kExitNotSaved;
    if (code == kExitOk && !window->failedScreenshots().empty()) {
        for (const std::string& p : window->failedScreenshots()) std::fprintf(stderr, "slipangle: cannot write screenshot '%s'\n", p.c_str());
        code = kExitScreenshotFailed;
    }
    if (int sig = quitSignals.caught()) return signalExitCode(sig);
    return code;
}

}  // namespace engine
