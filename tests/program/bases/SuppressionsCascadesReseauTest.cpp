// Deletions whose cascades reach the tables that refer to the deleted record, on the served base
// holding those records, made through the services: the deletion succeeds, what referred to the
// record is deleted or detached, and the base read again from its file shows the same. The
// teacher, the student and the class are deleted by a client program over the network. Then a
// student's change of exam, exit date and change of year on the records they read.
#include <gtest/gtest.h>

#include <string>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/objets/Domaine.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/assessment/ServicePeriodeNotation.interface.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationClasseSimulation.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/lists/ServiceExamenScolaire.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServicePalier.interface.h"
#include "school/services/assessment/ServiceRelationExamenScolaireMetaMatiere.interface.h"
#include "school/services/teaching/ServiceMetaMatiere.interface.h"
#include "school/services/teaching/ServicePartieDeClasse.interface.h"
#include "school/services/teaching/ServicePartition.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/ServiceElementPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceNiveauDAcquisition.interface.h"
#include "school/services/assessment/I_ServicePilierDeCompetence.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/I_ServiceRelationEvaluationSousItem.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/services/core/ServiceNaturePunition.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/communication/ServiceInternetCategorie.interface.h"
#include "school/services/communication/ServiceInternetCategorieServeur.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/timetable/ServiceRelationCoursRessource.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/assessment/ServiceSimulation.interface.h"
#include "school/services/assessment/ServiceRelationClasseSimulation.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/I_ServiceProfesseurHistorique.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "store/ListeNetBases.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

// The printable characters of an answer (a refusal's message, UTF-8 or UTF-16), for a failure's report.
std::string Lisible(const TBytes& AReponse) {
  std::string R;
  for (const Byte O : AReponse)
    if (O >= 32 && O < 127) R += char(O);
  return R;
}

