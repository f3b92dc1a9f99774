#pragma once

#include "engine/base/Recycled.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class RecycledFunction;

/// A function like `std::function`, whose callable is kept in a recycled block: callbacks are made
/// by the hundred a second in play (a tween's, a flight's landing), and most capture more than the
/// few bytes that `std::function` holds without going to the heap.
template <class Result, class... Args>
class RecycledFunction<Result(Args...)> {
public:
    RecycledFunction() = default;
    RecycledFunction(std::nullptr_t) {} // NOLINT(google-explicit-constructor): as std::function

    template <class Callable>
        requires(!std::is_same_v<std::remove_cvref_t<Callable>, RecycledFunction> &&
                 std::is_invocable_r_v<Result, std::decay_t<Callable>&, Args...>)
    RecycledFunction(Callable&& callable) // NOLINT(google-explicit-constructor): as std::function
        : _box(new Box<std::decay_t<Callable>>(std::forward<Callable>(callable))) {}

    RecycledFunction(const RecycledFunction& other)
        : _box(other._box ? other._box->Copy() : nullptr) {}
    RecycledFunction(RecycledFunction&& other) noexcept = default;
    RecycledFunction& operator=(const RecycledFunction& other) {
        if (this != &other) {
            _box.reset(other._box ? other._box->Copy() : nullptr);
        }
        return *this;
    }
    RecycledFunction& operator=(RecycledFunction&& other) noexcept = default;
    ~RecycledFunction() = default;

    explicit operator bool() const { return _box != nullptr; }

    /// Throws `std::bad_function_call` when empty, as std::function does.
    Result operator()(Args... args) const {
        if (!_box) {
            throw std::bad_function_call();
        }
        return _box->Call(std::forward<Args>(args)...);
    }

private:
    struct AnyBox : Recycled {
        virtual ~AnyBox() = default;
        virtual Result Call(Args... args) = 0;
        virtual AnyBox* Copy() const = 0;
    };

    template <class Callable>
    struct Box final : AnyBox {
        template <class Given>
        explicit Box(Given&& given) : callable(std::forward<Given>(given)) {}

        Result Call(Args... args) override {
            return std::invoke(callable, std::forward<Args>(args)...);
        }
        AnyBox* Copy() const override { return new Box(callable); }

        Callable callable;
    };

    std::unique_ptr<AnyBox> _box;
};

} // namespace engine
