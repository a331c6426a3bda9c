#include "school/stored/teaching/NetTableDor_RelationCahierDeTexteElement.h"

#include "school/stored/teaching/ElementsCahierDeTexteStockes.h"
#include "school/tables/core/TableDor_CahierDeTexte.h"
#include "school/tables/core/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/core/TableDor_RelationDossierProgressionElement.h"

namespace qv {

void TNetRelationCahierDeTexteElement::ConvertirNetEnXi(const TypeNetRelationCahierDeTexteElement& ANet,
                                                        TypeRelationCahierDeTexteElement& AXi, TRef<IErreur>& AErreur,
                                                        Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  AXi.Ident = ANet.Ident;
  AXi.NumeroCahierDeTexte =
      IdentVersNumero<TXiCahierDeTexte>(ANet.IdentCahierDeTexte, true, AErreur, u"IdentCahierDeTexte", ANet.Ident);
  AXi.GenreElementCDT = GenreElementCDTStocke(ANet.GenreElementCDT);
  AXi.NumeroElementCDT = ConvertirElementCDT(*this, ANet.GenreElementCDT, ANet.IdentElementCDT, true, AErreur);
  AXi.Ordre = ANet.Ordre;
  AXi.NumeroRelationDossierProgressionElement = IdentVersNumero<TXiRelationDossierProgressionElement>(
      ANet.IdentRelationDossierProgressionElement, false, AErreur);
}

void TNetRelationCahierDeTexteElement::ConvertirXiEnNet(const TypeRelationCahierDeTexteElement& AXi,
                                                        TypeNetRelationCahierDeTexteElement& ANet,
                                                        TRef<IErreur>& AErreur, Cardinal, Integer) {
  ANet.Ident = AXi.Ident;
  ANet.IdentCahierDeTexte = NumeroVersIdent<TXiCahierDeTexte>(AXi.NumeroCahierDeTexte, true, AErreur);
  ANet.GenreElementCDT = static_cast<Byte>(AXi.GenreElementCDT);
  ANet.IdentElementCDT = ConvertirElementCDT(*this, ANet.GenreElementCDT, AXi.NumeroElementCDT, false, AErreur);
  ANet.Ordre = AXi.Ordre;
  ANet.IdentRelationDossierProgressionElement =
      NumeroVersIdent<TXiRelationDossierProgressionElement>(AXi.NumeroRelationDossierProgressionElement, false, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONCAHIERDETEXTEELEMENT, &TInstanciateurRelationCahierDeTexteElement::Instancier)

}  // namespace qv
