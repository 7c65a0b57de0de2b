/*
 * Computes new element bounds for the arrange commands without touching any widget. ArrangedBounds
 * works on a copy: it aligns or resizes each rectangle to the current one, or hands the spacing
 * kinds to Spaced. It then restores any rectangle that would leave its area. Spaced works along
 * one axis through the Start, Size and Place callables, so the same code spaces across and down.
 */
#include "designer/surface/arrangegeometry.h"

#include <algorithm>
#include <numeric>

namespace {

// Equal gaps between the elements in the order of Start, the first and the
// last staying where they are. Start and Size read one axis of a rectangle.
template<class Start, class Size, class Place>
QList<QRect> Spaced(const QList<QRect> &bounds, Start start, Size size, Place place)
{
    QList<QRect> result = bounds;
    // With fewer than three elements there is no inner element to move.
    if (bounds.size() < 3)
        return result;
    QList<int> order(bounds.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so elements with equal starts keep their list order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return start(bounds[a]) < start(bounds[b]); });
    const QRect &first = bounds[order.first()];
    const QRect &last = bounds[order.last()];
    int sizes = 0;
    for (int index : order)
        sizes += size(bounds[index]);
    // Example: starts 0, 30 and 100 with widths 10, 10 and 20 give a span of 120 and sizes of 40.
    // That leaves 80 free over 2 gaps, so the middle element moves to 0 + 10 + 40 = 50.
    const int span = start(last) + size(last) - start(first);
    const int gaps = int(order.size()) - 1;
    const int free = span - sizes;
    int position = start(first);
    for (int i = 0; i < order.size(); ++i) {
        QRect &moved = result[order[i]];
        // The spare pixels of an uneven division go to the first gaps.
        if (i > 0 && i < order.size() - 1)
            moved = place(moved, position);
        // Positions advance by each element's size in the original bounds, not in the moved
        // result.
        position += size(bounds[order[i]]) + free / gaps + (i < free % gaps ? 1 : 0);
    }
    return result;
}

} // namespace

QList<QRect> ArrangedBounds(const QList<QRect> &bounds, const QList<QRect> &areas, int current, TArrangeKind kind)
{
    // An empty list or an index out of range leaves every rectangle unchanged.
    if (bounds.isEmpty() || current < 0 || current >= bounds.size())
        return bounds;
    const QRect &model = bounds[current];
    QList<QRect> result = bounds;
    switch (kind) {
    case TArrangeKind::AlignLefts:
        for (QRect &r : result)
            r.moveLeft(model.left());
        break;
    case TArrangeKind::AlignRights:
        for (QRect &r : result)
            r.moveRight(model.right());
        break;
    case TArrangeKind::AlignTops:
        for (QRect &r : result)
            r.moveTop(model.top());
        break;
    case TArrangeKind::AlignBottoms:
        for (QRect &r : result)
            r.moveBottom(model.bottom());
        break;
    case TArrangeKind::AlignCentresAcross:
        // Integer division: with a model width of 20 and an element width of 15, the element sits
        // 2 pixels in, so odd differences lean left.
        for (QRect &r : result)
            r.moveLeft(model.left() + (model.width() - r.width()) / 2);
        break;
    case TArrangeKind::AlignCentresDown:
        for (QRect &r : result)
            r.moveTop(model.top() + (model.height() - r.height()) / 2);
        break;
    case TArrangeKind::SameWidth:
        for (QRect &r : result)
            r.setWidth(model.width());
        break;
    case TArrangeKind::SameHeight:
        for (QRect &r : result)
            r.setHeight(model.height());
        break;
    case TArrangeKind::SpaceAcross:
        result = Spaced(
            bounds, [](const QRect &r) { return r.left(); }, [](const QRect &r) { return r.width(); },
            [](QRect r, int at) {
                r.moveLeft(at);
                return r;
            });
        break;
    case TArrangeKind::SpaceDown:
        result = Spaced(
            bounds, [](const QRect &r) { return r.top(); }, [](const QRect &r) { return r.height(); },
            [](QRect r, int at) {
                r.moveTop(at);
                return r;
            });
        break;
    }
    // areas.value(i) yields a null QRect when there are fewer areas than bounds. A null rect is
    // not valid, so such an element also keeps its old bounds.
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QRect area = areas.value(i);
        if (!area.isValid() || !area.contains(result[i]))
            result[i] = bounds[i];
    }
    return result;
}
