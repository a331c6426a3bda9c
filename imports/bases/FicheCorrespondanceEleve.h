// The matching screen ("Mise en correspondance des élèves") at the end of an import that brings
// students: the operator confirms the doubtful pairs the matcher recorded, and the pairs confirmed
// are applied (TUtilitaireCorrespondanceEleve::Valider), each imported student's number paired
// with his number after matching in the association the import hands over.
//
// The window and the administration command install the screen they show (the command answers
// without a display: see program/CommandeImportTexte.h). Without one, no pair is applied: the
// association stays empty, the matched students are left as the base holds them, and the fact is
// journalled.
//
// Process-wide, main thread only.
#pragma once

#include <functional>

#include "core/serial/AssociationCardinalCardinal.h"

namespace qv {

class TUtilitaireCorrespondanceEleve;

// Runs with the matcher (its permissions set by the import) and the empty association, which it
// fills with the pairs it applied.
using TAfficheurCorrespondanceEleve =
    std::function<void(TUtilitaireCorrespondanceEleve& AUtilitaire, TAssociationCardinalCardinal& AAssociation)>;
// Installs the screen (empty: none); the former one.
TAfficheurCorrespondanceEleve DefinirAfficheurCorrespondanceEleve(TAfficheurCorrespondanceEleve AAfficheur);

// The screen over the matcher's rows, when it has some: the installed one, else nothing applied
// and a line in the journal.
void AfficherCorrespondanceEleve(TUtilitaireCorrespondanceEleve& AUtilitaire, TAssociationCardinalCardinal& AAssociation);

// Every pair as the matcher made it applied (the permissions the import set), and the association
// filled: each confirmed candidate with himself when he may be modified, each created student
// with his new number. What the command answers with --accepter-correspondances.
void AppliquerToutesCorrespondancesEleve(TUtilitaireCorrespondanceEleve& AUtilitaire,
                                         TAssociationCardinalCardinal& AAssociation);

}  // namespace qv
