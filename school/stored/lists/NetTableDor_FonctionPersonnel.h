// The staff functions' stored layouts (stored name "FONCTIONPERSONNEL", table TXiFonctionPersonnel,
// always in the single file), their instantiator and the manager of the five built-in functions.
// The layouts and their choice are written by the build from
// school/tables/lists/TableDor_FonctionPersonnel.schema (its generated
// NetTableDor_FonctionPersonnel.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetFonctionPersonnelDorAvant2100: the same, GenreFonction in the numbering before 21.
// TypeNetFonctionPersonnelDorAvant2000: Nom (TypeChaineCourte30), GenreFonction (numbering before
// 21).
// The layouts before 21 renumber the kind, and give the social worker's function FP_Autre.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.enregistrement.h"
#include "school/stored/lists/NetTableDor_FonctionPersonnel.schema.h"

namespace qv {

// The kind of function of a layout before 21, renumbered.
TypeGenreFonctionPersonnel GenreFonctionPersonnelDeAvant21(TypeGenreFonctionPersonnelAvant21 AGenre);
// The origin of the first built-in staff function of that name (compared exactly), else the
// user's.
TypeOrigineCreationFonctionPersonnel OrigineFonctionPersonnelDeNom(StringView ANom);

}  // namespace qv
