#include "xml/xmlmemorybudget.h"

#include <pugixml.hpp>

#include <mutex>

namespace {

thread_local TXmlMemoryBudget *t_budget = nullptr;
pugi::allocation_function g_allocate = nullptr;

} // namespace

TXmlMemoryBudget::TXmlMemoryBudget(qsizetype limit) : m_limit(limit), m_outer(t_budget)
{
    // Installed once and for good: memory the library took before, or takes
    // outside a budget, is freed the way it always was.
    static std::once_flag installed;
    std::call_once(installed, [] {
        g_allocate = pugi::get_memory_allocation_function();
        pugi::set_memory_management_functions(&TXmlMemoryBudget::Allocate, pugi::get_memory_deallocation_function());
    });
    t_budget = this;
}

TXmlMemoryBudget::~TXmlMemoryBudget()
{
    t_budget = m_outer;
}

void *TXmlMemoryBudget::Allocate(std::size_t size)
{
    TXmlMemoryBudget *budget = t_budget;
    if (budget) {
        if (budget->m_exceeded || qsizetype(size) > budget->m_limit - budget->m_allocated) {
            budget->m_exceeded = true;
            return nullptr;
        }
        budget->m_allocated += qsizetype(size);
    }
    return g_allocate(size);
}
