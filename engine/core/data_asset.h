// Data assets: the shared records (presets, factory records) that the resource store owns for the
// whole run and hands out as plain pointers.
#pragma once
#include <string>

namespace engine {

/// A shared data record held by the resource store (presets, factory records). Game records derive
/// from it; the store owns them and hands out plain pointers that stay valid for the whole run.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    /// Asset name: the last element of its resource path.
    std::string name;
};

}  // namespace engine
