#include "platform/engine/ContentJson.h"

#include <vector>

#include "platform/engine/ContentError.h"

namespace Engine {

namespace {

// The parser's error number of a number beyond the double range.
constexpr int NUMBER_OVERFLOW = 406;

// A SAX reader that keeps the JSON pointer of the value being read, so the place where parsing stops
// can be named; it builds nothing.
class PointerTracker : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        _frames.push_back({false, 0, {}});
        return true;
    }
    bool key(string_t& name) override {
        _frames.back().token = JsonPointerToken(name);
        return true;
    }
    bool end_object() override {
        _frames.pop_back();
        return Value();
    }
    bool start_array(std::size_t) override {
        _frames.push_back({true, 0, "0"});
        return true;
    }
    bool end_array() override {
        _frames.pop_back();
        return Value();
    }
    bool parse_error(std::size_t, const std::string& lastToken,
                     const nlohmann::detail::exception& error) override {
        _pointer.clear();
        for (const auto& frame : _frames) {
            if (!frame.token.empty()) {
                _pointer += "/" + frame.token;
            }
        }
        _reason = error.id == NUMBER_OVERFLOW ? "expected a number a double can hold, found " + lastToken
                                              : "expected valid JSON (" + WithoutPrefix(error.what()) + ")";
        return false;
    }

    // The pointer of the field being read when parsing stopped ("" for the document itself).
    const std::string& Pointer() const { return _pointer; }
    // What the text should have been there.
    const std::string& Reason() const { return _reason; }

private:
    struct Frame {
        bool array;
        std::size_t index;
        std::string token; // key of the current member, or index of the current element
    };

    // A complete value moves an array on to its next element.
    bool Value() {
        if (!_frames.empty() && _frames.back().array) {
            auto& frame = _frames.back();
            frame.token = std::to_string(++frame.index);
        }
        return true;
    }

    // The parser's message without its "[json.exception.parse_error.101] " tag.
    static std::string WithoutPrefix(const std::string& message) {
        const auto end = message.find("] ");
        return end == std::string::npos ? message : message.substr(end + 2);
    }

    std::vector<Frame> _frames;
    std::string _pointer;
    std::string _reason;
};

} // namespace

nlohmann::json ContentJson::Parse(std::string_view text, const std::string& file) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_discarded()) {
        return json;
    }
    PointerTracker tracker;
    nlohmann::json::sax_parse(text, &tracker);
    throw ContentError(file, tracker.Pointer(), tracker.Reason());
}

} // namespace Engine
