#include "school/stored/timetable/NetTableDor_RelationDossierProgressionElement.h"

#include "school/stored/teaching/ElementsCahierDeTexteStockes.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"

namespace qv {

void TNetRelationDossierProgressionElement::ConvertirNetEnXi(const TypeNetRelationDossierProgressionElement& ANet,
                                                             TypeRelationDossierProgressionElement& AXi,
                                                             TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.GenreElementCDT = GenreElementCDTStocke(ANet.GenreElementCDT);
  AXi.NumeroElementCDT = ConvertirElementCDT(*this, ANet.GenreElementCDT, ANet.IdentElementCDT, true, AErreur);
}

void TNetRelationDossierProgressionElement::ConvertirXiEnNet(const TypeRelationDossierProgressionElement& AXi,
                                                             TypeNetRelationDossierProgressionElement& ANet,
                                                             TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreElementCDT = static_cast<Byte>(AXi.GenreElementCDT);
  ANet.IdentElementCDT = ConvertirElementCDT(*this, ANet.GenreElementCDT, AXi.NumeroElementCDT, false, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONDOSSIERPROGRESSIONELEMENT, &TInstanciateurRelationDossierProgressionElement::Instancier)

}  // namespace qv
