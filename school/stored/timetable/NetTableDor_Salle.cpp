#include "school/stored/timetable/NetTableDor_Salle.h"

#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"

namespace qv {

// The timetabling product's older rooms: every field but the responsible's e-mail, which this
// layout never carried over.
void TNetSalleKRTAvant1600::ConvertirNetEnXi(const TypeNetSalleKRTAvant1600& ANet, TypeSalle& AXi,
                                             TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

// The room with an empty name, in the preparation step: the first room of that exact name, else
// (not on a read-only base) one created through the rooms' service. Its number (0 when none)
// becomes the table's default room; a failure is journalled.
void TGestionnaireArticlesInitiauxSalle::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiSalle* Table = BaseXiDor().Table<TXiSalle>();
  if (!Table) return;
  Cardinal Numero = Table->ChercherParNom(String());
  if (Numero == 0 && !ALectureSeule)
    Numero = CreerParServices(u"TGestionnaireArticlesInitiauxSalle",
                              [](IServicesConversionNet& S, TBaseXi* B) { return S.CreerSalle(B, String()); });
  Table->SetNumeroSalleParDefaut(Numero);
}

QV_INSTANCIATEUR_NET_DOR(SALLE, &TInstanciateurSalle::Instancier)

}  // namespace qv
