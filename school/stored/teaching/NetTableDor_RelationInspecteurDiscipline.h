// How the links between pedagogical inspectors and the disciplines they inspect are stored, under
// "RELATIONINSPECTEURDISCIPLINE" (the file ".RAD" where a base keeps one file per table): the
// layouts and their instantiator, written by the build from the table's schema (the generated
// header of the same name lists them with their sizes and offsets). PQV_DORVAN and PQV_KRT bases
// hold the table from version 20.0.0.0, PQV_VELTRAC bases in every version.
//
// Each record: the ident of the person linked (IdentAgent before version 11; required), then the
// discipline's ident (required). Before version 12 a PQV_VELTRAC base names the inspector by the
// ident of the agent he was made from: the base's converters translate it through
// "AgentVltEnInspecteurPedagogique" before it is looked up.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationInspecteurDiscipline.schema.h"

namespace qv {

// The translator from the agents' idents of a PQV_VELTRAC base before version 12 to the idents of
// the inspectors made from those agents.
inline constexpr const char16_t* cTranslateurAgentVltEnInspecteur = u"AgentVltEnInspecteurPedagogique";

}  // namespace qv
