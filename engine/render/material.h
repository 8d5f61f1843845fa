// Materials: a shader name with named colour and float properties and switchable keywords, the
// values the renderer hands to the shader. Property names can be turned into numeric ids once and
// the ids used afterwards; an id stands for the same name for the whole process.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/math.h"

namespace engine {

/// A set of shader values; shared between renderers unless a renderer made its own copy.
class Material {
public:
    /// A material for the shader `shaderName`.
    explicit Material(std::string name = "Material", std::string shaderName = "Standard");
    /// Material name (copies made for one renderer end in " (Instance)").
    std::string name;
    /// Name of the shader that draws it.
    std::string shaderName;

    /// The numeric id of property `name` (the same for every material and the whole process).
    static int propertyToId(const std::string& name);
    /// The property name of id `id`; throws std::out_of_range for an id never handed out.
    static const std::string& propertyName(int id);

    /// Sets colour property `name`.
    void setColor(const std::string& name, const Color& c) { colors_[name] = c; }
    /// Sets the colour property with id `id`.
    void setColor(int id, const Color& c) { setColor(propertyName(id), c); }
    /// Colour property `name`; (0, 0, 0, 0) when not set.
    Color getColor(const std::string& name) const;
    /// The colour property with id `id`; (0, 0, 0, 0) when not set.
    Color getColor(int id) const { return getColor(propertyName(id)); }
    /// True when colour property `name` is set.
    bool hasColor(const std::string& name) const { return colors_.count(name) != 0; }
    /// Sets float property `name`.
    void setFloat(const std::string& name, float v) { floats_[name] = v; }
    /// Sets the float property with id `id`.
    void setFloat(int id, float v) { setFloat(propertyName(id), v); }
    /// Float property `name`; 0 when not set.
    float getFloat(const std::string& name) const;
    /// True when float property `name` is set.
    bool hasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    /// Every colour property, by name.
    const std::map<std::string, Color>& colors() const { return colors_; }
    /// Every float property, by name.
    const std::map<std::string, float>& floats() const { return floats_; }

    /// Switches shader keyword `k` on.
    void enableKeyword(const std::string& k) { keywords_.insert(k); }
    /// Switches shader keyword `k` off.
    void disableKeyword(const std::string& k) { keywords_.erase(k); }
    /// True when keyword `k` is on.
    bool isKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }
    /// Every keyword that is on.
    const std::set<std::string>& keywords() const { return keywords_; }

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::set<std::string> keywords_;
};

}  // namespace engine
