/*
 * Reads an event's links to its publics: the links are first selected by event and genre, then
 * each is resolved to the number of its public.
 */
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"

#include <set>

#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

TCardinalDynArray TXiInternetRelationEvenementPublic::GetListeNumerosParEvenementEtGenre(
    Cardinal ANumeroEvenement, TypeGenreInternetPublic AGenre) const {
  // NumeroPublic is left at zero, as the search is on event and genre only.
  TypeInternetRelationEvenementPublic LCle{};
  LCle.NumeroInternetEvenement = ANumeroEvenement;
  LCle.GenrePublic = AGenre;
  return ListeNumerosDeCle(FIndexEvenement, LCle, 2);
}

Cardinal TXiInternetRelationEvenementPublic::GetNumeroPublic(Cardinal ANumeroRelation) const {
  TypeInternetRelationEvenementPublic L{};
  // 0 doubles as the "no such link" answer, so callers must not take it for a public's number.
  return LireArticle(ANumeroRelation, L) ? L.NumeroPublic : 0;
}

TCardinalDynArray TXiInternetRelationEvenementPublic::GetClassesDEvenement(Cardinal ANumeroEvenement) const {
  // The set both sorts and removes duplicates: links to classes 7 and 3 give 3, 7.
  std::set<Cardinal> LClasses;
  for (const Cardinal N : GetListeNumerosParEvenementEtGenre(ANumeroEvenement, InternetPublic_Classe))
    LClasses.insert(GetNumeroPublic(N));
  return TCardinalDynArray(LClasses.begin(), LClasses.end());
}

}  // namespace qv
