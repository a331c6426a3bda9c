#include "users/TableUTI_AffectationUtilisateur.h"

#include "users/OutilsTablesUTI.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiAffectationUtilisateur, TXiAffectationUtilisateur_Base)

void TXiAffectationUtilisateur::InitialiserContenu(TypeAffectationUtilisateur& AEnregistrement) {
  TXiClientServeur<TypeAffectationUtilisateur>::InitialiserContenu(AEnregistrement);
  AEnregistrement.Synchronise = true;
}

TCardinalDynArray TXiAffectationUtilisateur::AffectationsDeUtilisateur(Cardinal ANumeroUtilisateur) const {
  TypeAffectationUtilisateur LCle;
  LCle.NumeroUtilisateur = ANumeroUtilisateur;
  return FIndexUtilisateur->ListeNumerosDeCle(LCle);
}

TCardinalDynArray TXiAffectationUtilisateur::AffectationsDeGroupe(Cardinal ANumeroGroupe) const {
  TypeAffectationUtilisateur LCle;
  LCle.NumeroGroupeUtilisateurs = ANumeroGroupe;
  return FIndexGroupe->ListeNumerosDeCle(LCle);
}

TCardinalDynArray TXiAffectationUtilisateur::AffectationsDeProfil(Cardinal ANumeroProfil) const {
  TypeAffectationUtilisateur LCle;
  LCle.NumeroProfilServeur = ANumeroProfil;
  return FIndexProfilUtilisateur->ListeNumerosDeCle(LCle, 1);
}

Cardinal TXiAffectationUtilisateur::ChercherAffectation(Cardinal ANumeroProfil, Cardinal ANumeroUtilisateur,
                                                       TypeAffectationUtilisateur& AAffectation) const {
  TypeAffectationUtilisateur LCle;
  LCle.NumeroProfilServeur = ANumeroProfil;
  LCle.NumeroUtilisateur = ANumeroUtilisateur;
  const Cardinal LNumero = FIndexProfilUtilisateur->NumeroDeCle(LCle);
  LireSiExiste(LNumero, AAffectation);
  return LNumero;
}

Cardinal TXiAffectationUtilisateur::NumeroGroupeDeUtilisateur(Cardinal ANumeroUtilisateur,
                                                              Cardinal ANumeroProfil) const {
  if (FTableUtilisateurs->EstSuperviseur(ANumeroUtilisateur)) return FTableGroupes->NumeroGroupeAdministration();
  TypeAffectationUtilisateur L;
  return ChercherAffectation(ANumeroProfil, ANumeroUtilisateur, L) ? L.NumeroGroupeUtilisateurs : 0;
}

Cardinal TXiAffectationUtilisateur::GroupeDeUtilisateur(Cardinal ANumeroUtilisateur, Cardinal ANumeroProfil,
                                                       TypeGroupeUtilisateurs& AGroupe) const {
  const Cardinal LNumero = NumeroGroupeDeUtilisateur(ANumeroUtilisateur, ANumeroProfil);
  if (LNumero != 0) FTableGroupes->LireSiExiste(LNumero, AGroupe);
  return LNumero;
}

TypeGenreAutorisation TXiAffectationUtilisateur::AutorisationDeUtilisateur(Cardinal ANumeroUtilisateur,
                                                                         Cardinal ANumeroProfil) const {
  if (!FTableUtilisateurs->ArticleExiste(ANumeroUtilisateur)) return GA_Consult;
  TypeGroupeUtilisateurs LGroupe;
  const Cardinal LNumero = NumeroGroupeDeUtilisateur(ANumeroUtilisateur, ANumeroProfil);
  return LNumero != 0 && FTableGroupes->LireSiExiste(LNumero, LGroupe) ? LGroupe.Autorisations : GA_Consult;
}

bool TXiAffectationUtilisateur::EstAdministrateur(Cardinal ANumeroUtilisateur, Cardinal ANumeroProfil) const {
  if (FTableUtilisateurs->EstInvite(ANumeroUtilisateur)) return false;
  if (FTableUtilisateurs->EstSuperviseur(ANumeroUtilisateur)) return true;
  TypeAffectationUtilisateur L;
  TypeGroupeUtilisateurs LGroupe;
  return ChercherAffectation(ANumeroProfil, ANumeroUtilisateur, L) &&
         FTableGroupes->LireSiExiste(L.NumeroGroupeUtilisateurs, LGroupe) && LGroupe.Autorisations == GA_Admin;
}

void TXiAffectationUtilisateur::FusionnerDepuis(const TXiAffectationUtilisateur& ASource) {
  detail_uti::Fusionner(*this, ASource, [&](TypeAffectationUtilisateur& L) {
    L.NumeroProfilServeur = detail_uti::TraduireReference(ASource.FTableProfils, FTableProfils, L.NumeroProfilServeur);
    L.NumeroGroupeUtilisateurs =
        detail_uti::TraduireReference(ASource.FTableGroupes, FTableGroupes, L.NumeroGroupeUtilisateurs);
    L.NumeroUtilisateur =
        detail_uti::TraduireReference(ASource.FTableUtilisateurs, FTableUtilisateurs, L.NumeroUtilisateur);
  });
}

}  // namespace qv
