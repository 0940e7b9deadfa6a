/*
 * Builds JSON text by appending to one string. It does not check nesting, so callers must pair
 * each begin with its end and write a key before each value in an object. Keys, values and opening
 * brackets first pass through separate(), which decides from two flags whether a comma is due.
 * Calls that write return the writer, so they can be chained.
 */
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace mensora::web {

// Just enough JSON for the page: objects, arrays, strings, numbers and
// flags, written in order. Commas are put in by the writer.
class JsonWriter {
public:
    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }

    JsonWriter& key(std::string_view name)
    {
        separate();
        quoted(name);
        text_ += ':';
        afterKey_ = true;
        return *this;
    }

    JsonWriter& value(std::string_view text)
    {
        separate();
        quoted(text);
        return *this;
    }
    // A literal would otherwise become bool, a standard conversion that beats the one to
    // string_view, and be written as true.
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(bool flag)
    {
        separate();
        text_ += flag ? "true" : "false";
        return *this;
    }
    JsonWriter& value(int number)
    {
        separate();
        text_ += std::to_string(number);
        return *this;
    }
    JsonWriter& value(double number)
    {
        separate();
        char buffer[32];
        // Seventeen significant digits let a finite double be read back exactly.
        std::snprintf(buffer, sizeof buffer, "%.17g", number);
        text_ += buffer;
        return *this;
    }
    JsonWriter& null()
    {
        separate();
        text_ += "null";
        return *this;
    }

    template <class T>
    JsonWriter& field(std::string_view name, const T& item)
    {
        return key(name).value(item);
    }

    const std::string& text() const { return text_; }

private:
    JsonWriter& open(char bracket)
    {
        separate();
        text_ += bracket;
        first_ = true;
        return *this;
    }
    JsonWriter& close(char bracket)
    {
        text_ += bracket;
        // After an empty container first_ is still true; without this, [[],1] would lack its
        // comma.
        first_ = false;
        return *this;
    }
    void separate()
    {
        // A key's value takes no comma: fields a = 1 and b = 2 give {"a":1,"b":2}, the comma
        // coming from the second key.
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_ && !text_.empty())
            text_ += ',';
        first_ = false;
    }
    void quoted(std::string_view text)
    {
        text_ += '"';
        for (const char c : text) {
            switch (c) {
            case '"':
                text_ += "\\\"";
                break;
            case '\\':
                text_ += "\\\\";
                break;
            case '\n':
                text_ += "\\n";
                break;
            case '\r':
                text_ += "\\r";
                break;
            case '\t':
                text_ += "\\t";
                break;
            case '<': // so that no text can close the script that holds it
                text_ += "\\u003c";
                break;
            default:
                // The cast keeps bytes from 0x80 up, negative where char is signed, out of this
                // branch, so UTF-8 passes through unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    text_ += buffer;
                } else {
                    text_ += c;
                }
            }
        }
        text_ += '"';
    }

    std::string text_;
    bool first_ = true;
    bool afterKey_ = false;
};

} // namespace mensora::web
