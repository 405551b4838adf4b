// A value or the reason why there is none, as every step that can fail returns it:
// Result<T> holds a T or a Failure, Result<void> nothing or a Failure. A caller that must
// tell one kind of failure from another gets a failure type of its own as the second
// argument (Result<T, FileReadProblem>). The names follow std::expected, which C++23 brings.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace goldfinch {

// Why a step failed, as the message for the user (UTF-8).
struct Failure {
  std::string message;
};

template <class T, class E = Failure>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}      // NOLINT: a value is a result
  Result(E failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT: so is a failure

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
  const std::string& error() const requires std::same_as<E, Failure> { return failure().message; }
  // The failure, to tell its kind or to hand on as the result of a caller of another type.
  const E& failure() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

// Done, or the reason why not.
template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  Result(E failure) : failure_(std::move(failure)) {}  // NOLINT: a failure is a result

  bool has_value() const { return !failure_.has_value(); }
  explicit operator bool() const { return has_value(); }

  // The message; only when !has_value().
  const std::string& error() const requires std::same_as<E, Failure> { return failure_->message; }
  const E& failure() const { return *failure_; }

 private:
  std::optional<E> failure_;
};

}  // namespace goldfinch
