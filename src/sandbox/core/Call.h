#pragma once

#include "engine/core/Strings.h"
#include "sandbox/core/World.h"

#include <QByteArray>

#include <filesystem>

namespace sandbox {

using Fields = std::map<std::string, std::string>;

/// Reads "a=1&b=2".
Fields ParseFields(std::string_view encoded);

struct Request {
    std::string method;
    /// Both as they were sent. The path begins with "/".
    std::string path;
    std::string query;
    /// By lower-case name.
    Fields headers;
    std::string body;
};

struct Response {
    static Response FromJson(const Json& json, int status = 200)
    {
        return {QByteArray::fromStdString(engine::json::Dump(json)), "application/json", status};
    }
    static Response Html(const std::string& page)
    {
        return {QByteArray::fromStdString(page), "text/html; charset=utf-8"};
    }

    static Response File(std::filesystem::path file, std::string contentType)
    {
        return {{}, std::move(contentType), 200, std::move(file)};
    }

    QByteArray body;
    std::string contentType;
    int status = 200;
    /// Sent in the body's stead: a small one whole, a larger one in pieces by Qt's responder. Handed to the socket
    /// whole, a bundle of several megabytes was held in its buffers, and one of them, the encrypted copy, kept its size
    /// for as long as the connection lasted.
    std::filesystem::path file;
};

/// One request, and the world in which it is carried out. Whatever is asked of it and is not there, or not of the
/// type asked for, ends the request as `Malformed`.
class Call final : public World {
public:
    Call(Site& site, Request request, Fields parameters);

    /// The player whose credentials signed the request.
    Player& Me();
    /// The identity that signed it; empty on an unsigned route.
    const std::string& Identity() const { return m_identity; }
    void SetIdentity(std::string identity) { m_identity = std::move(identity); }
    /// From now on, this identity's requests are that player's.
    void BindIdentity(const Player& player);

    /// A `{name}` of the route, or else a field of the query or of a form.
    bool Has(const std::string& name) const { return m_fields.contains(name); }
    const std::string& Text(const std::string& name) const;
    std::string TextOr(const std::string& name, std::string fallback = {}) const
    {
        return Has(name) ? Text(name) : fallback;
    }
    template <class T = std::int64_t>
    T Number(const std::string& name) const
    {
        if (const std::optional<T> number = engine::Strings::ToNumber<T>(Text(name)))
            return *number;
        throw Malformed(fmt::format("\"{}\" is not a number", name));
    }

    /// The body, which must be a JSON object, as it is or as a record with `JSON_FIELDS`.
    template <class T = Json>
    T Body() const
    {
        const Json body = engine::json::Parse(m_request.body);
        if (std::optional<T> record = engine::json::Read<T>(body); record && body.is_object())
            return std::move(*record);
        throw Malformed("The body is not the JSON object that this route takes");
    }

    /// Empty when there is none. The name is in lower case.
    std::string Header(const std::string& name) const;
    const Request& Raw() const { return m_request; }

private:
    Request m_request;
    Fields m_fields;
    std::string m_identity;
};

} // namespace sandbox
