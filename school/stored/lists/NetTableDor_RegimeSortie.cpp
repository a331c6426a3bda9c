#include "school/stored/lists/NetTableDor_RegimeSortie.h"

#include "core/config/JournalEvenements.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"

namespace qv {

Cardinal TGestionnaireArticlesInitiauxRegimeSortie::ChercherOuCreerRegimeParDefaut(bool ALectureSeule) {
  TXiRegimeSortie* Table = BaseXiDor().Table<TXiRegimeSortie>();
  if (!Table) return 0;
  const Cardinal Existant = Table->NumeroDeChamp(Table->FIndexCode, &TypeRegimeSortie::Code, String());
  if (Existant != 0 || ALectureSeule) return Existant;
  // Through the exit regimes' service (an empty code and description) where the services are
  // published; else the table's checked creation, so that a base loaded without them still has
  // its default regime.
  if (GetServicesConversionNet())
    return CreerParServices(u"TGestionnaireArticlesInitiauxRegimeSortie.ChercherOuCreerRegimeParDefaut",
                            [](IServicesConversionNet& S, TBaseXi* B) { return S.CreerRegimeSortie(B, String(), String()); });
  try {
    TypeRegimeSortie Regime{};
    return Table->Creer(Regime);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxRegimeSortie.ChercherOuCreerRegimeParDefaut");
    return 0;
  }
}

void TGestionnaireArticlesInitiauxRegimeSortie::InitialiserArticlesSysteme(bool ALectureSeule) {
  const Cardinal ParDefaut = ChercherOuCreerRegimeParDefaut(ALectureSeule);
  if (TXiRegimeSortie* Table = BaseXiDor().Table<TXiRegimeSortie>()) Table->SetNumeroRegimeSortieParDefaut(ParDefaut);
}

QV_INSTANCIATEUR_NET_DOR(REGIMESORTIE, &TInstanciateurRegimeSortie::Instancier)

}  // namespace qv
