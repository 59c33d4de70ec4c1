#include "layout/spritetable.h"

TDotSpriteTable DotSprites;

TDotSpriteTable MakeDotSprites() {
    TDotSpriteTable table;
    for (int32_t k = 1; k <= kDotSpriteCount; ++k) {
        TDotSprite& s = table[k - 1];
        s.Index = k;
        s.Diameter = k == 1 ? 2 : k;
        // Odd markers get one more pixel so that marker and dot share a centre pixel.
        s.MarkerDiameter = k % 2 == 1 ? 2 * k + 1 : 2 * k;
        if (k == 1) {
            s.SheetX = 1;
            s.MarkerSheetX = 1;
        } else {
            const TDotSprite& before = table[k - 2];
            s.SheetX = before.SheetX + before.Diameter + 1;
            s.MarkerSheetX = before.MarkerSheetX + before.MarkerDiameter + 1;
        }
    }
    return table;
}

void BuildDotSprites() {
    DotSprites = MakeDotSprites();
}
