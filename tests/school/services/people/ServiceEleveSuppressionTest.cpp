// A student's deletion through the services of a school base: the cascade's steps in order, a
// refusal at any step undoing everything, the history given to a former student, the guardians
// detached or deleted, the delegates kept by SupprimerTous; then the delegate status, the
// departure and the change of year.
#include "tests/support/school/services/people/AideJournalPersonnes.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/services/people/ServiceEleve.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ExceptionsServices.h"
#include "tests/support/school/tables/assessment/ServicesEssai.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {
namespace {

using namespace test;
using L = TypeListeEleve;

// The lists a test gives; none (nullopt) leaves the table's own.
using TListesEleveEssai = std::function<std::optional<TCardinalDynArray>(TypeListeEleve, Cardinal, Cardinal)>;
// The real student service with three of its sources under the test's control: the lists of linked
// records, the dated marks and the date of the last competence result. The deletion, departure and
// year-change logic that runs is that of TServiceEleve.
class TServiceEleveListesEssai : public TServiceEleve {
 public:
  // Keeps the address of the test's function, not a copy, so a test may assign a new function to
  // FListes after the service is built and the next call uses it.
  TServiceEleveListesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, const TListesEleveEssai* AListes)
      : TServiceEleve(AListe, ABase), FListes(AListes) {}
  // Pairs of a mark's number and its date, such as {71, 150}. Empty until a test fills it, which
  // means a student without marks.
  std::vector<TNoteDatee> FNotes;
  // At 0 it is earlier than the marks' dates used here, so the marks alone decide the exit date.
  TDateTime FDerniereCompetence = 0;

 protected:
  TCardinalDynArray Liste(TypeListeEleve AListe, Cardinal ANumero, Cardinal AAutre) override {
    // An empty array and nullopt differ: the first is an answer, "no such records", and is
    // returned as it is; the second passes the question on to the service's own reading of the
    // tables.
    if (auto R = (*FListes)(AListe, ANumero, AAutre)) return *R;
    return TServiceEleve::Liste(AListe, ANumero, AAutre);
  }
  // The student's number is ignored, so the same marks are given for whichever student is asked
  // about.
  std::vector<TNoteDatee> NotesDatees(Cardinal) override { return FNotes; }
  TDateTime DerniereDateResultatCompetence(Cardinal) override { return FDerniereCompetence; }

 private:
  const TListesEleveEssai* FListes;
};

// The lists the test gives, each one number: 100 + its position (a number of no record, which the
// journalled services take: the journal shows each step's place and options).
bool EstListeAttente(TypeListeEleve AListe) {
  // The lists named here are read from the base's tables, because the tests enter real records for
  // several of them or expect them empty. A value added to TypeListeEleve falls into the default
  // and gets an invented number, which can add to or alter the journal lines expected below.
  switch (AListe) {
    case L::RelationsMatiere: case L::RelationsGroupe: case L::RelationsRessource: case L::RelationsPartieDeClasse:
    case L::RelationsClasse: case L::PassagesInfirmerie: case L::PassagesAccompagnes: case L::RelationsMetaMatiere:
    case L::Historiques: case L::RelationsMatierePrecedentes: case L::RelationsMatiereEnCours:
    case L::RelationsRencontreResponsable: case L::RencontreDeRelation: case L::RelationsDeRencontre:
    case L::ElevesAvecPhoto: case L::ConvocationsConseil: case L::ConvocationsConseilAVenir:
    case L::IndisponibilitesConseil: case L::AbsencesFormatGEP:
      return false;
    default:
      return true;
  }
}

// A school base whose neighbouring services write their calls to a journal, with the student
// service above reading its lists through FListes. Tests compare the journal for the order of
// steps and the tables for what remains.
class SuppressionEleve : public ServicesEleves {
 protected:
  SuppressionEleve() {
    // The journalled services are put in the list first, then the student service that calls on
    // them. FListes already has its default function at this point, since members are initialised
    // before the constructor's body runs.
    CreerServicesJournalisesPersonnes(Liste(), FBase.get(), &FJournal);
    FService = Creer<TServiceEleveListesEssai>(Liste(), FBase.get(), &FListes).get();
  }
  // The default answer: a list at position 1 gives {101}, which is the number seen in the first
  // line of the expected journal. Tests that need other links assign their own function.
  TListesEleveEssai FListes = [](TypeListeEleve AListe, Cardinal, Cardinal) -> std::optional<TCardinalDynArray> {
    if (EstListeAttente(AListe)) return TCardinalDynArray{100 + Cardinal(AListe)};
    return std::nullopt;
  };
  // Besides recording calls, it holds in Echec the service, or the service and method, that must
  // refuse.
  TJournalEssai FJournal;
  // A plain pointer used to reach FNotes and FDerniereCompetence; the fixture does not delete it.
  TServiceEleveListesEssai* FService = nullptr;

