/*
 * Keeps the copies of users in step with the users base: original, name and group copy are checked
 * record by record, and one check on the whole table tells when that base is unavailable. The
 * group check works out the right group copy in Tester and leaves it in FCopieGroupe for
 * CorrigerArticle to write.
 */
#include "verify/tables/VerificateurDor_CopieUtilisateur.h"

#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_ProfilServeur.h"

namespace qv {

namespace {

// True as soon as one readable record has a non-zero NumeroOriginal; a null or empty table gives
// false.
template <class T>
bool ContientCopieLiee(const TXiClientServeur_* ATable) {
  if (!ATable) return false;
  for (Cardinal N : ATable->ListeNumeros()) {
    T C{};
    if (ATable->LireArticle(N, &C) && C.NumeroOriginal != 0) return true;
  }
  return false;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurCopieUtilisateur_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Efface(u"NumeroCopieGroupe")};
  return cCorrecteurs;
}

void TVerificateurCopieUtilisateur::AjouterVerificateurs() {
  TVerificateurCopieUtilisateur_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCopieUtilisateurNumeroOriginal>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCopieUtilisateurNom>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCopieUtilisateurNumeroCopieGroupe>());
  AjouterVerificationTable(std::make_unique<TVerificateurBaseUtilisateursDesCopies>());
}

void TVerificateurCopieUtilisateurNumeroCopieGroupe::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                            TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
  const TXiProfilServeur* Profils = GetTableProfilsServeur();
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiCopieGroupeUtilisateur* Copies = Base ? Base->ChercherTable<TXiCopieGroupeUtilisateur>() : nullptr;
  TypeCopieUtilisateur C{};
  // Without the users tables or the group copies there is nothing to compare with, and a copy with
  // no original or no group is left alone; none of these cases raises an error.
  if (!Affectations || !Profils || !Copies || !XiObj()->LireArticle(ANumero, &C) || C.NumeroOriginal == 0 ||
      C.NumeroCopieGroupe == 0)
    return;
  const Cardinal Groupe = Affectations->NumeroGroupeDeUtilisateur(C.NumeroOriginal, Profils->GetNumeroProfilCourant());
  TypeCopieGroupeUtilisateur G{};
  if (Copies->LireArticle(C.NumeroCopieGroupe, G) && G.NumeroOriginal == Groupe && Groupe != 0) return;
  // If the user's group is 12 in the current profile but the copy points to a group copy whose
  // original is 9, the copy of 12 is looked up here and its number stored for the correction.
  FCopieGroupe = Copies->NumeroDeNumeroOriginal(Groupe);
  AErreur = NouvelleErreur(u"La copie utilisateur n°" + IntToStr(ANumero) + u" a un champ NumeroCopieGroupe pas à jour.");
}

void TVerificateurCopieUtilisateurNumeroCopieGroupe::CorrigerArticle(void* AArticle) {
  static_cast<TypeCopieUtilisateur*>(AArticle)->NumeroCopieGroupe = FCopieGroupe;
}

void TVerificateurBaseUtilisateursDesCopies::Tester(TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (GetTableUtilisateurs() && GetTableGroupesUtilisateurs()) return;
  auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
  // Copies without an original do not depend on the users base, so its absence is reported only if
  // a linked user or group copy exists; 0 is passed because no single article is concerned.
  if (ContientCopieLiee<TypeCopieUtilisateur>(XiObj()) ||
      (Base && ContientCopieLiee<TypeCopieGroupeUtilisateur>(Base->ChercherTable<TXiCopieGroupeUtilisateur>())))
    GenerationErreurStandard(u"Base des utilisateurs indisponible : copies des utilisateurs et des groupes non vérifiées",
                             0, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurCopieUtilisateur, TXiCopieUtilisateur)

}  // namespace qv
