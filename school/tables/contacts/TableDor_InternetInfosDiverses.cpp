/*
 * Finds the news items tied to one person by searching the table's person index with a partly
 * filled record.
 */
#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"

#include "school/tables/contacts/TableDor_InternetCategorie.h"
#include "school/tables/contacts/TableDor_InternetEnumere.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

TCardinalDynArray TXiInternetInfosDiverses::GetListeNumerosParIndividu(Cardinal ANumeroIndividu,
                                                                        TypeGenreIndividu AGenreIndividu) const {
  // Kind and number are the two fields set; the rest of the key keeps its initial values.
  TypeInternetInfosDiverses LCle{};
  LCle.GenreIndividu = AGenreIndividu;
  LCle.NumeroIndividu = ANumeroIndividu;
  return ListeNumerosDeCle(FIndexIndividu, LCle, 2);
}

}  // namespace qv
