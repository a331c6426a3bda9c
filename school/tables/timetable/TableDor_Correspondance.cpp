/*
 * Adds to the references declared by the base one held in IdentVLT, whose target depends on the
 * Genre field beside it.
 */
#include "school/tables/timetable/TableDor_Correspondance.h"

#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Groupe.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

void TXiCorrespondance::DeclarerReferences() {
  TXiCorrespondance_Base::DeclarerReferences();
  DeclarerReferencementParGenre(InfoType<TypeCorrespondanceRessourceKrT>(), true, u"IdentVLT", u"Genre", false);
}

}  // namespace qv
