/*
 * Looks up the news and questionnaires of one author through a partly filled index key.
 */
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"

#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEnumere.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

TCardinalDynArray TXiInternetInfosDiverses::GetListeNumerosParIndividu(Cardinal ANumeroIndividu,
                                                                        TypeGenreIndividu AGenreIndividu) const {
  // Genre and number go together, since teacher 5 and staff member 5 are different authors; the
  // other fields stay zero.
  TypeInternetInfosDiverses LCle{};
  LCle.GenreIndividu = AGenreIndividu;
  LCle.NumeroIndividu = ANumeroIndividu;
  return ListeNumerosDeCle(FIndexIndividu, LCle, 2);
}

}  // namespace qv
