// The week alternations' service, as its declaration (ServiceAlternance.service) writes it; its
// deletions are written in ServiceAlternance.cpp.
#pragma once

#include <functional>

#include "school/services/timetable/ServiceAlternance.service.h"

namespace qv {

// The calendar services' own way to change an alternation, built-in ones included (a term's
// weeks, a yearly alternation's fortnights): the alternation must exist; AChanger changes its
// record, which the table checks and writes. No client reaches it: the service's setters refuse
// a built-in alternation.
void ModifierAlternanceSansProtection(TBaseXi* ABase, Cardinal ANumeroAlternance,
                                      const std::function<void(TypeAlternance&)>& AChanger);

}  // namespace qv
