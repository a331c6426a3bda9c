/*
 * Reads the older class-curriculum links, whose curriculum ident must pass through a translator
 * before it is looked up, because curricula dropped as duplicates no longer exist under their own
 * ident.
 */
#include "school/stored/teaching/NetTableDor_RelationClasseMEF.h"

#include "school/stored/teaching/NetTableDor_MEF.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirRelationClasseMEFVlt(const TNetXiDor& ATable, const TNet& ANet, TypeRelationClasseMEF& AXi,
                                   TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);  // the ident and the class
  const TDictionnaireConvertisseurs* C = ATable.GetConvertisseurs();
  // Without a converter dictionary the ident becomes 0 and still goes through the required lookup
  // below, with the link's own ident given for the error.
  const Cardinal IdentMEF = C ? C->Translater(cTranslateurMEFVltAvant12, ANet.IdentMEF) : 0;
  AXi.NumeroMEF = ATable.IdentVersNumero<TXiMEF>(IdentMEF, true, AErreur, u"IdentMEF", ANet.Ident);
}

}  // namespace

QV_CONVERSIONS_RelationClasseMEF

QV_INSTANCIATEUR_NET_DOR(RELATIONCLASSEMEF, &TInstanciateurRelationClasseMEF::Instancier)

}  // namespace qv
