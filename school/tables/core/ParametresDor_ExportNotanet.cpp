#include "school/tables/core/ParametresDor_ExportNotanet.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/AideParametresVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresExportNotanet, TParametresBase)

void TParametresExportNotanet::InitialiserValeurs() {
  FOptionExportMMNonCalculees = PasDExport;
  FOptionExportMMFacultative = false;
}

void TParametresExportNotanet::SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AValeur) {
  VerifierBorneParametre(AValeur, PasDExport, ExportSouple);
  ModifierValeur(FOptionExportMMNonCalculees, AValeur, 0, &CreerParametreEnumeration<TypeOptionExportMMNonCalculees>);
}
void TParametresExportNotanet::SetOptionExportMMFacultative(Boolean AValeur) {
  ModifierValeur(FOptionExportMMFacultative, AValeur, 1, &CreerParametreBooleen);
}

std::span<const TOperationParametresBase> TParametresExportNotanet::GetOperations() const {
  using T = TParametresExportNotanet;
  static constexpr TOperationParametresBase cOperations[] = {
      {0, &RejouerEnumeration<TypeOptionExportMMNonCalculees, &T::SetOptionExportMMNonCalculees>},
      {1, &RejouerValeur<&T::SetOptionExportMMFacultative, &TDictionnaireParametres::GetBoolean>}};
  return cOperations;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresExportNotanet)

}  // namespace qv
