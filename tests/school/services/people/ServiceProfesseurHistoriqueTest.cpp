// Former teachers: their service (creation, deletion with the results they gave and their
// evaluation history, refused while a history line names them) and the teachers' service giving a
// former teacher's history back on creation and on a change of names.
#include "tests/support/school/services/people/AideServicesEleves.h"
#include "tests/support/school/services/people/AideJournalPersonnes.h"

#include <gtest/gtest.h>

#include "core/base/Exception.h"
#include "school/services/assessment/I_ServiceEleveHistorique.h"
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
#include "school/services/people/ServiceProfesseur.h"
#include "school/services/people/ServiceProfesseurHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"

namespace qv {
namespace {

// The former teachers' service whose lists of results and evaluation history give 71, 72, 73.
class TServiceProfesseurHistoriqueEssai : public TServiceProfesseurHistorique {
 public:
  using TServiceProfesseurHistorique::TServiceProfesseurHistorique;

 protected:
  // Each kind of list yields a single number, 71 plus the kind's position, so a recorded call
  // tells which list fed it. The unnamed second argument is ignored: the lists are non-empty for
  // whichever former teacher is deleted, although the tables hold no results for him.
  TCardinalDynArray Liste(TypeListeProfesseurHistorique AListe, Cardinal) override {
    return {71 + Cardinal(AListe)};
  }
};

// The teachers' and former teachers' services run for real over the tables of FBase, while the
// services of results and photos are recorders read back through Appels. A test therefore checks
// two things: the state left in the tables, and the calls sent to the neighbouring services.
class ProfesseurHistorique : public test::ServicesEleves {
 protected:
  // Profil has no initialiser of its own, so InitialiserContenu fills it first and the origin is
  // set afterwards, where the fill can no longer replace it. This body has run before a test
  // creates its first teacher.
  ProfesseurHistorique() {
    test::PreparerProfesseurs(*FBase);
    TypeAutorisationProfesseur Profil;
    FBase->Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    FBase->Table<TXiAutorisationProfesseur>()->Creer(Profil);
    // The number of this former student comes back in FEleve, which Ligne then puts on the history
    // lines it creates.
    GetServiceEleveHistorique(Liste())->Creer(u"Ancien", u"Luc", 40000, u"", FEleve);
    // The results' services record what the former teacher's moves ask of them.
    test::CreerEnregistreurEssai<IServiceRelationEleveCompetence>(Liste(), FBase.get());
    // CreerEtSupprimer reads this recorder to see that the second list, 72, reaches this service
    // and not the one for competences.
    test::CreerEnregistreurEssai<IServiceRelationEleveSousItem>(Liste(), FBase.get());
    // Recording the photo calls shows which number they carry, that of the new teacher or that of
    // the former one.
    test::CreerEnregistreurEssai<IServicePhotos>(Liste(), FBase.get());
  }
  TRef<IServiceProfesseur> Professeurs() { return GetServiceProfesseur(Liste()); }
  // The service is looked up at each call and not kept, so once CreerEtSupprimer has registered
  // its own subclass, this returns that subclass.
  TRef<IServiceProfesseurHistorique> Anciens() { return GetServiceProfesseurHistorique(Liste()); }
  // Creation goes through the service and not through the table, because giving the history back
  // is part of the service's creation. The new number comes back through the last argument.
  Cardinal Professeur(const String& ANom, const String& APrenom = u"Jean") {
    Cardinal N = 0;
    Professeurs()->Creer(ANom, APrenom, N);
    return N;
  }
  // The default first name is the same as in Professeur, so two people made with only a surname
  // match as soon as the surnames do.
  Cardinal Ancien(const String& ANom, const String& APrenom = u"Jean") {
    Cardinal N = 0;
    Anciens()->Creer(ANom, APrenom, 0, N);
    return N;
  }
  // A history line of the year for that teacher.
  Cardinal Ligne(Cardinal AAnnee, TypeGenreProfesseurHistorique AGenre, Cardinal AProfesseur) {
    TypeHistorique H{};
    // In an empty table the idents run 900, 901, 902. They stay distinct only while no line is
    // deleted before another is created: the count would drop and the next line would repeat an
    // ident.
    H.Ident = 900 + Lignes().NombreArticles();
    H.Annee = AAnnee;
    H.GenreEleveHistorique = EH_EleveHistorique;
    // The lines share one student, so two of them differ only by year and teacher. This is what
    // lets a test build a duplicate just by repeating a year.
    H.NumeroEleve = FEleve;
    // The kind and the number must be set together. Teachers and former teachers live in separate
    // tables, so a number alone does not say which of the two a line names.
    H.GenreProfesseurHistorique = AGenre;
    H.NumeroProfesseur = AProfesseur;
    // The line is written straight into the table, without its checks and without a service, so
    // that creating it triggers nothing of what is being tested.
    return Lignes().CreerArticleSansControle(H);
  }
  // The kind and the number are returned as a pair, so a single comparison fails if a move changes
  // one and forgets the other.
  std::pair<TypeGenreProfesseurHistorique, Cardinal> ProfesseurDe(Cardinal ALigne) {
    const TypeHistorique H = Lignes().Lire(ALigne);
    return {H.GenreProfesseurHistorique, H.NumeroProfesseur};
  }
  TXiHistorique& Lignes() { return *FBase->Table<TXiHistorique>(); }
  TXiProfesseurHistorique& TableAnciens() { return *FBase->Table<TXiProfesseurHistorique>(); }
  // It is 0 only until the constructor's body has created the former student.
  Cardinal FEleve = 0;
};

// Creating a teacher hands him the lines of the former teacher of the same names, then removes
// that former teacher. Another former teacher, with a line of the same year, must keep his.
TEST_F(ProfesseurHistorique, CreerRendLHistoireDeLAncienDeMemeNom) {
  // The names differ on purpose from those given below: capitals in the surname, an accent and a
  // trailing blank in the first name. The match expected between "DUPONT", "Jéan " and "Dupont",
  // "Jean" ignores all three.
  const Cardinal A = Ancien(u"DUPONT", u"Jéan ");
  const Cardinal L1 = Ligne(2020, PH_ProfesseurHistorique, A), L2 = Ligne(2021, PH_ProfesseurHistorique, A);
  const Cardinal Autre = Ancien(u"Martin"), L3 = Ligne(2020, PH_ProfesseurHistorique, Autre);
  // The creation alone sets off the move; no other call is made before the checks.
  const Cardinal P = Professeur(u"Dupont", u"Jean");
  for (Cardinal L : {L1, L2}) EXPECT_EQ(ProfesseurDe(L), std::make_pair(PH_Professeur, P)) << L;
  EXPECT_EQ(ProfesseurDe(L3), std::make_pair(PH_ProfesseurHistorique, Autre));
  // The former teacher can go only after his lines have moved, since his deletion is refused while
  // a line names him.
  EXPECT_FALSE(TableAnciens().ArticleExiste(A));
  // The lookup by names must fail too: if it still found him, the next teacher created as Dupont
  // Jean would be matched with a record that is gone.
  EXPECT_EQ(TableAnciens().GetNumeroDeNomPrenom(u"Dupont", u"Jean", true), 0u);
  // His results go to the new teacher; the photo is seen to.
  // (then the former teacher's deletion gives what is still his to the administration)
  EXPECT_EQ(Appels<IServiceRelationEleveCompetence>(),
            (std::vector<TAppelEnregistre>{{u"ModifierIndividuTableau", {double(tGI_Professeur), double(P), 1}},
                                           {u"ModifierIndividuTableau", {double(tGI_Administratif), 0, 1}}}));
  // The photo call carries P, the new teacher's number, and not A. Only the last recorded call is
  // compared, so earlier photo calls are left open.
  EXPECT_EQ(Appels<IServicePhotos>().back(), (TAppelEnregistre{u"SupprimerPhoto", {double(PHOTO_Professeur), double(P)}}));

  // No former teacher of the names: the history is left alone.
  Professeur(u"Durand");
  // Durand matches nobody, so neither the line nor the former teacher Martin may change.
  EXPECT_EQ(ProfesseurDe(L3), std::make_pair(PH_ProfesseurHistorique, Autre));
  EXPECT_TRUE(TableAnciens().ArticleExiste(Autre));
}

// A line the teacher already has is deleted rather than moved; the others move.
TEST_F(ProfesseurHistorique, ModifierNomRendLHistoireSansDoublon) {
  // The teacher is created as Dupont before the former teacher Martin exists, so nothing is given
  // back at this point and the change of name is what starts the move.
  const Cardinal P = Professeur(u"Dupont");
  const Cardinal A = Ancien(u"Martin");
  // This line and Doublon have the same year, 2020, and the same student. Moving Doublon to P
  // would give him two identical lines, so it is deleted. The line of 2019 has no counterpart and
  // moves.
  const Cardinal Sienne = Ligne(2020, PH_Professeur, P);
  const Cardinal Doublon = Ligne(2020, PH_ProfesseurHistorique, A), Autre = Ligne(2019, PH_ProfesseurHistorique, A);
  // Only the surname changes. The first names already agree, both being the default "Jean", so P
  // now matches the former teacher Martin.
  Professeurs()->ModifierNom(P, u"Martin");
  EXPECT_FALSE(Lignes().ArticleExiste(Doublon));
  EXPECT_EQ(ProfesseurDe(Autre), std::make_pair(PH_Professeur, P));
  EXPECT_EQ(ProfesseurDe(Sienne), std::make_pair(PH_Professeur, P));
  // Losing a line by deletion frees the former teacher just as moving it does: no line names him
  // any more and he can be removed.
  EXPECT_FALSE(TableAnciens().ArticleExiste(A));
}

// The last argument of ModifierSurModele decides whether the history follows the new name. Without
// it the line and the former teacher stay as they were, even though the names agree.
TEST_F(ProfesseurHistorique, ModifierSurModeleNeRestaureQueSurDemande) {
  const Cardinal P = Professeur(u"Dupont");
  const Cardinal A = Ancien(u"Martin"), L = Ligne(2020, PH_ProfesseurHistorique, A);
  // The model is a copy of the stored record with only the surname changed, so no other field
  // plays a part in the outcome.
  TypeProfesseur M = FBase->Table<TXiProfesseur>()->Lire(P);
  M.Nom = u"Martin";
  Professeurs()->ModifierSurModele(P, M, false);
  EXPECT_EQ(ProfesseurDe(L), std::make_pair(PH_ProfesseurHistorique, A));
  EXPECT_TRUE(TableAnciens().ArticleExiste(A));
  // The same model is passed again, so the flag is the only difference between the two calls.
  Professeurs()->ModifierSurModele(P, M, true);
  EXPECT_EQ(ProfesseurDe(L), std::make_pair(PH_Professeur, P));
  EXPECT_FALSE(TableAnciens().ArticleExiste(A));
}

TEST_F(ProfesseurHistorique, CreerEtSupprimer) {
  // Registered before the first use of Anciens, so the deletions below take their lists from this
  // subclass and have numbers to pass on.
  Creer<TServiceProfesseurHistoriqueEssai>(Liste(), FBase.get());
  // The past-year evaluations' service is real: a recorder of its interface notes the calls.
  test::CreerEnregistreurEssai<IServiceEvaluationHistorique>(Liste(), FBase.get());
  const Cardinal A = Ancien(u"Dupont");
  Cardinal N = 0;
  // A second former teacher of the same names is refused. Only the start of the message is
  // compared, which leaves its details free to change.
  EXPECT_TRUE(Message([&] { Anciens()->Creer(u"Dupont", u"Jean", 0, N); }).starts_with(u"Erreur : création de l'article impossible"));

  // Named by a history line: refused, nothing of the call left.
  const Cardinal L = Ligne(2020, PH_ProfesseurHistorique, A);
  // The count is taken before the refused attempt, so the two further calls expected below cover
  // the refused deletion and the successful one together.
  const size_t Avant = Appels<IServiceEvaluationHistorique>().size();
  EXPECT_THROW(Anciens()->Supprimer(A), Exception);
  EXPECT_TRUE(TableAnciens().ArticleExiste(A));

  // Free: the results he gave go to the administration, his evaluation history is deleted.
  Lignes().Supprimer(L);
  // Nothing but the history line stood in the way: once it is deleted, the same call goes through.
  Anciens()->Supprimer(A);
  EXPECT_FALSE(TableAnciens().ArticleExiste(A));
  // A recorded call lists the elements of an array before the other arguments. Here 71 is the
  // list, followed by the administration's kind, its number 0 and the option 1. An empty list
  // leaves no number, which is why the calls expected after a teacher's creation start with the
  // kind.
  EXPECT_EQ(Appels<IServiceRelationEleveCompetence>().back(),
            (TAppelEnregistre{u"ModifierIndividuTableau", {71, double(tGI_Administratif), 0, 1}}));
  EXPECT_EQ(Appels<IServiceRelationEleveSousItem>().back(),
            (TAppelEnregistre{u"ModifierIndividuTableau", {72, double(tGI_Administratif), 0, 1}}));
  EXPECT_EQ(Appels<IServiceEvaluationHistorique>().size(), Avant + 2);
  // The number 73 comes from the third list, so the evaluation history is deleted from its own
  // list and not from one of the results' lists.
  EXPECT_EQ(Appels<IServiceEvaluationHistorique>().back(), (TAppelEnregistre{u"SupprimerTableau", {73, 1}}));

  // An array over a missing number and an existing one.
  const Cardinal B = Ancien(u"Durand");
  // The missing number comes first, so the deletion of B proves that the loop goes on after a
  // failure.
  const TRef<IResultat> R = Anciens()->SupprimerTableau({9999, B}, OOT_ContinuerSiErreur);
  // A result is returned here because something failed. The assertion stops the test before R is
  // used if there is none.
  ASSERT_TRUE(R);
  TCardinalDynArray Echecs;
  NumerosEnErreurDuResultat(R.get(), Echecs);
  // Only the failing number is reported; B, deleted normally, is not among the errors.
  EXPECT_EQ(Echecs, TCardinalDynArray{9999});
  EXPECT_FALSE(TableAnciens().ArticleExiste(B));
}

}  // namespace
}  // namespace qv