class SuppressionsReseau : public essai::EcoleServieTest {
 protected:
  TListeProxiesServicesInvocables& Liste() { return *FEnv->FBase->GetListeProxies(); }
  template <class I>
  TRef<I> Service() {
    return Supports<I>(Liste().GetService(I::IID));
  }
  // The call made by a client program; the answer.
  TBytes AppelerParUnClient(const TBytes& ARequete) {
    TBytes Reponse;
    AvecDeuxClients([&](essai::TDeuxClients& C) { Reponse = C.Appeler(ARequete); });
    return Reponse;
  }
  // The served base closed and read again from its file.
  void Relire() {
    FEnv->FBase->Fermer(false, 0, nullptr, 0);
    TRef<IErreur> Erreur;
    FEnv->FBase->Ouvrir(FNom, {GOF_LectureSeule}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(test::MessagesErreur(Erreur.get()));
  }
  template <class T>
  Cardinal Ident(Cardinal ANumero) {
    return Xi().Table<T>()->IdentDeNumero(ANumero);
  }
  template <class T>
  Cardinal Numero(Cardinal AIdent) {
    return Xi().Table<T>()->NumeroDeIdent(AIdent);
  }
  // A subject and a class, made by their services.
  Cardinal CreerMatiere(const String& ALibelle) {
    Cardinal N = 0;
    Service<IServiceMatiere>()->Creer(ALibelle, ALibelle.substr(0, 3), 0, 0, false, false, N);
    return N;
  }
  Cardinal CreerClasse(const String& ANom) {
    Cardinal N = 0;
    Service<IServiceClasse>()->Creer(ANom, false, N);
    return N;
  }
  // The class's teaching service of that subject, given to the teacher.
  Cardinal CreerService(Cardinal AMatiere, Cardinal AClasse, Cardinal AProfesseur) {
    TypeService S;
    Xi().Table<TXiService>()->InitialiserContenu(S);
    S.NumeroMatiere = AMatiere;
    S.NumeroClasse = AClasse;
    S.NumeroProfesseur = AProfesseur;
    Cardinal N = 0;
    Service<IServiceService>()->Creer(S, {}, N);
    return N;
  }
};

// A teacher with a teaching service and its competence evaluation, a course, a simulation, a
// past year's evaluation and a web news item, deleted by a client: the service, its evaluation,
// his course link and his simulation go; the course stays; the past evaluation goes to a new
// former teacher of his names; the news item loses its author. His colleague keeps his own.
TEST_F(SuppressionsReseau, UnProfesseurEtCeQuiLeDesigne) {
  struct {
    Cardinal Professeur, Collegue, Service, ServiceCollegue, Cours, Simulation, Evaluation, Historique, Info;
  } I{};  // idents
  Preparer([&] {
    TParametresAnnee& Annee = *Xi().Parametres<TParametresAnnee>();
    Annee.SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
    Annee.SetDomaineFrequence(H, Annee.GetDomaineAnnee());
    Cardinal P = 0, C = 0;
    Service<IServiceProfesseur>()->Creer(u"DUPONT", u"Jean", P);
    Service<IServiceProfesseur>()->Creer(u"MARTIN", u"Paul", C);
    const Cardinal Matiere = CreerMatiere(u"Lettres"), Classe = CreerClasse(u"6A");
    const Cardinal S = CreerService(Matiere, Classe, P);
    const Cardinal SC = CreerService(CreerMatiere(u"Histoire"), Classe, C);
    const TCardinalDynArray Cours = Service<IServiceCoursDirect>()->CreerCoursSimples(
        1, SemaineAB, DomaineAnneeComplete.Semaines(), 2, Matiere, {}, Professeur, 0, true);
    EXPECT_EQ(Cours.size(), 1u);
    for (const Cardinal R : {P, C}) {
      Cardinal Lien = 0;
      Service<IServiceRelationCoursRessource>()->Creer(Cours.at(0), R, Professeur, Lien);
    }
    Cardinal Sim = 0, E = 0, H = 0, Cat = 0, Info = 0;
    Service<IServiceSimulation>()->Creer(P, u"Coefficients 2", Sim);
    Service<IServiceEvaluation>()->CreerDeProfesseur(tGI_Professeur, P, S, u"Oral", E);
    TypeEvaluationHistorique Passee;
    Xi().Table<TXiEvaluationHistorique>()->InitialiserContenu(Passee);
    Passee.IdentifiantGUID = GUID("{0B8E5A3C-5D1E-4F7A-9C2B-3E4D5F6A7B8C}");
    Passee.GenreIndividu = tGI_Professeur;
    Passee.NumeroIndividu = P;
    Passee.Libelle = u"Oral 2025";
    Passee.NumeroMatiere = Matiere;
    Passee.NumeroNiveau = Xi().Table<TXiClasse>()->Lire(Classe).NumeroNiveau;
    Service<IServiceEvaluationHistorique>()->CreerSurModele(Passee, H);
    Service<IServiceInternetCategorie>()->Creer(u"Vie de l'établissement", false, true, Cat);
    Service<IServiceInternetInfosDiverses>()->Creer(Cat, 0, u"Sortie", u"", u"J. Dupont",
                                                     TypeGenreReponseInternetInfosDiverses(0), 0, 0, 0, true, u"", 0,
                                                     tGI_Professeur, P, Info);
    I = {Ident<TXiProfesseur>(P), Ident<TXiProfesseur>(C), Ident<TXiService>(S), Ident<TXiService>(SC),
         Cours.empty() ? 0 : Ident<TXiCours>(Cours[0]), Ident<TXiSimulation>(Sim), Ident<TXiEvaluation>(E),
         Ident<TXiEvaluationHistorique>(H), Ident<TXiInternetInfosDiverses>(Info)};
  });
  ASSERT_NE(I.Cours, 0u);
  const TBytes Reponse = AppelerParUnClient(essai::RequeteOperation(
      Liste(), IServiceProfesseur::IID, "Supprimer", {essai::V("ANumeroProfesseur", Numero<TXiProfesseur>(I.Professeur))}));
  ASSERT_FALSE(essai::ReponseException(Reponse)) << Lisible(Reponse);
  const auto Verifier = [&] {
    EXPECT_EQ(Numero<TXiProfesseur>(I.Professeur), 0u);
    const Cardinal Collegue = Numero<TXiProfesseur>(I.Collegue);
    ASSERT_NE(Collegue, 0u);
    EXPECT_EQ(Numero<TXiService>(I.Service), 0u);
    EXPECT_EQ(Numero<TXiEvaluation>(I.Evaluation), 0u);
    EXPECT_EQ(Numero<TXiSimulation>(I.Simulation), 0u);
    EXPECT_NE(Numero<TXiService>(I.ServiceCollegue), 0u);
    // The course keeps the colleague only.
    const Cardinal Cours = Numero<TXiCours>(I.Cours);
    ASSERT_NE(Cours, 0u);
    EXPECT_EQ(Xi().Table<TXiRelationCoursRessource>()->ProfesseursDeCours(Cours), TCardinalDynArray{Collegue});
    const Cardinal Ancien = Xi().Table<TXiProfesseurHistorique>()->GetNumeroDeNomPrenom(u"DUPONT", u"Jean", false);
    ASSERT_NE(Ancien, 0u);
    const TypeEvaluationHistorique Passee = Xi().Table<TXiEvaluationHistorique>()->Lire(
        Numero<TXiEvaluationHistorique>(I.Historique));
    EXPECT_EQ(Passee.GenreIndividu, tGI_ProfesseurHistorique);
    EXPECT_EQ(Passee.NumeroIndividu, Ancien);
    const TypeInternetInfosDiverses Info = Xi().Table<TXiInternetInfosDiverses>()->Lire(
        Numero<TXiInternetInfosDiverses>(I.Info));
    EXPECT_EQ(Info.GenreIndividu, tGI_Administratif);
    EXPECT_EQ(Info.NumeroIndividu, 0u);
  };
  Verifier();
  Relire();
  SCOPED_TRACE("read again");
  Verifier();
}

// A student of a class, member of a family, with a timetable change, an answer to a web survey and
// an appraisal of his class's teaching service, deleted by a client: each of them goes; the
// family, the survey, the service and another student's appraisal stay.
TEST_F(SuppressionsReseau, UnEleveEtCeQuiLeDesigne) {
  struct {
    Cardinal Eleve, Autre, Membre, Modification, Reponse, Appreciation, AppreciationAutre, Famille, Info, Service;
  } I{};  // idents
  Preparer([&] {
    const Cardinal Classe = CreerClasse(u"5B");
    Cardinal E = 0, A = 0, Famille = 0, Membre = 0, Modif = 0, Cat = 0, Info = 0, Reponse = 0, Periode = 0, App = 0,
             AppA = 0;
    Service<IServiceEleve>()->CreerDansClasse(u"LEROY", u"Alice", EncodeDate(2014, 3, 2), Classe, E);
    Service<IServiceEleve>()->CreerDansClasse(u"NOEL", u"Hugo", EncodeDate(2014, 5, 9), Classe, A);
    Service<IServiceFamille>()->Creer(u"Options", {FAM_Eleve}, Famille);
    Cardinal SousFamille = 0;
    Service<IServiceSousFamille>()->Creer(u"Latin", Famille, SousFamille);
    Service<IServiceRelationFamille>()->Creer(SousFamille, FAM_Eleve, E, Membre);
    Service<IServiceModificationRessource>()->Creer(EleveEx, E, gmrKrt, DomaineAnneeComplete, Modif);
    Service<IServiceInternetCategorie>()->Creer(u"Sondages", true, true, Cat);
    Service<IServiceInternetInfosDiverses>()->Creer(Cat, 0, u"Cantine", u"Satisfait ?", u"", TypeGenreReponseInternetInfosDiverses(0),
                                                     0, 0, 0, true, u"", 0, tGI_Administratif, 0, Info);
    Service<IServiceInternetReponseQuest>()->Creer(Info, E, EncodeDate(2026, 12, 1), {}, u"Oui", true, Reponse);
    Service<IServicePeriodeNotation>()->Creer(u"Trimestre A", u"TA", Annuelle, TypeNotationTrimestrielle(0),
                                              TypeNotationSemestrielle(0), true, Periode);
    Cardinal Professeur = 0;
    Service<IServiceProfesseur>()->Creer(u"WEST", u"Ann", Professeur);
    const Cardinal S = CreerService(CreerMatiere(u"Anglais"), Classe, Professeur);
    Service<IServiceAppreciation>()->Creer(E, Classe, S, 0, Periode, u"Bon travail", App);
    Service<IServiceAppreciation>()->Creer(A, Classe, S, 0, Periode, u"Assez bien", AppA);
    I = {Ident<TXiEleve>(E), Ident<TXiEleve>(A), Ident<TXiRelationFamille>(Membre), Ident<TXiModificationRessource>(Modif),
         Ident<TXiInternetReponseQuest>(Reponse), Ident<TXiAppreciation>(App), Ident<TXiAppreciation>(AppA),
         Ident<TXiFamille>(Famille), Ident<TXiInternetInfosDiverses>(Info), Ident<TXiService>(S)};
  });
  const TBytes Reponse = AppelerParUnClient(essai::RequeteOperation(Liste(), IServiceEleve::IID, "Supprimer",
                                                                   {essai::V("ANumeroEleve", Numero<TXiEleve>(I.Eleve))}));
  ASSERT_FALSE(essai::ReponseException(Reponse)) << Lisible(Reponse);
  const auto Verifier = [&] {
    EXPECT_EQ(Numero<TXiEleve>(I.Eleve), 0u);
    EXPECT_NE(Numero<TXiEleve>(I.Autre), 0u);
    for (const Cardinal Parti : {Numero<TXiRelationFamille>(I.Membre), Numero<TXiModificationRessource>(I.Modification),
                                 Numero<TXiInternetReponseQuest>(I.Reponse), Numero<TXiAppreciation>(I.Appreciation)})
      EXPECT_EQ(Parti, 0u);
    for (const Cardinal Reste : {Numero<TXiAppreciation>(I.AppreciationAutre), Numero<TXiFamille>(I.Famille),
                                 Numero<TXiInternetInfosDiverses>(I.Info), Numero<TXiService>(I.Service)})
      EXPECT_NE(Reste, 0u);
  };
  Verifier();
  Relire();
  SCOPED_TRACE("read again");
  Verifier();
}

// A student's bonus in a teaching service, his yearly appraisal, his coefficient set, his result
// on a competence evaluation's item and his level on a sub-item, deleted by a client: each of them
// goes; the evaluation, its item, the sub-item, the coefficient set, the service's grading period
// and another student's result on the same item stay.
TEST_F(SuppressionsReseau, UnEleveEtSesResultats) {
  struct {
    Cardinal Eleve, Bonus, Annuelle, LienJeu, Resultat, NiveauSousItem, ResultatAutre, Evaluation, Item, SousItem,
        Jeu, PeriodeService;
  } I{};  // idents
  Preparer([&] {
    const Cardinal K = CreerClasse(u"4E");
    Cardinal P = 0, E = 0, A = 0, Periode = 0, PeriodeService = 0, Bonus = 0, AppAnnuelle = 0, Jeu = 0, LienJeu = 0;
    Service<IServiceProfesseur>()->Creer(u"LAMBERT", u"Noé", P);
    const Cardinal S = CreerService(CreerMatiere(u"Technologie"), K, P);
    Service<IServiceEleve>()->CreerDansClasse(u"BRUN", u"Léo", EncodeDate(2012, 7, 7), K, E);
    Service<IServiceEleve>()->CreerDansClasse(u"COSTE", u"Lou", EncodeDate(2012, 8, 8), K, A);
    Service<IServicePeriodeNotation>()->Creer(u"Trimestre C", u"TC", Annuelle, TypeNotationTrimestrielle(0),
                                              TypeNotationSemestrielle(0), true, Periode);
    // The service's link to the period, made with the period when the service has none.
    PeriodeService = Xi().Table<TXiRelationPeriodeNotationService>()->GetNumeroRelation(Periode, S);
    if (PeriodeService == 0) Service<IServiceRelationPeriodeNotationService>()->Creer(Periode, S, PeriodeService);
    Service<IServiceRelationEleveService>()->Creer(E, PeriodeService, 2, Bonus);
    Service<IServiceAppreciationAnnuelle>()->Creer(E, 0, Xi().Table<TXiClasse>()->Lire(K).NumeroNiveau, S, u"Sérieux",
                                                  AppAnnuelle);
    Service<IServiceJeuCoefficient>()->Creer(K, u"Allégé", Periode, Jeu);
    Service<IServiceRelationEleveJeuCoefficient>()->Creer(E, Jeu, Periode, LienJeu);
    // A framework of the test's own: a stage, a pillar, an element, a competence and its sub-item.
    Cardinal Palier = 0, Pilier = 0, Element = 0, Competence = 0, SousItem = 0, Niveau = 0;
    Service<IServicePalier>()->Creer(u"Palier 9", u"P9", 90, u"", false, Palier);
    Service<IServicePilierDeCompetence>()->Creer(u"Pilier d'essai", u"Essai", u"ESSAI", 90, OCPIL_Utilisateur, false,
                                                 Pilier);
    Service<IServiceElementPilierDeCompetence>()->Creer(Pilier, Palier, 1, u"Concevoir", u"", false, Element);
    Service<IServiceCompetence>()->Creer(Element, 1, u"Modéliser", u"ESSAI-C1", false, Competence);
    TypeSousItem Modele;
    Xi().Table<TXiSousItem>()->InitialiserContenu(Modele);
    Modele.NumeroCompetence = Competence;
    Modele.Libelle = u"Schéma";
    Modele.Ordre = 1;
    Modele.IdSousItem = u"ESSAI-S1";
    Service<IServiceSousItem>()->CreerSurModele(Modele, SousItem);
    Service<IServiceNiveauDAcquisition>()->Creer(u"Acquis d'essai", 90, Niveau);
    Cardinal Ev = 0, Item = 0, Resultat = 0, ResultatAutre = 0, NiveauSousItem = 0;
    Service<IServiceEvaluation>()->CreerDeProfesseur(tGI_Professeur, P, S, u"Maquette", Ev);
    Service<IServiceRelationEvaluationSousItem>()->CreerAvecCompetence(tGE_Evaluation, Ev, Competence, Item);
    const TDateTime Date = EncodeDate(2026, 11, 20);
    Service<IServiceRelationEvaluationEleve>()->Creer(Item, E, Niveau, Date, Resultat);
    Service<IServiceRelationEvaluationEleve>()->Creer(Item, A, Niveau, Date, ResultatAutre);
    Cardinal LienPilier = 0;
    Service<IServiceRelationElevePilierDeCompetence>()->Creer(E, Pilier, Palier, 0, LienPilier);
    Service<IServiceRelationEleveSousItem>()->Creer(E, SousItem, LienPilier, Niveau, Date, tGI_Professeur, P,
                                                    NiveauSousItem);
    I = {Ident<TXiEleve>(E),
         Ident<TXiRelationEleveService>(Bonus),
         Ident<TXiAppreciationAnnuelle>(AppAnnuelle),
         Ident<TXiRelationEleveJeuCoefficient>(LienJeu),
         Ident<TXiRelationEvaluationEleve>(Resultat),
         Ident<TXiRelationEleveSousItem>(NiveauSousItem),
         Ident<TXiRelationEvaluationEleve>(ResultatAutre),
         Ident<TXiEvaluation>(Ev),
         Ident<TXiRelationEvaluationSousItem>(Item),
         Ident<TXiSousItem>(SousItem),
         Ident<TXiJeuCoefficient>(Jeu),
         Ident<TXiRelationPeriodeNotationService>(PeriodeService)};
  });
  for (const Cardinal Fait : {I.Bonus, I.Annuelle, I.LienJeu, I.Resultat, I.NiveauSousItem, I.ResultatAutre, I.Item,
                              I.SousItem})
    ASSERT_NE(Fait, 0u);
  const TBytes Reponse = AppelerParUnClient(essai::RequeteOperation(Liste(), IServiceEleve::IID, "Supprimer",
                                                                   {essai::V("ANumeroEleve", Numero<TXiEleve>(I.Eleve))}));
  ASSERT_FALSE(essai::ReponseException(Reponse)) << Lisible(Reponse);
  const auto Verifier = [&] {
    for (const Cardinal Parti :
         {Numero<TXiEleve>(I.Eleve), Numero<TXiRelationEleveService>(I.Bonus), Numero<TXiAppreciationAnnuelle>(I.Annuelle),
          Numero<TXiRelationEleveJeuCoefficient>(I.LienJeu), Numero<TXiRelationEvaluationEleve>(I.Resultat),
          Numero<TXiRelationEleveSousItem>(I.NiveauSousItem)})
      EXPECT_EQ(Parti, 0u);
    for (const Cardinal Reste :
         {Numero<TXiRelationEvaluationEleve>(I.ResultatAutre), Numero<TXiEvaluation>(I.Evaluation),
          Numero<TXiRelationEvaluationSousItem>(I.Item), Numero<TXiSousItem>(I.SousItem), Numero<TXiJeuCoefficient>(I.Jeu),
          Numero<TXiRelationPeriodeNotationService>(I.PeriodeService)})
      EXPECT_NE(Reste, 0u);
  };
  Verifier();
  Relire();
  SCOPED_TRACE("read again");
  Verifier();
}

// A class with a teaching service, a student's appraisal of it, a coefficient set, a general
// coefficient of a simulation and its link to that simulation, and a staff member's evaluation of
// the class, deleted by a client: all of them go with the class; the student, the subject, the
// simulation and the staff member stay.
TEST_F(SuppressionsReseau, UneClasseEtCeQuiLaDesigne) {
  struct {
    Cardinal Classe, Service, Appreciation, Jeu, Coefficient, LienSimulation, Evaluation, Eleve, Matiere, Simulation,
        Personnel;
  } I{};  // idents
  Preparer([&] {
    const Cardinal K = CreerClasse(u"4C"), Matiere = CreerMatiere(u"Physique");
    Cardinal P = 0, E = 0, Periode = 0, App = 0, Jeu = 0, Sim = 0, Coef = 0, Lien = 0;
    Service<IServiceProfesseur>()->Creer(u"CURIE", u"Marie", P);
    const Cardinal S = CreerService(Matiere, K, P);
    Service<IServiceEleve>()->CreerDansClasse(u"PETIT", u"Léa", EncodeDate(2012, 1, 20), K, E);
    Service<IServicePeriodeNotation>()->Creer(u"Semestre A", u"SA", Annuelle, TypeNotationTrimestrielle(0),
                                              TypeNotationSemestrielle(0), true, Periode);
    Service<IServiceAppreciation>()->Creer(E, K, S, 0, Periode, u"Sérieuse", App);
    Service<IServiceJeuCoefficient>()->Creer(K, u"Renforcé", Periode, Jeu);
    Service<IServiceSimulation>()->Creer(P, u"Essai", Sim);
    Service<IServiceCoefficientGeneral>()->Creer(Matiere, Sim, 0, K, 512, Periode, Coef);
    Service<IServiceRelationClasseSimulation>()->Creer(K, Sim, Lien);
    Cardinal Personnel = 0, Ev = 0;
    Service<IServicePersonnel>()->Creer(u"LEGRAND", u"Yves", Personnel);
    Service<IServiceEvaluation>()->CreerDePersonnel(tGI_Personnel, Personnel, TypeGenreRessource::Classe, K, Matiere,
                                                    u"Expérience", Ev);
    I = {Ident<TXiClasse>(K), Ident<TXiService>(S), Ident<TXiAppreciation>(App), Ident<TXiJeuCoefficient>(Jeu),
         Ident<TXiCoefficientGeneral>(Coef), Ident<TXiRelationClasseSimulation>(Lien), Ident<TXiEvaluation>(Ev),
         Ident<TXiEleve>(E), Ident<TXiMatiere>(Matiere), Ident<TXiSimulation>(Sim), Ident<TXiPersonnel>(Personnel)};
  });
  const TBytes Reponse = AppelerParUnClient(essai::RequeteOperation(Liste(), IServiceClasse::IID, "Supprimer",
                                                                   {essai::V("ANumeroClasse", Numero<TXiClasse>(I.Classe))}));
  ASSERT_FALSE(essai::ReponseException(Reponse)) << Lisible(Reponse);
  const auto Verifier = [&] {
    for (const Cardinal Parti :
         {Numero<TXiClasse>(I.Classe), Numero<TXiService>(I.Service), Numero<TXiAppreciation>(I.Appreciation),
          Numero<TXiJeuCoefficient>(I.Jeu), Numero<TXiCoefficientGeneral>(I.Coefficient),
          Numero<TXiRelationClasseSimulation>(I.LienSimulation), Numero<TXiEvaluation>(I.Evaluation)})
      EXPECT_EQ(Parti, 0u);
    for (const Cardinal Reste : {Numero<TXiEleve>(I.Eleve), Numero<TXiMatiere>(I.Matiere),
                                 Numero<TXiSimulation>(I.Simulation), Numero<TXiPersonnel>(I.Personnel)})
      EXPECT_NE(Reste, 0u);
  };
  Verifier();
  Relire();
  SCOPED_TRACE("read again");
  Verifier();
}

// A subject with a general coefficient, a punishment given in it, a staff member's evaluation of
// it, a past evaluation of it and a past evaluation of another subject having it as modern
// language, deleted: the coefficient, the evaluation and both past evaluations go, the punishment
// stays without subject, the other subject's evaluation stays.
TEST_F(SuppressionsReseau, UneMatiereEtCeQuiLaDesigne) {
  struct {
    Cardinal Matiere, Coefficient, Punition, Evaluation, Passee, PasseeLVE, Autre, EvaluationAutre;
  } I{};  // idents
  Preparer([&] {
    const Cardinal K = CreerClasse(u"3A"), Matiere = CreerMatiere(u"Allemand"), Autre = CreerMatiere(u"Musique");
    Cardinal E = 0, Nature = 0, Punition = 0, Coef = 0, H1 = 0, H2 = 0;
    Service<IServiceCoefficientGeneral>()->Creer(Matiere, 0, 0, K, 512, 0, Coef);
    Service<IServiceEleve>()->CreerDansClasse(u"KLEIN", u"Max", EncodeDate(2011, 9, 9), K, E);
    Service<IServiceNaturePunition>()->Creer(u"Retenue du mercredi", GP_Retenues, Nature);
    TypePunition P;
    Xi().Table<TXiPunition>()->InitialiserContenu(P);
    P.NumeroEleve = E;
    P.NumeroNaturePunition = Nature;
    P.NumeroMatiere = Matiere;
    Service<IServicePunition>()->CreerSurModele(P, false, 0, Punition);
    const Cardinal Niveau = Xi().Table<TXiClasse>()->Lire(K).NumeroNiveau;
    Cardinal Auteur = 0;
    Service<IServiceProfesseur>()->Creer(u"SCHMIDT", u"Eva", Auteur);
    const auto Passee = [&](const TGUID& AGUID, Cardinal AMatiere, Cardinal ALVE) {
      TypeEvaluationHistorique H;
      Xi().Table<TXiEvaluationHistorique>()->InitialiserContenu(H);
      H.IdentifiantGUID = AGUID;
      H.GenreIndividu = tGI_Professeur;
      H.NumeroIndividu = Auteur;
      H.Libelle = u"Oral";
      H.NumeroMatiere = AMatiere;
      H.NumeroMatiereLVE = ALVE;
      H.NumeroNiveau = Niveau;
      Cardinal N = 0;
      Service<IServiceEvaluationHistorique>()->CreerSurModele(H, N);
      return N;
    };
    H1 = Passee(GUID("{6F1D2C3B-4A59-4E68-8D7C-1B2A3F4E5D6C}"), Matiere, 0);
    H2 = Passee(GUID("{7A2E3D4C-5B6A-4F79-9E8D-2C3B4A5F6E7D}"), Autre, Matiere);
    Cardinal Personnel = 0, Ev = 0, EvAutre = 0;
    Service<IServicePersonnel>()->Creer(u"RIVIERE", u"Anne", Personnel);
    Service<IServiceEvaluation>()->CreerDePersonnel(tGI_Personnel, Personnel, TypeGenreRessource::Classe, K, Matiere,
                                                    u"Lecture", Ev);
    Service<IServiceEvaluation>()->CreerDePersonnel(tGI_Personnel, Personnel, TypeGenreRessource::Classe, K, Autre,
                                                    u"Chant", EvAutre);
    I = {Ident<TXiMatiere>(Matiere), Ident<TXiCoefficientGeneral>(Coef), Ident<TXiPunition>(Punition),
         Ident<TXiEvaluation>(Ev), Ident<TXiEvaluationHistorique>(H1), Ident<TXiEvaluationHistorique>(H2),
         Ident<TXiMatiere>(Autre), Ident<TXiEvaluation>(EvAutre)};
  });
  Preparer([&] { Service<IServiceMatiere>()->Supprimer(Numero<TXiMatiere>(I.Matiere)); });
  const auto Verifier = [&] {
    for (const Cardinal Parti : {Numero<TXiMatiere>(I.Matiere), Numero<TXiCoefficientGeneral>(I.Coefficient),
                                 Numero<TXiEvaluation>(I.Evaluation), Numero<TXiEvaluationHistorique>(I.Passee),
                                 Numero<TXiEvaluationHistorique>(I.PasseeLVE)})
      EXPECT_EQ(Parti, 0u);
    EXPECT_NE(Numero<TXiMatiere>(I.Autre), 0u);
    EXPECT_NE(Numero<TXiEvaluation>(I.EvaluationAutre), 0u);
    const Cardinal Punition = Numero<TXiPunition>(I.Punition);
    ASSERT_NE(Punition, 0u);
    EXPECT_EQ(Xi().Table<TXiPunition>()->Lire(Punition).NumeroMatiere, 0u);
  };
  Verifier();
  Relire();
  SCOPED_TRACE("read again");
  Verifier();
}

// A staff member's evaluation on a group and another on a class: deleting the group deletes the
// first; deleting the staff member then deletes the second and his past evaluation, deletes his
// timetable change and leaves his web news item to the administration.
TEST_F(SuppressionsReseau, UnGroupePuisUnPersonnelEtCeQuiLesDesigne) {
  struct {
    Cardinal Groupe, Personnel, EvaluationGroupe, EvaluationClasse, Passee, Modification, Info;
  } I{};  // idents
  Preparer([&] {
    const Cardinal K = CreerClasse(u"2A"), Matiere = CreerMatiere(u"Théâtre");
    Cardinal G = 0, P = 0, EG = 0, EC = 0, H = 0, Modif = 0, Cat = 0, Info = 0;
    Service<IServiceGroupe>()->Creer(u"Atelier", false, false, G);
    Service<IServicePersonnel>()->Creer(u"MOREAU", u"Inès", P);
    Service<IServiceEvaluation>()->CreerDePersonnel(tGI_Personnel, P, TypeGenreRessource::Groupe, G, Matiere, u"Scène",
                                                    EG);
    Service<IServiceEvaluation>()->CreerDePersonnel(tGI_Personnel, P, TypeGenreRessource::Classe, K, Matiere, u"Texte",
                                                    EC);
    TypeEvaluationHistorique Passee;
    Xi().Table<TXiEvaluationHistorique>()->InitialiserContenu(Passee);
    Passee.IdentifiantGUID = GUID("{8B3F4E5D-6C7B-4A8A-8F9E-3D4C5B6A7F8E}");
    Passee.GenreIndividu = tGI_Personnel;
    Passee.NumeroIndividu = P;
    Passee.Libelle = u"Scène 2025";
    Passee.NumeroMatiere = Matiere;
    Passee.NumeroNiveau = Xi().Table<TXiClasse>()->Lire(K).NumeroNiveau;
    Service<IServiceEvaluationHistorique>()->CreerSurModele(Passee, H);
    Service<IServiceModificationRessource>()->Creer(PersonnelEx, P, gmrKrt, DomaineAnneeComplete, Modif);
    Service<IServiceInternetCategorie>()->Creer(u"Culture", false, true, Cat);
    Service<IServiceInternetInfosDiverses>()->Creer(Cat, 0, u"Spectacle", u"", u"I. Moreau",
                                                     TypeGenreReponseInternetInfosDiverses(0), 0, 0, 0, true, u"", 0,
                                                     tGI_Personnel, P, Info);
    I = {Ident<TXiGroupe>(G), Ident<TXiPersonnel>(P), Ident<TXiEvaluation>(EG), Ident<TXiEvaluation>(EC),
         Ident<TXiEvaluationHistorique>(H), Ident<TXiModificationRessource>(Modif), Ident<TXiInternetInfosDiverses>(Info)};
  });
  Preparer([&] { Service<IServiceGroupe>()->Supprimer(Numero<TXiGroupe>(I.Groupe)); });
  EXPECT_EQ(Numero<TXiEvaluation>(I.EvaluationGroupe), 0u);
  EXPECT_NE(Numero<TXiEvaluation>(I.EvaluationClasse), 0u);
  Preparer([&] { Service<IServicePersonnel>()->Supprimer(Numero<TXiPersonnel>(I.Personnel)); });
  const auto Verifier = [&] {
    for (const Cardinal Parti :
         {Numero<TXiGroupe>(I.Groupe), Numero<TXiPersonnel>(I.Personnel), Numero<TXiEvaluation>(I.EvaluationGroupe),
          Numero<TXiEvaluation>(I.EvaluationClasse), Numero<TXiEvaluationHistorique>(I.Passee),
          Numero<TXiModificationRessource>(I.Modification)})
      EXPECT_EQ(Parti, 0u);
    const Cardinal Info = Numero<TXiInternetInfosDiverses>(I.Info);
    ASSERT_NE(Info, 0u);
    EXPECT_EQ(Xi().Table<TXiInternetInfosDiverses>()->Lire(Info).GenreIndividu, tGI_Administratif);
    EXPECT_EQ(Xi().Table<TXiInternetInfosDiverses>()->Lire(Info).NumeroIndividu, 0u);
  };
  Verifier();
  Relire();
  SCOPED_TRACE("read again");
  Verifier();
}

// A teacher's past evaluation follows his name: to the former teacher his deletion makes, back to
// the teacher created again under that name (the former teacher deleted), and deleted with the
// former teacher when that one is deleted.
TEST_F(SuppressionsReseau, LEvaluationPasseeDUnAncienProfesseur) {
  Cardinal IdentPassee = 0;
  const auto Creer = [&] {
    Cardinal P = 0;
    Service<IServiceProfesseur>()->Creer(u"BLANC", u"Rose", P);
    return P;
  };
  const auto Ancien = [&] {
    return Xi().Table<TXiProfesseurHistorique>()->GetNumeroDeNomPrenom(u"BLANC", u"Rose", false);
  };
  const auto Passee = [&] { return Xi().Table<TXiEvaluationHistorique>()->Lire(Numero<TXiEvaluationHistorique>(IdentPassee)); };
  Preparer([&] {
    const Cardinal P = Creer();
    const Cardinal K = CreerClasse(u"6C");
    TypeEvaluationHistorique H;
    Xi().Table<TXiEvaluationHistorique>()->InitialiserContenu(H);
    H.IdentifiantGUID = GUID("{9C4A5F6E-7D8C-4B9B-9A0F-4E5D6C7B8A9F}");
    H.GenreIndividu = tGI_Professeur;
    H.NumeroIndividu = P;
    H.Libelle = u"Dictée";
    H.NumeroMatiere = CreerMatiere(u"Français");
    H.NumeroNiveau = Xi().Table<TXiClasse>()->Lire(K).NumeroNiveau;
    Cardinal N = 0;
    Service<IServiceEvaluationHistorique>()->CreerSurModele(H, N);
    IdentPassee = Ident<TXiEvaluationHistorique>(N);
    Service<IServiceProfesseur>()->Supprimer(P);
  });
  ASSERT_NE(Ancien(), 0u);
  EXPECT_EQ(Passee().GenreIndividu, tGI_ProfesseurHistorique);
  EXPECT_EQ(Passee().NumeroIndividu, Ancien());
  const Cardinal Revenu = Preparer(Creer);
  EXPECT_EQ(Ancien(), 0u);
  EXPECT_EQ(Passee().GenreIndividu, tGI_Professeur);
  EXPECT_EQ(Passee().NumeroIndividu, Revenu);
  Preparer([&] { Service<IServiceProfesseur>()->Supprimer(Revenu); });
  ASSERT_NE(Ancien(), 0u);
  Preparer([&] { Service<IServiceProfesseurHistorique>()->Supprimer(Ancien()); });
  const auto Verifier = [&] {
    EXPECT_EQ(Ancien(), 0u);
    EXPECT_EQ(Numero<TXiEvaluationHistorique>(IdentPassee), 0u);
  };
  Verifier();
  Relire();
  SCOPED_TRACE("read again");
  Verifier();
}

// A teaching service with a student's appraisal, his yearly appraisal and an evaluation, deleted:
// the three go with it. Then a simulation with a general coefficient and its link to a class,
// deleted: both go, the class stays.
TEST_F(SuppressionsReseau, UnServiceDEnseignementPuisUneSimulation) {
  struct {
    Cardinal Service, Appreciation, Annuelle, Evaluation, Simulation, Coefficient, Lien, Classe;
  } I{};  // idents
  Preparer([&] {
    const Cardinal K = CreerClasse(u"5D"), Matiere = CreerMatiere(u"Espagnol");
    Cardinal P = 0, E = 0, Periode = 0, App = 0, AppAnnuelle = 0, Ev = 0, Sim = 0, Coef = 0, Lien = 0;
    Service<IServiceProfesseur>()->Creer(u"GARCIA", u"Luis", P);
    const Cardinal S = CreerService(Matiere, K, P);
    Service<IServiceEleve>()->CreerDansClasse(u"ROUX", u"Tom", EncodeDate(2013, 4, 4), K, E);
    Service<IServicePeriodeNotation>()->Creer(u"Trimestre B", u"TB", Annuelle, TypeNotationTrimestrielle(0),
                                              TypeNotationSemestrielle(0), true, Periode);
    Service<IServiceAppreciation>()->Creer(E, K, S, 0, Periode, u"Progrès", App);
    Service<IServiceAppreciationAnnuelle>()->Creer(E, 0, Xi().Table<TXiClasse>()->Lire(K).NumeroNiveau, S, u"Bonne année",
                                                  AppAnnuelle);
    Service<IServiceEvaluation>()->CreerDeProfesseur(tGI_Professeur, P, S, u"Écrit", Ev);
    Service<IServiceSimulation>()->Creer(P, u"Variante", Sim);
    Service<IServiceCoefficientGeneral>()->Creer(Matiere, Sim, 0, K, 768, Periode, Coef);
    Service<IServiceRelationClasseSimulation>()->Creer(K, Sim, Lien);
    I = {Ident<TXiService>(S), Ident<TXiAppreciation>(App), Ident<TXiAppreciationAnnuelle>(AppAnnuelle),
         Ident<TXiEvaluation>(Ev), Ident<TXiSimulation>(Sim), Ident<TXiCoefficientGeneral>(Coef),
         Ident<TXiRelationClasseSimulation>(Lien), Ident<TXiClasse>(K)};
  });
  Preparer([&] { Service<IServiceService>()->Supprimer(Numero<TXiService>(I.Service)); });
  Preparer([&] { Service<IServiceSimulation>()->Supprimer(Numero<TXiSimulation>(I.Simulation)); });
  const auto Verifier = [&] {
    for (const Cardinal Parti :
         {Numero<TXiService>(I.Service), Numero<TXiAppreciation>(I.Appreciation),
          Numero<TXiAppreciationAnnuelle>(I.Annuelle), Numero<TXiEvaluation>(I.Evaluation),
          Numero<TXiSimulation>(I.Simulation), Numero<TXiCoefficientGeneral>(I.Coefficient),
          Numero<TXiRelationClasseSimulation>(I.Lien)})
      EXPECT_EQ(Parti, 0u);
    EXPECT_NE(Numero<TXiClasse>(I.Classe), 0u);
  };
  Verifier();
  Relire();
  SCOPED_TRACE("read again");
  Verifier();
}

// A student entered for an exam of two meta-subjects gets a link to each; moved to an exam of
// the second only, he loses the first link and keeps the second, the same record.
TEST_F(SuppressionsReseau, UnChangementDExamenSuitSesMetaMatieres) {
  Cardinal IdentEleve = 0, Meta1 = 0, Meta2 = 0, Examen2 = 0;
  Preparer([&] {
    Cardinal E = 0, X1 = 0, X2 = 0, Lien = 0;
    Service<IServiceEleve>()->Creer(u"FABRE", u"Jules", EncodeDate(2011, 2, 3), E);
    Service<IServiceMetaMatiere>()->Creer(u"ORAL", u"Épreuve orale", 0, Meta1);
    Service<IServiceMetaMatiere>()->Creer(u"SCIENCES", u"Épreuve de sciences", 0, Meta2);
    Service<IServiceExamenScolaire>()->Creer(TypeOrigineCreationExamenScolaire(0), u"X1", u"Examen 1", u"Premier examen",
                                             u"", X1);
    Service<IServiceExamenScolaire>()->Creer(TypeOrigineCreationExamenScolaire(0), u"X2", u"Examen 2", u"Second examen",
                                             u"", X2);
    const TRef<IServiceRelationExamenScolaireMetaMatiere> Epreuves = Service<IServiceRelationExamenScolaireMetaMatiere>();
    Epreuves->AjouterMetaMatiereALExamenScolaire(Meta1, X1, 1, u"O1", 256, false, false, Lien);
    Epreuves->AjouterMetaMatiereALExamenScolaire(Meta2, X1, 2, u"S1", 256, false, false, Lien);
    Epreuves->AjouterMetaMatiereALExamenScolaire(Meta2, X2, 1, u"S2", 256, false, false, Lien);
    IdentEleve = Ident<TXiEleve>(E);
    Examen2 = X2;
    Service<IServiceEleve>()->ModifierExamenScolaire(E, X1);
  });
  const auto& Liens = *Xi().Table<TXiRelationMetaMatiereEleve>();
  const Cardinal E = Numero<TXiEleve>(IdentEleve);
  ASSERT_EQ(Liens.GetListeRelationsDeMetaMatiereEtEleve(Meta1, E).size(), 1u);
  const TCardinalDynArray Garde = Liens.GetListeRelationsDeMetaMatiereEtEleve(Meta2, E);
  ASSERT_EQ(Garde.size(), 1u);
  Preparer([&] { Service<IServiceEleve>()->ModifierExamenScolaire(E, Examen2); });
  EXPECT_TRUE(Liens.GetListeRelationsDeMetaMatiereEtEleve(Meta1, E).empty());
  EXPECT_EQ(Liens.GetListeRelationsDeMetaMatiereEtEleve(Meta2, E), Garde);
}

// A student leaving before the date of his latest competence result (his attestation) leaves on
// that date.
TEST_F(SuppressionsReseau, UneSortieNePrecedePasLeDernierResultatDeCompetence) {
  Cardinal IdentEleve = 0;
  const TDateTime Sortie = EncodeDate(2027, 3, 1), Attestation = EncodeDate(2027, 3, 12);
  Preparer([&] {
    TParametresAnnee& Annee = *Xi().Parametres<TParametresAnnee>();
    Annee.SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
    Cardinal E = 0, Infos = 0, Palier = 0;
    Service<IServiceEleve>()->Creer(u"MARTY", u"Zoé", EncodeDate(2011, 6, 6), E);
    Service<IServicePalier>()->Creer(u"Palier 3", u"P3", 3, u"", false, Palier);
    TypeInfosBrevetEleve I;
    Xi().Table<TXiInfosBrevetEleve>()->InitialiserContenu(I);
    I.NumeroEleve = E;
    I.NumeroPalier = Palier;
    I.DateAttestationSocle = Attestation;
    Service<IServiceInfosBrevetEleve>()->CreerSurModele(I, Infos);
    IdentEleve = Ident<TXiEleve>(E);
  });
  Preparer([&] { Service<IServiceEleve>()->ModifierDateSortieEtablissement(Numero<TXiEleve>(IdentEleve), Sortie, false); });
  EXPECT_EQ(Xi().Table<TXiEleve>()->Lire(Numero<TXiEleve>(IdentEleve)).DateSortieEtablissement, Attestation);
}

// At a change of year keeping the students without moving their schooling, a student's link to a
// part of a partition carrying the Gaev flag goes; his link to a part of another partition stays.
TEST_F(SuppressionsReseau, UnChangementDAnneeOteLesPartiesGaev) {
  const TDateTime Debut = EncodeDate(2026, 9, 1), Fin = EncodeDate(2027, 6, 30);
  Cardinal Eleve = 0, LienGaev = 0, LienAutre = 0;
  Preparer([&] {
    Xi().Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, Fin, Debut);
    const Cardinal K = CreerClasse(u"1B");
    Service<IServiceEleve>()->CreerDansClasse(u"VIDAL", u"Eva", EncodeDate(2010, 8, 8), K, Eleve);
    Cardinal Gaev = 0, Autre = 0, PartieGaev = 0, PartieAutre = 0;
    Service<IServicePartition>()->Creer(u"Accompagnement", K, TypeGenreGenerationAutomatiquePartie(0), true, Gaev);
    Service<IServicePartition>()->Creer(u"Langues", K, TypeGenreGenerationAutomatiquePartie(0), false, Autre);
    Service<IServicePartieDeClasse>()->Creer(u"AP1", K, Gaev, false, PartieGaev);
    Service<IServicePartieDeClasse>()->Creer(u"LV1", K, Autre, false, PartieAutre);
    const TRef<IServiceRelationRessourceEleveDor> Liens = Service<IServiceRelationRessourceEleveDor>();
    Liens->CreerAvecDates(PartieGaev, TypeGenreRessource::PartieDivision, Eleve, Debut, Fin, LienGaev);
    Liens->CreerAvecDates(PartieAutre, TypeGenreRessource::PartieDivision, Eleve, Debut, Fin, LienAutre);
  });
  const TXiRelationRessourceEleve& Liens = *Xi().Table<TXiRelationRessourceEleve>();
  const Cardinal IdentGaev = Liens.IdentDeNumero(LienGaev), IdentAutre = Liens.IdentDeNumero(LienAutre);
  Preparer([&] {
    Service<IServiceEleve>()->TtSurChangementAnneeScolaire(Eleve, true, false, false, false, false, Debut, Fin);
  });
  EXPECT_EQ(Liens.NumeroDeIdent(IdentGaev), 0u);
  EXPECT_NE(Liens.NumeroDeIdent(IdentAutre), 0u);
}

}  // namespace
}  // namespace qv