  Cardinal Classe(const String& ANom) {
    TypeClasse C{};
    // The Ident is 700 plus the number of classes present, so 700 then 701. It stays unique as
    // long as a test removes no class between two calls. The function returns the table's number
    // for the record, not this Ident.
    C.Ident = 700 + FBase->Table<TXiClasse>()->NombreArticles();
    C.Nom = ANom;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  }
  Cardinal Groupe(const String& ANom) {
    TypeGroupe G{};
    G.Ident = 800 + FBase->Table<TXiGroupe>()->NombreArticles();
    G.NomVELTRAC = ANom;
    return FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
  }
  // Links a student to a class or a group over a period, 1 to 500 unless the test says otherwise.
  Cardinal Lien(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut = 1,
                TDateTime AFin = 500) {
    TypeRelationRessourceEleve R;
    // R is declared without initial values, so the table fills it first. Called after the
    // assignments below, it could overwrite them.
    Ressources().InitialiserContenu(R);
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    R.NumeroEleve = AEleve;
    R.DateDebut = ADebut;
    R.DateFin = AFin;
    return Ressources().Creer(R);
  }
  // Goes through the guardians' service, which hands the new number back in its last argument.
  Cardinal Responsable(const String& ANom) {
    Cardinal N = 0;
    GetServiceResponsable(Liste())->Creer(ANom, u"Anne", u"", 0, N);
    return N;
  }
  Cardinal Rattacher(Cardinal AEleve, Cardinal AResponsable, Cardinal ARang) {
    Cardinal N = 0;
    ServiceRecense<IServiceRelationEleveResponsable>(Liste())->Creer(AEleve, AResponsable, ARang, N);
    return N;
  }
  // A history line names its owner by two fields together, the kind and the number. It starts as
  // EH_Eleve with the student's number; the deletion tests watch both fields move to a former
  // student.
  Cardinal Historique(Cardinal AEleve) {
    TypeHistorique H{};
    H.Ident = 900 + FBase->Table<TXiHistorique>()->NombreArticles();
    H.GenreEleveHistorique = EH_Eleve;
    H.NumeroEleve = AEleve;
    return FBase->Table<TXiHistorique>()->Creer(H);
  }
  TXiRelationRessourceEleve& Ressources() { return *FBase->Table<TXiRelationRessourceEleve>(); }
  TXiRelationEleveResponsable& LiensResponsables() { return *FBase->Table<TXiRelationEleveResponsable>(); }
  TXiResponsable& Responsables() { return *FBase->Table<TXiResponsable>(); }
  // Five record counts gathered in a tuple, so that one comparison shows whether anything was
  // added or removed. It does not notice a changed field, nor one record replaced by another.
  auto Etat() {
    return std::tuple(Eleves().NombreArticles(), Ressources().NombreArticles(), Adresses().NombreArticles(),
                      Logins().NombreArticles(), FBase->Table<TXiEleveHistorique>()->NombreArticles());
  }
};

TEST_F(SuppressionEleve, SupprimerParcourtLesEtapesDansLOrdrePuisEffaceLEleve) {
  const Cardinal N = Eleve(u"Durand");
  const Cardinal G = Groupe(u"G1");
  // The two links take different paths: the group's is named in the journal by its own number in a
  // Detruire call, so that number is kept; the class link's is not needed.
  const Cardinal LienGroupe = Lien(N, TypeGenreRessource::Groupe, G);
  Lien(N, TypeGenreRessource::Classe, Classe(u"6A"));
  DonnerAdresse(N, Adresse());
  // The student's shared-format line goes with him, another student's stays.
  const auto LigneGEP = [&](Cardinal AEleve) {
    TypeAbsenceFormatGEP A{};
    FBase->Table<TXiAbsenceFormatGEP>()->InitialiserContenu(A);
    A.NumeroEleve = AEleve;
    return FBase->Table<TXiAbsenceFormatGEP>()->Creer(A);
  };
  const Cardinal LigneDurand = LigneGEP(N), LigneAutre = LigneGEP(Eleve(u"Autre"));
  // Read before the deletion because the address and login numbers can't be read from the student
  // afterwards.
  const TypeEleve E = LireEleve(N);
  ServiceDesEleves()->Supprimer(N, true, false);
  EXPECT_FALSE(FBase->Table<TXiAbsenceFormatGEP>()->ArticleExiste(LigneDurand));
  EXPECT_TRUE(FBase->Table<TXiAbsenceFormatGEP>()->ArticleExiste(LigneAutre));
  const String M = IntToStr(Integer(N));
  // The whole journal is compared, so the order counts as much as the calls. For the array calls,
  // the listed numbers come first and the option last: "101,0" is record 101 with option 0, while
  // a lone "0" is an empty list with that option. Moving a step or inserting a value in
  // TypeListeEleve changes these lines.
  const std::vector<String> Attendu = {
      u"IServiceRelationFamille.SupprimerTableau 101,0",
      u"IServiceConvocationConseil.SupprimerTableau 0",
      u"IServiceIndisponibiliteParticipantConseil.SupprimerTableau 0",
      u"IServiceRelationRessourceEleveDor.Detruire " + IntToStr(Integer(LienGroupe)),
      u"IServiceRelationRessourceEleve.SupprimerTableau 1,1,0,0,0",
      u"IServiceRencontre.SupprimerTableau 105,0",
      u"IServiceModificationRessource.SupprimerTableau 106,0",
      u"IServicePublication.SupprimerTableau 107,0",
      u"IServiceStatsUtilisateurInternet.Supprimer 108",
      u"IServiceStatsUtilisateurInternet.Supprimer 109",
      u"IServiceInternetReponseQuest.SupprimerTableau 110,0",
      u"IServiceRelationEleveService.Supprimer 111",
      u"IServiceAppreciation.SupprimerTableau 112,0",
      u"IServiceAppreciationAnnuelle.Supprimer 113",
      u"IServiceRelationPeriodeNotationEleve.SupprimerTableau 114,0",
      u"IServiceRelationEleveJeuCoefficient.Supprimer 115",
      u"IServiceInfosBrevetEleve.Supprimer 116",
      u"IServiceAbsenceEleve.SupprimerTableau 117,0",
      u"IServiceAbsenceInternat.SupprimerTableau 119,0",
      u"IServiceAbsenceRepas.SupprimerTableau 120,0",
      u"IServiceCommunication.SupprimerTableau 121,0",
      u"IServiceDispense.SupprimerTableau 122,0",
      u"IServiceDossier.SupprimerTableau 123,0",
      u"IServiceNoteDEleve.Supprimer 124,1",
      u"IServiceOrientationEleve.Supprimer 125",
      u"IServicePhotos.SupprimerPhoto 0," + M,
      u"IServicePunition.SupprimerTableau 128,0",
      u"IServiceRetard.SupprimerTableau 129,0",
      u"IServiceSanction.SupprimerTableau 130,0",
      u"IServiceStage.SupprimerTableau 131,0",
      u"IServiceInternetRelationActualitePublic.SupprimerTableau 132,0",
      u"IServiceRelationEvaluationEleve.SupprimerTableau 133,0",
      u"IServiceRelationElevePilierDeCompetence.SupprimerTableau 134,0",
      u"IServiceRelationEleveSousItem.SupprimerTableau 135,0",
      u"IServiceRelationTravailAFaireEleve.SupprimerTableau 137,0",
      u"IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire 2," + M,
      u"IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire 2," + M};
  EXPECT_EQ(FJournal.Lignes(), Attendu);
  EXPECT_FALSE(Eleves().ArticleExiste(N));
  EXPECT_TRUE(Ressources().NumerosRelationsDEleve(N).empty());
  EXPECT_FALSE(Adresses().ArticleExiste(E.NumeroCoordonnees));
  for (const Cardinal A : {E.NumeroAuthentifiant, E.NumeroAuthentifiantENT}) EXPECT_FALSE(Logins().ArticleExiste(A));
  // Without history, no former student.
  EXPECT_EQ(FBase->Table<TXiEleveHistorique>()->NombreArticles(), 0);
  // A second deletion of the same number raises, as the student no longer exists.
  EXPECT_THROW(ServiceDesEleves()->Supprimer(N, true, false), EExceptionArticleInexistant);
}

