/*
 * Turns one line of text into one call on the driver and one line of JSON. run_command splits off
 * the first word, and execute picks the branch for it, reads the arguments in order from the same
 * stream and calls the driver. A failure in either is thrown as an exception and becomes an error
 * object.
 */
#include "driver/commands.h"

#include <sstream>

#include "driver/state.h"

namespace tessarim {
namespace {

constexpr double farthest_pointer = 1e6;
constexpr int largest_window = 16384;

/// The words of a command after its name.
class Arguments {
public:
    explicit Arguments(std::istringstream& line) : line_(line) {}

    template <class Number>
    Number number(Number least, Number most) {
        Number value{};
        // Extraction fails on a missing word, on text and on overflow, so these end in the same
        // error as a value outside the inclusive range.
        if (!(line_ >> value) || value < least || value > most)
            throw std::runtime_error("a number is missing or out of range");
        return value;
    }

    // std::ws drops the space after the name and getline keeps inner spaces; with nothing left the
    // result is empty.
    std::string rest() {
        std::string text;
        std::getline(line_ >> std::ws, text);
        return text;
    }

    void end() {
        if (!rest().empty()) throw std::runtime_error("too many arguments");
    }

private:
    std::istringstream& line_;
};

Json execute(Driver& driver, const std::string& command, Arguments arguments) {
    if (command == "move") {
        // Braces evaluate from left to right, so the first number read is x; parentheses would not
        // promise that order.
        const Point to{arguments.number(-farthest_pointer, farthest_pointer),
                       arguments.number(-farthest_pointer, farthest_pointer)};
        // Checked before the driver is called, so a line with a surplus word moves nothing.
        arguments.end();
        driver.move(to);
    } else if (command == "press" || command == "release") {
        arguments.end();
        command == "press" ? driver.press() : driver.release();
    } else if (command == "frames") {
        const auto count = arguments.number<std::int64_t>(0, INT64_MAX);
        arguments.end();
        driver.frames(count);
    } else if (command == "answer") {
        driver.answer(arguments.rest());
    } else if (command == "resize") {
        const int width = arguments.number(1, largest_window);
        const int height = arguments.number(1, largest_window);
        arguments.end();
        driver.resize({static_cast<double>(width), static_cast<double>(height)});
    } else if (command == "shot") {
        driver.shot(arguments.rest());
    } else if (command == "state") {
        arguments.end();
        return state_of(driver);
    } else {
        throw std::runtime_error("unknown command '" + command + "'");
    }
    return Json::object();
}

} // namespace

std::string run_command(Driver& driver, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;

    Json answer;
    try {
        answer = execute(driver, command, Arguments(words));
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // Replaces invalid UTF-8 instead of throwing, since this call stands outside the try; an
    // indent of -1 keeps the answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tessarim
