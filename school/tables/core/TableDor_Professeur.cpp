#include "school/tables/core/TableDor_Professeur.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_AutorisationProfesseur.h"
#include "school/tables/core/TableDor_Coordonnees.h"

#include "core/base/Chaines.h"
#include "school/tables/core/ParametresDor_Ressources.h"
#include "common/TableCP_DozeZod.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Civilite.h"
#include "school/tables/core/TableDor_ContraintesProfesseur.h"
#include "school/tables/core/TableDor_Discipline.h"
#include "school/tables/core/TableDor_Etablissement.h"
#include "school/tables/core/TableDor_FonctionProf.h"
#include "school/tables/core/TableDor_Grade.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_ModaliteAffectation.h"
#include "school/tables/core/TableDor_ModaliteService.h"
#include "school/tables/core/TableDor_NatureSupport.h"
#include "school/tables/core/TableDor_Statut.h"
#include "school/tables/core/TableDor_Ville.h"
#include "tables/TableDor.h"
#include "school/tables/core/Type_Support.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiProfesseur_Base, TXiClientServeur<TypeProfesseur>)
QV_DEFINIR_CLASSE(TXiProfesseur, TXiProfesseur_Base)

TXiProfesseur_Base::TXiProfesseur_Base(TParametresRessources* ARessources, TXiAuthentifiant* AAuthentifiants,
                                       TXiAutorisationProfesseur* AAutorisations, TXiCivilite* ACivilites,
                                       TXiContraintesProfesseur* AContraintes, TXiCoordonnees* ACoordonnees,
                                       TXiDiscipline* ADisciplines, TXiEtablissement* AEtablissements,
                                       TXiFonctionProf* AFonctions, TXiGrade* AGrades,
                                       TXiInspecteurPedagogique* AInspecteurs, TXiDozeZod* ADozeZods,
                                       TXiMatiere* AMatieres, TXiModaliteAffectation* AModalitesAffectation,
                                       TXiModaliteService* AModalitesService, TXiNatureSupport* ANaturesSupport,
                                       TXiStatut* AStatuts, TXiVille* AVilles)
    : FRessources(ARessources),
      FAuthentifiants(AAuthentifiants),
      FAutorisations(AAutorisations),
      FCivilites(ACivilites),
      FContraintes(AContraintes),
      FCoordonnees(ACoordonnees),
      FDisciplines(ADisciplines),
      FEtablissements(AEtablissements),
      FFonctions(AFonctions),
      FGrades(AGrades),
      FInspecteurs(AInspecteurs),
      FDozeZods(ADozeZods),
      FMatieres(AMatieres),
      FModalitesAffectation(AModalitesAffectation),
      FModalitesService(AModalitesService),
      FNaturesSupport(ANaturesSupport),
      FStatuts(AStatuts),
      FVilles(AVilles) {
  FIndexNomPrenom = CreerIndex(true, {u"Nom", u"Prenom"});
  FIndexExtraitsNomPrenom = CreerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  FIndexDureeRestante = CreerIndex(false, {u"DureeRestante"});
  FIndexNom = CreerIndex(false, {u"Nom"});
  FIndexNUMEN = CreerIndex(false, {u"NUMEN"});
  FIndexAuthentifiant = CreerIndex(false, {u"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS = CreerIndex(false, {u"NumeroAuthentifiantCAS"});
  FIndexAuthentifiantENT = CreerIndex(false, {u"NumeroAuthentifiantENT"});
  FIndexAuthentifiantDastrel = CreerIndex(false, {u"NumeroAuthentifiantDastrel"});
  FIndexAutorisation = CreerIndex(false, {u"NumeroAutorisation"});
  FIndexCivilite = CreerIndex(false, {u"NumeroCivilite"});
  FIndexContraintes = CreerIndex(false, {u"NumeroContraintes"});
  FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"});
  FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"});
  FIndexDisciplineRecrut = CreerIndex(false, {u"NumeroDisciplineRecrut"});
  FIndexEtablissementVS = CreerIndex(false, {u"NumeroEtablissementVS"});
  FIndexFonctionProf = CreerIndex(false, {u"NumeroFonctionProf"});
  FIndexGrade = CreerIndex(false, {u"NumeroGrade"});
  FIndexInspecteur = CreerIndex(false, {u"NumeroInspecteur"});
  FIndexDozeZod = CreerIndex(false, {u"NumeroDozeZod"});
  FIndexMatierePref = CreerIndex(false, {u"NumeroMatierePref"});
  FIndexModaliteAffectation = CreerIndex(false, {u"NumeroModaliteAffectation"});
  FIndexModaliteService = CreerIndex(false, {u"NumeroModaliteService"});
  FIndexNatureSupport = CreerIndex(false, {u"NumeroNatureSupport"});
  FIndexStatut = CreerIndex(false, {u"NumeroStatut"});
  FIndexVilleNaissance = CreerIndex(false, {u"NumeroVilleNaissance"});
}

void TXiProfesseur_Base::DeclarerReferences() {
  TXiClientServeur<TypeProfesseur>::DeclarerReferences();
  DeclarerReferencement(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReferencement(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReferencement(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReferencement(u"NumeroAuthentifiantDastrel", FAuthentifiants, false);
  DeclarerReferencement(u"NumeroAutorisation", FAutorisations, false);
  DeclarerReferencement(u"NumeroCivilite", FCivilites, true);
  DeclarerReferencement(u"NumeroContraintes", FContraintes, false);
  DeclarerReferencement(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReferencement(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReferencement(u"NumeroDisciplineRecrut", FDisciplines, true);
  DeclarerReferencement(u"NumeroEtablissementVS", FEtablissements, true);
  DeclarerReferencement(u"NumeroFonctionProf", FFonctions, true);
  DeclarerReferencement(u"NumeroGrade", FGrades, true);
  DeclarerReferencement(u"NumeroInspecteur", FInspecteurs, true);
  DeclarerReferencement(u"NumeroDozeZod", FDozeZods, true);
  DeclarerReferencement(u"NumeroMatierePref", FMatieres, false);
  DeclarerReferencement(u"NumeroModaliteAffectation", FModalitesAffectation, true);
  DeclarerReferencement(u"NumeroModaliteService", FModalitesService, true);
  DeclarerReferencement(u"NumeroNatureSupport", FNaturesSupport, true);
  DeclarerReferencement(u"NumeroStatut", FStatuts, false);
  DeclarerReferencement(u"NumeroVilleNaissance", FVilles, true);
}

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

Cardinal TXiProfesseur::ChercherParNomPrenom(const String& ANom, const String& APrenom) const {
  TypeProfesseur LCle{};
  LCle.Nom = ANom;
  LCle.Prenom = APrenom;
  return NumeroDeCle(FIndexNomPrenom, LCle);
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

QV_FABRIQUE_TABLE_VLT(TXiProfesseur)

}  // namespace qv
