/*
 * Finds the default exit regime, or creates it, and hands its number to the exit regimes' table. A
 * creation that throws a standard exception ends as number 0, so the load goes on without a
 * default.
 */
#include "school/stored/people/NetTableDor_RegimeSortie.h"

#include "core/config/JournalEvenements.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_RegimeSortie.h"

namespace qv {

Cardinal TGestionnaireArticlesInitiauxRegimeSortie::ChercherOuCreerRegimeParDefaut(bool ALectureSeule) {
  TXiRegimeSortie* Table = BaseXiDor().Table<TXiRegimeSortie>();
  if (!Table) return 0;
  const Cardinal Existant = Table->NumeroDeChamp(Table->FIndexCode, &TypeRegimeSortie::Code, String());
  // On a read-only base a missing regime returns 0 here, before any write.
  if (Existant != 0 || ALectureSeule) return Existant;
  try {
    // The table's checked creation, through its stored table, so that the new regime is
    // recorded as any change of the base.
    TypeRegimeSortie Regime{};
    // The value-initialised record carries the empty code looked up above, so the next load finds
    // it instead of creating another.
    return Table->Creer(Regime);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxRegimeSortie.ChercherOuCreerRegimeParDefaut");
    return 0;
  }
}

void TGestionnaireArticlesInitiauxRegimeSortie::InitialiserArticlesSysteme(bool ALectureSeule) {
  const Cardinal ParDefaut = ChercherOuCreerRegimeParDefaut(ALectureSeule);
  // Set even when 0, which replaces whatever default the table held.
  if (TXiRegimeSortie* Table = BaseXiDor().Table<TXiRegimeSortie>()) Table->SetNumeroRegimeSortieParDefaut(ParDefaut);
}

QV_INSTANCIATEUR_NET_DOR(REGIMESORTIE, &TInstanciateurRegimeSortie::Instancier)

}  // namespace qv
