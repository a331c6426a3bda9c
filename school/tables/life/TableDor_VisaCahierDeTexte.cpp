/*
 * Completes a visa's references with its person, whose table depends on a genre, and sets a new
 * visa's starting values.
 */
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"

#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"

namespace qv {

void TXiVisaCahierDeTexte::DeclarerReferences() {
  TXiVisaCahierDeTexte_Base::DeclarerReferences();
  // The base declares the entry's reference; this one pairs the person's number with the field
  // holding his genre.
  DeclarerReferencementParGenre(InfoType<TypeGenreIndividu>(), false, u"NumeroIndividu", u"GenreIndividu", false);
}

void TXiVisaCahierDeTexte::InitialiserContenu(TypeVisaCahierDeTexte& AEnregistrement) {
  TXiVisaCahierDeTexte_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.NumeroCahierDeTexte = 0;
  // This genre has no table, so the person number 0 set below goes unchecked.
  AEnregistrement.GenreIndividu = tGI_Administratif;
  AEnregistrement.NumeroIndividu = 0;
}

}  // namespace qv
