// The copies of the users base's groups: their original exists there and they bear its name.
#pragma once

#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "verify/tables/VerificationsCopiesUtilisateurs.h"

namespace qv {

class TVerificateurCopieGroupeUtilisateur_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
};

class TVerificateurCopieGroupeUtilisateur : public TVerificateurCopieGroupeUtilisateur_Base {
 public:
  using TVerificateurCopieGroupeUtilisateur_Base::TVerificateurCopieGroupeUtilisateur_Base;
  String NomClasse() const override { return u"TVerificateurCopieGroupeUtilisateur"; }
  // TVerificateurCopieGroupeUtilisateurNumeroOriginal, TVerificateurCopieGroupeUtilisateurNom.
  void AjouterVerificateurs() override;
};

using TVerificateurCopieGroupeUtilisateurNumeroOriginal = TVerificateurCopieNumeroOriginal<TypeCopieGroupeUtilisateur>;
using TVerificateurCopieGroupeUtilisateurNom = TVerificateurCopieNom<TypeCopieGroupeUtilisateur>;

}  // namespace qv
