/*
 * Collects through the user index the connection records of one user in one web space.
 */
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"

#include <algorithm>

#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

TCardinalDynArray TXiStatsUtilisateurInternet::GetListeNumerosParUtilisateur(TypeGenreEspace AEspace,
                                                                             Cardinal ANumeroUtilisateur) const {
  TypeStatsUtilisateurInternet LCle{};
  LCle.Espace = AEspace;
  LCle.NumeroUtilisateur = ANumeroUtilisateur;
  // The number alone does not tell a user, so the space goes with it; the rank stays out of the
  // two compared fields.
  TCardinalDynArray R = ListeNumerosDeCle(FIndexUtilisateur, LCle, 2);
  // The index gives its own order, hence the sort by record number.
  std::sort(R.begin(), R.end());
  return R;
}

}  // namespace qv
