/*
 * Extends the schema's references with one from IdentVLT, its target picked by the row's Genre.
 */
#include "school/tables/communication/TableDor_Correspondance.h"

#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

void TXiCorrespondance::DeclarerReferences() {
  // Without this call the override would drop the references the base declares.
  TXiCorrespondance_Base::DeclarerReferences();
  DeclarerReferencementParGenre(InfoType<TypeCorrespondanceRessourceKrT>(), true, u"IdentVLT", u"Genre", false);
}

}  // namespace qv
