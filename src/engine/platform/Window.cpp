/*
 * Opens the desktop window, turns SDL's events into calls to InputFeed, and keeps the screen's
 * pixel size in step with the window. PollEvents empties the event queue through Handle, which
 * picks a feeding function by the event's type; pointer positions are taken from the window to the
 * game's screen on the way. A request to close only sets a flag, which the caller has to ask for.
 */
#include "engine/platform/Window.h"

#include <optional>

#include <SDL.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/RawData.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr const char* kTitle = "Zorvik";
/// About 500 pixels in the message box's font.
constexpr std::size_t kFailureLineBytes = 72;
constexpr glm::ivec2 kMinimumSize{180, 320};
/// Left free for the title bar on a display too low for the usual size.
constexpr int kFrameAllowance = 48;

glm::ivec2 FirstSize() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::kDefaultPixelSize;
  // With 700 usable rows on a wide display, 652 are left for the picture, and Fit gives 367 x 652.
  return Screen::Fit(glm::min(Screen::kDefaultPixelSize, {usable.w, usable.h - kFrameAllowance}));
}

SDL_Window* OpenWindow() {
  // Comes before the window is made, as SDL takes its OpenGL attributes at that moment.
  Graphics::PrepareForWindow();
  const glm::ivec2 size = FirstSize();
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw Error("Cannot open a window with OpenGL ES 3: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(window, kMinimumSize.x, kMinimumSize.y);
  return window;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  // SDL's letter codes follow the alphabet, and Key has to list its letters in the same order: for
  // `d` this is Key::A + 3.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(ToInt(Key::A) + code - SDLK_a);
  switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
  }
}

void FeedKey(const SDL_Keysym& pressed) {
  // Looked at before the plain keys, or Ctrl+V would press the letter V instead of typing the
  // clipboard.
  if (pressed.sym == SDLK_v && pressed.mod & KMOD_CTRL) {
    InputFeed::Type(Device::Clipboard());
  } else if (const auto key = KeyOf(pressed.sym)) {
    InputFeed::PressKey(*key);
  }
}

void FeedButton(const SDL_MouseButtonEvent& button, glm::ivec2 windowSize) {
  if (button.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = Screen::FromWindow({button.x, button.y}, windowSize);
  // A release counts even in the bars around the picture, so that a press dragged out there still
  // ends. A new press counts only on the picture.
  if (button.state == SDL_RELEASED) {
    InputFeed::Release();
  } else if (Rect{Vec2(0), Screen::Size()}.Contains(position)) {
    InputFeed::Press(position);
  }
}

void FeedFinger(const SDL_TouchFingerEvent& finger, glm::ivec2 windowSize) {
  // A touchpad's fingers move the mouse; they are not on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives a finger's place as a fraction of the window, so the middle, 0.5, is first
  // multiplied up to half the window's size.
  const Vec2 position = Screen::FromWindow(Vec2(finger.x, finger.y) * Vec2(windowSize), windowSize);
  if (finger.type == SDL_FINGERUP) {
    InputFeed::Release(finger.fingerId);
  } else if (finger.type == SDL_FINGERMOTION) {
    InputFeed::Move(position, finger.fingerId, finger.pressure);
  } else if (Rect{Vec2(0), Screen::Size()}.Contains(position)) {
    InputFeed::Press(position, finger.fingerId, finger.pressure);
  }
}

}  // namespace

Window::Video::Video() {
  // Otherwise SDL also reports a touch as a mouse event, and one finger would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window focus also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  // Left to itself, SDL falls back on a driver that shows nothing. The environment overrides this hint.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // The result is kept so that the driver hint is reset whether or not the start succeeded.
  const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!hasStarted) throw Error("There is no display to open a window on ({})", SDL_GetError());
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ShowFailure(const char* text) {
  // The box takes each line as it is, however wide.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, WrapLines(text, kFailureLineBytes).c_str(), nullptr);
}

// `video_` is declared before `window_`, so SDL's video is running when OpenWindow is called, and
// is stopped again if that throws.
Window::Window() : window_(OpenWindow(), SDL_DestroyWindow) {
  Graphics::AttachWindow(window_.get());
}

Window::~Window() {
  // Members are destroyed after this body, so the window still exists while the graphics let go of
  // it.
  Graphics::DetachWindow();
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  glm::ivec2 pixels;
  // Asked for after the events, so that a resize among them already counts. On a dense display the
  // drawable has more pixels than Size() tells, and Fit leaves out the bars.
  SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
  Screen::SetPixelSize(Screen::Fit(pixels));
}

bool Window::IsMinimized() const {
  return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

bool Window::SetIcon(const char* spriteName) {
  const auto sprite = Assets::Find<Sprite>(spriteName);
  const auto file = sprite ? Assets::Find<RawData>(sprite->texture->Name()) : nullptr;
  if (!file) return false;

  Bitmap sheet = Bitmap::Decode(file->bytes);
  // Texture coordinates count up from the bottom and bitmap rows down from the top: in a sheet 256
  // high, a `uv.max.y` of 0.75 starts the icon at row 64.
  const glm::ivec2 topLeft = glm::round(Vec2(sprite->uv.min.x, 1 - sprite->uv.max.y) * sprite->texture->Size());
  const glm::ivec2 size = glm::round(sprite->uv.Size() * sprite->texture->Size());
  // The surface copies nothing: it views the sprite's part of `sheet`, stepping by the sheet's
  // full row. `sheet` is declared first and so outlives it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(&sheet.At(topLeft.x, topLeft.y), size.x, size.y, 8 * sizeof(Pixel),
                                         sheet.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window_.get(), icon.get());
  return true;
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: isCloseRequested_ = true; break;
    case SDL_WINDOWEVENT:
      // The release of a held button may go to another window and never arrive here, so input is
      // cancelled at once.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::CancelAll();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: FeedButton(event.button, Size()); break;
    case SDL_MOUSEMOTION: InputFeed::Move(Screen::FromWindow({event.motion.x, event.motion.y}, Size())); break;
    case SDL_MOUSEWHEEL: InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: FeedFinger(event.tfinger, Size()); break;
    case SDL_KEYDOWN: FeedKey(event.key.keysym); break;
    case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
  }
}

// In the window's own units, which SDL's mouse positions use too, and not in drawable pixels.
glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

}  // namespace Engine