// A stand-in refusing early, in the middle or at the last step: the student, his links, address,
// login records and the former student are as before.
TEST_F(SuppressionEleve, UnRefusEnCoursDeSuppressionLaisseLaBaseIntacte) {
  const Cardinal N = Eleve(u"Durand");
  Lien(N, TypeGenreRessource::Groupe, Groupe(u"G1"));
  DonnerAdresse(N, Adresse());
  // With a history line the deletion also has a former student to create, which brings
  // IServiceHistorique into play and gives the last count of Etat something to catch.
  Historique(N);
  // The names run from the first service of the cascade to its last. One student serves all the
  // passes, which works because each refusal must leave him and his records in place for the next.
  for (const char16_t* Echec : {u"IServiceRelationFamille", u"IServiceRelationRessourceEleve.SupprimerTableau",
                                u"IServiceNoteDEleve", u"IServiceHistorique", u"IServiceSMSEnvoye"}) {
    SCOPED_TRACE(StringVersUtf8(Echec));
    FJournal.Echec = Echec;
    // Taken anew in each pass, just before the call that must fail.
    const auto Avant = Etat();
    EXPECT_THROW(ServiceDesEleves()->Supprimer(N, true, false), Exception);
    EXPECT_EQ(Etat(), Avant);
    EXPECT_TRUE(Eleves().ArticleExiste(N));
  }
  // Under SupprimerTableau, continuing on error, the failing student keeps everything.
  const Cardinal Autre = Eleve(u"Martin");
  FJournal.Echec = u"IServiceSMSEnvoye";
  // The invented numbers give way to empty lists, and the remaining lists come from the tables.
  // The lambda captures nothing it uses from this test, but it stays in FListes until the fixture
  // ends.
  FListes = [&](TypeListeEleve AListe, Cardinal, Cardinal) -> std::optional<TCardinalDynArray> {
    if (AListe == L::Historiques) return std::nullopt;
    return EstListeAttente(AListe) ? std::optional<TCardinalDynArray>(TCardinalDynArray{}) : std::nullopt;
  };
  // Both students meet the refusal at the last step. Continuing on error turns the exceptions into
  // a returned result, and neither student may be partly deleted.
  const TRef<IResultat> R = ServiceDesEleves()->SupprimerTableau({N, Autre}, true, false, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  EXPECT_TRUE(Eleves().ArticleExiste(N));
  EXPECT_TRUE(Eleves().ArticleExiste(Autre));
}

TEST_F(SuppressionEleve, LHistoireVaAUnAncienEleveDeMemeIdentite) {
  const Cardinal N = Eleve(u"Durand", u"Luc", 40100);
  // A value outside the name, first name and date used to find the former student, to show that it
  // is carried over as well.
  ServiceDesEleves()->ModifierNumeroNational(N, u"123ABC");
  const Cardinal H = Historique(N);
  ServiceDesEleves()->Supprimer(N, true, false);
  auto& Anciens = *FBase->Table<TXiEleveHistorique>();
  ASSERT_EQ(Anciens.NombreArticles(), 1);
  const Cardinal Ancien = Anciens.GetNumeroEleveHistorique(u"Durand", u"Luc", 40100);
  ASSERT_NE(Ancien, 0u);
  EXPECT_EQ(Anciens.Lire(Ancien).NumeroNational, u"123ABC");
  // The same line H is still there: it has been given a new owner, not copied. Kind and number
  // changed together, so the number now counts among the former students.
  const TypeHistorique Ligne = FBase->Table<TXiHistorique>()->Lire(H);
  EXPECT_EQ(Ligne.GenreEleveHistorique, EH_EleveHistorique);
  EXPECT_EQ(Ligne.NumeroEleve, Ancien);
  // A student created again under that identity takes his history back.
  const Cardinal Revenu = Eleve(u"Durand", u"Luc", 40100);
  // The former student's record is used up by the return, and line H points to the new student's
  // number, which need not be the one he had before.
  EXPECT_EQ(Anciens.NombreArticles(), 0);
  EXPECT_EQ(FBase->Table<TXiHistorique>()->Lire(H).NumeroEleve, Revenu);
}

TEST_F(SuppressionEleve, LesResponsablesDetachesOuSupprimes) {
  // One combination of the deletion's last flag and the guardian's other ties, with the outcome
  // expected for the guardian.
  struct TCas {
    bool SupprimerIsoles;
    bool Partage;  // the guardian has another student
    bool ResponsableReste;
  };
  // The guardian goes in the first case alone, where deletion is asked for and no other student is
  // attached. Not asking keeps him, and so does a second student, even when deletion is asked for.
  for (const TCas Cas : {TCas{true, false, false}, TCas{false, false, true}, TCas{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << Cas.SupprimerIsoles << Cas.Partage);
    const Cardinal N = Eleve(u"Seul");
    const Cardinal R = Responsable(u"Parent");
    Rattacher(N, R, 1);
    const Cardinal Frere = Cas.Partage ? Eleve(u"Frere") : 0;
    if (Frere) Rattacher(Frere, R, 1);
    ServiceDesEleves()->Supprimer(N, true, Cas.SupprimerIsoles);
    EXPECT_FALSE(Eleves().ArticleExiste(N));
    EXPECT_EQ(Responsables().ArticleExiste(R), Cas.ResponsableReste);
    if (Cas.ResponsableReste) {
      // 0 is the answer for no link: a guardian who stays must still be detached from the deleted
      // student.
      EXPECT_EQ(LiensResponsables().GetNumeroRelation(N, R), 0u);
    }
    // Clears what the pass left, as the next one creates "Seul" and "Parent" again. With true,
    // deleting the brother may already have taken the guardian, hence the test before the last
    // deletion.
    if (Frere) ServiceDesEleves()->Supprimer(Frere, true, true);
    if (Responsables().ArticleExiste(R)) GetServiceResponsable(Liste())->Supprimer(R);
  }
  // Rank 3 does nothing.
  const Cardinal N = Eleve(u"Trois");
  const Cardinal R = Responsable(u"Parent");
  const Cardinal Lien1 = Rattacher(N, R, 1);
  ServiceDesEleves()->DetacherDeSonResponsableLegal(N, 3, true);
  EXPECT_TRUE(LiensResponsables().ArticleExiste(Lien1));
  EXPECT_TRUE(Responsables().ArticleExiste(R));
}

// A meeting the guardian shared with another guardian keeps the other's link; one of his alone
// goes.
TEST_F(SuppressionEleve, LesRencontresDuResponsableRetire) {
  const Cardinal N = Eleve(u"Durand");
  const Cardinal R = Responsable(u"Parent");
  Rattacher(N, R, 1);
  // The guardian has links 11 and 12. Link 11 belongs to meeting 51, which also holds link 13 of
  // someone else; link 12 is alone in meeting 52.
  FListes = [&](TypeListeEleve AListe, Cardinal ANumero, Cardinal AAutre) -> std::optional<TCardinalDynArray> {
    switch (AListe) {
      case L::RelationsRencontreResponsable: return AAutre == R ? TCardinalDynArray{11, 12} : TCardinalDynArray{};
      case L::RencontreDeRelation: return TCardinalDynArray{ANumero == 11 ? 51u : 52u};
      case L::RelationsDeRencontre: return ANumero == 51 ? TCardinalDynArray{11, 13} : TCardinalDynArray{12};
      default: return std::nullopt;
    }
  };
  ServiceDesEleves()->DetacherDeSonResponsableLegal(N, 1, false);
  // For meeting 51 just link 11 is removed, since 13 remains; meeting 52 would be left without a
  // link, so the meeting itself is deleted. The false passed above keeps the guardian's record
  // although he has no student left.
  EXPECT_EQ(FJournal.Lignes(), (std::vector<String>{u"IServiceRelationRencontreResponsable.Supprimer 11",
                                                   u"IServiceRencontre.Supprimer 52"}));
  EXPECT_EQ(LiensResponsables().GetNumeroRelation(N, R), 0u);
  EXPECT_TRUE(Responsables().ArticleExiste(R));
}

// The delegates keep their record, class link, login records and address; their other records
// are purged, the medical file last; the others are deleted.
TEST_F(SuppressionEleve, SupprimerTousLaisseLesDelegues) {
  const Cardinal C = Classe(u"6A");
  const Cardinal D = Eleve(u"Delegue");
  ServiceDesEleves()->ModifierEstDelegue(D, true);
  DonnerAdresse(D, Adresse());
  // Of the delegate's two links this one must survive; the group link made next must go.
  const Cardinal LienClasse = Lien(D, TypeGenreRessource::Classe, C);
  Lien(D, TypeGenreRessource::Groupe, Groupe(u"G1"));
  const Cardinal Autre = Eleve(u"Autre");
  // Read after the address is given, so the comparison covers the address the delegate really had.
  const TypeEleve Avant = LireEleve(D);
  // No result means no error. The next checks separate the two treatments: the other student's
  // record is gone and the delegate's remains.
  EXPECT_FALSE(ServiceDesEleves()->SupprimerTous(true, false, true, OOT_AnnulerSiErreur));
  EXPECT_FALSE(Eleves().ArticleExiste(Autre));
  ASSERT_TRUE(Eleves().ArticleExiste(D));
  EXPECT_EQ(LireEleve(D).NumeroCoordonnees, Avant.NumeroCoordonnees);
  EXPECT_TRUE(Adresses().ArticleExiste(Avant.NumeroCoordonnees));
  EXPECT_TRUE(Logins().ArticleExiste(Avant.NumeroAuthentifiant));
  EXPECT_EQ(Ressources().NumerosRelationsDEleve(D), (TCardinalDynArray{LienClasse}));
  const String M = IntToStr(Integer(D));
  std::vector<String> DuDelegue;
  // Keeps the lines of three services that a full deletion calls and the purge of a delegate must
  // not. A call made for the delegate would add a line here and break the comparison.
  for (const auto& Ligne : FJournal.Lignes())
    if (Ligne.find(u"IServicePhotos") != String::npos || Ligne.find(u"IServiceLettreEnvoyee") != String::npos ||
        Ligne.find(u"IServiceConvocationConseil") != String::npos)
      DuDelegue.push_back(Ligne);
  // Only the other student's photo, letters and council summons are touched.
  const String A = IntToStr(Integer(Autre));
  EXPECT_EQ(DuDelegue, (std::vector<String>{u"IServiceConvocationConseil.SupprimerTableau 0",
                                           u"IServicePhotos.SupprimerPhoto 0," + A,
                                           u"IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire 2," + A}));
  // The delegates' failure comes as the child of the others'; alone when the others' is none.
  FJournal.Echec = u"IServiceStage";
  // A new student is needed because the first pass deleted the other one; the delegate is still
  // there to meet the same refusal.
  const Cardinal Autre2 = Eleve(u"Autre2");
  const TRef<IResultat> R = ServiceDesEleves()->SupprimerTous(true, false, true, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_GE(R->NbResultats(), 1);
  // The refusal undid his deletion, so he is still in the base even though the run went on after
  // the error.
  EXPECT_TRUE(Eleves().ArticleExiste(Autre2));
}

TEST_F(SuppressionEleve, LeStatutDeDelegue) {
  const Cardinal D = Eleve(u"Delegue");
  ServiceDesEleves()->ChangerStatutDelegue(D, true, false, false);
  EXPECT_TRUE(LireEleve(D).EstDelegue);
  // Every student a delegate, not managed one by one: refused, nothing changes.
  FJournal.Appels.clear();
  // The delegate is the one student in the base at this point, so every student is a delegate and
  // clearing the status is refused. The journal, emptied just before, shows that the refusal comes
  // before any call to another service.
  EXPECT_THROW(ServiceDesEleves()->ChangerStatutDelegue(D, false, false, false), EArgumentInvalide);
  EXPECT_TRUE(LireEleve(D).EstDelegue);
  EXPECT_TRUE(FJournal.Appels.empty());
  // With one student who is no delegate the status is cleared; the summons kept for past councils.
  Eleve(u"Autre");
  TypePeriodeNotation LPeriode{};
  LPeriode.Ident = 1;
  const Cardinal Periode = FBase->Table<TXiPeriodeNotation>()->CreerArticleSansControle(LPeriode);
  // Builds what a summons depends on, from the session and course to the council and then the
  // summons, because each record needs the number of the one before. AFin ends the session, which
  // starts five days earlier, and decides whether the council is past or to come.
  const auto Convoque = [&](Cardinal AIdent, TDateTime AFin) {
    TypeSessionConseil S{};
    S.Ident = AIdent, S.Libelle = IntToStr(Integer(AIdent)), S.DateDebut = AFin - 5, S.DateFin = AFin;
    S.NumeroPeriodeNotation = Periode;
    TypeCours C{};
    // The course carries the class council status; the council record then ties it to the session.
    C.Ident = AIdent, C.StatutCours = ConseilDeClasse;
    TypeConseilDeClasse K{};
    K.Ident = AIdent;
    K.NumeroSession = FBase->Table<TXiSessionConseil>()->CreerArticleSansControle(S);
    K.NumeroCours = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
    TypeConvocationConseil V{};
    V.NumeroConseil = FBase->Table<TXiConseilDeClasse>()->CreerArticleSansControle(K);
    V.GenreConvoque = GCC_Eleve, V.NumeroConvoque = D;
    return FBase->Table<TXiConvocationConseil>()->Creer(V);
  };
  // This council ended ten days ago and its summons must be kept, so its number is not needed. The
  // next ends in ten days and its summons must go.
  Convoque(1, Date() - 10);
  const Cardinal AVenir = Convoque(2, Date() + 10);
  TypeIndisponibiliteParticipantConseil I{};
  I.NumeroSession = 1, I.GenreParticipant = PC_Eleve, I.NumeroParticipant = D;
  const Cardinal U = FBase->Table<TXiIndisponibiliteParticipantConseil>()->Creer(I);
  // The last flag, true here, is what keeps the summons of past councils.
  ServiceDesEleves()->ChangerStatutDelegue(D, false, false, true);
  EXPECT_FALSE(LireEleve(D).EstDelegue);
  // One summons number appears, the one to come; the past one is absent. The unavailability is
  // removed in a second call, after the summons.
  EXPECT_EQ(FJournal.Lignes(),
            (std::vector<String>{u"IServiceConvocationConseil.SupprimerTableau " + IntToStr(Integer(AVenir)) + u",0",
                                 u"IServiceIndisponibiliteParticipantConseil.SupprimerTableau " +
                                     IntToStr(Integer(U)) + u",0"}));
}

TEST_F(SuppressionEleve, LaDateDeSortie) {
  const Cardinal N = Eleve(u"Durand");
  ServiceDesEleves()->ModifierMotifDeSortie(N, 0);
  // Dates 150, 160 and 90, deliberately not in order: the service has to find the latest, not take
  // the last of the list.
  FService->FNotes = {{71, 150}, {72, 160}, {73, 90}};
  // Before the last mark: the date moves to that mark; no later mark remains to delete.
  ServiceDesEleves()->ModifierDateSortieEtablissement(N, 100, false);
  // 100 was asked for and 160 is stored, the date of mark 72.
  EXPECT_EQ(LireEleve(N).DateSortieEtablissement, 160);
  EXPECT_FALSE(LireEleve(N).EstDelegue);
  // A later competence result moves it further.
  FService->FDerniereCompetence = 155;
  FService->FNotes = {{71, 150}};
  ServiceDesEleves()->ModifierDateSortieEtablissement(N, 120, false);
  // With one mark at 150 and a competence result at 155, the requested 120 becomes 155: the later
  // of the two sources wins.
  EXPECT_EQ(LireEleve(N).DateSortieEtablissement, 155);
  // -1 changes nothing; 0 clears the date.
  ServiceDesEleves()->ModifierDateSortieEtablissement(N, -1, false);
  EXPECT_EQ(LireEleve(N).DateSortieEtablissement, 155);
  ServiceDesEleves()->ModifierDateSortieEtablissement(N, 0, false);
  EXPECT_EQ(LireEleve(N).DateSortieEtablissement, 0);
  // Clearing the date leaves no reason for departure either.
  EXPECT_EQ(LireEleve(N).NumeroMotifDeSortie, 0u);
}

TEST_F(SuppressionEleve, LeChangementDAnnee) {
  // Not keeping the students deletes whatever the other flags.
  const Cardinal N = Eleve(u"Durand");
  // The first flag, false, says the student is not kept. The two true flags after it ask for
  // things that make sense for a kept student and must not prevent the deletion.
  ServiceDesEleves()->TtSurChangementAnneeScolaire(N, false, true, true, false, false, 1, 300);
  EXPECT_FALSE(Eleves().ArticleExiste(N));
  // Kept with a transfer: the active schooling becomes the previous one, with the old year's
  // class name, and the links go.
  const Cardinal K = Eleve(u"Martin");
  const Cardinal C = Classe(u"5B");
  // The link covers 1 to 300, the same bounds passed as the old year below, which lets the class
  // of that year be found before the links are removed.
  Lien(K, TypeGenreRessource::Classe, C, 1, 300);
  // 290 differs from the year's end, 300, so the check can tell that the previous schooling takes
  // the student's own date.
  ServiceDesEleves()->ModifierDateFinScolariteActive(K, 290);
  ServiceDesEleves()->TtSurChangementAnneeScolaire(K, true, true, false, false, false, 1, 300);
  const TypeEleve E = LireEleve(K);
  EXPECT_EQ(E.ScolaritePrecedente.NomClasse, u"5B");
  EXPECT_EQ(E.ScolaritePrecedente.DateFinScolarite, 290);
  // The active schooling starts afresh: its end date has moved to the previous schooling and is
  // back to 0 here.
  EXPECT_EQ(E.ScolariteActive.DateFinScolarite, 0);
  EXPECT_TRUE(Ressources().NumerosRelationsDEleve(K).empty());
}

TEST_F(SuppressionEleve, ReserverIdPrvAttribueNeChangeRien) {
  const Cardinal N = Eleve(u"Durand");
  ServiceDesEleves()->ModifierIdPrv(N, 500);
  Cardinal Trouve = 0;
  // The number already held, 500, comes back through the second argument, and the student keeps
  // it.
  ServiceDesEleves()->ReserverIdPrvSiNonAttribue(N, Trouve);
  EXPECT_EQ(Trouve, 500u);
  EXPECT_EQ(LireEleve(N).IdPrv, 500u);
}

// The departure handled by ModifierSurModele: an exit before the end of the schooling closes the
// student's absences at that date.
TEST_F(SuppressionEleve, ModifierSurModeleGereLaSortie) {
  const Cardinal N = Eleve(u"Durand");
  // The model starts as a full copy of the student, so the two fields set below are the
  // differences it brings.
  TypeEleve M = LireEleve(N);
  M.DateSortieEtablissement = 120;
  M.ScolariteActive.DateFinScolarite = 300;
  ServiceDesEleves()->ModifierSurModele(N, M, false, true);
  // The exit at 120 comes before the end at 300, and 120 is the date passed to the absences'
  // service. The check is on the third line of the journal, so the order matters; at() raises if
  // there are fewer lines.
  EXPECT_EQ(FJournal.Lignes().at(2), u"IServiceAbsenceEleve.FermerOuvertesDeEleveNumeroALaDate " +
                                          IntToStr(Integer(N)) + u",120");
}

// Changing exams: the links to the meta-subjects both exams share stay as they are, those of
// the old one alone go, those of the new one alone are made; a class without exam takes it.
TEST_F(SuppressionEleve, LExamenScolaireEtSesMetaMatieres) {
  auto& Metas = *FBase->Table<TXiMetaMatiere>();
  // Idents run from 600 by the number of records present. The argument becomes the kind of origin,
  // which lets the test create one meta-subject of kind 27 beside two of kind 0.
  const auto Meta = [&](Integer AOrigine) {
    TypeMetaMatiere M{};
    M.Ident = 600 + Metas.NombreArticles();
    M.OrigineCreation = static_cast<TypeOrigineCreationMetaMatiere>(AOrigine);
    M.Libelle = u"M" + IntToStr(M.Ident);
    return Metas.CreerArticleSansControle(M);
  };
  const auto Examen = [&](const String& AAbreviation) {
    TypeExamenScolaire X{};
    X.Ident = 650 + FBase->Table<TXiExamenScolaire>()->NombreArticles();
    X.Abreviation = AAbreviation;
    return FBase->Table<TXiExamenScolaire>()->CreerArticleSansControle(X);
  };
  // The meta-subject of kind 27 alone is no reason to pass it over.
  const Cardinal M1 = Meta(0), M2 = Meta(0), M3 = Meta(27);
  const Cardinal X = Examen(u"X"), Y = Examen(u"Y");
  // Exam X has M1 and M2, exam Y has M2 and M3, so M2 is the shared one. The other lists come from
  // the tables, since the links made by the service are real records here.
  FListes = [&](TypeListeEleve AListe, Cardinal ANumero, Cardinal) -> std::optional<TCardinalDynArray> {
    if (AListe != L::MetaMatieresExamen) return std::nullopt;
    return ANumero == X ? TCardinalDynArray{M1, M2} : TCardinalDynArray{M2, M3};
  };
  auto& Liens = *FBase->Table<TXiRelationMetaMatiereEleve>();
  // Sorted, so the comparisons below don't depend on the order in which the links are returned.
  const auto MetasDe = [&](Cardinal AEleve) {
    TCardinalDynArray R;
    for (const Cardinal Lien : Liens.NumerosRelationsDEleve(AEleve)) R.push_back(Liens.Lire(Lien).NumeroMetaMatiere);
    std::ranges::sort(R);
    return R;
  };
  const Cardinal N = Eleve(u"Durand");
  const Cardinal C = Classe(u"3A");
  Lien(N, TypeGenreRessource::Classe, C);
  // The unknown exam is refused before the student changes: his exam number is still 0.
  EXPECT_THROW(ServiceDesEleves()->ModifierExamenScolaire(N, 999), EExceptionArticleInexistant);
  EXPECT_EQ(LireEleve(N).NumeroExamenScolaire, 0u);
  ServiceDesEleves()->ModifierExamenScolaire(N, X);
  EXPECT_EQ(MetasDe(N), (TCardinalDynArray{M1, M2}));
  // The class had no exam, so it takes the one given to its student.
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(C).NumeroExamenScolaire, X);
  const TCardinalDynArray Partage = Liens.NumerosRelationsDEleve(N);
  // The order of the two links isn't assumed: the one whose meta-subject is M2 is picked out to be
  // followed through the change of exam.
  const Cardinal LienM2 = Liens.Lire(Partage[0]).NumeroMetaMatiere == M2 ? Partage[0] : Partage[1];
  ServiceDesEleves()->ModifierExamenScolaire(N, Y);
  EXPECT_EQ(MetasDe(N), (TCardinalDynArray{M2, M3}));
  // Reading by the old link number shows that the record itself survived. A link deleted and made
  // again would satisfy the comparison of meta-subjects above, but not necessarily this one.
  EXPECT_EQ(Liens.Lire(LienM2).NumeroMetaMatiere, M2);  // the shared link kept as it was
  // The class keeps the exam it has.
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(C).NumeroExamenScolaire, X);
  // Exam 0 means none: the student's links to both remaining meta-subjects go.
  ServiceDesEleves()->ModifierExamenScolaire(N, 0);
  EXPECT_TRUE(MetasDe(N).empty());
}

// Without a test's lists: a student's deletion takes his mentions by period with him through
// their service, and leaves the mentions and the other students' ones.
class SuppressionEleveMentions : public ServicesEleves {};

// Uses the base's own services and tables, with no journal and no invented lists, so the records
// themselves show what the deletion did.
TEST_F(SuppressionEleveMentions, LesMentionsDeLEleveSupprimeSEnVont) {
  const Cardinal Alice = Eleve(u"Alice"), Bruno = Eleve(u"Bruno");
  TypeMention M;
  FBase->Table<TXiMention>()->InitialiserContenu(M);
  M.Libelle = u"Bravo";
  const Cardinal Bravo = FBase->Table<TXiMention>()->Creer(M);
  TypePeriodeNotation P;
  FBase->Table<TXiPeriodeNotation>()->InitialiserContenu(P);
  P.Libelle = u"T1";
  const Cardinal T1 = FBase->Table<TXiPeriodeNotation>()->Creer(P);
  auto& Mentions = *FBase->Table<TXiRelationPeriodeNotationEleve>();
  // Gives a student the same mention for the same period, so Alice's and Bruno's records differ by
  // the student alone and a deletion aimed at the period or the mention would take both.
  const auto Mention = [&](Cardinal AEleve) { return Mentions.Creer(TypeRelationPeriodeNotationEleve{0, T1, AEleve, Bravo, u""}); };
  const Cardinal DAlice = Mention(Alice), DBruno = Mention(Bruno);
  ServiceDesEleves()->Supprimer(Alice, true, false);
  EXPECT_FALSE(Eleves().ArticleExiste(Alice));
  EXPECT_FALSE(Mentions.ArticleExiste(DAlice));
  EXPECT_EQ(Mentions.GetListeRelationsDEleve(Bruno), TCardinalDynArray{DBruno});
  // The mention is shared by the students, so it must outlive the record that gave it to Alice.
  EXPECT_TRUE(FBase->Table<TXiMention>()->ArticleExiste(Bravo));
}

// Without a test's lists, over the marks' table: two tests of one service, dated 100 and 150,
// both marked for Alice and Bruno.
class ElevesNotes : public ServicesEleves {
 protected:
  // The two students already exist when this body runs, although they are declared further down:
  // members are initialised before the constructor's body, and the loop relies on it.
  ElevesNotes() {
    TypeMatiere M;
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = u"Maths";
    TypeProfesseur P{};
    // The absence tests find this teacher again by the Ident 901.
    P.Ident = 901;
    P.Nom = u"DUPONT";
    const Cardinal Service =
        test::CreerServiceEssai(*FBase->Table<TXiService>(), GS_Matiere, FBase->Table<TXiMatiere>()->Creer(M), 0, 0,
                                FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P), 0);
    // Two tests with a mark for both students make four marks in all, two per student; the counts
    // in the tests below start from there.
    for (const TDateTime Date : {100.0, 150.0}) {
      TypeDevoir D;
      FBase->Table<TXiDevoir>()->InitialiserContenu(D);
      D.NumeroService = Service;
      D.DateDevoir = Date;
      D.DateCreation = Date;
      const Cardinal Devoir = FBase->Table<TXiDevoir>()->Creer(D);
      for (const Cardinal E : {FAlice, FBruno}) Notes().Creer(TypeNoteDEleve{0, 1200, E, Devoir});
    }
  }
  TXiNoteDEleve& Notes() { return *FBase->Table<TXiNoteDEleve>(); }
  const Cardinal FAlice = Eleve(u"Alice"), FBruno = Eleve(u"Bruno");
};

