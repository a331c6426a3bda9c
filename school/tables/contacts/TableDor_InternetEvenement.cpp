/*
 * Finds the events tied to one person through the table's person index, and holds the text used as
 * title for class councils.
 */
#include "school/tables/contacts/TableDor_InternetEvenement.h"

#include "core/base/ResourceString.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_RESOURCESTRING(STitreConseilDeClasse, u"Conseil de classe")

TCardinalDynArray TXiInternetEvenement::GetListeNumerosParIndividu(Cardinal ANumeroIndividu,
                                                                    TypeGenreIndividu AGenreIndividu) const {
  // The kind goes into the key with the number, since a number identifies a person only within one
  // kind.
  TypeInternetEvenement LCle{};
  LCle.GenreIndividu = AGenreIndividu;
  LCle.NumeroIndividu = ANumeroIndividu;
  return ListeNumerosDeCle(FIndexIndividu, LCle, 2);
}

String TXiInternetEvenement::GetTitreConseilDeClasse() { return Texte(STitreConseilDeClasse); }

}  // namespace qv
