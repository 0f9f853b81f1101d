#pragma once

#include "step.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace solver {

// What a finder tells each step it finds, in the order it finds them:
// returns whether the finder should go on. A reference to the caller's
// callable, not a copy of it, so that the search pays no allocation for it;
// the step is handed over, for the caller to keep without copying it.
class StepFound
{
public:
    template<typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, StepFound>)
        StepFound(Callable &&callable) // NOLINT(google-explicit-constructor): passed as is
        : object_(const_cast<void *>(static_cast<const void *>(std::addressof(callable))))
        , call_([](void *object, Step &&step) {
            return bool(
                (*static_cast<std::remove_reference_t<Callable> *>(object))(std::move(step)));
        })
    { }

    bool operator()(Step &&step) const { return call_(object_, std::move(step)); }

private:
    void *object_;
    bool (*call_)(void *, Step &&);
};

} // namespace solver
