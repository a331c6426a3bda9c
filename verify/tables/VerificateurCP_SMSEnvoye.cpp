/*
 * Declares how the references of a sent SMS are mended: the template through a corrector, the
 * recipient and the target through two article checks added from outside.
 */
#include "verify/tables/VerificateurCP_SMSEnvoye.h"

#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "verify/tables/VerificationsIndividusMessage.h"

namespace qv {

namespace {
constexpr TCorrecteurReferenceDeclare cCorrecteursSMSEnvoye[] = {Efface(u"NumeroSMSType")};
// Kept in step with the checks appended below: a field named here gets its repair from one of
// them.
constexpr const char16_t* cSansCorrecteurSMSEnvoye[] = {u"NumeroDestinataire", u"NumeroCible"};
}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurSMSEnvoyeCP_Base::CorrecteursReferences() const {
  return cCorrecteursSMSEnvoye;
}
std::span<const char16_t* const> TVerificateurSMSEnvoyeCP_Base::ReferencesSansCorrecteur() const {
  return cSansCorrecteurSMSEnvoye;
}

// The recipient's check is appended before the target's. Each reads the kind and the number from
// the same record, so number 5 is sought only in the table of the kind stored with it.
void TVerificateurSMSEnvoyeCP::AjouterVerificationsIndividus(TVerificateurTable& AVerificateur) {
  AVerificateur.AjouterVerificationArticle(
      std::make_unique<TVerificationIndividuMessage<TypeSMSEnvoyeCP, &TypeSMSEnvoyeCP::_GenreDestinataire,
                                                    &TypeSMSEnvoyeCP::NumeroDestinataire>>(u"NumeroDestinataire incorrect"));
  AVerificateur.AjouterVerificationArticle(
      std::make_unique<TVerificationIndividuMessage<TypeSMSEnvoyeCP, &TypeSMSEnvoyeCP::_GenreCible,
                                                    &TypeSMSEnvoyeCP::NumeroCible>>(u"NumeroCible incorrect"));
}

QV_VERIFICATEUR_TABLE(TVerificateurSMSEnvoyeCP, TXiSMSEnvoyeCP)

}  // namespace qv