// A student with marks can be deleted: his marks go with him through their service, the other
// student's stay.
TEST_F(ElevesNotes, LesNotesDeLEleveSupprimeSEnVont) {
  // Bruno's mark numbers, not just how many he has, are kept, so the check afterwards shows they
  // are the same records.
  const TCardinalDynArray DeBruno = Notes().GetListeNotesDEleve(FBruno);
  ServiceDesEleves()->Supprimer(FAlice, true, false);
  EXPECT_FALSE(Eleves().ArticleExiste(FAlice));
  EXPECT_TRUE(Notes().GetListeNotesDEleve(FAlice).empty());
  EXPECT_EQ(Notes().GetListeNotesDEleve(FBruno), DeBruno);
  // Four marks less Alice's two.
  EXPECT_EQ(Notes().NombreArticles(), 2u);
}

// An exit date before the student's last mark moves to that mark's date; his marks stay, and the
// other student's exit date is untouched.
TEST_F(ElevesNotes, LaDateDeSortieSuitLaDerniereNote) {
  // 120 lies between the two tests at 100 and 150. The date moves on to 150 and the later mark is
  // kept, so Alice still has both.
  ServiceDesEleves()->ModifierDateSortieEtablissement(FAlice, 120, false);
  EXPECT_EQ(LireEleve(FAlice).DateSortieEtablissement, 150);
  EXPECT_EQ(Notes().GetListeNotesDEleve(FAlice).size(), 2u);
  // 200 is after Bruno's last mark at 150 and is stored as given. The total of four shows that
  // neither call deleted a mark.
  ServiceDesEleves()->ModifierDateSortieEtablissement(FBruno, 200, false);
  EXPECT_EQ(LireEleve(FBruno).DateSortieEtablissement, 200);
  EXPECT_EQ(Notes().NombreArticles(), 4u);
}

