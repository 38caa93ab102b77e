#pragma once

#include <atomic>
#include <chrono>

#include "util/Dates.h"

// Where all time comes from. Safe to read from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since some fixed moment; never goes back.
  virtual double Elapsed() const = 0;
  virtual WallTime Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Elapsed() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  WallTime Now() const override { return std::chrono::system_clock::now(); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Stands still until it is told to move.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(WallTime start = std::chrono::system_clock::now()) : start_(start) {}

  double Elapsed() const override { return elapsed_; }
  WallTime Now() const override {
    return start_ +
           std::chrono::round<WallTime::duration>(std::chrono::duration<double>(Elapsed()));
  }

  void Advance(std::chrono::duration<double> time) { elapsed_ += time.count(); }

 private:
  const WallTime start_;
  std::atomic<double> elapsed_ = 0.0;
};
