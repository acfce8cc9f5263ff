/*
 * Builds the conversion error's message around the quoted text, reserving room for the quotes and
 * fixed suffix.
 */
#include "calc/errors.h"

namespace windrake {

EConvertError EConvertError::NotAnInteger(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    return EConvertError(std::move(message));
}

}  // namespace windrake
