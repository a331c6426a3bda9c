/*
 * Holds the process-wide selection of subjects and teachers, and refills it from a base. Each
 * refill empties both sets before looking at the base, so numbers from a previous base can't
 * remain.
 */
#include "school/stored/people/CriteresStatAbsProf.h"

#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

TypeCriteresSelectionStatAbsProf CriteresSelectionStatAbsProf;

void ViderCriteresSelectionStatAbsProf(TypeCriteresSelectionStatAbsProf& ACriteres) {
  ACriteres.TabMatieres.Vider();
  ACriteres.TabProfesseurs.Vider();
}

void InitialiserCriteresSelectionStatAbsProf(TypeCriteresSelectionStatAbsProf& ACriteres, TBaseXiDor* ABase) {
  ViderCriteresSelectionStatAbsProf(ACriteres);
  if (!ABase) return;
  // The table is looked up separately for subjects and for teachers; when one is absent its set
  // stays empty and the other is still filled. The empty subject and empty teacher are skipped by
  // number.
  if (const TXiMatiere* Matieres = ABase->ChercherTable<TXiMatiere>())
    for (Cardinal Numero : Matieres->ListeNumeros())
      if (Numero != Matieres->NumeroMatiereVide()) ACriteres.TabMatieres.Ajouter(Numero);
  if (const TXiProfesseur* Professeurs = ABase->ChercherTable<TXiProfesseur>())
    for (Cardinal Numero : Professeurs->ListeNumeros())
      if (Numero != Professeurs->NumeroProfesseurVide()) ACriteres.TabProfesseurs.Ajouter(Numero);
}

void InitialiserCriteresSelectionStatAbsProf(TypeCriteresSelectionStatAbsProf& ACriteres) {
  InitialiserCriteresSelectionStatAbsProf(ACriteres, GetBaseXiVltCourante());
}

}  // namespace qv
