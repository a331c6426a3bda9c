#include "school/stored/timetable/NetTableDor_Contrat.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_Contrat.h"

namespace qv {

// The default contract: the contract of an empty code, else (not on a read-only base) one created
// through the conversion services; its number (0 when none, a failure journalled) becomes the
// table's default contract, which cannot be deleted.
void TGestionnaireArticlesInitiauxContrat::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiContrat* Table = BaseXiDor().Table<TXiContrat>();
  if (!Table) return;
  Cardinal Numero = Table->ChercherParCode(String());
  if (Numero == 0 && !ALectureSeule)
    Numero = CreerParServices(u"TGestionnaireArticlesInitiauxContrat",
                              [](IServicesConversionNet& S, TBaseXi* B) { return S.CreerContrat(B, String()); });
  Table->SetNumeroContratParDefaut(Numero);
}

QV_INSTANCIATEUR_NET_DOR(CONTRAT, &TInstanciateurContrat::Instancier)

}  // namespace qv
