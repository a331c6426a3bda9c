/*
 * Converts entry precisions between their stored records and memory, then registers the
 * instantiator. Both readers run the shared field copy, then one helper for the four references,
 * so the two layouts follow the same rules. Writing goes through a second helper that turns
 * article numbers back into idents without reporting errors.
 */
#include "school/stored/teaching/NetTableDor_SaisiePrecision.h"

#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"

namespace qv {

namespace {

// The four references each layout reads: the partition may be 0, the others are required.
template <class TNet>
void LireReferences(const TNetXiDor& ATable, const TNet& ANet, TypeSaisiePrecision& AXi, TRef<IErreur>& AErreur) {
  // No field name or record ident is passed here, unlike the three required references below,
  // whose errors can name the field and the record at fault. As a template, this body needs each
  // layout to have these four ident fields under the same names.
  AXi.NumeroPartitionImposee = ATable.IdentVersNumero<TXiPartition>(ANet.IdentPartitionImposee, false, AErreur);
  AXi.NumeroMatierePrecisee =
      ATable.IdentVersNumero<TXiMatiere>(ANet.IdentMatierePrecisee, true, AErreur, u"IdentMatierePrecisee", ANet.Ident);
  AXi.NumeroAlternancePrecisee = ATable.IdentVersNumero<TXiAlternance>(
      ANet.IdentAlternancePrecisee, true, AErreur, u"IdentAlternancePrecisee", ANet.Ident);
  AXi.NumeroPonderationPrecisee = ATable.IdentVersNumero<TXiPonderation>(
      ANet.IdentPonderationPrecisee, true, AErreur, u"IdentPonderationPrecisee", ANet.Ident);
}

// The plain ident of article ANumero of TTable: 0 when the table or the article is missing.
template <class TTable>
Cardinal IdentSimple(const TNetXiDor& ATable, Cardinal ANumero) {
  // The table pointer is tested because the base may not supply that table; the result is then 0,
  // as for a number without an article.
  const auto* T = ATable.TableDeBase<TTable>();
  return T ? T->IdentDeNumero(ANumero) : 0;
}

}  // namespace

void TNetSaisiePrecision::ConvertirNetEnXi(const TypeNetSaisiePrecision& ANet, TypeSaisiePrecision& AXi,
                                           TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  LireReferences(*this, ANet, AXi, AErreur);
}

void TNetSaisiePrecision::ConvertirXiEnNet(const TypeSaisiePrecision& AXi, TypeNetSaisiePrecision& ANet,
                                           TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  // These four use the plain lookup, which does not receive AErreur, so a precision whose subject
  // has been deleted is still written, with 0 as its subject ident and no error from this step.
  ANet.IdentPartitionImposee = IdentSimple<TXiPartition>(*this, AXi.NumeroPartitionImposee);
  ANet.IdentMatierePrecisee = IdentSimple<TXiMatiere>(*this, AXi.NumeroMatierePrecisee);
  ANet.IdentAlternancePrecisee = IdentSimple<TXiAlternance>(*this, AXi.NumeroAlternancePrecisee);
  ANet.IdentPonderationPrecisee = IdentSimple<TXiPonderation>(*this, AXi.NumeroPonderationPrecisee);
}

void TNetSaisiePrecisionKRTAvantDorvan::ConvertirNetEnXi(const TypeNetSaisiePrecisionKRTAvantDorvan& ANet,
                                                         TypeSaisiePrecision& AXi, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // Same helper as the current layout, so a change to the reference rules there applies to both
  // readers.
  LireReferences(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(SAISIEPRECISION, &TInstanciateurSaisiePrecision::Instancier)

}  // namespace qv
