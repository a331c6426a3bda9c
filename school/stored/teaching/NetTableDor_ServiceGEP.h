// The national services' stored layouts (stored name "SERVICEGEP", table TXiServiceGEP, in the
// base's single file; from 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the
// timetabling product's) and their instantiator, written by the build from
// school/tables/teaching/TableDor_ServiceGEP.schema (its generated NetTableDor_ServiceGEP.schema.h
// lists the layouts with their sizes and offsets).
//
// TypeNetServiceGEP: TypeGroupe (True for a group), IdentModalite (required), IdentMatiere
// (required), IdentProfesseur (0 allowed), IdentGroupe (required, a group or a division as
// TypeGroupe says), IdentDiscipline (0 allowed), four durations, IdentEtablissement (a base
// establishment, required). The 81-byte records hold the matricule on 5 characters and the agent
// number on 10, the rest from offset 39 in the same order; below 16 the establishment is one of the
// timetabling product's own, translated by "SuppressionEtablissementKRTAvantDorvan" first.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_ServiceGEP.enregistrement.h"
#include "school/stored/teaching/NetTableDor_ServiceGEP.schema.h"

namespace qv {

// A national group's ident (AGroupe) or a national division's, read into its number or the number
// written as its ident; required both ways. The national services and the groups' and divisions'
// composition name one or the other.
Cardinal NumeroGroupeOuDivisionGEP(const TNetXiDor& ATable, bool AGroupe, Cardinal AIdent, TRef<IErreur>& AErreur,
                                   Cardinal AIdentArticle);
Cardinal IdentGroupeOuDivisionGEP(const TNetXiDor& ATable, bool AGroupe, Cardinal ANumero, TRef<IErreur>& AErreur);

}  // namespace qv
