#pragma once

#include <type_traits>

// A function of one real variable handed to a finder or a tracer together with its context: a
// plain function, or a lambda that captures what it needs. It refers to the callable and does not
// own it, so it lives only as a parameter, for the call it is passed to; a call through it costs
// one indirect call, as through a function pointer, and nothing is allocated.
class RealFunction {
  public:
    template <typename Callable,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<Callable>, RealFunction> &&
                                          std::is_invocable_r_v<double, const Callable&, double>>>
    RealFunction(const Callable& Function) {
        // A function, or a lambda without captures: its pointer is all there is to refer to.
        if constexpr (std::is_convertible_v<const Callable&, double (*)(double)>) {
            Target.Pointer = Function;
            Call = CallPointer;
        } else {
            Target.Object = &Function;
            Call = CallObject<Callable>;
        }
    }

    double operator()(double X) const { return Call(Target, X); }

  private:
    union Referred {
        double (*Pointer)(double);
        const void* Object;
    };

    static double CallPointer(Referred To, double X) { return To.Pointer(X); }

    template <typename Callable> static double CallObject(Referred To, double X) {
        return (*static_cast<const Callable*>(To.Object))(X);
    }

    Referred Target{};
    double (*Call)(Referred, double) = nullptr;
};
