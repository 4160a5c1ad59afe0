#pragma once

#include "sandbox/core/Call.h"

namespace sandbox {

inline constexpr const char* REGION = "us-west-2";

/// Temporary credentials in the identity pool's form. Nothing is stored: the session token says whose they are.
Json IssueCredentials(const World& world, const std::string& identity);

/// The identity that signed the request with Signature Version 4. Anything else is `Forbidden`.
std::string VerifySignature(const Call& call);

} // namespace sandbox
