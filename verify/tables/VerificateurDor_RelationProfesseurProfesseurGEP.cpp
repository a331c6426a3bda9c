/*
 * Verifies the matches between local and national teachers in two stages: reference correctors
 * first, then a uniqueness check on NumeroProfesseurGEP. The check's Tester gathers the matches
 * that share a national teacher into FTableauRelation, and its Corriger walks that same list, so a
 * correction only makes sense right after the test that filled it. Both ends empty the list when
 * there is nothing left to correct.
 */
#include "verify/tables/VerificateurDor_RelationProfesseurProfesseurGEP.h"

#include "core/base/Collation.h"
#include "core/base/Format.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/people/TableDor_RelationProfesseurProfesseurGEP.h"
#include "services/ServiceDeListe.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationProfesseurProfesseurGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProfesseur"),
      Supprime(u"NumeroProfesseurGEP"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationProfesseurProfesseurGEP::AjouterVerificateurs() {
  TVerificateurRelationProfesseurProfesseurGEP_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP>());
}

void TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Emptied before the early return below, so that a match which cannot be read never leaves the
  // previous match's list for Corriger to act on.
  FTableauRelation.clear();
  const auto* Liens = static_cast<const TXiRelationProfesseurProfesseurGEP*>(XiObj());
  TypeRelationProfesseurProfesseurGEP R{};
  if (!Liens->LireArticle(ANumero, R) || R.NumeroProfesseurGEP == 0) return;
  FTableauRelation = Liens->ProfesseursDeProfesseurGEP(R.NumeroProfesseurGEP);
  // The examined match counts itself, so one entry means no duplicate. If matches 12, 15 and 20
  // all name national teacher 7, testing 12 holds three numbers and reports an error.
  if (FTableauRelation.size() < 2) {
    FTableauRelation.clear();
    return;
  }
  AErreur = NouvelleErreur(Format(
      u"NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP %d (professeurGEP=%d professeur=%d)",
      {ANumero, R.NumeroProfesseurGEP, R.NumeroProfesseur}));
}

void TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Corriger(Cardinal, TOptionsVerificationArticle& AOptions,
                                                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Liens = static_cast<const TXiRelationProfesseurProfesseurGEP*>(XiObj());
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Professeurs = Base ? Base->ChercherTable<TXiProfesseurGEP>() : nullptr;
  for (const Cardinal N : FTableauRelation) {
    TypeRelationProfesseurProfesseurGEP R{};
    TypeProfesseurGEP P{};
    // The tests run left to right, since R must be read before its national teacher can be looked
    // up. A missing table, match or national teacher skips the entry without deleting it, as does
    // an equal individual number, "ab12" and "AB12" being equal here.
    if (!Professeurs || !Liens->LireArticle(N, R) || !Professeurs->LireArticle(R.NumeroProfesseurGEP, P) ||
        TextesEgaux(R.NumeroIndividuGEP, P.NumeroIndividu, STX_SansCasse))
      continue;
    const bool Fait = AppelGarde(&ServiceRecense<IServiceRelationProfesseurProfesseurGEP>,
                                 [&](IServiceRelationProfesseurProfesseurGEP& S) { S.Supprimer(N); });
    AErreur = NouvelleErreur(Format(u"%s numéro %d",
                                    {Fait ? u"Suppression du RelationProfesseurProfesseurGEP"
                                          : u"Suppression impossible pour le RelationProfesseurProfesseurGEP",
                                     N}));
  }
  FTableauRelation.clear();
  // Several matches may legitimately remain when their individual numbers all agree, and a new
  // test would report them again.
  AOptions.Retester = false;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP)

}  // namespace qv
