#pragma once

namespace services::local {

/// Provides a local stand-in for every outside service.
void ProvideAll();

} // namespace services::local
