/*
 * Turns fed input into a picture of one frame. Each `InputFeed` call queues a closure, and
 * `StartFrame` runs them from the front until one answers false; that one and all behind it wait
 * for the next frame, so the order of feeding is kept. The `Input` functions only read the `state`
 * that the closures have changed.
 */
#include "engine/platform/Input.h"

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

using InputFeed::Contact;

/// Takes effect and answers true, or answers false to wait for the next frame.
using Event = std::function<bool()>;

// An index means the same touch in `touches`, `contacts` and `changedAt`, so the three grow and
// shrink together.
struct State {
  std::deque<Event> queue;
  std::vector<Touch> touches;
  std::vector<Contact> contacts;  // One for each touch.
  std::vector<double> changedAt;  // One for each touch: when it last went down or moved.
  std::optional<int> primaryFinger;
  Vec2 pointer{-1};
  Vec2 wheel{0};
  std::optional<Key> key;
  std::string text;
};

State state;

Touch* TouchOf(Contact contact) {
  const auto found = std::ranges::find(state.contacts, contact);
  return found == state.contacts.end() ? nullptr : &state.touches[found - state.contacts.begin()];
}

// No finger matches an empty id, so without a primary touch the answer is null.
const Touch* TouchByFinger(std::optional<int> fingerId) {
  const auto found = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
  return found == state.touches.end() ? nullptr : &*found;
}

bool ApplyPress(Vec2 position, Contact contact, float pressure) {
  // A second press of a contact that is still down is dropped; one whose touch has just ended
  // waits until that touch is gone.
  if (const Touch* touch = TouchOf(contact)) return !touch->IsOver();
  // An ended touch is still listed and holds its number. Waiting a frame lets the new touch take
  // that number and, if the list is then empty, become the primary one.
  if (std::ranges::any_of(state.touches, &Touch::IsOver)) return false;
  int fingerId = 0;
  while (TouchByFinger(fingerId)) ++fingerId;
  if (state.touches.empty()) {
    state.primaryFinger = fingerId;
    state.pointer = position;
  }
  state.touches.push_back({.fingerId = fingerId, .position = position, .pressure = pressure});
  state.contacts.push_back(contact);
  state.changedAt.push_back(Time::UnscaledNow());
  return true;
}

bool ApplyMove(Vec2 position, Contact contact, float pressure) {
  Touch* touch = TouchOf(contact);
  if (!touch) {
    if (contact == InputFeed::kMouse && state.touches.empty()) state.pointer = position;
    return true;
  }
  // Tested before the phase, so a move to the same place never holds up the queue.
  if (position == touch->position) return true;
  // The press must show for a frame before the touch moves. Later moves in one frame add up: x
  // from 10 to 13 to 15 gives a delta of 5.
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  touch->phase = TouchPhase::Moved;
  touch->delta += position - touch->position;
  touch->position = position;
  touch->pressure = pressure;
  double& changedAt = state.changedAt[touch - state.touches.data()];
  touch->deltaTime = static_cast<float>(Time::UnscaledNow() - std::exchange(changedAt, Time::UnscaledNow()));
  if (touch->fingerId == state.primaryFinger) state.pointer = position;
  return true;
}

// Only a stationary touch can end. Press, move and release fed together show as Began, Moved and
// Ended in three frames, and the fourth removes the touch.
bool Finish(Touch& touch, TouchPhase phase) {
  if (touch.phase == TouchPhase::Stationary) touch.phase = phase;
  return touch.IsOver();
}

void AgeTouches() {
  // Backwards, so that erasing shifts only touches already visited.
  for (std::size_t i = state.touches.size(); i-- > 0;) {
    Touch& touch = state.touches[i];
    if (touch.IsOver()) {
      // No remaining finger inherits the role; the next primary touch begins on an empty list.
      if (touch.fingerId == state.primaryFinger) state.primaryFinger.reset();
      state.touches.erase(state.touches.begin() + i);
      state.contacts.erase(state.contacts.begin() + i);
      state.changedAt.erase(state.changedAt.begin() + i);
    } else {
      touch.phase = TouchPhase::Stationary;
      touch.delta = Vec2(0);
    }
  }
}

void StartFrame() {
  // Ageing comes first: it makes last frame's touches stationary, which lets a waiting release
  // take effect.
  AgeTouches();
  state.wheel = Vec2(0);
  state.key.reset();
  state.text.clear();
  while (!state.queue.empty() && state.queue.front()()) state.queue.pop_front();
}

// The first stage of the frame, so that whatever runs at `Stage::Input` finds it done.
const World::Hook kFrameHook(Stage::SceneLoad, &StartFrame);
const World::Hook kResetHook(Stage::ShutDown, [] { state = {}; });

}  // namespace

namespace Input {

bool WasPressed() {
  const Touch* touch = TouchByFinger(state.primaryFinger);
  return touch && touch->phase == TouchPhase::Began;
}

bool IsHeld() {
  const Touch* touch = TouchByFinger(state.primaryFinger);
  return touch && !touch->IsOver();
}

bool WasReleased() {
  const Touch* touch = TouchByFinger(state.primaryFinger);
  return touch && touch->IsOver();
}

Vec2 PointerPosition() {
  return state.pointer;
}

std::span<const Touch> Touches() {
  return state.touches;
}

Vec2 Wheel() {
  return state.wheel;
}

bool WasKeyPressed(Key key) {
  return state.key == key;
}

const std::string& TypedText() {
  return state.text;
}

}  // namespace Input

namespace InputFeed {

void Press(Vec2 position, Contact contact, float pressure) {
  state.queue.push_back([=] { return ApplyPress(position, contact, pressure); });
}

void Move(Vec2 position, Contact contact, float pressure) {
  state.queue.push_back([=] { return ApplyMove(position, contact, pressure); });
}

void Release(Contact contact) {
  state.queue.push_back([=] {
    Touch* touch = TouchOf(contact);
    return !touch || Finish(*touch, TouchPhase::Ended);
  });
}

void CancelAll() {
  state.queue.push_back([] {
    bool isDone = true;
    // `&=` does not stop at the first false, so each touch is tried. Those cancelled now are gone
    // when the closure runs again for the rest.
    for (Touch& touch : state.touches) isDone &= Finish(touch, TouchPhase::Canceled);
    return isDone;
  });
}

void Scroll(Vec2 notches) {
  state.queue.push_back([=] {
    state.wheel += notches;
    return true;
  });
}

void PressKey(Key key) {
  state.queue.push_back([=] {
    if (state.key || !state.text.empty()) return false;
    state.key = key;
    return true;
  });
}

void Type(std::string text) {
  state.queue.push_back([text = std::move(text)] {
    // Text waits only for a key, so several pieces can join in one frame.
    if (state.key) return false;
    state.text += text;
    return true;
  });
}

bool IsDrained() {
  return state.queue.empty();
}

}  // namespace InputFeed
}  // namespace Engine
