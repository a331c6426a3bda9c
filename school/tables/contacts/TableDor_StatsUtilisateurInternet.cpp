/*
 * Lists the usage records of one user of one web space, through the user index, in ascending order
 * of number.
 */
#include "school/tables/contacts/TableDor_StatsUtilisateurInternet.h"

#include <algorithm>

#include "school/tables/contacts/TableDor_MaitreDeStage.h"
#include "school/tables/contacts/TableDor_Responsable.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

TCardinalDynArray TXiStatsUtilisateurInternet::GetListeNumerosParUtilisateur(TypeGenreEspace AEspace,
                                                                             Cardinal ANumeroUtilisateur) const {
  // The space is part of the key, so a number met in another space is not mixed in.
  TypeStatsUtilisateurInternet LCle{};
  LCle.Espace = AEspace;
  LCle.NumeroUtilisateur = ANumeroUtilisateur;
  TCardinalDynArray R = ListeNumerosDeCle(FIndexUtilisateur, LCle, 2);
  // Callers get the same order whatever the index returns: 7, 3, 5 becomes 3, 5, 7.
  std::sort(R.begin(), R.end());
  return R;
}

}  // namespace qv
