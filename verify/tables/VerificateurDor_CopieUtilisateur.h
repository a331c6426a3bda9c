// The copies of the users base's users: their group copy cleared when gone, their original
// exists and they bear its name, their group copy is the copy of the group the user is assigned
// to in the server profile in use. Without a users base one line says so, once per run.
#pragma once

#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "verify/tables/VerificationsCopiesUtilisateurs.h"

namespace qv {

class TVerificateurCopieUtilisateur_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurCopieUtilisateur : public TVerificateurCopieUtilisateur_Base {
 public:
  using TVerificateurCopieUtilisateur_Base::TVerificateurCopieUtilisateur_Base;
  String NomClasse() const override { return u"TVerificateurCopieUtilisateur"; }
  // The inherited corrector, then TVerificateurCopieUtilisateurNumeroOriginal,
  // TVerificateurCopieUtilisateurNom, TVerificateurCopieUtilisateurNumeroCopieGroupe, and the
  // table check TVerificateurBaseUtilisateursDesCopies.
  void AjouterVerificateurs() override;
};

using TVerificateurCopieUtilisateurNumeroOriginal = TVerificateurCopieNumeroOriginal<TypeCopieUtilisateur>;
using TVerificateurCopieUtilisateurNom = TVerificateurCopieNom<TypeCopieUtilisateur>;

// The group copy of a linked copy is the copy of the group of its user in the server profile in
// use; mended to that copy, or 0 when that group has no copy.
class TVerificateurCopieUtilisateurNumeroCopieGroupe : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;

 private:
  Cardinal FCopieGroupe = 0;
};

// Linked copies (of users or groups) while no users base is available: one line; nothing is
// changed.
class TVerificateurBaseUtilisateursDesCopies : public TVerificationTable {
 public:
  void Tester(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
