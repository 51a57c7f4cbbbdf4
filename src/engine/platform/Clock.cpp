/*
 * Keeps a wall clock and a running time that can follow the system, follow the frames or stand
 * still. Now and Elapsed add an offset to the system's reading, or return the offset alone for the
 * other sources. Use changes the source and keeps the two clocks in step, while Skip, Adjust and
 * Advance only move offsets. The calendar functions convert through the C library and do not
 * depend on the source.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>

#include <fmt/format.h>

namespace Engine {

std::string DateTime::ToText() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

namespace Clock {
namespace {

constexpr int kFirstYearOfTm = 1900;
constexpr long kNanosecondsPerTick = 100;

enum class Source { System, Frames, Held };

Source source = Source::System;
Ticks offset = 0;         // From the system's clock, or the whole time for the other sources.
Ticks elapsedOffset = 0;  // From the system's running time, or the whole of it for the other sources.
// Once the tools have moved the running time away from the system's, it belongs to a boot of their own.
std::optional<std::string> simulatedBoot;

std::string SystemBootId() {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string id;
  // If the file cannot be opened, the id stays empty.
  std::getline(file, id);
  return id;
}

void StartSimulatedBoot() {
  std::random_device device;
  simulatedBoot = fmt::format("simulated-{:08x}{:08x}", device(), device());
}

void Simulate() {
  // An id already made is kept, so that several skips count as one boot.
  if (!simulatedBoot) StartSimulatedBoot();
}

Ticks SystemNow() {
  using Duration = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;
  return kUnixEpochTicks + std::chrono::floor<Duration>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Counts a suspended machine, unlike the steady clock.
Ticks SystemElapsed() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec * kTicksPerSecond + now.tv_nsec / kNanosecondsPerTick;
}

std::tm PartsOf(Ticks moment, std::tm* (*convert)(const std::time_t*, std::tm*)) {
  // Each side is divided before subtracting, so that moments before 1970 round down too. Half a
  // second before it gives -1, thus 23:59:59; subtracting first would truncate to 0.
  const std::time_t seconds = moment / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
  std::tm parts{};
  convert(&seconds, &parts);
  return parts;
}

DateTime Split(Ticks moment, std::tm* (*convert)(const std::time_t*, std::tm*)) {
  const std::tm parts = PartsOf(moment, convert);
  return {parts.tm_year + kFirstYearOfTm, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

Ticks Join(const DateTime& time, std::time_t (*convert)(std::tm*)) {
  // The C library normalises fields that are out of range, which Parse relies on, and -1 lets
  // mktime work out daylight saving itself.
  std::tm parts{.tm_sec = time.second,
                .tm_min = time.minute,
                .tm_hour = time.hour,
                .tm_mday = time.day,
                .tm_mon = time.month - 1,
                .tm_year = time.year - kFirstYearOfTm,
                .tm_isdst = -1};
  return kUnixEpochTicks + convert(&parts) * kTicksPerSecond;
}

void Use(Source newSource, Ticks newOffset) {
  if (newSource != Source::System) Simulate();
  const Ticks wallBefore = Now();
  const Ticks elapsedBefore = Elapsed();
  source = newSource;
  offset = newOffset;
  elapsedOffset = 0;
  // With elapsedOffset at zero, Elapsed gives the new source's bare reading. Holding at 1500 when
  // the wall shows 1000 and the running time is 200 gives 200 + 500 - 0 = 700.
  elapsedOffset = elapsedBefore + (Now() - wallBefore) - Elapsed();
}

}  // namespace

Ticks Now() {
  return source == Source::System ? SystemNow() + offset : offset;
}

Ticks Elapsed() {
  return source == Source::System ? SystemElapsed() + elapsedOffset : elapsedOffset;
}

const std::string& BootId() {
  // Read once, as the machine's boot cannot change while the process lives.
  static const std::string system = SystemBootId();
  return simulatedBoot ? *simulatedBoot : system;
}

DateTime ToUtc(Ticks moment) {
  return Split(moment, gmtime_r);
}

DateTime ToLocal(Ticks moment) {
  return Split(moment, localtime_r);
}

int ZoneOffsetAt(Ticks moment) {
  return static_cast<int>(PartsOf(moment, localtime_r).tm_gmtoff);
}

DateTime ToZone(Ticks moment, int zoneOffset) {
  return ToUtc(moment + zoneOffset * kTicksPerSecond);
}

Ticks FromUtc(const DateTime& time) {
  return Join(time, timegm);
}

Ticks FromLocal(const DateTime& time) {
  return Join(time, std::mktime);
}

std::optional<Ticks> Parse(std::string_view text) {
  const std::string whole(text);
  DateTime time;
  int length = 0;
  std::sscanf(whole.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &time.year, &time.month, &time.day, &time.hour, &time.minute,
              &time.second, &length);
  // The length stays 0 unless everything up to the Z has matched, and a shorter length than the
  // text means that something follows. The round trip rejects impossible dates: 2023-02-30 would
  // come back as March 2.
  if (length == 0 || length != std::ssize(whole) || ToUtc(FromUtc(time)) != time) return std::nullopt;
  return FromUtc(time);
}

void UseRealTime() {
  Use(Source::System, 0);
}

void FollowGameTime(Ticks start) {
  Use(Source::Frames, start);
}

void Hold(Ticks moment) {
  Use(Source::Held, moment);
}

void Skip(Ticks span) {
  Simulate();
  offset += span;
  elapsedOffset += span;
}

void Adjust(Ticks span) {
  // The running time is untouched, so no simulated boot is needed.
  offset += span;
}

void Reboot() {
  StartSimulatedBoot();
}

void SetTimeZone(const std::string& zone) {
  setenv("TZ", zone.c_str(), 1);
  // localtime_r need not look at TZ again by itself.
  tzset();
}

void Advance(float seconds) {
  if (source != Source::Frames) return;
  // A float holds every whole tick only up to 16,777,216, less than 1.7 seconds, hence the double.
  const Ticks span = std::llround(static_cast<double>(seconds) * kTicksPerSecond);
  offset += span;
  elapsedOffset += span;
}

}  // namespace Clock
}  // namespace Engine
