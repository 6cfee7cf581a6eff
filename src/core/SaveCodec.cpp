#include "core/SaveCodec.h"

#include "core/Base64.h"
#include "core/CompressionUtility.h"
#include "core/RecordJsonReader.h"
#include "core/RecordJsonWriter.h"
#include "platform/engine/Log.h"
#include "platform/secure/SecureString.h"

namespace Brannok {

std::string SaveCodec::ToText(const GameState& state) {
    return RecordJsonWriter::Write(state);
}

GameState SaveCodec::FromText(const std::string& text) {
    // The direct reader answers first; an empty optional means it declined the text, not that the
    // text is bad.
    if (std::optional<GameState> state = RecordJsonReader::Read<GameState>(text)) {
        return std::move(*state);
    }
    // Older forms (nulls where values were) and damaged texts: the tree reader takes the first and says
    // what is wrong with the second.
    return GameState::FromJson(Json::parse(text));
}

SaveCodec::Encoded SaveCodec::Encode(const GameState& state, const std::string& key) {
    Encoded encoded;
    encoded.Json = ToText(state);
    if (encoded.Json.size() > CompressionUtility::MAX_TEXT_BYTES) {
        // No copy the game could never read back replaces one it can.
        Engine::Log::Warning("Can't CompressString: the save text has " +
                             std::to_string(encoded.Json.size()) + " bytes, more than the " +
                             std::to_string(CompressionUtility::MAX_TEXT_BYTES) +
                             " any copy is read with : SaveCodec::Encode");
        return encoded;
    }
    encoded.Compressed =
        CompressionUtility::CompressString(Toolkit::SecureString::EncryptToString(encoded.Json, key));
    if (!encoded.Compressed.empty()) {
        encoded.Base64 = Base64::Encode(encoded.Compressed);
    }
    return encoded;
}

GameState SaveCodec::DecodePlain(const std::string& text) {
    return FromText(text);
}

GameState SaveCodec::DecodeMasked(const std::string& maskedText, const std::string& key) {
    return FromText(Toolkit::SecureString::DecryptFromString(maskedText, key));
}

GameState SaveCodec::DecodeCompressed(const std::vector<std::uint8_t>& bytes, const std::string& key) {
    // The decompressed text is unmasked in place: it is not needed afterwards.
    return FromText(
        Toolkit::SecureString::DecryptFromString(CompressionUtility::DecompressString(bytes), key));
}

GameState SaveCodec::DecodeBase64(const std::string& text, const std::string& key) {
    return DecodeCompressed(Base64::Decode(text), key);
}

} // namespace Brannok
