// The alternation links' stored layouts (stored name
// "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", table
// TXiRelationAlternancePeriodeCalendrierCalendrier, always in the single base file, in every
// version), their instantiator and the manager of the built-in links, written by the build from
// school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.schema (its
// generated NetTableDor_RelationAlternancePeriodeCalendrierCalendrier.schema.h lists the layouts
// with their sizes and offsets).
//
// TypeNetRelationAlternancePeriodeCalendrierCalendrier: IdentAlternance (required),
// IdentPeriodeCalendrier (required), IdentCalendrier (0 allowed). The timetabling product's, below
// 16, has no origin (every later offset one less): the linked alternation, period and calendar give
// it (OrigineDeRelationKRT).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationAlternancePeriodeCalendrierCalendrier.schema.h"

namespace qv {

class TXiAlternance;
class TXiCalendrier;
class TXiPeriodeCalendrier;

class TInstanciateurRelationAlternancePeriodeCalendrierCalendrier
    : public TInstanciateurRelationAlternancePeriodeCalendrierCalendrier_Base {
 public:
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

// The name, in the base's converter dictionary, of the step that makes the links' built-in
// articles again once a base of another version is read: the links are read in every version,
// the alternations and calendar periods only from a later one (12 in this product, 20 in the
// shared format), so the empty and yearly links cannot be made when the links' table is read.
inline constexpr const char16_t* CNomConvertisseurLiensAlternancesInitiaux = u"LiensAlternancesInitiauxBaseAncienne";


// The origin of a link the timetabling product stored without one, from its alternation, period
// and calendar (0: none) in the tables given: the empty alternation over the full-year period is the empty
// link, or the calendar's yearly one; the empty alternation over a period of the calendar's own
// model (terms, semesters, weeks) an explicit link, over any other period a built-in one; a
// built-in yearly alternation over the full-year period a yearly link; anything else, or an
// alternation or period that cannot be read, the user's.
TypeOrigineCreationRAPCC OrigineDeRelationKRT(const TXiAlternance* AAlternances, const TXiPeriodeCalendrier* APeriodes,
                                              const TXiCalendrier* ACalendriers, Cardinal AAlternance,
                                              Cardinal APeriode, Cardinal ACalendrier);

}  // namespace qv
