// The classes' service and the classes of past years: the level from a class's name, what a
// creation brings (grading periods, staff, the history of a past-year class of the name), the
// constraints within the grid, the principal teachers, the national division, the resets of
// constraints, and the operations this product does not offer.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <algorithm>
#include <vector>

#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/I_ServiceClasseHistorique.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "services/ExceptionsServices.h"

namespace qv {
namespace test {
namespace {

class ServiceClasse : public ServicesEleves {
 protected:
  ServiceClasse() {
    CreerReleveEtBulletinStandards();
    for (Cardinal K : {1u, 2u}) {
      TypePeriodeNotation P{};
      P.Ident = K;
      P.Libelle = u"Période " + IntToStr(static_cast<Integer>(K));  // the labels are unique
      FPeriodes.push_back(FBase->Table<TXiPeriodeNotation>()->CreerArticleSansControle(P));
      TypePersonnel S{};
      S.Ident = K;
      S.Nom = K == 1 ? u"Martin" : u"Petit";
      FPersonnels.push_back(FBase->Table<TXiPersonnel>()->CreerArticleSansControle(S));
    }
    // The built-in 6e, 2nde and Terminale; no built-in 5e.
    for (auto [Origine, Libelle] : {std::pair{OCN_Pre_6EME, u"6EME"}, std::pair{OCN_Pre_2ND, u"2NDE"},
                                    std::pair{OCN_Pre_TERMINALE, u"TERMINALE"}}) {
      TypeNiveau L{};
      L.Ident = 200 + Cardinal(Origine);
      L.OrigineCreation = Origine;
      L.Libelle = Libelle;
      Niveaux().SetNiveauPredefini(Origine, Niveaux().CreerArticleSansControle(L));
    }
    auto* Grille = FBase->Parametres<TParametresGrille>();
    Grille->SetJoursOuvres({true, true, true, true, true, false, false});
    Grille->SetSequencesParJour(5);
    Grille->SetPlacesParSequence(2);
    Cardinal Vide = 0;
    Service()->Creer(String(), true, Vide);
    Classes().SetNumeroClasseVide(Vide);
  }

  TRef<IServiceClasse> Service() { return GetServiceClasse(Liste()); }
  TXiClasse& Classes() { return *FBase->Table<TXiClasse>(); }
  TXiNiveau& Niveaux() { return *FBase->Table<TXiNiveau>(); }
  TXiContraintesClasse& Contraintes() { return *FBase->Table<TXiContraintesClasse>(); }
  TXiClasseHistorique& ClassesHistoriques() { return *FBase->Table<TXiClasseHistorique>(); }
  TXiHistorique& Historiques() { return *FBase->Table<TXiHistorique>(); }
  TypeClasse Lire(Cardinal N) { return Classes().Lire(N); }
  TypeContraintesClasse ContraintesDe(Cardinal N) { return Contraintes().Lire(Lire(N).NumeroContraintes); }

  Cardinal Cree(const String& ANom, bool AParDefaut = false) {
    Cardinal N = 0;
    Service()->Creer(ANom, AParDefaut, N);
    return N;
  }
  // A past-year class and AHistoriques history lines of a student in it.
  Cardinal ClasseHistorique(const String& ANom, Cardinal AHistoriques) {
    Cardinal H = 0;
    GetServiceClasseHistorique(Liste())->Creer(ANom, Niveaux().Niveau6eme(), H);
    if (!FEleve) FEleve = Eleve(u"Durand");
    for (Cardinal K = 0; K < AHistoriques; ++K) {
      TypeHistorique L;
      Historiques().InitialiserContenu(L);
      L.NumeroEleve = FEleve;
      L.GenreClasseHistorique = CH_ClasseHistorique;
      L.NumeroClasse = H;
      L.Annee = 2000 + Historiques().NombreArticles();
      Historiques().Creer(L);
    }
    return H;
  }

