#include "school/tables/people/TableDor_Professeur.h"

#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

#include "core/base/Chaines.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "common/TableCP_DozeZod.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.h"
#include "school/tables/lists/TableDor_ModaliteService.h"
#include "school/tables/lists/TableDor_NatureSupport.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "tables/TableDor.h"
#include "school/tables/parameters/Type_Support.h"

namespace qv {

void TXiProfesseur::InitialiserContenu(TypeProfesseur& AEnregistrement) {
  TXiProfesseur_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.NombreDOccurences = 1;
  AEnregistrement.QuotiteService = FRessources->GetQuotiteProfesseurParDefaut();
  AEnregistrement.MaxHeuresServices = TypeDuree::Creer(1.0 / 24);
  AEnregistrement.NumeroStatut = FStatuts->GetStatutDefinitif();
  AEnregistrement.NumeroMatierePref = FMatieres->NumeroMatiereVide();
  AEnregistrement.NumeroAutorisation = FAutorisations->GetProfilPredefini1();
  AEnregistrement.Support = Principal;
  AEnregistrement.DestinataireInfosGenerales = true;
}

void TXiProfesseur::Vider() {
  TXiProfesseur_Base::Vider();
  FPredefinis = {};
}

Cardinal TXiProfesseur::ChercherParIdentite(const String& ANom, const String& APrenom,
                                            bool ASansCasseNiAccents) const {
  if (!ASansCasseNiAccents) return ChercherParNomPrenom(ANom, APrenom);
  TypeProfesseur LCle{};
  LCle.Nom = NomReduit(ANom);
  LCle.Prenom = NomReduit(APrenom);
  return ChercherSansCasseNiAccents(FIndexNomPrenom, LCle, 2, [&](const TypeProfesseur& P) {
    return !ChainesDifferentesSansCasseNiAccents(P.Nom, ANom) && !ChainesDifferentesSansCasseNiAccents(P.Prenom, APrenom);
  });
}

TCardinalDynArray TXiProfesseur::NumerosProfesseursDeNomPrenom(StringView ANom, StringView APrenom) const {
  TypeProfesseur LCle{};
  LCle.Nom = String(Trim(ANom));
  LCle.Prenom = String(Trim(APrenom));
  return ListeNumerosDeCle(FIndexNomPrenom, LCle, 2);
}

#define QV_NUMEROS_PROFESSEURS_DE_(Operation, Champ)                              \
  TCardinalDynArray TXiProfesseur::Operation(Cardinal ANumero) const {            \
    return ListeNumerosDeChamp(FIndex##Champ, &TypeProfesseur::Numero##Champ, ANumero); \
  }
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDAuthentifiant, Authentifiant)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDAuthentifiantCAS, AuthentifiantCAS)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDAuthentifiantENT, AuthentifiantENT)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDAuthentifiantDastrel, AuthentifiantDastrel)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDAutorisation, Autorisation)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeCivilite, Civilite)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeCoordonnees, Coordonnees)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeDiscipline, Discipline)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeDisciplineRecrut, DisciplineRecrut)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeFonctionProf, FonctionProf)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeGrade, Grade)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDInspecteur, Inspecteur)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeMatierePref, MatierePref)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeModaliteAffectation, ModaliteAffectation)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeModaliteService, ModaliteService)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeNatureSupport, NatureSupport)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeStatut, Statut)
QV_NUMEROS_PROFESSEURS_DE_(NumerosProfesseursDeVilleNaissance, VilleNaissance)
#undef QV_NUMEROS_PROFESSEURS_DE_

TypeEnsembleCardinal TXiProfesseur::NumerosProfesseursExtraits() const {
  TypeEnsembleCardinal LResultat;
  for (Cardinal N : ListeNumerosDeChamp(FIndexExtraitsNomPrenom, &TypeProfesseur::EstExtrait, Boolean(true)))
    if (EstProfesseurUtilisateur(N)) LResultat.Ajouter(N);
  return LResultat;
}

Cardinal TXiProfesseur::NombreProfesseursUtilisateur() const {
  Cardinal LNombre = NombreArticles();
  for (Cardinal N : {FPredefinis.FVide, FPredefinis.FNonDesigne})
    if (N != 0 && ArticleExiste(N)) --LNombre;
  return LNombre;
}

void TXiProfesseur::LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const {
  TypeProfesseur LProfesseur;
  if (LireArticle(ANumero, LProfesseur))
    LireCoordonneesDeRecord(LProfesseur, ACoordonnees);
  else
    FCoordonnees->InitialiserContenu(ACoordonnees);
}

void TXiProfesseur::LireCoordonneesDeRecord(const TypeProfesseur& AProfesseur, TypeCoordonnees& ACoordonnees) const {
  if (!FCoordonnees->LireArticle(AProfesseur.NumeroCoordonnees, ACoordonnees))
    FCoordonnees->InitialiserContenu(ACoordonnees);
}

Cardinal TXiProfesseur::NumeroVilleDeProfesseur(Cardinal ANumero) const {
  TypeCoordonnees LCoordonnees;
  LireCoordonnees(ANumero, LCoordonnees);
  return LCoordonnees.NumeroVille;
}

Cardinal TXiProfesseur::NumeroPaysDeProfesseur(Cardinal ANumero) const {
  TypeCoordonnees LCoordonnees;
  LireCoordonnees(ANumero, LCoordonnees);
  return LCoordonnees.NumeroPays;
}

TypeEnsembleCardinal TXiProfesseur::NumerosProfesseursDesCoordonnees(const TCardinalDynArray& ACoordonnees) const {
  TypeEnsembleCardinal LResultat;
  for (Cardinal C : ACoordonnees) LResultat.AjouterTableau(NumerosProfesseursDeCoordonnees(C));
  return LResultat;
}

TypeEnsembleCardinal TXiProfesseur::NumerosProfesseursDeVille(Cardinal ANumeroVille) const {
  TCardinalDynArray LCoordonnees;
  FCoordonnees->NumerosCoordonneesDeVille(ANumeroVille, LCoordonnees);
  return NumerosProfesseursDesCoordonnees(LCoordonnees);
}

TypeEnsembleCardinal TXiProfesseur::NumerosProfesseursDePays(Cardinal ANumeroPays) const {
  TCardinalDynArray LCoordonnees;
  FCoordonnees->NumerosCoordonneesDePays(ANumeroPays, LCoordonnees);
  return NumerosProfesseursDesCoordonnees(LCoordonnees);
}

Cardinal TXiProfesseur::NombreProfesseursDeVille(Cardinal ANumeroVille) const {
  return static_cast<Cardinal>(NumerosProfesseursDeVille(ANumeroVille).Count());
}

void TXiProfesseur::LireAutorisation(Cardinal ANumero, TypeAutorisationProfesseur& AAutorisation) const {
  TypeProfesseur LProfesseur;
  LireArticle(ANumero, LProfesseur);
  FAutorisations->LireArticle(LProfesseur.NumeroAutorisation, AAutorisation);
}

}  // namespace qv
