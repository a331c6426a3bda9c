// The load steps over several domains' tables, each on a base holding the rows an older base
// leaves (made as a stored table loads them) through the real services: the rows that need it
// change, the others stay, and a second pass (the base now current) changes nothing.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "school/services/core/VltEtapesChargement.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/services/assessment/ServicesElementsCompetences.h"
#include "school/services/assessment/ServicesExamens.h"
#include "school/services/assessment/ServicesReglagesPeriodes.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/services/communication/ServiceLettreEnvoyee.h"
#include "school/services/communication/ServicesParametres.h"
#include "school/services/people/ServiceAutorisationProfesseur.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/services/people/ServicesEtablissements.h"
#include "school/services/teaching/ServiceClasse.h"
#include "school/services/teaching/ServiceMatiere.h"
#include "school/services/teaching/ServicesFamillesMatieres.h"
#include "school/services/timetable/ServiceEtiquetteCours.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/school/tables/core/AideConfigurationFichiersExternes.h"

namespace qv {
namespace test {
namespace {

// Runs the load steps one at a time on rows that a test writes itself, then checks both the number
// a step returns and the rows it leaves. A test creates the services it needs, writes the old rows
// with Article, calls the step, and reads the rows back with Lire or through the table. Most tests
// then call the step again and expect 0, so a step must recognise rows that are already right.
// Rows that must stay as they are stand beside those that must change, so a step that changes too
// much fails as well.
class VltEtapesChargement : public BaseCourante {
 protected:
  // AChanger receives the record to fill in, and the returned row number is what the tests use as
  // a key in other rows. Several callbacks also read FIdent while they run, to build names, codes
  // and orders from it.
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, std::forward<F>(AChanger));
  }
  // Gives the record by value. A test that changes it must write it back with Modifier, and a
  // record read before a step does not show what the step did; the row has to be read again.
  template <class T>
  typename T::TEnregistrement Lire(Cardinal N) {
    return FBase->Table<T>()->Lire(N);
  }
  // Googletest builds a new fixture object for each test, so the count starts again from 5000 and
  // one test's rows do not depend on another's.
  Cardinal FIdent = 5000;
};

// Two conditions must meet for a deletion: the use is UE_Accueil and no student refers to the
// establishment. Each of the two rows that stay fails just one of them, so a step that checked a
// single condition would delete too much.
TEST_F(VltEtapesChargement, LesEtablissementsDAccueilInutilisesSontSupprimes) {
  Creer<TServiceEtablissement>(Liste(), FNetBase, FBase);
  const auto Etablissement = [&](TypeUtilisationsEtablissement U) {
    return Article<TXiEtablissement>([&](TypeEtablissement& E) {
      E.Nom = u"Lycée";
      E.Utilisation = U;
    });
  };
  const Cardinal Accueil = Etablissement(TypeUtilisationsEtablissement{UE_Accueil});
  // No student refers to this one either, so its use alone is what keeps it.
  const Cardinal DesEleves = Etablissement(TypeUtilisationsEtablissement{UE_Eleve});
  const Cardinal Reference = Etablissement(TypeUtilisationsEtablissement{UE_Accueil});
  const Cardinal Ana = Eleve(u"Ana");
  // The reference is set on an existing student by reading the whole record, changing one field
  // and writing it back. Without Modifier the establishment would still count as unused and the
  // step would delete two rows instead of one.
  TypeEleve E = Lire<TXiEleve>(Ana);
  E.NumeroDernierEtablissement = Reference;
  FBase->Table<TXiEleve>()->Modifier(Ana, E);

  // Of the three establishments only Accueil goes, hence 1. The second call further down finds
  // Reference still held by Ana and DesEleves of another use, hence 0.
  EXPECT_EQ(SupprimerEtablissementsAccueilInutilises(), 1);
  auto& T = *FBase->Table<TXiEtablissement>();
  EXPECT_FALSE(T.ArticleExiste(Accueil));
  EXPECT_TRUE(T.ArticleExiste(DesEleves));
  EXPECT_TRUE(T.ArticleExiste(Reference));
  EXPECT_EQ(SupprimerEtablissementsAccueilInutilises(), 0);
}

// An empty establishment is taken from the students and the history, then deleted; one with a
// name stays.
TEST_F(VltEtapesChargement, LesEtablissementsVidesQuittentElevesEtHistoriques) {
  Creer<TServiceEtablissement>(Liste(), FNetBase, FBase);
  // The callback changes nothing, so the row has no name; that is the difference from Nomme, which
  // is otherwise made the same way.
  const Cardinal Vide = Article<TXiEtablissement>([](TypeEtablissement&) {});
  const Cardinal Nomme = Article<TXiEtablissement>([](TypeEtablissement& E) { E.Nom = u"Collège"; });
  const Cardinal Ana = Eleve(u"Ana"), Paul = Eleve(u"Paul");
  auto& Eleves = *FBase->Table<TXiEleve>();
  TypeEleve E = Eleves.Lire(Ana);
  // The same student refers to the empty establishment from two separate fields. Both have to be
  // set to 0, or one would keep the number of a deleted row.
  E.ScolaritePrecedente.NumeroEtablissement = Vide;
  E.NumeroDernierEtablissement = Vide;
  Eleves.Modifier(Ana, E);
  E = Eleves.Lire(Paul);
  E.NumeroDernierEtablissement = Nomme;
  Eleves.Modifier(Paul, E);
  const Cardinal Historique = Article<TXiHistorique>([&](TypeHistorique& H) {
    H.NumeroEleve = Ana;
    H.NumeroEtablissement = Vide;
  });

  // The result is 1 although two fields of Ana and one history row are cleared too: the references
  // are not added to the count of establishments.
  EXPECT_EQ(SupprimerEtablissementsVides(), 1);
  EXPECT_FALSE(FBase->Table<TXiEtablissement>()->ArticleExiste(Vide));
  EXPECT_TRUE(FBase->Table<TXiEtablissement>()->ArticleExiste(Nomme));
  EXPECT_EQ(Eleves.Lire(Ana).ScolaritePrecedente.NumeroEtablissement, 0u);
  EXPECT_EQ(Eleves.Lire(Ana).NumeroDernierEtablissement, 0u);
  // Paul's reference is to the named establishment, so it shows that the clearing goes by the
  // establishment's number and does not empty the field for every student.
  EXPECT_EQ(Eleves.Lire(Paul).NumeroDernierEtablissement, Nomme);
  EXPECT_EQ(Lire<TXiHistorique>(Historique).NumeroEtablissement, 0u);
  EXPECT_EQ(SupprimerEtablissementsVides(), 0);
}

// A class's service gets its periods of the class active; a period the class does not have, and a
// group's service without class, are left.
TEST_F(VltEtapesChargement, LesPeriodesDeLaClasseSontActiveesSurSesServices) {
  Creer<TServiceRelationPeriodeNotationService>(Liste(), FBase);
  const Cardinal Classe = Article<TXiClasse>([](TypeClasse& K) { K.Nom = u"6A"; });
  const auto Periode = [&](const char16_t* ANom) {
    return Article<TXiPeriodeNotation>([&](TypePeriodeNotation& P) { P.Libelle = ANom; });
  };
  const Cardinal T1 = Periode(u"T1"), T2 = Periode(u"T2");
  // The class is linked to T1 and not to T2. This link is what the step has to consult before it
  // makes a service's period active.
  Article<TXiRelationPeriodeNotationClasse>([&](TypeRelationPeriodeNotationClasse& R) {
    R.NumeroClasse = Classe;
    R.NumeroPeriodeNotation = T1;
  });
  // The two services differ by the third argument alone: the class number for the first, 0 for the
  // second.
  const Cardinal DeClasse = Service(GS_Matiere, 0, Classe, 0, 0), DeGroupe = Service(GS_Matiere, 0, 0, 0, 0);
  const auto Relation = [&](Cardinal AService, Cardinal APeriode) {
    return Article<TXiRelationPeriodeNotationService>([&](TypeRelationPeriodeNotationService& R) {
      R.NumeroService = AService;
      R.NumeroPeriodeNotation = APeriode;
      // All three relations start inactive, so a true value read afterwards can come from the step
      // alone.
      R.PeriodeActive = false;
    });
  };
  // Active joins the class's service to T1, which the class has. HorsClasse has the class but a
  // period it lacks. SansClasse has T1, yet its service has no class through which T1 could be
  // matched. One row out of three changes.
  const Cardinal Active = Relation(DeClasse, T1), HorsClasse = Relation(DeClasse, T2), SansClasse = Relation(DeGroupe, T1);
  EXPECT_EQ(ActiverPeriodesDesServices(), 1);
  EXPECT_TRUE(Lire<TXiRelationPeriodeNotationService>(Active).PeriodeActive);
  EXPECT_FALSE(Lire<TXiRelationPeriodeNotationService>(HorsClasse).PeriodeActive);
  EXPECT_FALSE(Lire<TXiRelationPeriodeNotationService>(SansClasse).PeriodeActive);
  EXPECT_EQ(ActiverPeriodesDesServices(), 0);
}

// Tutors and teachers by name; an internship already in order keeps it.
TEST_F(VltEtapesChargement, LesOrdresHierarchiquesDesStagesSuiventLesNoms) {
  const Cardinal Stage = Article<TXiStage>([&](TypeStage& S) { S.NumeroEleve = Eleve(u"Ana"); });
  // Creates the tutor and then the link to the internship, and returns the number of the link.
  // Zola, Bach and Marx below are therefore link rows, which is where the order is held.
  const auto Maitre = [&](const char16_t* ANom, Integer AOrdre) {
    const Cardinal M = Article<TXiMaitreDeStage>([&](TypeMaitreDeStage& R) { R.Nom = ANom; });
    return Article<TXiRelationStageMaitreDeStage>([&](TypeRelationStageMaitreDeStage& R) {
      R.NumeroStage = Stage;
      R.NumeroMaitreDeStage = M;
      R.OrdreHierarchique = AOrdre;
    });
  };
  // Same shape as Maitre, for the teachers: the number returned is that of the link row, not of
  // the teacher.
  const auto Prof = [&](const char16_t* ANom, Integer AOrdre) {
    const Cardinal P = Article<TXiProfesseur>([&](TypeProfesseur& R) { R.Nom = ANom; });
    return Article<TXiRelationStageProfesseur>([&](TypeRelationStageProfesseur& R) {
      R.NumeroStage = Stage;
      R.NumeroProfesseur = P;
      R.OrdreHierarchique = AOrdre;
    });
  };
  // The old orders are Zola 1, Bach 7, Marx 2. By name they become Bach 1, Marx 2, Zola 3, which
  // also closes the gap left by 7. Marx already has 2, so two rows are written. The creation order
  // differs from the order by name, so keeping it would not pass.
  const Cardinal Zola = Maitre(u"Zola", 1), Bach = Maitre(u"Bach", 7), Marx = Maitre(u"Marx", 2);
  // Roux is created first but already has 2, and Abel has 1, so nothing is written for them. Their
  // numbers start from 1 beside the tutors' own 1, so the two kinds are numbered separately within
  // one internship.
  const Cardinal Roux = Prof(u"Roux", 2), Abel = Prof(u"Abel", 1);

  // Marx and the teachers are in place already.
  EXPECT_EQ(RenumeroterOrdresHierarchiquesStages(), 2);
  EXPECT_EQ(Lire<TXiRelationStageMaitreDeStage>(Bach).OrdreHierarchique, 1);
  EXPECT_EQ(Lire<TXiRelationStageMaitreDeStage>(Marx).OrdreHierarchique, 2);
  EXPECT_EQ(Lire<TXiRelationStageMaitreDeStage>(Zola).OrdreHierarchique, 3);
  EXPECT_EQ(Lire<TXiRelationStageProfesseur>(Abel).OrdreHierarchique, 1);
  EXPECT_EQ(Lire<TXiRelationStageProfesseur>(Roux).OrdreHierarchique, 2);
  EXPECT_EQ(RenumeroterOrdresHierarchiquesStages(), 0);
}

// The staff without a profile (none, or one that is gone) get the default one; the brevet's
// art-history subject shown again and the old meta-subject's long label.
TEST_F(VltEtapesChargement, PersonnelsSansProfilEtParametresDuBrevet) {
  Creer<TServicePersonnel>(Liste(), FBase);
  Creer<TServiceParametresBrevet>(Liste(), FBase);
  Creer<TServiceMetaMatiere>(Liste(), FBase);
  auto& Profils = *FBase->Table<TXiAutorisationPersonnel>();
  const Cardinal Defaut = Article<TXiAutorisationPersonnel>([](TypeAutorisationPersonnel& A) { A.Libelle = u"Défaut"; });
  const Cardinal Autre = Article<TXiAutorisationPersonnel>([](TypeAutorisationPersonnel& A) { A.Libelle = u"CPE"; });
  // The default profile is known to the table by its number, not by its label; the step must give
  // this number to the staff it changes.
  Profils.SetNumeroProfilParDefaut(Defaut);
  const auto Personnel = [&](Cardinal AProfil) {
    return Article<TXiPersonnel>([&](TypePersonnel& P) {
      P.Nom = u"Roux" + IntToStr(Integer(FIdent));
      P.NumeroAutorisation = AProfil;
    });
  };
  // Three cases: 0 means no profile, Autre + 40 is a number that no profile made here has, and
  // Autre is a profile that exists. The first two are given Defaut. The third keeps its own
  // profile although it is not the default one.
  const Cardinal Sans = Personnel(0), Disparu = Personnel(Autre + 40), AvecAutre = Personnel(Autre);
  EXPECT_EQ(AffecterAutorisationParDefautPersonnels(), 2);
  EXPECT_EQ(Lire<TXiPersonnel>(Sans).NumeroAutorisation, Defaut);
  EXPECT_EQ(Lire<TXiPersonnel>(Disparu).NumeroAutorisation, Defaut);
  EXPECT_EQ(Lire<TXiPersonnel>(AvecAutre).NumeroAutorisation, Autre);
  EXPECT_EQ(AffecterAutorisationParDefautPersonnels(), 0);

  // The setting is put in its old state first, since the step counts it as a change only when the
  // subject is hidden.
  FBase->Parametres<TParametresBrevet>()->SetMasquerMatiereHistoireDesArts(true);
  const Cardinal Efs = Article<TXiMetaMatiere>([](TypeMetaMatiere& M) {
    M.Libelle = u"ECONOMIE FAMILIALE ET SOCIALE";
    M.LibelleLong = u"ECONOMIE FAMILIALE ET SOCIALE";
  });
  // The 2 is made of one setting and one row: the hidden flag turned off and the long label
  // replaced. Once both are done the next call has nothing left to count.
  EXPECT_EQ(AfficherHistoireDesArtsBrevet(), 2);
  EXPECT_FALSE(FBase->Parametres<TParametresBrevet>()->GetMasquerMatiereHistoireDesArts());
  EXPECT_EQ(Lire<TXiMetaMatiere>(Efs).LibelleLong, u"PREVENTION SANTE ENVIRONNEMENT");
  EXPECT_EQ(AfficherHistoireDesArtsBrevet(), 0);
}

// Tutors, staff and inspectors of an older base without the mailing permissions; the complete
// ones are left.
TEST_F(VltEtapesChargement, LesDroitsDePublipostageSontDonnes) {
  auto& Coordonnees = *FBase->Table<TXiCoordonnees>();
  // Each call makes a new address row, so the people below share none and a permission given to
  // one cannot show up on another.
  const auto Adresse = [&](bool ASMS, bool AEmail, bool APapier) {
    return Article<TXiCoordonnees>([&](TypeCoordonnees& C) {
      C.SMSAutorise = ASMS;
      C.EmailAutorise = AEmail;
      C.CourrierPapierAutorise = APapier;
    });
  };
  const auto Maitre = [&](bool ABulletin, Cardinal AAdresse) {
    return Article<TXiMaitreDeStage>([&](TypeMaitreDeStage& M) {
      M.Nom = u"M" + IntToStr(Integer(FIdent));
      M.DestinataireLettre = true;
      M.DestinataireBulletin = ABulletin;
      M.NumeroCoordonnees = AAdresse;
    });
  };
  // This tutor already receives letters and may be sent text messages; the missing bulletin is the
  // one reason for the step to change him.
  const Cardinal SansBulletin = Maitre(false, Adresse(true, false, false));
  // Counts as complete although e-mail and paper mail are off on his address. For a tutor those
  // two permissions do not make the step act, unlike for the inspectors below.
  const Cardinal Complet = Maitre(true, Adresse(true, false, false));
  // All three permissions are off. Afterwards paper mail is expected on and text messages still
  // off, so the step does not simply turn everything on for the staff.
  const Cardinal SansPapier = Article<TXiPersonnel>([&](TypePersonnel& P) {
    P.Nom = u"Roux";
    P.NumeroCoordonnees = Adresse(false, false, false);
  });
  const auto Inspecteur = [&](Cardinal AAdresse) {
    return Article<TXiInspecteurPedagogique>([&](TypeInspecteurPedagogique& I) {
      I.Nom = u"I" + IntToStr(Integer(FIdent));
      I.NumeroCoordonnees = AAdresse;
    });
  };
  // A single missing permission, e-mail, is enough for an inspector to be changed; the checks then
  // want all three on.
  const Cardinal SansEmail = Inspecteur(Adresse(true, false, true));
  const Cardinal Inspecteur3 = Inspecteur(Adresse(true, true, true));

  // One tutor, one member of staff and one inspector are changed, which makes 3. The complete
  // tutor and the complete inspector add nothing to the count.
  EXPECT_EQ(ForcerDroitsPublipostage(), 3);
  const TypeMaitreDeStage M = Lire<TXiMaitreDeStage>(SansBulletin);
  EXPECT_TRUE(M.DestinataireLettre && M.DestinataireBulletin);
  EXPECT_TRUE(Coordonnees.Lire(M.NumeroCoordonnees).SMSAutorise);
  EXPECT_TRUE(Lire<TXiMaitreDeStage>(Complet).DestinataireBulletin);
  const TypeCoordonnees P = Coordonnees.Lire(Lire<TXiPersonnel>(SansPapier).NumeroCoordonnees);
  EXPECT_TRUE(P.CourrierPapierAutorise);
  EXPECT_FALSE(P.SMSAutorise);
  const TypeCoordonnees I = Coordonnees.Lire(Lire<TXiInspecteurPedagogique>(SansEmail).NumeroCoordonnees);
  EXPECT_TRUE(I.SMSAutorise && I.EmailAutorise && I.CourrierPapierAutorise);
  EXPECT_TRUE(Coordonnees.ArticleExiste(Lire<TXiInspecteurPedagogique>(Inspecteur3).NumeroCoordonnees));
  EXPECT_EQ(ForcerDroitsPublipostage(), 0);
}

// The competence framework of an older base: no self-assessment competence, the sub-items
// outside their competences, the LPC codes of two competences out of date.
class VltEtapesChargementCompetences : public VltEtapesChargement {
 protected:
  // Prepares one pillar with an element at each of two levels, P2 and P3. The P2 element is
  // created first, so code that took the pillar's first element without looking at the level would
  // attach the new competence to the wrong one.
  void SetUp() override {
    VltEtapesChargement::SetUp();
    Creer<TServiceCompetence>(Liste(), FBase);
    Creer<TServiceSousItem>(Liste(), FBase);
    Creer<TServiceInfosBrevetEleve>(Liste(), FBase);
    FP3 = Article<TXiPalier>([](TypePalier& P) {
      P.Code = u"P3";
      P.Libelle = u"Palier 3";
      P.Ordre = 3;
    });
    const Cardinal P2 = Article<TXiPalier>([](TypePalier& P) {
      P.Code = u"P2";
      P.Libelle = u"Palier 2";
      P.Ordre = 2;
    });
    const Cardinal Autoini = Article<TXiPilierDeCompetence>([](TypePilierDeCompetence& P) {
      P.Code = u"AUTOINI";
      P.Libelle = u"Autonomie";
    });
    FAutreElement = Element(Autoini, P2);
    FElement = Element(Autoini, FP3);
  }
  // The level's number goes into the reference code, so the two elements of the same pillar get
  // different codes.
  Cardinal Element(Cardinal APilier, Cardinal APalier) {
    return Article<TXiElementPilierDeCompetence>([&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = APilier;
      E.NumeroPalier = APalier;
      E.CodeReference = u"AI" + IntToStr(Integer(APalier));
    });
  }
  // Competences made here hang from the P2 element, away from the one the self-assessment step
  // must use. When AId is left out, an identifier is built from FIdent; the LPC code stays empty
  // unless given, which keeps such rows out of the code correction.
  Cardinal Competence(const char16_t* ACode, const char16_t* AId = u"", const char16_t* AIdLPC = u"") {
    return Article<TXiCompetence>([&](TypeCompetence& C) {
      C.NumeroElementPilierDeCompetence = FAutreElement;
      C.Ordre = Integer(FIdent);
      C.CodeReference = ACode;
      C.IdCompetence = AId[0] ? String(AId) : u"id" + IntToStr(Integer(FIdent));
      C.IdLPC = AIdLPC;
    });
  }
  Cardinal FP3 = 0, FElement = 0, FAutreElement = 0;
};

TEST_F(VltEtapesChargementCompetences, LaCompetenceDAutoEvaluationEstCreeeUneFois) {
  // ASSERT stops the test here if nothing was created, since the lines that follow read the new
  // row.
  ASSERT_EQ(CreerCompetenceAutoEvaluation(), 1);
  auto& T = *FBase->Table<TXiCompetence>();
  const Cardinal N = T.GetNumeroCompetenceDIdCompetence(u"2010AI1-3");
  ASSERT_NE(N, 0u);
  const TypeCompetence C = T.Lire(N);
  // The competence must go under the P3 element, not the P2 one of the same pillar.
  EXPECT_EQ(C.NumeroElementPilierDeCompetence, FElement);
  EXPECT_EQ(C.Ordre, 3);
  EXPECT_EQ(C.Libelle, u"Savoir s’autoévaluer et être capable de décrire ses intérêts, ses compétences et ses acquis");
  EXPECT_EQ(CreerCompetenceAutoEvaluation(), 0);
  // The fixture creates no competence of its own, so one row after two calls means that the second
  // call found the first one's row and added no duplicate.
  EXPECT_EQ(T.NombreArticles(), 1u);
}

TEST_F(VltEtapesChargementCompetences, SousItemsRattachesEtCodesLPC) {
  const Cardinal IC1 = Competence(u"IC1"), IC17 = Competence(u"IC17"), Autre = Competence(u"IC2");
  // Each sub-item starts under Autre, whatever its code, so a different competence afterwards
  // shows that the step moved it.
  const auto SousItem = [&](const char16_t* ACode) {
    return Article<TXiSousItem>([&](TypeSousItem& S) {
      S.Code = ACode;
      S.Libelle = ACode;
      S.Ordre = Integer(FIdent);
      S.IdSousItem = ACode;
      S.NumeroCompetence = Autre;
    });
  };
  // C1.4 goes to IC1 and C5.1 to IC17. C9.9 has no competence to go to and stays under Autre
  // instead of losing its link, so the result is 2.
  const Cardinal C14 = SousItem(u"C1.4"), C51 = SousItem(u"C5.1"), C99 = SousItem(u"C9.9");
  EXPECT_EQ(RattacherSousItemsCompetences(), 2);
  EXPECT_EQ(Lire<TXiSousItem>(C14).NumeroCompetence, IC1);
  EXPECT_EQ(Lire<TXiSousItem>(C51).NumeroCompetence, IC17);
  EXPECT_EQ(Lire<TXiSousItem>(C99).NumeroCompetence, Autre);
  EXPECT_EQ(RattacherSousItemsCompetences(), 0);

  // The second keeps its code: its reference code is the exception.
  const Cardinal A = Competence(u"XX1", u"3232", u"3232"), B = Competence(u"IE8", u"2451", u"2451");
  // The first code goes from 3232 to 323, while 2451 stays because its competence has the
  // reference code IE8. The three competences made earlier in the test have no LPC code and are
  // not counted, hence 1.
  EXPECT_EQ(CorrigerCodesCompetences(), 1);
  EXPECT_EQ(Lire<TXiCompetence>(A).IdLPC, u"323");
  EXPECT_EQ(Lire<TXiCompetence>(B).IdLPC, u"2451");
  EXPECT_EQ(CorrigerCodesCompetences(), 0);
}

TEST_F(VltEtapesChargementCompetences, ChaqueEleveSansFicheP3EnRecoitUne) {
  const Cardinal Ana = Eleve(u"Ana"), Paul = Eleve(u"Paul");
  // Paul has his P3 sheet before the step runs, so of the two students Ana alone needs one and the
  // result is 1.
  Article<TXiInfosBrevetEleve>([&](TypeInfosBrevetEleve& I) {
    I.NumeroEleve = Paul;
    I.NumeroPalier = FP3;
  });
  auto& T = *FBase->Table<TXiInfosBrevetEleve>();
  EXPECT_EQ(CreerInfosBrevetP3Eleves(), 1);
  EXPECT_NE(T.GetNumeroInfosBrevetPalierP3(Ana), 0u);
  // Paul's list must still hold one sheet: a step that created one for every student without
  // looking would leave him two.
  EXPECT_EQ(T.GetListeInfosBrevetDEleve(Paul).size(), 1u);
  EXPECT_EQ(CreerInfosBrevetP3Eleves(), 0);
}

// Subjects without a meta-subject, or with one without label, get the default one (never the
// empty subject); the classes get their diploma publication date.
TEST_F(VltEtapesChargement, MatieresEtClasses) {
  Creer<TServiceMatiere>(Liste(), FBase);
  Creer<TServiceMetaMatiere>(Liste(), FBase);
  Creer<TServiceClasse>(Liste(), FNetBase, FBase);
  auto& Matieres = *FBase->Table<TXiMatiere>();
  const Cardinal Vide = Article<TXiMatiere>([](TypeMatiere&) {});
  // The empty subject has no meta-subject either and would otherwise qualify. Being registered
  // with the table as the empty one is what makes the step pass over it, and its number is checked
  // to be still 0 at the end.
  Matieres.SetNumeroMatiereVide(Vide);
  const Cardinal Nommee = Article<TXiMetaMatiere>([](TypeMetaMatiere& M) { M.Libelle = u"FRANCAIS"; });
  const Cardinal SansLibelle = Article<TXiMetaMatiere>([](TypeMetaMatiere&) {});
  const auto Matiere = [&](const char16_t* ALibelle, Cardinal AMeta) {
    return Article<TXiMatiere>([&](TypeMatiere& M) {
      M.Libelle = ALibelle;
      M.NumeroMetaMatiere = AMeta;
    });
  };
  // Sans has no meta-subject at all; Vague has one that exists but carries no label. Both are
  // given the default one, so the step has to read the meta-subject and not just test the number
  // for 0.
  const Cardinal Francais = Matiere(u"Français", Nommee), Sans = Matiere(u"Atelier", 0), Vague = Matiere(u"Club", SansLibelle);
  EXPECT_EQ(AffecterMetaMatiereParDefautMatieres(), 2);
  EXPECT_EQ(Lire<TXiMatiere>(Francais).NumeroMetaMatiere, Nommee);
  // The default meta-subject's number is not known to the test, so it checks what matters: the
  // number leads to an existing row, and that row has a label.
  for (Cardinal N : {Sans, Vague}) {
    TypeMetaMatiere M;
    ASSERT_TRUE(FBase->Table<TXiMetaMatiere>()->LireArticle(Lire<TXiMatiere>(N).NumeroMetaMatiere, M));
    EXPECT_FALSE(M.Libelle.empty());
  }
  EXPECT_EQ(Lire<TXiMatiere>(Vide).NumeroMetaMatiere, 0u);
  EXPECT_EQ(AffecterMetaMatiereParDefautMatieres(), 0);

  auto& Classes = *FBase->Table<TXiClasse>();
  const Cardinal Classe = Article<TXiClasse>([](TypeClasse& K) {
    K.Nom = u"3A";
    K.GenreNotation = Annuelle;
  });
  // The expected date is worked out by the table from the class itself, before the step runs, so
  // the test holds no fixed date and follows the periods of its base.
  const TDateTime Attendue = Classes.DateDebutDernierePeriode(Classes.Lire(Classe));
  AffecterDatesPublierBrevetClasses();
  EXPECT_EQ(Classes.Lire(Classe).DatePublierBrevet, Attendue);
  EXPECT_EQ(AffecterDatesPublierBrevetClasses(), 0);
}

// The sent letters' documents of a test's base.
class TConfigurationEnvois : public TConfigurationFichierExterne {
 public:
  // Places the documents under the given root, in the folder named envois. The root is a temporary
  // folder of the test, so nothing is written among real documents.
  explicit TConfigurationEnvois(const String& ARacine) {
    FRepertoireRacinePrincipal = ARacine;
    AjouterGenre(3, u"envois");
  }
};

// A base read below 12: the follow-up whose letter went to a guardian of the student, named as
// he is (name and first names, or with his civility), is recorded as a letter sent to him,
// without document, of the student in his class on that day; a name no guardian of the student
// has, or a follow-up without letter, records nothing.
TEST_F(VltEtapesChargement, LesLettresDesSuivisSontEnregistreesCommeEnvoyees) {
  DossierTemporaire Dossier;
  test::TInstanciateurConfigurationEssai::Installer<TConfigurationEnvois>(*FBase->Table<TXiFichierExterne>(),
                                                                          Dossier.Texte("racine"));
  Creer<TServiceCPFichierExterne>(Liste(), nullptr, FBase);
  Creer<TServiceLettreEnvoyee>(Liste(), FBase);
  const Cardinal Classe = Article<TXiClasse>([](TypeClasse& K) { K.Nom = u"6A"; });
  const Cardinal Ana = Eleve(u"Ana"), Paul = Eleve(u"Paul");
  // The membership runs from 45000 to 45300 and the letter's date, 45100, falls inside it. That is
  // how the class name 6A can be found for the day of sending.
  Membre(Ana, TypeGenreRessource::Classe, Classe, 45000, 45300);
  const Cardinal Pere = Responsable(u"DUPONT", u"Marc"), Mere = Responsable(u"DURAND", u"Lise");
  const Cardinal DePaul = Responsable(u"MOREAU", u"Jean");
  Lien(Ana, Pere, 1);
  Lien(Ana, Mere, 2);
  Lien(Paul, DePaul, 1);
  const Cardinal Modele = Article<TXiLettreType>([](TypeLettreTypeCP& L) {
    L.Libelle = u"Convocation";
    L._Categorie = CM_Absence;
    L._GenreDestinataire = GIM_Responsable;
  });
  // A follow-up does not name the student: it names the absence, and the absence names Ana. The
  // step must go through it to know whose guardians to search.
  const Cardinal Absence = Article<TXiAbsenceEleve>([&](TypeAbsenceEleve& A) { A.NumeroEleve = Ana; });
  const auto Suivi = [&](Cardinal AModele, const String& AInterlocuteur, TDateTime ADate) {
    return Article<TXiSuiviAbsenceRetard>([&](TypeSuiviAbsenceRetard& S) {
      S.GenreAbsenceRetard = GAR_Absence;
      S.NumeroElement = Absence;
      S.NumeroLettreType = AModele;
      S.Envoi.Interlocuteur = AInterlocuteur;
      S.Envoi.Date = ADate;
    });
  };
  // Three follow-ups, one result. DURAND Lise is a guardian of Ana and the letter is set, so it is
  // recorded. MOREAU Jean is a guardian, but of Paul. DUPONT Marc is Ana's guardian, but the
  // follow-up has no letter template.
  Suivi(Modele, u"DURAND Lise", 45100);
  Suivi(Modele, u"MOREAU Jean", 45101);
  Suivi(0, u"DUPONT Marc", 45102);

  EXPECT_EQ(EnregistrerLettresDesSuivis(), 1);
  auto& Envois = *FBase->Table<TXiLettreEnvoyee>();
  // The count is asserted before the first number of the list is taken, as front() on an empty
  // list is undefined.
  ASSERT_EQ(Envois.NombreArticles(), 1u);
  const TypeLettreEnvoyeeCP L = Envois.Lire(Envois.ListeNumeros().front());
  EXPECT_EQ(L._GenreDestinataire, GIM_Responsable);
  EXPECT_EQ(L.NumeroDestinataire, Mere);
  EXPECT_EQ(L.NomDestinataire, u"DURAND Lise");
  EXPECT_EQ(L._GenreCible, GIM_Eleve);
  EXPECT_EQ(L.NumeroCible, Ana);
  EXPECT_EQ(L.NomClasseCible, u"6A");
  EXPECT_EQ(L._Categorie, CM_Absence);
  EXPECT_EQ(L.DateEnvoi, 45100);
  EXPECT_EQ(L.LibelleLettreType, u"Convocation");
  EXPECT_EQ(L.NumeroLettreType, Modele);
  EXPECT_EQ(L.NumeroFichierExterne != 0, true);
}

// A base read below 21.0.0.13: the students of the art-history series go to the series without
// option, the built-in exams' papers are those of the national definition (a stale one gone, a
// different one set, a user's exam's kept), the two meta-subjects get their labels and the
// update is recorded; the base so updated, read at 21.0.0.13, is left as it is.
TEST_F(VltEtapesChargement, LesExamensDuBrevetSontMisAJour) {
  Creer<TServiceRelationExamenScolaireMetaMatiere>(Liste(), FBase);
  Creer<TServiceMetaMatiere>(Liste(), FBase);
  Creer<TServiceParametresConfiguration>(Liste(), FBase);
  const auto Examen = [&](TypeOrigineCreationExamenScolaire AOrigine) {
    return Article<TXiExamenScolaire>([&](TypeExamenScolaire& E) {
      E.OrigineCreation = AOrigine;
      E.Abreviation = E.LibelleCourt = E.LibelleLong = u"Série " + IntToStr(Integer(AOrigine));
    });
  };
  // Two pairs, each with an art-history series and its counterpart without option. Students must
  // move within their own pair: from HdaLV2 to SansLV2, and from HdaDP to SansDP.
  const Cardinal HdaLV2 = Examen(OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS), SansLV2 = Examen(OCES_Pre_BrevetSCLV2_SANSOPTION);
  const Cardinal HdaDP = Examen(OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS), SansDP = Examen(OCES_Pre_BrevetSCDPRO_SANSOPTION);
  const Cardinal DUnUtilisateur = Examen(OCES_Utilisateur);
  // The origin is given as a number and cast to its type, so a row can stand for a built-in
  // meta-subject while carrying an old label.
  const auto Meta = [&](Integer AOrigine, const char16_t* ALibelle) {
    return Article<TXiMetaMatiere>([&](TypeMetaMatiere& M) {
      M.OrigineCreation = static_cast<TypeOrigineCreationMetaMatiere>(AOrigine);
      M.Libelle = ALibelle;
      M.LibelleLong = ALibelle;
    });
  };
  const Cardinal Francais = Meta(1, u"FRANCAIS"), Techno = Meta(22, u"TECHNO"), Sta = Meta(23, u"STA");
  const auto Epreuve = [&](Cardinal AExamen, const char16_t* ACode) {
    return Article<TXiRelationExamenScolaireMetaMatiere>([&](TypeRelationExamenScolaireMetaMatiere& R) {
      R.NumeroExamenScolaire = AExamen;
      R.NumeroMetaMatiere = Francais;
      R.CodeEpreuve = ACode;
      // Every paper starts at order 7, so the order 1 read later on the built-in exams must come
      // from the definition and not from the old row.
      R.Ordre = 7;
    });
  };
  // Three fates for three papers: the one of HdaLV2 is removed, the one of SansLV2 is corrected,
  // and the one of the user's exam is kept with its code 900. SansDP is given none here, so its
  // paper has to be created.
  Epreuve(HdaLV2, u"999");
  const Cardinal Differente = Epreuve(SansLV2, u"998");
  const Cardinal DeLUtilisateur = Epreuve(DUnUtilisateur, u"900");
  auto& Eleves = *FBase->Table<TXiEleve>();
  const auto Inscrit = [&](const char16_t* ANom, Cardinal AExamen) {
    const Cardinal N = Eleve(ANom);
    TypeEleve E = Eleves.Lire(N);
    E.NumeroExamenScolaire = AExamen;
    Eleves.Modifier(N, E);
    return N;
  };
  const Cardinal Ana = Inscrit(u"Ana", HdaLV2), Paul = Inscrit(u"Paul", HdaDP), Lou = Inscrit(u"Lou", DUnUtilisateur);

  EXPECT_GT(MettreAJourExamensBrevet(CreerVersion({21, 0, 0, 12})), 0);
  EXPECT_EQ(Eleves.Lire(Ana).NumeroExamenScolaire, SansLV2);
  EXPECT_EQ(Eleves.Lire(Paul).NumeroExamenScolaire, SansDP);
  EXPECT_EQ(Eleves.Lire(Lou).NumeroExamenScolaire, DUnUtilisateur);
  auto& Epreuves = *FBase->Table<TXiRelationExamenScolaireMetaMatiere>();
  EXPECT_EQ(Epreuves.GetNumeroRelation(HdaLV2, Francais), 0u);
  // Same number as before the step: the differing paper is changed in place, not deleted and made
  // again, so whatever refers to its number still finds it.
  EXPECT_EQ(Epreuves.GetNumeroRelation(SansLV2, Francais), Differente);
  ASSERT_EQ(Epreuves.GetNumeroRelation(DUnUtilisateur, Francais), DeLUtilisateur);
  EXPECT_EQ(Epreuves.Lire(DeLUtilisateur).CodeEpreuve, u"900");
  // One of these papers was corrected from 998 and the other was created from nothing; both must
  // end with the same code and order.
  for (const Cardinal E : {SansLV2, SansDP}) {
    TypeRelationExamenScolaireMetaMatiere R;
    ASSERT_TRUE(Epreuves.LireArticle(Epreuves.GetNumeroRelation(E, Francais), R)) << E;
    EXPECT_EQ(R.CodeEpreuve, u"101");
    EXPECT_EQ(R.Ordre, 1u);
  }
  EXPECT_EQ(Lire<TXiMetaMatiere>(Techno).Libelle, u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES");
  EXPECT_EQ(Lire<TXiMetaMatiere>(Techno).LibelleLong, u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES");
  // The short label of this one stays as it was and the long one alone is replaced, whereas both
  // labels of Techno change.
  EXPECT_EQ(Lire<TXiMetaMatiere>(Sta).Libelle, u"STA");
  EXPECT_EQ(Lire<TXiMetaMatiere>(Sta).LibelleLong, u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES");
  EXPECT_TRUE(FBase->Parametres<TParametresConfiguration>()->GetMiseAJourBrevet());

  // Kept to show that the second call neither adds nor removes papers; a returned 0 would not
  // prove it alone.
  const Cardinal Papiers = Epreuves.NombreArticles();
  EXPECT_EQ(MettreAJourExamensBrevet(CreerVersion({21, 0, 0, 13})), 0);
  EXPECT_EQ(Epreuves.NombreArticles(), Papiers);
  EXPECT_NE(Epreuves.GetNumeroRelation(SansLV2, Francais), 0u);
}

// The built-in profiles that allow mark entry in the teacher client get it on the web; the one
// that does not, and a user's profile, are left.
TEST_F(VltEtapesChargement, LesProfilsIntegresSaisissentLesNotesSurInternet) {
  Creer<TServiceAutorisationProfesseur>(Liste(), FBase);
  // The web permission starts off in each profile, so finding it on afterwards can come from the
  // step alone.
  const auto Profil = [&](TypeOrigineCreationAutorisationProfesseur AOrigine, const char16_t* ANom, bool ASaisie) {
    return Article<TXiAutorisationProfesseur>([&](TypeAutorisationProfesseur& P) {
      P.OrigineCreation = AOrigine;
      P.Libelle = ANom;
      P.AutModeEnseignant.SaisieNotes = ASaisie;
      P.AutInternet.SaisieNotes = false;
    });
  };
  // The step needs two things: a built-in origin and mark entry in the teacher client. Profil1 has
  // both, Profil2 lacks the second, and the user's profile lacks the first, so one profile
  // changes.
  const Cardinal Profil1 = Profil(OCAPr_Pre_Profil1, u"Profil 1", true);
  const Cardinal Profil2 = Profil(OCAPr_Pre_Profil2, u"Profil 2", false);
  const Cardinal DUnUtilisateur = Profil(OCAPr_Utilisateur, u"Profil de l'utilisateur", true);
  EXPECT_EQ(AutoriserSaisieNotesInternetProfils(), 1);
  EXPECT_TRUE(Lire<TXiAutorisationProfesseur>(Profil1).AutInternet.SaisieNotes);
  // The permission is added on the web and not moved there: the one of the teacher client must
  // still be on.
  EXPECT_TRUE(Lire<TXiAutorisationProfesseur>(Profil1).AutModeEnseignant.SaisieNotes);
  EXPECT_FALSE(Lire<TXiAutorisationProfesseur>(Profil2).AutInternet.SaisieNotes);
  EXPECT_FALSE(Lire<TXiAutorisationProfesseur>(DUnUtilisateur).AutInternet.SaisieNotes);
  EXPECT_EQ(AutoriserSaisieNotesInternetProfils(), 0);
}

// A user's label "Changement de salle" becomes the built-in one of the room changes, found by its
// origin; another user's label keeps its origin.
TEST_F(VltEtapesChargement, LEtiquetteChangementDeSalleDevientLIntegree) {
  Creer<TServiceEtiquetteCours>(Liste(), FBase);
  auto& Etiquettes = *FBase->Table<TXiEtiquetteCours>();
  // The base may already hold a label with this reason. It is then reused and turned into a user's
  // label, which avoids a duplicate; otherwise a new one is created. Either way the test starts
  // from a label without the built-in origin.
  const auto Etiquette = [&](const char16_t* ARaison) {
    Cardinal N = Etiquettes.ChercherParRaison(ARaison);
    if (N == 0) return Article<TXiEtiquetteCours>([&](TypeEtiquetteCours& E) { E.Raison = ARaison; });
    TypeEtiquetteCours E = Etiquettes.Lire(N);
    E.OrigineCreation = OCEC_Utilisateur;
    Etiquettes.Modifier(N, E);
    return N;
  };
  const Cardinal Changement = Etiquette(u"Changement de salle"), Autre = Etiquette(u"Salle fermée");
  // Checked first because the step has work to do only while no label has the built-in origin. If
  // one had it already, the results below would prove nothing.
  ASSERT_EQ(Etiquettes.ChercherEtiquettePredefinie(OCEC_Pre_ChangementSalle), 0u);
  EXPECT_EQ(DonnerOrigineEtiquetteChangementSalle(), 1);
  EXPECT_EQ(Etiquettes.Lire(Changement).OrigineCreation, OCEC_Pre_ChangementSalle);
  // The search by origin must return the user's own row, which shows that the label was converted
  // and that no second one was made beside it.
  EXPECT_EQ(Etiquettes.ChercherEtiquettePredefinie(OCEC_Pre_ChangementSalle), Changement);
  EXPECT_EQ(Etiquettes.Lire(Autre).OrigineCreation, OCEC_Utilisateur);
  EXPECT_EQ(DonnerOrigineEtiquetteChangementSalle(), 0);
}

// Each work is installed under its step.
TEST_F(VltEtapesChargement, ChaqueTravailEstInstalleSousSonEtape) {
  InstallerEtapesChargementDomaines();
  for (TypeEtapeClientServeur E :
       {ECS_EtablissementsInutilises, ECS_OrdreHierarchiqueStages, ECS_ServicesParties, ECS_DevoirsServices,
        EMV_DatePublierBrevet, EMV_CompetenceAutoEvaluation,
        EMV_InfosBrevet, EMV_SousItems, EMV_AutorisationsPersonnels, EMV_MasquerHistoireDesArts, EMV_CodesCompetences,
        EMV_MetaMatieresParDefaut, EMV_ExamensBrevet, EMV_AutorisationsProfesseursWeb, EMV_EtiquetteChangementSalle}) {
    // Setting an empty work returns the one that was installed, which is how the test can look at
    // it. The step is left without work until it is put back below.
    const TTravailEtapeClientServeur Travail = DefinirEtapeClientServeur(E, {});
    // EXPECT and not ASSERT, so that a missing work does not end the loop: the other steps are
    // still checked, and the step's value is printed to tell which one failed.
    EXPECT_TRUE(Travail) << E;
    // Puts the work back, so that the steps stay installed for whatever runs next in the same
    // process.
    DefinirEtapeClientServeur(E, Travail);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
