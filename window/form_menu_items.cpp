#include "window/form_menu.h"

#include <array>

namespace ionvale {

namespace {

constexpr std::array<FormMenuItem, 0> items{};

} // namespace

const std::span<const FormMenuItem> formMenuItems{items};

} // namespace ionvale
