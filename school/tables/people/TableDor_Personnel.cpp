#include "school/tables/people/TableDor_Personnel.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "common/TableCP_DozeZod.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"

namespace qv {

void TXiPersonnel::InitialiserContenu(TypePersonnel& AEnregistrement) {
  TXiPersonnel_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = OCPe_Utilisateur;
  AEnregistrement.NumeroAutorisation = FAutorisations ? FAutorisations->NumeroProfilParDefaut() : 0;
  AEnregistrement.DestinataireInfosGenerales = true;
  AEnregistrement.EtatLienUtilisateur = ELU_NonDetermine;
}

Cardinal TXiPersonnel::NumeroDeNomPrenom(const String& ANom, const String& APrenom) const {
  TypePersonnel LCle{};
  LCle.Nom = ANom;
  LCle.Prenom = APrenom;
  return NumeroDeCle(FIndexNomPrenom, LCle);
}

Cardinal TXiPersonnel::NumeroDeOrigine(TypeOrigineCreationPersonnel AOrigine) const {
  TypePersonnel LCle{};
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

Cardinal TXiPersonnel::NumeroDeLogin(const TypeLoginCrypte& ALogin) const {
  if (!FAuthentifiants) return 0;
  const Cardinal LAuthentifiant = FAuthentifiants->ChercherParLogin(ALogin, GAut_Dorvan, GConnex_PersonnelProfs);
  if (LAuthentifiant == 0) return 0;
  const TCardinalDynArray LListe = ListeDeAuthentifiant(LAuthentifiant);
  return LListe.empty() ? 0 : *std::min_element(LListe.begin(), LListe.end());
}

TCardinalDynArray TXiPersonnel::ListeDeNomPrenom(StringView ANom, StringView APrenom) const {
  const Cardinal N = NumeroDeNomPrenom(String(Trim(ANom)), String(Trim(APrenom)));
  return N != 0 ? TCardinalDynArray{N} : TCardinalDynArray{};
}

TCardinalDynArray TXiPersonnel::ListeDeVille(Cardinal ANumeroVille) const {
  TCardinalDynArray LListe;
  TypeParcoursXi LParcours;
  InitialiserParcours(LParcours);
  while (Suivant(LParcours))
    if (GetNumeroVille(LParcours.FNumero) == ANumeroVille) LListe.push_back(LParcours.FNumero);
  return LListe;
}

Integer TXiPersonnel::NombrePersonnelsDeVille(Cardinal ANumeroVille) const {
  TCardinalDynArray LListe = ListeDeVille(ANumeroVille);
  std::sort(LListe.begin(), LListe.end());
  return static_cast<Integer>(std::unique(LListe.begin(), LListe.end()) - LListe.begin());
}

void TXiPersonnel::GetAutorisation(Cardinal ANumero, TypeAutorisationPersonnel& AAutorisation) const {
  TypePersonnel L{};
  if (ANumero != 0 && FAutorisations && LireArticle(ANumero, L) &&
      FAutorisations->LireArticle(L.NumeroAutorisation, AAutorisation))
    return;
  AAutorisation = TypeAutorisationPersonnel{};
}

void TXiPersonnel::GetCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const {
  LireCoordonneesOuDefaut(FCoordonnees, Lire(ANumero).NumeroCoordonnees, ACoordonnees);
}

Cardinal TXiPersonnel::GetNumeroVille(Cardinal ANumero) const {
  TypeCoordonnees L;
  GetCoordonnees(ANumero, L);
  return L.NumeroVille;
}

bool TXiPersonnel::GetCourrierPapierAutorise(Cardinal ANumero) const {
  TypeCoordonnees L;
  GetCoordonnees(ANumero, L);
  return L.CourrierPapierAutorise;
}

bool TXiPersonnel::EstFonctionHorsEncadrement(Cardinal ANumero) const {
  TypePersonnel L{};
  return LireArticle(ANumero, L) && FFonctions && FFonctions->EstFonctionHorsEncadrement(L.NumeroFonction);
}

}  // namespace qv
