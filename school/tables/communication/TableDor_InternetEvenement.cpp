/*
 * Finds an author's events through an index key, and supplies the translated title of class
 * councils.
 */
#include "school/tables/communication/TableDor_InternetEvenement.h"

#include "core/base/ResourceString.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

QV_RESOURCESTRING(STitreConseilDeClasse, u"Conseil de classe")

TCardinalDynArray TXiInternetEvenement::GetListeNumerosParIndividu(Cardinal ANumeroIndividu,
                                                                    TypeGenreIndividu AGenreIndividu) const {
  // The key starts zeroed and only the two author fields are set, matching the 2 passed below; a
  // number means nothing without its genre.
  TypeInternetEvenement LCle{};
  LCle.GenreIndividu = AGenreIndividu;
  LCle.NumeroIndividu = ANumeroIndividu;
  return ListeNumerosDeCle(FIndexIndividu, LCle, 2);
}

String TXiInternetEvenement::GetTitreConseilDeClasse() { return Texte(STitreConseilDeClasse); }

}  // namespace qv
