/*
 * Builds the exception for a signature mismatch, naming both signatures in readable form.
 */
#include "foundation/events/listener_list.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <fmt/format.h>

namespace game::detail {
namespace {

std::string Readable(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free; if
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void ThrowSignatureMismatch(std::string_view keyText, const std::type_info& found,
                            const std::type_info& wanted) {
    throw InvalidCastError(
        fmt::format("listeners of {} hold {}, not {}", keyText, Readable(found), Readable(wanted)));
}

}  // namespace game::detail
