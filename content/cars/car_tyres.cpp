/*
 * Turns the tyre grade file into a sideways grip curve for a car variant. Loading parses the JSON
 * and checks each peak as it is read, so a tyreGrades that comes back holds only values in range.
 * The curve is then worked out on request from the variant's stage and mode, with no state kept
 * between calls.
 */
#include "content/cars/car_tyres.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace content {

namespace {
float peak(const nlohmann::json& v, const std::string& what) {
    const float p = v.get<float>();
    // The test is negated so that a NaN, which fails both comparisons, is rejected as well.
    if (!(p >= 0.5f && p <= 2.0f)) throw std::runtime_error("tyre peak of " + what + " must lie in 0.5..2");
    return p;
}

std::array<float, 3> stages(const nlohmann::json& list, const std::string& mode) {
    if (!list.is_array() || list.size() != 3) throw std::runtime_error("tyre peaks of " + mode + " need one value a stage, three in all");
    std::array<float, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) out[i] = peak(list[i], mode + " stage " + std::to_string(i + 1));
    return out;
}
}  // namespace

engine::TyreCurve tyreGrades::sideways(const game::carVariant& variant) const {
    // Stage 0, a stage above 3 and an unknown mode all keep this stock peak.
    float p = stock;
    if (variant.stage >= 1 && variant.stage <= 3) {
        const auto i = static_cast<std::size_t>(variant.stage - 1);
        if (variant.mode == game::kDriftMode) p = drift[i];
        else if (variant.mode == game::kRacingMode) p = racing[i];
    }
    engine::TyreCurve c = engine::defaultSidewaysCurve();
    // One factor for both values keeps the curve's shape: sliding grip rises in step with peak
    // grip. A peak 1.2 times the default's also raises the asymptote 1.2 times.
    const float scale = p / c.extremumValue;
    c.extremumValue *= scale;
    c.asymptoteValue *= scale;
    return c;
}

tyreGrades tyreGradesFromJson(const nlohmann::json& j) {
    try {
        const nlohmann::json& s = j.at("sidewaysPeak");
        tyreGrades g;
        g.stock = peak(s.at("stock"), "the stock car");
        g.drift = stages(s.at("drift"), "drift");
        g.racing = stages(s.at("racing"), "racing");
        return g;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string(kCarTyresFile) + ": " + e.what());
    }
}

tyreGrades loadTyreGrades(const std::filesystem::path& assetsRoot) {
    const std::filesystem::path path = assetsRoot / kCarTyresFile;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    try {
        return tyreGradesFromJson(nlohmann::json::parse(in));
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

}  // namespace content
