#pragma once

#include <QtGlobal>

#include <cstddef>

// Caps what the XML library may allocate on this thread while the budget is
// in scope: a parse that needs more fails as if memory had run out, having
// taken no more than the limit. Outside any budget the library allocates as
// it always does; an inner budget stands in for the outer one while it lasts.
class TXmlMemoryBudget
{
public:
    explicit TXmlMemoryBudget(qsizetype limit);
    ~TXmlMemoryBudget();
    TXmlMemoryBudget(const TXmlMemoryBudget &) = delete;
    TXmlMemoryBudget &operator=(const TXmlMemoryBudget &) = delete;

    // Whether an allocation was refused for going past the limit.
    bool Exceeded() const { return m_exceeded; }
    // All bytes handed out under this budget (frees are not subtracted).
    qsizetype Allocated() const { return m_allocated; }

private:
    static void *Allocate(std::size_t size);

    qsizetype m_limit;
    qsizetype m_allocated = 0;
    bool m_exceeded = false;
    TXmlMemoryBudget *m_outer;
};
