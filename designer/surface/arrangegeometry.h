#pragma once

#include <QList>
#include <QRect>

// How a selection of several elements is lined up.
enum class TArrangeKind {
    AlignLefts, // left edges on the current element's
    AlignRights,
    AlignTops,
    AlignBottoms,
    AlignCentresAcross, // horizontal centres on the current element's
    AlignCentresDown, // vertical centres
    SameWidth, // the current element's width
    SameHeight,
    SpaceAcross, // equal gaps from the leftmost to the rightmost
    SpaceDown, // equal gaps from the topmost to the bottommost
};

// The bounds of each element after lining them up as Kind says, Current
// being the index of the element the others follow. Areas are the parents'
// client rectangles: an element whose new bounds would not lie inside its
// area keeps its bounds.
QList<QRect> ArrangedBounds(const QList<QRect> &bounds, const QList<QRect> &areas, int current, TArrangeKind kind);
