#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A QML file that objects are made from. It keeps the bundle that it came from in memory, as its copies do.
class Template {
public:
    Template() = default;
    Template(std::string url, std::shared_ptr<const void> source) : m_url(std::move(url)), m_source(std::move(source))
    {}

    /// The template at a path in the app's own files, as in "Templates/Canvas/PromptOverlay"; empty when missing.
    static Template Find(std::string_view path);
    /// The app's template of that file name, wherever it lies in the sources. A missing one is a defect.
    static Template Named(std::string_view name);

    explicit operator bool() const { return !m_url.empty(); }

    /// A copy under `parent`, or in the scene when there is none. Unless the template names its root, the copy
    /// takes the template's name. An empty template gives an empty node.
    Node Instantiate(const Node& parent = {}) const;

private:
    std::string m_url;
    std::shared_ptr<const void> m_source;
};

} // namespace engine
