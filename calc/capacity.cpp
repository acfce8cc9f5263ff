#include "calc/capacity.h"

#include <cassert>

#include "calc/extended.h"
#include "calc/number_text.h"

namespace windrake {

namespace {

// Step 1 of every table: D0² rounded to extended, then to double, once.
double SquareOfKnownDiameter(double D0) { return extended::ToDouble(extended::Mul(D0, D0)); }

// A layer's share of the spool measured against line of diameter d, whose
// square is p: d_i² ÷ d² × L_i, each step rounded to extended.
Extended LayerShare(const SpoolLayer& layer, Extended p) {
    const Extended pi = extended::Mul(layer.diameter, layer.diameter);
    const Extended ti = extended::Div(pi, p);
    return extended::Mul(ti, layer.length);
}

// What one table shares between its rows: s, computed once, and the layers,
// which are known to fit. The spool is over-full when the layers, as line of
// the rated diameter, need more than the rated capacity; that compares the
// two directly, so layers that exactly fill the spool leave a table of
// zeros rather than an error, whichever way D0²'s rounding to double went.
class Spool {
public:
    Spool(double D0, double C0, SpoolLayers layers)
        : s_(SquareOfKnownDiameter(D0)), C0_(C0), layers_(layers) {
        if (layers.empty()) return;
        const Extended p = extended::Mul(D0, D0);
        Extended need = 0;
        for (const SpoolLayer& layer : layers) need = extended::Add(need, LayerShare(layer, p));
        if (need > Extended(C0)) throw EOverfullSpool(need);
    }

    // The order is fixed: s ÷ d², then × C0, then each layer's share taken
    // away in winding order. d² stays extended; only the rest is rounded to
    // double before truncation.
    std::int64_t CapacityAt(double d) const {
        const Extended p = extended::Mul(d, d);
        const Extended q = extended::Div(s_, p);
        Extended r = extended::Mul(q, C0_);
        for (const SpoolLayer& layer : layers_) r = extended::Sub(r, LayerShare(layer, p));
        return TruncToInt64(extended::ToDouble(r));
    }

    CapacityRow RowAt(std::int64_t h) const { return {RowLabel(h), CapacityAt(RowDiameter(h))}; }

private:
    double s_;
    double C0_;
    SpoolLayers layers_;
};

}  // namespace

double RowDiameter(std::int64_t h) {
    return static_cast<double>(static_cast<Extended>(h) / Extended(100.0));
}

std::string RowLabel(std::int64_t h) {
    assert(h >= 1);
    const auto hundredths = static_cast<std::uint64_t>(h);
    std::string label = std::to_string(hundredths / 100);
    label += '.';
    label += static_cast<char>('0' + hundredths / 10 % 10);
    label += static_cast<char>('0' + hundredths % 10);
    return label;
}

std::string RowText(const CapacityRow& row) {
    std::string text = row.label;
    text += '\t';
    text += FormatInteger(row.capacity);
    return text;
}

std::int64_t CapacityAt(double d, double D0, double C0) { return CapacityAt(d, D0, C0, {}); }

std::int64_t CapacityAt(double d, double D0, double C0, SpoolLayers layers) {
    return Spool(D0, C0, layers).CapacityAt(d);
}

std::vector<CapacityRow> BuildMainRows(double D0, double C0) { return BuildMainRows(D0, C0, {}); }

std::vector<CapacityRow> BuildMainRows(double D0, double C0, SpoolLayers layers) {
    const Spool spool(D0, C0, layers);
    std::vector<CapacityRow> rows;
    rows.reserve(kMainRowCount);
    for (std::int64_t i = 1; i <= kMainRowCount; ++i) rows.push_back(spool.RowAt(5 * i));
    return rows;
}

std::vector<CapacityRow> BuildDetailRows(std::int32_t k, double D0, double C0) {
    return BuildDetailRows(k, D0, C0, {});
}

std::vector<CapacityRow> BuildDetailRows(std::int32_t k, double D0, double C0,
                                         SpoolLayers layers) {
    std::int64_t first = 5 * static_cast<std::int64_t>(k);
    const std::int64_t last = first + 10;
    if (first < 1) first = 1;
    const Spool spool(D0, C0, layers);
    std::vector<CapacityRow> rows;
    if (last >= first) rows.reserve(static_cast<std::size_t>(last - first + 1));
    for (std::int64_t h = first; h <= last; ++h) rows.push_back(spool.RowAt(h));
    return rows;
}

}  // namespace windrake
