/*
 * Declares how each reference of a sent letter is mended. Plain references get a corrector from a
 * fixed list, while the recipient and the target are named as having none, because article checks
 * appended separately deal with them.
 */
#include "verify/tables/VerificateurCP_LettreEnvoyee.h"

#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "verify/tables/VerificationsIndividusMessage.h"

namespace qv {

namespace {
constexpr TCorrecteurReferenceDeclare cCorrecteursLettreEnvoyee[] = {
    Efface(u"NumeroFichierExterne"),
    Efface(u"NumeroLettreType"),
    Efface(u"NumeroEntete"),
};
// These two numbers mean something only together with the kind stored beside them, so a corrector
// that knows the field name alone would not suffice.
constexpr const char16_t* cSansCorrecteurLettreEnvoyee[] = {u"NumeroDestinataire", u"NumeroCible"};
}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurLettreEnvoyeeCP_Base::CorrecteursReferences() const {
  return cCorrecteursLettreEnvoyee;
}
std::span<const char16_t* const> TVerificateurLettreEnvoyeeCP_Base::ReferencesSansCorrecteur() const {
  return cSansCorrecteurLettreEnvoyee;
}

// Each check binds a kind member to its number member at compile time. Recipient 12 is looked up
// in the table its kind selects, while recipient 0 passes as no recipient.
void TVerificateurLettreEnvoyeeCP::AjouterVerificationsIndividus(TVerificateurTable& AVerificateur) {
  AVerificateur.AjouterVerificationArticle(
      std::make_unique<TVerificationIndividuMessage<TypeLettreEnvoyeeCP, &TypeLettreEnvoyeeCP::_GenreDestinataire,
                                                    &TypeLettreEnvoyeeCP::NumeroDestinataire>>(u"NumeroDestinataire incorrect"));
  AVerificateur.AjouterVerificationArticle(
      std::make_unique<TVerificationIndividuMessage<TypeLettreEnvoyeeCP, &TypeLettreEnvoyeeCP::_GenreCible,
                                                    &TypeLettreEnvoyeeCP::NumeroCible>>(u"NumeroCible incorrect"));
}

QV_VERIFICATEUR_TABLE(TVerificateurLettreEnvoyeeCP, TXiLettreEnvoyeeCP)

}  // namespace qv
