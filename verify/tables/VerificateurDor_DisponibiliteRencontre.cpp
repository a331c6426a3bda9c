/*
 * Deletes a meeting availability that has lost its session or its element, or whose element kind
 * is out of range. The two references are handled by the declared correctors, registered first;
 * the kind has its own check, which only detects and leaves the deletion to its base class.
 */
#include "verify/tables/VerificateurDor_DisponibiliteRencontre.h"

#include "core/base/Chaines.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "store/ExceptionsNet.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurDisponibiliteRencontre_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroSessionRencontre"),
                                                                 Supprime(u"NumeroElement")};
  return cCorrecteurs;
}

void TVerificateurDisponibiliteRencontre::AjouterVerificateurs() {
  TVerificateurDisponibiliteRencontre_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurGenreElementDeDisponibiliteRencontre>());
}

void TVerificateurGenreElementDeDisponibiliteRencontre::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The stored byte, read in place: a value beyond the enumeration is what is looked for.
  const TInfoChamp* Champ = XiObj()->GetInfosChamps()->GetInfoChamp(u"GenreElement");
  // The content may be null when the article cannot be obtained; the next line then lets it pass,
  // since there is no byte to judge.
  const void* Contenu = XiObj()->ContenuArticle(XiObj()->GetArticle(ANumero, gaNil));
  if (!Champ || !Contenu) return;
  // GR_Rencontre is the highest kind accepted, so only a byte strictly above it is reported.
  if (*static_cast<const Byte*>(Champ->Valeur(Contenu)) > GR_Rencontre)
    AErreur = NouvelleErreur(u"GenreElement incorrect pour la DisponibilitéRencontre numéro " + IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurDisponibiliteRencontre, TXiDisponibiliteRencontre)

}  // namespace qv
