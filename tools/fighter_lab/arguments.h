#pragma once

#include "presentation/fighter/sparring.h"

#include <span>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Validator;
} // namespace CLI

namespace Kestrava::Lab {

/// Accepts one of `names`, in any case, and turns it into its index, which is the value of an enumeration.
CLI::Validator Choice(std::span<const std::string_view> names);

/// Adds `--sizes A,B`.
void AddSizesOption(CLI::App& command, Varkos::Fighter::SparringSizes& sizes);

/// As `--sizes` takes them, such as "Small,Brute".
std::string NameOf(const Varkos::Fighter::SparringSizes& sizes);

} // namespace Kestrava::Lab
