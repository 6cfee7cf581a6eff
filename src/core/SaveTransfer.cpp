/*
 * Writes a state as prefixed text and reads such text back into a checked state with its preview.
 * ReadFile and ReadStream only fetch a bounded amount of text and hand it to Read, which undoes
 * the export layer by layer: prefix, Base64, gzip, mask, JSON, records, ranges. The first layer
 * that fails decides the reported problem, so the order of the steps is what makes each message
 * accurate. Failures while reading come back as a Result, while Export throws.
 */
#include "core/SaveTransfer.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <stdexcept>

#include "core/Base64.h"
#include "core/CompressionUtility.h"
#include "core/SaveCodec.h"
#include "core/SaveValidator.h"
#include "platform/secure/AtomicFile.h"
#include "platform/secure/SecureString.h"

namespace Brannok {

namespace {

using Problem = SaveTransfer::Problem;

// Must stay equal to the start of PREFIX without its digit and colon, or texts of other format
// versions are reported as no save at all.
constexpr const char* FORMAT_NAME = "BRANNOK";

// The state stays empty and the preview keeps its defaults, so a refused text hands nothing on to
// put in place.
SaveTransfer::Result Refuse(Problem problem, std::string message) {
    SaveTransfer::Result result;
    result.problem = problem;
    result.message = std::move(message);
    return result;
}

// Removes blanks inside the text as well as around it, so wrapped lines join up again. The
// unsigned char parameter matters: std::isspace is undefined for negative char values.
std::string WithoutBlanks(const std::string& text) {
    std::string compact;
    compact.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact),
                 [](unsigned char c) { return std::isspace(c) == 0; });
    return compact;
}

// The refusal for a text without the current prefix: a later version's text, or no save at all.
SaveTransfer::Result RefuseFormat(const std::string& text) {
    // For "BRANNOK2:abc" the name is 7 long and the colon is at 8, leaving "2", all digits:
    // another version. "BRANNOK:abc" has its colon at 7 and is no save; without the colon > name
    // test, all_of would accept that empty range.
    const std::size_t name = std::char_traits<char>::length(FORMAT_NAME);
    const std::size_t colon = text.find(':');
    const bool versioned = text.compare(0, name, FORMAT_NAME) == 0 && colon != std::string::npos &&
                           colon > name &&
                           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(name),
                                       text.begin() + static_cast<std::ptrdiff_t>(colon),
                                       [](unsigned char c) { return std::isdigit(c) != 0; });
    if (versioned) {
        return Refuse(Problem::NewerFormat, "the save was made by another version of the game (format " +
                                                text.substr(0, colon) + "); this version reads " +
                                                SaveTransfer::PREFIX);
    }
    return Refuse(Problem::NotASave, std::string("the text is not a Brannok save: it does not start with ") +
                                         SaveTransfer::PREFIX);
}

} // namespace

std::string SaveTransfer::Export(const GameState& state, const std::string& key) {
    const SaveCodec::Encoded encoded = SaveCodec::Encode(state, key);
    // An empty Base64 means compression failed; returning it would give the player a bare prefix
    // with no save behind it.
    if (encoded.Base64.empty()) {
        throw std::runtime_error("the save could not be compressed");
    }
    return PREFIX + encoded.Base64;
}

std::string SaveTransfer::TooLargeMessage() {
    return "the text is longer than any save (more than " + std::to_string(MAX_TEXT_BYTES) +
           " bytes, 16 MiB)";
}

SaveTransfer::Result SaveTransfer::ReadFile(const std::filesystem::path& file, const std::string& key) {
    std::string text, error;
    switch (Toolkit::AtomicFile::ReadUpTo(file, MAX_TEXT_BYTES, text, error)) {
    case Toolkit::AtomicFile::ReadResult::Read:
        return Read(text, key);
    case Toolkit::AtomicFile::ReadResult::TooLarge:
        return Refuse(Problem::TooLarge, TooLargeMessage());
    default:
        return Refuse(Problem::Unreadable, error);
    }
}

SaveTransfer::Result SaveTransfer::ReadStream(std::istream& in, const std::string& key) {
    std::string text;
    char chunk[64 * 1024];
    // The last read usually comes up short and sets the fail state, so the loop tests gcount, not
    // the stream, to keep those final bytes. It stops once the bound is passed, holding at most
    // one chunk too much.
    while (text.size() <= MAX_TEXT_BYTES && in.read(chunk, sizeof chunk).gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (text.size() > MAX_TEXT_BYTES) {
        return Refuse(Problem::TooLarge, TooLargeMessage());
    }
    // Only bad() signals a read error here; reaching the end normally sets eof and fail.
    if (in.bad()) {
        return Refuse(Problem::Unreadable, "the text cannot be read");
    }
    return Read(text, key);
}

SaveTransfer::Result SaveTransfer::Read(const std::string& text, const std::string& key) {
    if (text.size() > MAX_TEXT_BYTES) {
        return Refuse(Problem::TooLarge, TooLargeMessage());
    }
    const std::string compact = WithoutBlanks(text);
    if (compact.empty()) {
        return Refuse(Problem::Empty, "the text is empty");
    }
    if (compact.rfind(PREFIX, 0) != 0) {
        return RefuseFormat(compact);
    }
    constexpr const char* DAMAGED = "the save text is cut short or damaged";
    std::vector<std::uint8_t> compressed;
    try {
        compressed = Base64::Decode(compact.substr(std::char_traits<char>::length(PREFIX)));
    } catch (const std::exception& e) {
        return Refuse(Problem::Damaged, std::string(DAMAGED) + " (" + e.what() + ")");
    }
    // The flag separates an oversized save from a damaged one and is tested first, so the size
    // problem is reported whatever string came back.
    bool tooLong = false;
    const std::string masked = CompressionUtility::DecompressString(compressed, MAX_TEXT_BYTES, &tooLong);
    if (tooLong) {
        return Refuse(Problem::TooLarge, "the save unpacks to more than any save (more than " +
                                             std::to_string(MAX_TEXT_BYTES) + " bytes, 16 MiB)");
    }
    if (masked.empty()) {
        return Refuse(Problem::Damaged, DAMAGED);
    }
    // The gzip checksum held, so the bytes are as exported: text that is not JSON was masked with
    // another key.
    const std::string json = Toolkit::SecureString::DecryptFromString(masked, key);
    // Only the syntax is tested here. Valid JSON of the wrong shape goes on to FromText and is
    // reported as BadRecord, not as another key.
    if (!Json::accept(json)) {
        return Refuse(
            Problem::OtherKey,
            "the save was made with another masking key (the \"hash\" setting) and cannot be read here");
    }
    Result result;
    try {
        result.state = SaveCodec::FromText(json);
    } catch (const std::exception& e) {
        return Refuse(Problem::BadRecord,
                      std::string("the save holds a record that cannot be read: ") + e.what());
    }
    // Stricter than the check on load: a missing cave or pickaxe is refused here too.
    if (const std::optional<std::string> problem = SaveValidator::FindProblemOfReplacement(*result.state)) {
        return Refuse(Problem::OutOfRange, "the save holds a value out of range: " + *problem);
    }
    result.preview = SavePreview::Of(*result.state);
    return result;
}

} // namespace Brannok
