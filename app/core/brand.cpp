// SPDX-License-Identifier: GPL-2.0-or-later
// The brand variant table.
#include "core/brand.h"

#include <array>

namespace {
// A function-local static built on first use. Variant n sits at index n − 1.
const std::array<BrandInfo, 3> &brandTable()
{
    static const std::array<BrandInfo, 3> table{{
        {1, "Kestrix", "BMP/Kestrix.ico", "BMP/Kestrix.bmp", "Kestrix2", "Kestrix 2.0",
         "https://www.kestrix.example", "support@kestrix.example"},
        {2, "Halvex", "BMP/Halvex.ico", "BMP/Halvex.bmp", "Halvex2", "Halvex 2",
         "https://www.halvex.example", "support@halvex.example"},
        {3, "Solvane", "BMP/Solvane.ico", "BMP/Solvane.bmp", "Solvane2", "Solvane 2.0",
         "https://www.solvane.example", "support@solvane.example"},
    }};
    return table;
}
} // namespace

const BrandInfo &brandInfo(int variant)
{
    const auto &table = brandTable();
    // Out-of-range values fall back to variant 1. For example, 0 or 4 returns table[0], while 3
    // returns table[2].
    if (variant < 1 || variant > int(table.size()))
        variant = 1;
    return table[variant - 1];
}

const BrandInfo &currentBrand()
{
    // KESTRIX_BRAND_VARIANT is checked against the same range as any other value.
    return brandInfo(KESTRIX_BRAND_VARIANT);
}
