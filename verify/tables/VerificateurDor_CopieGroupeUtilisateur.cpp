/*
 * Adds two shared checks for each group copy, first the link to the original and then the name,
 * both instantiated from templates for TypeCopieGroupeUtilisateur.
 */
#include "verify/tables/VerificateurDor_CopieGroupeUtilisateur.h"

namespace qv {

void TVerificateurCopieGroupeUtilisateur::AjouterVerificateurs() {
  TVerificateurCopieGroupeUtilisateur_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCopieGroupeUtilisateurNumeroOriginal>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCopieGroupeUtilisateurNom>());
}

QV_VERIFICATEUR_TABLE(TVerificateurCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur)

}  // namespace qv
