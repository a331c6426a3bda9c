/*
 * Gives the import reports' verifier its one corrector, which clears a lost external file and
 * keeps the report.
 */
#include "verify/tables/VerificateurCP_RapportDImport.h"

#include "school/tables/communication/TableDor_RapportDImport.h"

namespace qv {

namespace {
constexpr TCorrecteurReferenceDeclare cCorrecteursRapportDImport[] = {Efface(u"NumeroFichierExterne")};
}  // namespace

// The span views an array of static storage, so it stays valid after the return.
std::span<const TCorrecteurReferenceDeclare> TVerificateurRapportDImport_Base::CorrecteursReferences() const {
  return cCorrecteursRapportDImport;
}

QV_VERIFICATEUR_TABLE(TVerificateurRapportDImport, TXiRapportDImport)

}  // namespace qv
