/*
 * Keeps the three statuses of an absence reason consistent between class, class part and group.
 * The same check runs in two ways: as part of the whole verification of the table, or alone
 * through a static entry point. Tester finds the gap and CorrigerArticle fills it in the record.
 */
#include "verify/tables/VerificateurDor_MotifAbsenceRessource.h"

#include "core/base/Chaines.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "store/ExceptionsNet.h"

namespace qv {

void TVerificateurMotifAbsenceRessource::AjouterVerificateurs() {
  TVerificateurMotifAbsenceRessource_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurStatutMotifDeMotifAbsence>());
}

// A base that is null or of another type, or one without the table, ends the call with AErreurMere
// untouched. Only the status check is put in the list, so no other check added by
// AjouterVerificateurs is asked for here.
void TVerificateurMotifAbsenceRessource::VerifierStatutMotifClasseDeMotifAbsence(TBaseXi* ABaseXi,
                                                                                TRef<IErreur>& AErreurMere) {
  auto* Base = dynamic_cast<TBaseXiDor*>(ABaseXi);
  TXiClientServeur_* Table = Base ? Base->Table<TXiMotifAbsenceRessource>() : nullptr;
  if (!Table) return;
  std::vector<std::unique_ptr<TVerificationUnitaire>> Verifications;
  Verifications.push_back(std::make_unique<TVerificateurStatutMotifDeMotifAbsence>());
  TVerificateurTable::CorrigerUnitaire<TVerificateurMotifAbsenceRessource>(ABaseXi, Table, AErreurMere,
                                                                          std::move(Verifications));
}

// Only a missing status counts: a part or group status that differs from the class's is accepted
// as long as it isn't SMAucun.
void TVerificateurStatutMotifDeMotifAbsence::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeMotifAbsenceRessource M{};
  XiObj()->LireArticle(ANumero, &M);
  if (M.StatutMotif[Classe] != SMAucun && (M.StatutMotif[PartieDivision] == SMAucun || M.StatutMotif[Groupe] == SMAucun))
    AErreur = NouvelleErreur(u"StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource numéro " +
                             IntToStr(ANumero));
}

// Both are overwritten even if just one was missing, so a group status set by hand is lost when
// the part's was SMAucun.
void TVerificateurStatutMotifDeMotifAbsence::CorrigerArticle(void* AArticle) {
  auto& M = *static_cast<TypeMotifAbsenceRessource*>(AArticle);
  M.StatutMotif[PartieDivision] = M.StatutMotif[Classe];
  M.StatutMotif[Groupe] = M.StatutMotif[Classe];
}

QV_VERIFICATEUR_TABLE(TVerificateurMotifAbsenceRessource, TXiMotifAbsenceRessource)

}  // namespace qv