  std::vector<Cardinal> FPeriodes, FPersonnels;
  Cardinal FEleve = 0;
};

// The level a new class takes, in order on one base: the built-in level its first character
// implies, else the level labelled as that character (any case), else a new level of it upper-
// cased; none for an empty name; a given level kept.
TEST_F(ServiceClasse, LeNiveauVientDuNom) {
  struct TCas {
    const char16_t* Nom;
    const char16_t* Niveau;  // the label of the class's level, empty for none
    Cardinal Donne = 0;      // created with CreerInfosCompletAvecContraintes and this level
  };
  const Cardinal Donne = Niveaux().Niveau2nde();
  const TCas Cas[] = {{u"6e A", u"6EME"}, {u"sec", u"2NDE"},  {u"Seconde 2", u"2NDE"}, {u"t", u"TERMINALE"},
                      {u"5e B", u"5"},    {u"B1", u"B"},      {u"b2", u"B"},          {u"c", u"C"},
                      {u"Terminale X", u"2NDE", Donne}};
  for (const TCas& K : Cas) {
    SCOPED_TRACE(StringVersUtf8(K.Nom));
    Cardinal N = 0;
    if (K.Donne) {
      Service()->CreerInfosCompletAvecContraintes(K.Nom, u"", 0, 0, K.Donne, 0, 0, 0, u"", Lire(Classes().NumeroClasseVide()).NumeroEtablissementBase,
                                                  0, ContraintesDe(Classes().NumeroClasseVide()), Trimestrielle, N);
    } else {
      N = Cree(K.Nom);
    }
    EXPECT_EQ(Niveaux().LibelleNiveau(Lire(N).NumeroNiveau, false), K.Niveau);
  }
  // "5", "B" and "C" made once each; the empty name (the empty class) made none.
  EXPECT_EQ(Niveaux().NombreArticles(), 6u);
  EXPECT_EQ(Lire(Classes().NumeroClasseVide()).NumeroNiveau, 0u);
}

// A creation links the class to the whole year and each grading period, and every staff member
// to it; it copies the empty class's availabilities and initialises its subject constraints,
// which the built-in empty class itself skips.
TEST_F(ServiceClasse, CeQuUneCreationApporte) {
  // The empty class's availability and a general constraint of a subject with itself.
  TypeDisponibilite Dispo{};
  Dispo.Ident = 990;
  Dispo.GenreArticle = GA_Classe;
  Dispo.NumeroArticle = Classes().NumeroClasseVide();
  Dispo.PlaceDebut = 2;
  Dispo.PlaceFin = 4;
  Dispo.DomaineDisponibilite.Inclure(3);
  FBase->Table<TXiDisponibilite>()->CreerArticleSansControle(Dispo);
  TypeMatiere M{};
  M.Ident = 991;
  M.Libelle = u"MATHS";
  const Cardinal Maths = FBase->Table<TXiMatiere>()->CreerArticleSansControle(M);
  TypeContrainteMatiereClasse Generale{};
  Generale.Ident = 992;
  Generale.NumeroMatiere1 = Generale.NumeroMatiere2 = Maths;
  Generale.Incompatibilite = MemeJournee;
  FBase->Table<TXiContrainteMatiereClasse>()->CreerArticleSansControle(Generale);
  const auto DisposDe = [&](Cardinal AClasse) {
    return FBase->Table<TXiDisponibilite>()->NumerosDisponibilitesDeArticle(AClasse, GA_Classe).size();
  };
  const auto ContraintesMatieresDe = [&](Cardinal AClasse) {
    return FBase->Table<TXiContrainteMatiereClasse>()->ContraintesDeClasse(AClasse).size();
  };
  const Cardinal N = Cree(u"4A");
  auto& Periodes = *FBase->Table<TXiRelationPeriodeNotationClasse>();
  for (Cardinal P : {0u, FPeriodes[0], FPeriodes[1]}) EXPECT_NE(Periodes.GetNumeroRelation(N, P), 0u) << P;
  auto& Personnels = *FBase->Table<TXiRelationPersonnelRessource>();
  const auto Liens = [&](Cardinal AClasse) { return Personnels.ListeDeRessource(AClasse, qv::Classe).size(); };
  EXPECT_EQ(Liens(N), FPersonnels.size());
  EXPECT_EQ(Lire(N).DatePublierBrevet, Classes().DateDebutDernierePeriode(Lire(N)));
  EXPECT_EQ(DisposDe(N), 1u);
  EXPECT_EQ(ContraintesMatieresDe(N), 1u);

  // A second class made as the default class: periods and staff, nothing else.
  const Cardinal D = Cree(u"4B", true);
  EXPECT_NE(Periodes.GetNumeroRelation(D, 0), 0u);
  EXPECT_EQ(Liens(D), FPersonnels.size());
  EXPECT_EQ(DisposDe(D), 0u);
  EXPECT_EQ(ContraintesMatieresDe(D), 0u);

  // A name taken: refused by the table, nothing of the creation stays.
  const size_t Classes_ = Classes().NombreArticles(), Contraintes_ = Contraintes().NombreArticles(),
               LiensPeriodes = Periodes.NombreArticles(), Staff = Personnels.NombreArticles();
  EXPECT_NE(Message([&] { Cree(u"4A"); }), u"(rien)");
  EXPECT_EQ(Classes().NombreArticles(), Classes_);
  EXPECT_EQ(Contraintes().NombreArticles(), Contraintes_);
  EXPECT_EQ(Periodes.NombreArticles(), LiensPeriodes);
  EXPECT_EQ(Personnels.NombreArticles(), Staff);
  EXPECT_EQ(FBase->Table<TXiDisponibilite>()->NombreArticles(), 2);
}

// A class of a built-in college level is linked to the stage-pillar relations of "P3" with the
// pillars of the common base; a class of another level to none.
TEST_F(ServiceClasse, UneClasseDeCollegeRecoitLesPiliersDuP3) {
  TypePalier Palier{};
  Palier.Ident = 700;
  Palier.Code = u"P3";
  const Cardinal P3 = FBase->Table<TXiPalier>()->CreerArticleSansControle(Palier);
  auto& PaliersPiliers = *FBase->Table<TXiRelationPalierPilierDeCompetence>();
  std::vector<std::pair<Cardinal, Cardinal>> Attendus;
  for (const auto* Code : {u"MATH", u"LVE-A2", u"AUTRE"}) {
    TypePilierDeCompetence P{};
    P.Ident = 710 + Cardinal(Attendus.size());
    P.Code = Code;
    P.Ordre = Integer(P.Ident);
    const Cardinal Pilier = FBase->Table<TXiPilierDeCompetence>()->CreerArticleSansControle(P);
    TypeRelationPalierPilierDeCompetence R{};
    R.Ident = P.Ident;
    R.NumeroPalier = P3;
    R.NumeroPilierDeCompetence = Pilier;
    R.OrdreDansPalier = P.Ordre;
    PaliersPiliers.CreerArticleSansControle(R);
    Attendus.emplace_back(Pilier, P3);
  }
  Attendus.pop_back();  // not of the common base
  auto& Relations = *FBase->Table<TXiRelationClassePilierDeCompetence>();
  const Cardinal Sixieme = Cree(u"6e B");
  std::vector<std::pair<Cardinal, Cardinal>> Liees;
  for (const Cardinal N : Relations.GetListeRelationsDeClasse(Sixieme))
    Liees.emplace_back(Relations.Lire(N).NumeroPilierDeCompetence, Relations.Lire(N).NumeroPalier);
  std::sort(Liees.begin(), Liees.end());
  EXPECT_EQ(Liees, Attendus);
  for (const auto* Nom : {u"2nde C", u"B3"}) EXPECT_TRUE(Relations.GetListeRelationsDeClasse(Cree(Nom)).empty());
}

// A semester class without a brevet date publishes it from the day after the first semester;
// its constraints are taken as given, beyond the grid's limits.
TEST_F(ServiceClasse, CreationCompleteSemestrielle) {
  FBase->Parametres<TParametresAnnee>()->SetDateFinPeriodeNotationOfficielle(PremierSemestre, 45000);
  TypeContraintesClasse C = ContraintesDe(Classes().NumeroClasseVide());
  C.JoursEcourtesAuPlusTotGarantis = 9;
  Cardinal N = 0;
  Service()->CreerInfosCompletAvecContraintes(u"1S", u"info", 30, 0, 0, 0, 0, 0, u"", Lire(Classes().NumeroClasseVide()).NumeroEtablissementBase,
                                              123, C, Semestrielle, N);
  EXPECT_EQ(Lire(N).DatePublierBrevet, 45001);
  EXPECT_EQ(Lire(N).Effectif, 30u);
  EXPECT_EQ(ContraintesDe(N).JoursEcourtesAuPlusTotGarantis, 9u);
  EXPECT_EQ(Niveaux().LibelleNiveau(Lire(N).NumeroNiveau, false), u"1");
}

// The orientation entry dates: 1 gives every chosen step its default from the class queries
// (the official periods' ends for a trimester class without council dates), 2 only the empty
// ones; another date is taken as it is.
TEST_F(ServiceClasse, DatesSaisieOrientationsParDefaut) {
  TParametresAnnee& A = *FBase->Parametres<TParametresAnnee>();
  A.SetDateFinPeriodeNotationOfficielle(PremierTrimestre, 45260);
  A.SetDateFinPeriodeNotationOfficielle(SecondTrimestre, 45350);
  A.SetDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, 45460);
  Cardinal N = 0;
  Service()->CreerInfosCompletAvecContraintes(u"3T", u"", 0, 0, 0, 0, 0, 0, u"",
                                              Lire(Classes().NumeroClasseVide()).NumeroEtablissementBase, 0,
                                              ContraintesDe(Classes().NumeroClasseVide()), Trimestrielle, N);
  Service()->ModifierDatesSaisieOrientations(N, {DSO_Debut1iereDemandeFamille, DSO_Decision}, 1);
  EXPECT_EQ(Lire(N).DatesSaisieOrientations[DSO_Debut1iereDemandeFamille], 45260);
  EXPECT_EQ(Lire(N).DatesSaisieOrientations[DSO_Decision], 45460);
  EXPECT_EQ(Lire(N).DatesSaisieOrientations[DSO_Avis], 0);
  Service()->ModifierDatesSaisieOrientations(N, {DSO_Decision}, 45400);
  Service()->ModifierDatesSaisieOrientations(
      N, {DSO_Debut1iereDemandeFamille, DSO_Fin1iereDemandeFamille, DSO_Avis, DSO_Decision}, 2);
  const TypeClasse K = Lire(N);
  EXPECT_EQ(K.DatesSaisieOrientations[DSO_Decision], 45400);
  EXPECT_EQ(K.DatesSaisieOrientations[DSO_Fin1iereDemandeFamille], 45350);
  EXPECT_EQ(K.DatesSaisieOrientations[DSO_Avis], 45350);
  EXPECT_EQ(K.DatesSaisieOrientations[DSO_Fin2iemeDemandeFamille], 0);
}

// A class named as a past-year class, ignoring case and accents, takes its history lines and the
// past-year class goes; so does a class renamed so. Another past-year class keeps its lines.
TEST_F(ServiceClasse, LHistoireDUneClasseDUneAnneePasseeEstReprise) {
  const Cardinal H = ClasseHistorique(u"5EME a", 2), Autre = ClasseHistorique(u"5EME B", 1);
  const Cardinal N = Cree(u"5ème A");
  EXPECT_EQ(Historiques().GetListeHistoriquesDeClasse(N, CH_Classe).size(), 2u);
  EXPECT_FALSE(ClassesHistoriques().ArticleExiste(H));
  EXPECT_EQ(Historiques().GetListeHistoriquesDeClasse(Autre, CH_ClasseHistorique).size(), 1u);

  const Cardinal R = Cree(u"Provisoire");
  const Cardinal H2 = ClasseHistorique(u"4ÈME C", 1);
  Service()->ModifierNom(R, u"4eme c");
  EXPECT_EQ(Lire(R).Nom, u"4eme c");
  EXPECT_EQ(Historiques().GetListeHistoriquesDeClasse(R, CH_Classe).size(), 1u);
  EXPECT_FALSE(ClassesHistoriques().ArticleExiste(H2));

  // A rename to a name taken is refused whole: the past-year class keeps its lines.
  const Cardinal H3 = ClasseHistorique(u"5ème a", 1);
  EXPECT_NE(Message([&] { Service()->ModifierNom(R, u"5ème A"); }), u"(rien)");
  EXPECT_TRUE(ClassesHistoriques().ArticleExiste(H3));
  EXPECT_EQ(Lire(R).Nom, u"4eme c");
}

// The name is found ignoring case and accents even where the first past-year class at the
// position of the name reduced to ASCII is another one ("?" for a character ASCII lacks).
TEST_F(ServiceClasse, UneClasseDUneAnneePasseeTrouveeAuDelaDeLaPremiereALaPosition) {
  const Cardinal Grec = ClasseHistorique(u"Classe Ω", 0);
  ClasseHistorique(u"Classe A", 0);
  EXPECT_EQ(ClassesHistoriques().GetNumeroDeNom(u"CLASSE ω", true), Grec);
  EXPECT_EQ(ClassesHistoriques().GetNumeroDeNom(u"Classe Ψ", true), 0u);
  EXPECT_EQ(ClassesHistoriques().GetNumeroDeNom(u"Classe B", true), 0u);
}

// SupprimerTableau under OOT_ContinuerSiErreur: the past-year class still named by a history
// line is an error element, the free one is deleted and counted.
TEST_F(ServiceClasse, SupprimerDesClassesDAnneesPassees) {
  const Cardinal Referencee = ClasseHistorique(u"3A", 1), Libre = ClasseHistorique(u"3B", 0);
  const TRef<IResultat> R =
      GetServiceClasseHistorique(Liste())->SupprimerTableau({Referencee, Libre}, OOT_ContinuerSiErreur);
  TCardinalDynArray Echecs;
  NumerosEnErreurDuResultat(R.get(), Echecs);
  EXPECT_EQ(Echecs, TCardinalDynArray{Referencee});
  EXPECT_TRUE(ClassesHistoriques().ArticleExiste(Referencee));
  EXPECT_FALSE(ClassesHistoriques().ArticleExiste(Libre));
}

// The changes whose rules the classes' users meet, as (call, what the class or its constraints
// then hold), on a grid of 5 open days and 10 places a day.
TEST_F(ServiceClasse, ReglesDesModifications) {
  const Cardinal K = Cree(u"3A");
  const auto Poser = [&](auto AChanger) {
    TypeContraintesClasse C = ContraintesDe(K);
    AChanger(C);
    Contraintes().Modifier(Lire(K).NumeroContraintes, C);
  };
  const auto Prof = [&](const String& ANom) {
    TypeProfesseur P{};
    P.Ident = 300 + FBase->Table<TXiProfesseur>()->NombreArticles();
    P.Nom = ANom;
    return FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  };
  const Cardinal A = Prof(u"A"), B = Prof(u"B"), C = Prof(u"C");
  const auto Profs = [&](Cardinal P1, Cardinal P2) {
    TypeClasse L = Lire(K);
    L.NumeroProfPrincipal = P1;
    L.NumeroProfPrincipal2 = P2;
    Classes().Modifier(K, L);
  };
  TypeDivisionGEP D{};
  D.Ident = 1;
  D.Nom = u"3EME A";
  D.Effectif = 28;
  const Cardinal Division = FBase->Table<TXiDivisionGEP>()->CreerArticleSansControle(D);
  const auto Effectif = [&](Cardinal E) {
    TypeClasse L = Lire(K);
    L.Effectif = E;
    Classes().Modifier(K, L);
  };
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    std::function<bool()> Verifier;
  } Cas[] = {
      {"jour 6 sur matin 8, apres-midi 0",
       [&] { Poser([](auto& X) { X.MaxHeuresMatin = 8, X.MaxHeuresApresMidi = 0; }), Service()->ModifierMaxHeuresParJour(K, 6); },
       [&] { return ContraintesDe(K).MaxHeuresMatin == 6 && ContraintesDe(K).MaxHeuresApresMidi == 0; }},
      {"matin 7 sous le jour 5",
       [&] { Poser([](auto& X) { X.MaxHeuresParJour = 5; }), Service()->ModifierMaxHeuresMatin(K, 7); },
       [&] { return ContraintesDe(K).MaxHeuresMatin == 5; }},
      {"matin 7 sans jour",
       [&] { Poser([](auto& X) { X.MaxHeuresParJour = 0; }), Service()->ModifierMaxHeuresMatin(K, 7); },
       [&] { return ContraintesDe(K).MaxHeuresMatin == 7; }},
      {"6 matins ecourtes sur 5 jours", [&] { Service()->ModifierJoursEcourtesMatin(K, 6); },
       [&] { return ContraintesDe(K).JoursEcourtesAuPlusTotGarantis == 5; }},
      {"10 places d'apres-midi sur 10", [&] { Service()->ModifierHeuresEcourteesApresMidi(K, 10); },
       [&] { return ContraintesDe(K).NombreHeuresEcourteesAuPlusTard == 9; }},
      {"9 places d'apres-midi", [&] { Service()->ModifierHeuresEcourteesApresMidi(K, 9); },
       [&] { return ContraintesDe(K).NombreHeuresEcourteesAuPlusTard == 9; }},
      {"premier 0 sur A, B", [&] { Profs(A, B), Service()->ModifierProfPrincipal(K, 0); },
       [&] { return Lire(K).NumeroProfPrincipal == B && Lire(K).NumeroProfPrincipal2 == 0; }},
      {"premier B sur A, B", [&] { Profs(A, B), Service()->ModifierProfPrincipal(K, B); },
       [&] { return Lire(K).NumeroProfPrincipal == B && Lire(K).NumeroProfPrincipal2 == 0; }},
      {"second C sans premier", [&] { Profs(0, B), Service()->ModifierProfPrincipal2(K, C); },
       [&] { return Lire(K).NumeroProfPrincipal == C && Lire(K).NumeroProfPrincipal2 == B; }},
      {"division sur effectif 0", [&] { Effectif(0), Service()->ModifierDivisionGEP(K, Division); },
       [&] { return Lire(K).Effectif == 28 && Lire(K).NomDivisionGEP == u"3EME A"; }},
      {"division sur effectif 25", [&] { Effectif(25), Service()->ModifierDivisionGEP(K, Division); },
       [&] { return Lire(K).Effectif == 25; }},
      {"division 0", [&] { Service()->ModifierDivisionGEP(K, 0); },
       [&] { return Lire(K).NomDivisionGEP.empty() && Lire(K).Effectif == 25; }},
  };
  for (const TCas& X : Cas) {
    X.Appel();
    EXPECT_TRUE(X.Verifier()) << X.Nom;
  }
  // A missing teacher is refused before anything changes.
  EXPECT_THROW(Service()->ModifierProfPrincipal(K, 9999), EExceptionArticleInexistant);
  EXPECT_EQ(Lire(K).NumeroProfPrincipal, C);
}

// The empty class refuses the changes of a modifiable class but takes half-board days added or
// removed; a class without constraints record cannot have its constraints changed.
TEST_F(ServiceClasse, ClasseVideEtClasseSansContraintes) {
  const Cardinal Vide = Classes().NumeroClasseVide();
  const auto Jours = [](Cardinal ABits) { return TMethodesJoursSemaine::CardinalEnEnsemble(ABits); };
  EXPECT_EQ(Message([&] { Service()->ModifierJoursConcernesDemiPension(Vide, Jours(1)); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(Message([&] { Service()->ModifierInfos(Vide, u"x"); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  Service()->ModifierJoursConcernesDemiPensionTableau({}, Jours(0), OOT_AnnulerSiErreur);
  TypeContraintesClasse C = ContraintesDe(Vide);
  C.JoursConcernesDemiPension = Jours(0b0000011);
  Contraintes().Modifier(Lire(Vide).NumeroContraintes, C);
  Service()->AjouterOuRetirerJoursDansJoursConcernesDemiPension(Vide, Jours(0b0000110), true);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(ContraintesDe(Vide).JoursConcernesDemiPension), 0b0000111u);

  const Cardinal K = Cree(u"2A");
  const Cardinal Ancien = Lire(K).NumeroContraintes;
  Service()->AffecterContraintesInitiales(K);
  EXPECT_NE(Lire(K).NumeroContraintes, Ancien);
  EXPECT_FALSE(Contraintes().ArticleExiste(Ancien));  // no class names it any longer
}

// ReInitialiserContraintesTableau over the empty class, a class without constraints record and a
// good one (twice): the first two fail the first step and are left out of the others; the good
// one gets the ten defaults as their rules limit them; ten step results.
TEST_F(ServiceClasse, ReInitialiserLesContraintes) {
  const Cardinal Vide = Classes().NumeroClasseVide();
  const Cardinal Sans = Cree(u"1A"), Bonne = Cree(u"1B");
  TypeClasse L = Lire(Sans);
  L.NumeroContraintes = Lire(Bonne).NumeroContraintes;  // the reference is required: name the good one's,
  Classes().ModifierArticleSansControle(Sans, L);       // then drop it below the table's checks
  L.NumeroContraintes = 0;
  Classes().ModifierArticleSansControle(Sans, L);
  TypeContraintesClasse Defaut;
  Contraintes().InitialiserContenu(Defaut);
  TypeContraintesClasse C = ContraintesDe(Bonne);
  C.TravailEnDemiJournee = true;
  C.MaxHeuresParJour = 3;
  C.MaxMatinsTravailles = 2;
  C.NombreHeuresEcourteesAuPlusTard = 0;
  C.JoursConcernesDemiPension = TMethodesJoursSemaine::CardinalEnEnsemble(0);
  Contraintes().Modifier(Lire(Bonne).NumeroContraintes, C);

  const TRef<IResultat> R = Service()->ReInitialiserContraintesTableau({Bonne, Vide, Sans, Bonne}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  const TTableauResultats Etapes = R->GetResultats();
  ASSERT_EQ(Etapes.size(), 10u);
  for (size_t K = 0; K < Etapes.size(); ++K) {
    TCardinalDynArray Echecs;
    NumerosEnErreurDuResultat(Etapes[K].get(), Echecs);
    EXPECT_EQ(Echecs, K == 0 ? (TCardinalDynArray{Vide, Sans}) : TCardinalDynArray{}) << K;
  }
  TypeContraintesClasse Attendu = Defaut;
  Attendu.Ident = ContraintesDe(Bonne).Ident;
  Attendu.JoursConcernesDemiPension = C.JoursConcernesDemiPension;  // not reset
  EXPECT_TRUE(ContraintesDe(Bonne) == Attendu);
}

}  // namespace
}  // namespace test
}  // namespace qv
