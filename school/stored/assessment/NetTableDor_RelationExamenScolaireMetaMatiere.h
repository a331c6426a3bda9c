// The exams' papers' stored layouts (stored name "RELATIONEXAMENSCOLAIREMETAMATIERE", table
// TXiRelationExamenScolaireMetaMatiere, in a file ".REM" of its own in this product's bases below
// 11), their instantiator and the manager of the built-in exams' papers, written by the build from
// school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.schema (its generated
// NetTableDor_RelationExamenScolaireMetaMatiere.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version
// otherwise.
//
// TypeNetRelationExamenScolaireMetaMatiere: IdentExamenScolaire and IdentMetaMatiere (both
// required), Coefficient (Word). TypeNetRelationExamenScolaireMetaMatiereVLTAvantDorvan: the same
// up to 16, CodeEpreuve (3 wide characters, 8 bytes).
// TypeNetRelationExamenScolaireMetaMatiereVLTAvant11_0_0: CodeEpreuve 3 ANSI characters (4 bytes).
//
// The built-in papers (not on a read-only base, at every load): for each non-empty cell of the
// national definition (TUtilitaireDefinitionBrevet) whose built-in exam and built-in meta-subject
// both exist, the exam's paper of that meta-subject through the conversion services (an existing
// paper of the pair changed, not doubled; optional when the cell is optional or in the core
// skills); a refusal is journalled and the next cell taken.
#pragma once

#include <functional>

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.enregistrement.h"
#include "school/tables/parameters/UtilitaireDor_DefinitionBrevet.h"
#include "school/stored/assessment/NetTableDor_RelationExamenScolaireMetaMatiere.schema.h"

namespace qv {

// The exam's paper of that meta-subject as the papers' service makes it, for a base whose list
// lacks that service, by the table's checked operations: the pair's paper changed to these
// values when there is one, else created; its number.
Cardinal AjouterMetaMatiereALExamenScolaireDansTable(TBaseXi* ABase, Cardinal ANumeroMetaMatiere,
                                                     Cardinal ANumeroExamenScolaire, Cardinal AOrdre,
                                                     const String& ACodeEpreuve, Word ACoefficient, bool ANonCalculee,
                                                     bool AFacultatif);

// Each non-empty cell of the national definition whose built-in exam and built-in meta-subject
// both exist in ABase (a school base of this product; nothing otherwise), by meta-subject then
// series: its meta-subject, its exam, the cell, and whether its paper is optional (optional or
// in the core skills).
using TEpreuvePredefinie =
    std::function<void(Cardinal AMetaMatiere, Cardinal AExamen, const TypeDonneesEpreuve& ACellule, bool AFacultatif)>;
void ParcourirEpreuvesPredefinies(TBaseXi* ABase, const TEpreuvePredefinie& AEpreuve);

}  // namespace qv
