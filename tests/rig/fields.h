// The machine's number and text fields by name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/zustand.h"

namespace tirno {

struct Field {
    std::string_view name;
    std::variant<int Zustand::*, double Zustand::*, std::string Zustand::*,
                 std::optional<std::string> Zustand::*>
        member;

    std::string get(const Zustand& state) const;
    // False if the text is not a value of the field's type.
    bool set(Zustand& state, std::string_view text) const;
};

std::span<const Field> all_fields();

}  // namespace tirno
