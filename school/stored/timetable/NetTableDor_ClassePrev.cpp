/*
 * Finds or creates the forecast class of empty name and records its number in the table at each
 * initialisation. The lookup comes before any creation, so an existing class is reused.
 */
#include "school/stored/timetable/NetTableDor_ClassePrev.h"

#include "core/config/JournalEvenements.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"

namespace qv {

Cardinal TGestionnaireArticlesInitiauxClassePrev::ChercherOuCreerClassePrevParDefaut(bool ALectureSeule) {
  TXiClassePrev* Table = BaseXiDor().Table<TXiClassePrev>();
  if (!Table) return 0;
  const Cardinal Existant = Table->ChercherParNom(String());
  // On a read-only base a failed lookup returns 0 here, before either way of creating.
  if (Existant != 0 || ALectureSeule) return Existant;
  constexpr const char16_t* CLieu = u"TGestionnaireArticlesInitiauxClassePrev.ChercherOuCreerClassePrevParDefaut";
  if (GetServicesConversionNet())
    return CreerParServices(CLieu, [](IServicesConversionNet& S, TBaseXi* B) { return S.CreerClassePrev(B, String()); });
  try {
    // Value-initialised, so no field holds an indeterminate value when the record reaches Creer.
    TypeClassePrev Classe{};
    return Table->Creer(Classe);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(CLieu);
    return 0;
  }
}

void TGestionnaireArticlesInitiauxClassePrev::InitialiserArticlesSysteme(bool ALectureSeule) {
  const Cardinal ParDefaut = ChercherOuCreerClassePrevParDefaut(ALectureSeule);
  // Also stores 0 when nothing was found or created, replacing any earlier number.
  if (TXiClassePrev* Table = BaseXiDor().Table<TXiClassePrev>()) Table->SetNumeroClassePrevParDefaut(ParDefaut);
}

QV_INSTANCIATEUR_NET_DOR(CLASSEPREV, &TInstanciateurClassePrev::Instancier)

}  // namespace qv
