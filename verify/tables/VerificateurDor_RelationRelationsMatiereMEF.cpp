/*
 * Checks the links that tie a mother relation to a daughter relation, comparing each link with the
 * mother recorded on the daughter itself. The daughter reference has an ordinary deleting
 * corrector, while the mother is left to a specific check that can rebuild the link before falling
 * back to deletion. A last check catches links from a relation to itself. Deletions and creations
 * go through the links' service under AppelGarde.
 */
#include "verify/tables/VerificateurDor_RelationRelationsMatiereMEF.h"

#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"
#include "verify/tables/CorrecteursServices.h"

namespace qv {

namespace {

// Returns whether the guarded deletion succeeded, which Corriger uses to choose between the
// success and the refusal wording.
bool SupprimerLienMatiereMEF(Cardinal N) {
  return AppelGarde(&GetServiceRelationRelationsMatiereMEF, [&](IServiceRelationRelationsMatiereMEF& S) { S.Supprimer(N); });
}

const TSuppressionParService cSuppressionRelationRelationsMatiereMEF{
    u"Suppression de la RelationRelationsMatiereMEF", u"Suppression impossible pour la RelationRelationsMatiereMEF",
    &SupprimerLienMatiereMEF};

// The record starts value-initialised, so its fields are defined even if the read fills none of
// them.
TypeRelationRelationsMatiereMEF LireLienMatiereMEF(const TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeRelationRelationsMatiereMEF L{};
  AXi->LireArticle(ANumero, &L);
  return L;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationRelationsMatiereMEF_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroRelationFille")};
  return cCorrecteurs;
}

std::span<const char16_t* const> TVerificateurRelationRelationsMatiereMEF_Base::ReferencesSansCorrecteur() const {
  static constexpr const char16_t* cSans[] = {u"NumeroRelationMere"};
  return cSans;
}

void TVerificateurRelationRelationsMatiereMEF::AjouterVerificateurs() {
  TVerificateurRelationRelationsMatiereMEF_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique>());
  AjouterVerificationArticle(std::make_unique<TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF>());
}

void TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiRelationMatiereMEF* Relations = Base ? Base->ChercherTable<TXiRelationMatiereMEF>() : nullptr;
  if (!Relations) return;
  const TypeRelationRelationsMatiereMEF L = LireLienMatiereMEF(XiObj(), ANumero);
  TypeRelationMatiereMEF Fille{};
  const bool MereExiste = Relations->ArticleExiste(L.NumeroRelationMere);
  // Two cases are reported: the mother does not exist, or the daughter can be read and names
  // another mother. With a link from 10 to 20, the error appears if relation 10 is gone, or if
  // relation 20 names 11. An unreadable daughter is no reason by itself here, as the corrector of
  // NumeroRelationFille deals with it.
  if (!MereExiste || (Relations->LireArticle(L.NumeroRelationFille, Fille) && Fille.NumeroRelationMere != L.NumeroRelationMere))
    AErreur = NouvelleErreur(u"NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro " + IntToStr(ANumero));
}

void TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Corriger(Cardinal ANumero,
                                                                                TOptionsVerificationArticle& AOptions,
                                                                                TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiRelationMatiereMEF* Relations = Base ? Base->ChercherTable<TXiRelationMatiereMEF>() : nullptr;
  const TypeRelationRelationsMatiereMEF L = LireLienMatiereMEF(XiObj(), ANumero);
  // Rebuilding is tried only on the first correction and only when the mother is gone. If mother
  // 10 still exists but daughter 20 names 11, the link is deleted outright. The test on Relations
  // comes before its use and also guarantees that the pointer is not null in the rebuilding below.
  if (AOptions.NombreCorrections != 1 || !Relations || Relations->ArticleExiste(L.NumeroRelationMere)) {
    AOptions.SetArret(true);
    const bool Fait = SupprimerLienMatiereMEF(ANumero);
    AErreur = NouvelleErreur(Format(u"%s numéro %d", {Fait ? cSuppressionRelationRelationsMatiereMEF.Phrase
                                                           : cSuppressionRelationRelationsMatiereMEF.Refus,
                                                      ANumero}));
    return;
  }
  // The mother gone: the link from the mother its daughter names instead (read before the
  // deletion, which makes the daughter its own mother).
  TypeRelationMatiereMEF Fille{};
  Relations->LireArticle(L.NumeroRelationFille, Fille);
  SupprimerLienMatiereMEF(ANumero);
  // Continuing the example, with mother 10 gone and daughter 20 naming 11, the link from 10 to 20
  // has just been deleted and one from 11 to 20 is requested.
  AppelGarde(&GetServiceRelationRelationsMatiereMEF, [&](IServiceRelationRelationsMatiereMEF& S) {
    Cardinal Cree = 0;
    S.Creer(Fille.NumeroRelationMere, L.NumeroRelationFille, Cree);
  });
  AErreur = NouvelleErreur(u"Correction NumeroMatiereMere pour la RelationRelationsMatiereMEF " + IntToStr(ANumero));
  // Asks for another test after the rebuilding. Should a further correction follow,
  // NombreCorrections is no longer 1 and the deletion branch is taken, so the replacement is not
  // attempted again and again.
  AOptions.Retester = true;
}

void TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                            TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeRelationRelationsMatiereMEF L = LireLienMatiereMEF(XiObj(), ANumero);
  // Needs no table but the links' own. The correction is inherited and deletes the link, since no
  // other mother can be deduced from it.
  if (L.NumeroRelationMere == L.NumeroRelationFille)
    AErreur = NouvelleErreur(u"NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF numéro " +
                             IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF)

}  // namespace qv
