/*
 * Keeps one translator pointer in an atomic so another thread can read it. translate goes to that
 * translator when one is set; otherwise it returns the English source with each "%n" replaced by n
 * when n >= 0. fill substitutes %1 to %9 from its arguments in a single left-to-right pass.
 */
#include "translation.h"

#include <atomic>

namespace translation {
namespace {

    // Read by the puzzle dealer's thread too.
    std::atomic<Translator> installed { nullptr };

} // namespace

void install(Translator translator)
{
    installed.store(translator);
}

std::string translate(const char *context, const char *source, const char *disambiguation, int n)
{
    if (const Translator translator = installed.load())
        return translator(context, source, disambiguation, n);
    std::string text = source;
    if (n >= 0) {
        for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at))
            text.replace(at, 2, std::to_string(n));
    }
    return text;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = std::size_t(next - '1');
        // An index beyond the arguments leaves the "%k" as written. For example, "%1 of %3" with
        // two arguments gives "a of %3".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            text += arguments.begin()[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace translation
