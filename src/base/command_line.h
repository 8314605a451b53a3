#pragma once

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

// For the programs' main files only: the parser's header is slow to compile.
namespace Kestrava {

constexpr int ExitFailure = 1;
constexpr int ExitBadArguments = 2;

/// Parses the arguments, then answers the exit status of `run`. Bad arguments and errors that escape from `run` become
/// one line on standard error.
template <class Run>
int RunProgram(CLI::App& program, int argc, char** argv, Run run) {
    const auto fail = [&](const std::exception& error, int status) {
        std::fprintf(stderr, "%s: %s\n", program.get_name().c_str(), error.what());
        return status;
    };
    try {
        program.parse(argc, argv);
        return run();
    } catch (const CLI::Success& helpRequest) {
        return program.exit(helpRequest);
    } catch (const CLI::ParseError& error) {
        return fail(error, ExitBadArguments);
    } catch (const std::exception& error) {
        return fail(error, ExitFailure);
    }
}

} // namespace Kestrava
