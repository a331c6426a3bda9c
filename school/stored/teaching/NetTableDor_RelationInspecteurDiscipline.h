// The inspectors' disciplines' stored layouts (stored name "RELATIONINSPECTEURDISCIPLINE", ".RAD"
// in PQV_VELTRAC bases of one file per table) and their instantiator, written by the build
// from school/tables/core/TableDor_RelationInspecteurDiscipline.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11    TNetRelationAgentDisciplineVLTAvant11_0_0        12 bytes  read only
//   PQV_VELTRAC 11.x      TNetRelationInspecteurDisciplineVLTAvant12_0_0   12 bytes  read only
//   otherwise             TNetRelationInspecteurDiscipline                 12 bytes
//
// All: 0 Ident  4 IdentInspecteur (IdentAgent below 11; required)  8 IdentDiscipline (required).
// The older layouts name the inspector by the old agent's ident, translated through the number
// translator "AgentVltEnInspecteurPedagogique" of the base's converters before it is looked up.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_RelationInspecteurDiscipline.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationInspecteurDiscipline.schema.h"

namespace qv {

// The translator of the old agents' idents of PQV_VELTRAC bases into the inspectors' made from them.
inline constexpr const char16_t* cTranslateurAgentVltEnInspecteur = u"AgentVltEnInspecteurPedagogique";

}  // namespace qv
