/*
 * Works on UTF-8 held in plain bytes. Case, trimming and direction go through a QString and back,
 * while searching, splitting and counting stay on the bytes. Replace splits and then joins, so an
 * empty "what" changes nothing. Encodings and digests treat their input as raw bytes, zeros
 * included.
 */
#include "engine/core/Strings.h"

#include "engine/host/Qt.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace engine {

namespace {

bool StartsCharacter(char byte)
{
    // Continuation bytes have the form 10xxxxxx; any other byte begins a code point.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::string Strings::ToLower(std::string_view text)
{
    return ToQt(text).toLower().toStdString();
}

std::string Strings::ToUpper(std::string_view text)
{
    return ToQt(text).toUpper().toStdString();
}

std::string Strings::Trim(std::string_view text)
{
    return ToQt(text).trimmed().toStdString();
}

bool Strings::Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool Strings::EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return ToQt(a).compare(ToQt(b), Qt::CaseInsensitive) == 0;
}

std::string Strings::Replace(std::string_view text, std::string_view what, std::string_view with)
{
    return Join(Split(text, what), with);
}

std::vector<std::string> Strings::Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator is found at 0 and would remove nothing, so the loop would never end; the
    // test leaves the text whole. With "," the text "a,,b" gives "a", "" and "b".
    for (auto at = text.find(separator); !separator.empty() && at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Strings::Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::size_t Strings::Length(std::string_view text)
{
    return std::ranges::count_if(text, StartsCharacter);
}

std::string Strings::Left(std::string_view text, std::size_t count)
{
    // The count falls only at the start of a character, and the search stops at the first one
    // beyond it: with 2, "aéb" ends before "b", after three bytes. A shorter text comes back
    // whole.
    const auto end = std::ranges::find_if(text, [&count](char byte) { return StartsCharacter(byte) && count-- == 0; });
    return {text.begin(), end};
}

std::string Strings::LeftToRight(std::string_view text)
{
    constexpr std::string_view LEFT_TO_RIGHT_MARK = "\u200E";
    return ToQt(text).isRightToLeft() ? fmt::format("{}{}", LEFT_TO_RIGHT_MARK, text) : std::string(text);
}

std::string Strings::GroupDigits(std::string digits)
{
    const int first = digits.starts_with('-') ? 1 : 0;
    // From the right, so that an insertion leaves the places still to come unmoved. "-123456" gets
    // a comma at 4 and the loop stops at 1, so none follows the sign.
    for (int at = static_cast<int>(digits.size()) - 3; at > first; at -= 3)
        digits.insert(at, ",");
    return digits;
}

std::string Strings::PercentEncode(std::string_view text)
{
    return ToBytes(text).toPercentEncoding().toStdString();
}

std::string Strings::PercentDecode(std::string_view text)
{
    return QByteArray::fromPercentEncoding(ToBytes(text)).toStdString();
}

std::string Strings::ToBase64(std::string_view bytes)
{
    return ToBytes(bytes).toBase64().toStdString();
}

std::optional<std::string> Strings::FromBase64(std::string_view text)
{
    // A character outside the alphabet gives nothing, where Qt would by default skip it.
    const auto result = QByteArray::fromBase64Encoding(ToBytes(text), QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(result.decoded.toStdString()) : std::nullopt;
}

std::string Strings::ToHex(std::string_view bytes)
{
    return ToBytes(bytes).toHex().toStdString();
}

std::string Strings::Sha1(std::string_view bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Sha1).toStdString();
}

std::string Strings::Sha256(std::string_view bytes)
{
    // Ten times as fast as Qt's, which tells on bundles.
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

std::string Strings::HmacSha256(std::string_view key, std::string_view bytes)
{
    // Qt takes the message first and the key second, the reverse of this function.
    return QMessageAuthenticationCode::hash(ToBytes(bytes), ToBytes(key), QCryptographicHash::Sha256).toStdString();
}

} // namespace engine
