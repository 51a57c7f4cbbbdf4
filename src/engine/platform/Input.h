#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Engine {

ENGINE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);
ENGINE_ENUM(Key, Backspace, Delete, Enter, Escape, Tab, Space, Left, Right, Up, Down, Home, End, A, B, C, D, E, F, G, H,
            I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);

/// A finger on the screen, or the mouse while its button is held.
struct Touch {
  /// The lowest number from 0 that was free when it began.
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  /// Since the frame before.
  Vec2 delta{0};
  /// Seconds between the last two changes of its position; 0 until it has moved.
  float deltaTime = 0;
  /// From 0 to 1; a mouse, and a screen that cannot tell, press with 1.
  float pressure = 1;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame, in `Screen` pixels. A touch has one phase a frame: a press, a move and a release
/// that arrive together are dealt out over three frames, so none is lost.
namespace Input {

// The primary pointer is the touch that began when there was no other.

/// It went down in this frame.
bool WasPressed();
/// From the frame of the press until the frame before the release.
bool IsHeld();
/// It ended or was cancelled in this frame.
bool WasReleased();
/// Also follows the mouse while no button is held.
Vec2 PointerPosition();

/// Oldest first. A touch is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();

/// Notches of the wheel; y is positive away from the player.
Vec2 Wheel();

/// Also true for the repeats of a held key. A frame has one key or some text, so their order is never in doubt.
bool WasKeyPressed(Key key);
/// What was typed or pasted, in UTF-8.
const std::string& TypedText();

}  // namespace Input

/// Where input comes from: the window, a tool or a test. What is fed shows from the next frame on.
namespace InputFeed {

/// Tells the mouse and the fingers apart.
using Contact = std::int64_t;
inline constexpr Contact kMouse = -1;

void Press(Vec2 position, Contact contact = kMouse, float pressure = 1);
void Move(Vec2 position, Contact contact = kMouse, float pressure = 1);
void Release(Contact contact = kMouse);
/// Cancels every touch, as when the window loses the focus.
void CancelAll();
void Scroll(Vec2 notches);
void PressKey(Key key);
void Type(std::string text);

/// Everything fed so far has been shown.
bool IsDrained();

}  // namespace InputFeed
}  // namespace Engine
