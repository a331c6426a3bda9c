/*
 * Fills a base verifier with table verifiers, one layer for each level of inheritance: the derived
 * classes run the inherited declaration first, then add their own family of rows or check the
 * class of the base. The completion step appends further checks to verifiers that are already
 * declared, so it has to come after the declaration.
 */
#include "verify/VerificateurBaseVlt.h"

#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/core/BaseXiVlt.h"
#include "verify/RangeesVerificateursTables.h"
#include "verify/tables/VerificateurCP_Entete.h"
#include "verify/tables/VerificateurCP_LettreEnvoyee.h"
#include "verify/tables/VerificateurCP_SMSEnvoye.h"

namespace qv {

QV_DEFINIR_CLASSE(TVerificateurBaseCP, TVerificateurBase)
QV_DEFINIR_CLASSE(TVerificateurBaseDor, TVerificateurBaseCP)
QV_DEFINIR_CLASSE(TVerificateurBaseVlt, TVerificateurBaseDor)

namespace {

void DeclarerFamille(TVerificateurBase& AVerificateur, TFamilleVerificateurTable AFamille) {
  for (const TRangeeVerificateurTable& R : RangeesVerificateursTables()) {
    if (R.Famille != AFamille) continue;
    // A factory may answer nothing for this base; its row is then passed over.
    if (std::unique_ptr<TVerificateurTable> V = (*R.Creation)(AVerificateur.BaseXi()))
      AVerificateur.AjouterVerificateurTable(std::move(V));
  }
}

}  // namespace

void TVerificateurBaseCP::DeclarerVerificateursTables() { DeclarerFamille(*this, TFamilleVerificateurTable::CP); }

void TVerificateurBaseDor::DeclarerVerificateursTables() {
  TVerificateurBaseCP::DeclarerVerificateursTables();
  if (!dynamic_cast<TBaseXiDor*>(BaseXi())) throw EInvalidCast(u"TBaseXiDor");
  DeclarerFamille(*this, TFamilleVerificateurTable::Dor);
}

void TVerificateurBaseDor::CompleterVerificateursTables() {
  TVerificateurBaseCP::CompleterVerificateursTables();
  // Used without a test below: the declaration step raises for a base that is not a TBaseXiDor, so
  // it must have succeeded before.
  auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
  // The checks go onto the verifier already held for the table; when there is none, nothing is
  // created.
  if (TVerificateurTable* V = GetVerificateurTable(Base->Table<TXiLettreEnvoyee>()))
    TVerificateurLettreEnvoyeeCP::AjouterVerificationsIndividus(*V);
  if (TVerificateurTable* V = GetVerificateurTable(Base->Table<TXiSMSEnvoye>()))
    TVerificateurSMSEnvoyeCP::AjouterVerificationsIndividus(*V);
  if (TVerificateurTable* V = GetVerificateurTable(Base->ChercherTable<TXiEnteteCP>()))
    TVerificateurEnteteCP::AjouterVerificationEntetePrincipal(*V);
}

void TVerificateurBaseVlt::DeclarerVerificateursTables() {
  TVerificateurBaseDor::DeclarerVerificateursTables();
  // A TBaseXiDor that is not a TBaseXiVlt passes the inherited step and is refused here, after the
  // verifiers have been added.
  if (!dynamic_cast<TBaseXiVlt*>(BaseXi())) throw EInvalidCast(u"TBaseXiVlt");
}

TRef<TVerificateurBaseVlt> CreerVerificateurBaseVlt(TBaseXi* ABaseXi) {
  return TVerificateurBase::CreerVerificateur<TVerificateurBaseVlt>(ABaseXi, TypeOptionsVerification{OV_AvecMessage});
}

}  // namespace qv