// The absences' service over their table: a student's deletion takes his absences away, the
// other student's stay; a teacher's clearing (what his deletion asks) empties their
// teacher; a missing absence raises.
class AbsencesEleves : public ElevesNotes {
 protected:
  // An absence covers from APlace to three places further, so 10 ends at 13. A teacher number of 0
  // means none.
  Cardinal Absence(Cardinal AEleve, Cardinal APlace, Cardinal AProfesseur) {
    TypeAbsenceEleve A;
    // Comes before the assignments, since A is declared without initial values and the table fills
    // in the fields not set here.
    Absences().InitialiserContenu(A);
    A.NumeroEleve = AEleve;
    A.PlaceDebut = APlace;
    A.PlaceFin = APlace + 3;
    A.NumeroProfesseur = AProfesseur;
    return Absences().Creer(A);
  }
  TXiAbsenceEleve& Absences() { return *FBase->Table<TXiAbsenceEleve>(); }
};

TEST_F(AbsencesEleves, LaSuppressionEtLeProfesseurEfface) {
  // The teacher made by the parent fixture, found by his Ident; the absences need his number in
  // the table.
  const Cardinal Professeur = FBase->Table<TXiProfesseur>()->NumeroDeIdent(901);
  Absence(FAlice, 10, 0);
  Absence(FAlice, 20, Professeur);
  // Starts at the same place as Alice's first absence, so a deletion that went by place rather
  // than by student would take it too.
  const Cardinal DeBruno = Absence(FBruno, 10, Professeur);
  ServiceDesEleves()->Supprimer(FAlice, true, false);
  EXPECT_FALSE(Eleves().ArticleExiste(FAlice));
  // Alice's two absences are gone, the one with a teacher like the one without, and Bruno's is the
  // one left.
  EXPECT_EQ(Absences().NombreArticles(), 1u);
  const TRef<IServiceAbsenceEleve> Service = ServiceRecense<IServiceAbsenceEleve>(Liste());
  // Clears the teacher and nothing else: the end place is still 10 + 3 = 13 when the absence is
  // read back.
  Service->ModifierProfesseur(DeBruno, 0);
  EXPECT_EQ(Absences().Lire(DeBruno).NumeroProfesseur, 0u);
  EXPECT_EQ(Absences().Lire(DeBruno).PlaceFin, 13u);
  // DeBruno + 50 is the number of no absence: both the single form and the array form cancelling
  // on error raise, and Bruno's absence is still there after them.
  EXPECT_ANY_THROW(Service->ModifierProfesseur(DeBruno + 50, 0));
  EXPECT_ANY_THROW(Service->SupprimerTableau({DeBruno + 50}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Absences().ArticleExiste(DeBruno));
}

}  // namespace
}  // namespace qv
