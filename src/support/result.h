#pragma once
// A value or the message text that explains why there is none. Used instead of exceptions wherever
// a failure has a reason to tell (file reads and writes, the League client, updates) and at every
// command boundary, where the message is what the interface shows.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace dravolin {

struct Failure {
    std::string message;
};

inline Failure fail(std::string message) { return Failure{std::move(message)}; }

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}
    // From a result whose value converts, as a command body's Result<Json> where a command's
    // value is expected.
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U, T>) Result(Result<U>&& other)
        : state_(other ? std::variant<T, Failure>(std::in_place_index<0>, std::move(other).value())
                       : std::variant<T, Failure>(std::in_place_index<1>, Failure{other.error()})) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const std::string& error() const { return std::get<1>(state_).message; }

private:
    std::variant<T, Failure> state_;
};

// Success without a value, or the message text.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return failure_->message; }

private:
    std::optional<Failure> failure_;
};

}  // namespace dravolin
