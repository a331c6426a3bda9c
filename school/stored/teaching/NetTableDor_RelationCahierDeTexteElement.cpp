/*
 * Converts the links between a homework-book entry and its elements, where the genre byte decides
 * which table the element's ident belongs to. Reading and writing mirror each other: the plain
 * fields are copied, then the genre, the element and the optional progression link are set one by
 * one.
 */
#include "school/stored/teaching/NetTableDor_RelationCahierDeTexteElement.h"

#include "school/stored/teaching/ElementsCahierDeTexteStockes.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"

namespace qv {

void TNetRelationCahierDeTexteElement::ConvertirNetEnXi(const TypeNetRelationCahierDeTexteElement& ANet,
                                                        TypeRelationCahierDeTexteElement& AXi, TRef<IErreur>& AErreur,
                                                        Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.GenreElementCDT = GenreElementCDTStocke(ANet.GenreElementCDT);
  // Takes the stored byte rather than the converted genre, so an out-of-range value reaches the
  // lookup unchanged and can be reported there.
  AXi.NumeroElementCDT = ConvertirElementCDT(*this, ANet.GenreElementCDT, ANet.IdentElementCDT, true, AErreur);
  // The false marks the reference as optional: an element without a progression link, ident 0, is
  // a normal record.
  AXi.NumeroRelationDossierProgressionElement = IdentVersNumero<TXiRelationDossierProgressionElement>(
      ANet.IdentRelationDossierProgressionElement, false, AErreur);
}

void TNetRelationCahierDeTexteElement::ConvertirXiEnNet(const TypeRelationCahierDeTexteElement& AXi,
                                                        TypeNetRelationCahierDeTexteElement& ANet,
                                                        TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreElementCDT = static_cast<Byte>(AXi.GenreElementCDT);
  // Depends on the genre byte set just above; false selects the direction from number to ident.
  ANet.IdentElementCDT = ConvertirElementCDT(*this, ANet.GenreElementCDT, AXi.NumeroElementCDT, false, AErreur);
  ANet.IdentRelationDossierProgressionElement =
      NumeroVersIdent<TXiRelationDossierProgressionElement>(AXi.NumeroRelationDossierProgressionElement, false, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONCAHIERDETEXTEELEMENT, &TInstanciateurRelationCahierDeTexteElement::Instancier)

}  // namespace qv
