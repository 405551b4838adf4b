// A value or the message that tells why there is none, as every step that can fail for
// a reason the user is told returns it: Result<T> holds a T or a Failure, Result<void>
// nothing or a Failure. The names follow std::expected, which C++23 brings.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace goldfinch {

// Why a step failed, as the message for the user.
struct Failure {
  std::string message;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: a value is a result
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT: so is a failure

  bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  // The value; only when has_value().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // The message; only when !has_value().
  const std::string& error() const { return std::get<1>(state_).message; }
  // The failure, to hand on as the result of a caller of another type.
  const Failure& failure() const { return std::get<1>(state_); }

 private:
  std::variant<T, Failure> state_;
};

// Done, or the message telling why not.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)) {}  // NOLINT: a failure is a result

  bool has_value() const { return !failure_.has_value(); }
  explicit operator bool() const { return has_value(); }

  // The message; only when !has_value().
  const std::string& error() const { return failure_->message; }
  const Failure& failure() const { return *failure_; }

 private:
  std::optional<Failure> failure_;
};

}  // namespace goldfinch
