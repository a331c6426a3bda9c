// The verifiers of the absences, lateness follow-ups, resource absences, their reasons and the
// punishments, each case seeded in a school base and run by the base's verifier with correction.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "school/tables/people/RequetesVisu_Eleve.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/verify/AideEtablissementPrincipal.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"
#include "verify/tables/VerificateurDor_DisponibiliteRencontre.h"
#include "verify/tables/VerificateurDor_Rencontre.h"
#include "verify/tables/VerificateurDor_Stage.h"

namespace qv {
namespace test {
namespace {

// Fixture for the school life verifiers, with one student, FEleve, to whom the seeded absences and
// punishments belong. Records go straight into the tables through CreerArticleSansControle, so a
// record can be stored without the companions it needs, and that gap is the fault under test. Most
// cases then call Corriger once over the whole base and compare both its report and the tables.
// The checks of meetings, and those of internship dates further down, call one verifier directly
// instead. VerificateursStages builds on this fixture.
class VerificateursVieScolaire : public BaseCourante {
 protected:
  String Corriger() { return CorrigerBase(FBase); }
  // Gives the base's own table, not a copy, so a read after Corriger sees what the correction
  // wrote.
  TXiSuiviAbsenceRetard& Suivis() { return *FBase->Table<TXiSuiviAbsenceRetard>(); }
  // The follow-ups of the element without sending medium.
  size_t SuivisSansEnvoi(Cardinal AElement, TypeGenreAbsenceRetard AGenre) {
    // The comparison yields 0 or 1 and is evaluated before the addition. A follow-up with a medium
    // adds 0 and one whose NumeroMedia is 0 adds 1, so an absence with one of each counts 1.
    size_t N = 0;
    for (Cardinal S : Suivis().GetListeSuivisDElement(AElement, AGenre)) N += Suivis().Lire(S).Envoi.NumeroMedia == 0;
    return N;
  }
  // Stores an absence on places 10 to 12 with no follow-up. InitialiserContenu must come before
  // the assignments, since it fills the whole record and would overwrite them.
  Cardinal Absence(Cardinal AIdent) {
    TXiAbsenceEleve& T = *FBase->Table<TXiAbsenceEleve>();
    TypeAbsenceEleve A;
    T.InitialiserContenu(A);
    A.Ident = AIdent;
    A.NumeroEleve = FEleve;
    A.PlaceDebut = 10;
    A.PlaceFin = 12;
    return T.CreerArticleSansControle(A);
  }
  // The student is created last, once the base and its main establishment are in place.
  // VerificateursStages calls this method in turn before adding its own records.
  void SetUp() override {
    BaseCourante::SetUp();
    CompleterEtablissementPrincipal(*FBase);
    FEleve = Eleve(u"Roux");
  }
  Cardinal FEleve = 0;
};

// An absence whose only follow-up has a sending medium gets a new empty one; a meal absence only
// planned needs none, a validated one does.
TEST_F(VerificateursVieScolaire, SuivisManquantsCrees) {
  const Cardinal A = Absence(980);
  TypeSuiviAbsenceRetard S;
  Suivis().InitialiserContenu(S);
  S.Ident = 981;
  S.GenreAbsenceRetard = GAR_Absence;
  S.NumeroElement = A;
  TypeMedia Courrier;
  FBase->Table<TXiMedia>()->InitialiserContenu(Courrier);
  Courrier.Ident = 979;
  // The medium is created before the follow-up because its number goes into the follow-up. Being
  // other than 0, it keeps this follow-up out of the count made by SuivisSansEnvoi.
  S.Envoi.NumeroMedia = FBase->Table<TXiMedia>()->CreerArticleSansControle(Courrier);
  Suivis().CreerArticleSansControle(S);
  TXiAbsenceRepas& Repas = *FBase->Table<TXiAbsenceRepas>();
  // Seeds one evening meal absence with a single state. The days differ, 1 and 2 February 2027, so
  // the two records do not fall on the same meal of the same student.
  const auto Repas_ = [&](Cardinal AIdent, TypeEtatAbsenceRepas AEtat, Word AJour) {
    TypeAbsenceRepas R;
    Repas.InitialiserContenu(R);
    R.Ident = AIdent;
    R.NumeroEleve = FEleve;
    R.DateRepas = EncodeDate(2027, 2, AJour);
    R.GenreAbsenceRepas[RepasSoir] = TypeSetEtatAbsenceRepas{AEtat};
    return Repas.CreerArticleSansControle(R);
  };
  const Cardinal Prevue = Repas_(982, EAR_Prevue, 1), Validee = Repas_(983, EAR_Validee, 2);
  // One run handles both tables, so the report holds the lines for the ordinary absence and for
  // the meals together.
  const String Texte = Corriger();
  EXPECT_NE(Texte.find(u"Suivi Absence manquant (Table TXiAbsenceEleve ArticleNumero " + IntToStr(A) + u")"),
            String::npos)
      << StringVersUtf8(Texte);
  // The seeded follow-up has a medium and counts 0, so the 1 found here can only be the one the
  // correction added.
  EXPECT_EQ(SuivisSansEnvoi(A, GAR_Absence), 1u);
  EXPECT_EQ(SuivisSansEnvoi(Prevue, GAR_AbsenceRepas), 0u);
  EXPECT_EQ(SuivisSansEnvoi(Validee, GAR_AbsenceRepas), 1u);
  // The planned meal must be absent from the report as well as from the follow-ups, which shows it
  // was never taken for a fault.
  EXPECT_EQ(Texte.find(u"Suivi AbsenceRepas manquant (Table TXiAbsenceRepas ArticleNumero " + IntToStr(Prevue) + u")"),
            String::npos);
}

// A follow-up that cannot be created (no service) is reported once, and the check stops there.
TEST_F(VerificateursVieScolaire, CreationRefuseeUneLigne) {
  const Cardinal A = Absence(984);
  // With an empty list of services the follow-up cannot be created. The usual list is restored
  // right after the run, before any check can end the test while the base still points at this
  // local.
  TListeProxiesServicesInvocables Vide;
  TSetupBaseXi::SetServices(FBase, &Vide);
  const String Texte = Corriger();
  TSetupBaseXi::SetServices(FBase, Liste());
  const String Ligne = u"Suivi Absence manquant : création du suivi impossible (Table TXiAbsenceEleve ArticleNumero " +
                       IntToStr(A) + u")";
  const size_t Premiere = Texte.find(Ligne);
  // Must stop the test on failure: npos + 1 wraps round to 0, and the next search would then start
  // again from the beginning of the report.
  ASSERT_NE(Premiere, String::npos) << StringVersUtf8(Texte);
  // Searching from one character past the first match finds a second copy of the line if there is
  // one.
  EXPECT_EQ(Texte.find(Ligne, Premiere + 1), String::npos);
  EXPECT_EQ(SuivisSansEnvoi(A, GAR_Absence), 0u);
}

// A resource absence ending where it starts passes, one ending a place earlier is deleted; a
// reason whose class status is Personnel gives it to groups and class parts.
TEST_F(VerificateursVieScolaire, AbsencesDeRessourcesEtLeursMotifs) {
  TXiMotifAbsenceRessource& Motifs = *FBase->Table<TXiMotifAbsenceRessource>();
  TypeMotifAbsenceRessource M;
  Motifs.InitialiserContenu(M);
  M.Ident = 985;
  M.Libelle = u"Stage";
  // Only the class has a status. Groups and class parts are set to SMAucun, and that is the gap
  // the correction must fill from the class.
  M.StatutMotif[Classe] = Personnel;
  M.StatutMotif[Groupe] = SMAucun;
  M.StatutMotif[PartieDivision] = SMAucun;
  // The reason and the room are created first because the absences refer to both by number.
  const Cardinal Motif = Motifs.CreerArticleSansControle(M);
  TXiSalle& Salles = *FBase->Table<TXiSalle>();
  TypeSalle LaSalle;
  Salles.InitialiserContenu(LaSalle);
  LaSalle.Ident = 990;
  LaSalle.Nom = u"S12";
  const Cardinal NumeroSalle = Salles.CreerArticleSansControle(LaSalle);
  TXiAbsenceRessource& T = *FBase->Table<TXiAbsenceRessource>();
  // The absences are those of the room seeded above. They share room and reason, so only the
  // places can make one pass and the other fail.
  const auto AbsenceProf = [&](Cardinal AIdent, Cardinal ADebut, Cardinal AFin) {
    TypeAbsenceRessource A;
    T.InitialiserContenu(A);
    A.Ident = AIdent;
    A.NumeroMotif = Motif;
    A.GenreRessource = Salle;
    A.NumeroRessource = NumeroSalle;
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    return T.CreerArticleSansControle(A);
  };
  // 20 to 20 is a valid range, as the end may equal the start; 30 to 29 is the smallest inversion.
  const Cardinal Egale = AbsenceProf(986, 20, 20), Inversee = AbsenceProf(987, 30, 29);
  const String Texte = Corriger();
  // The line break inside the searched text ties the two lines together: the modification must
  // come right after this fault, not merely somewhere in the report.
  EXPECT_NE(Texte.find(u"StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource numéro " +
                       IntToStr(Motif) + u"\r\nModification article effectuée"),
            String::npos)
      << StringVersUtf8(Texte);
  // The reason is read again from the table, so these checks see the stored result and not the
  // local M filled above.
  EXPECT_EQ(Motifs.Lire(Motif).StatutMotif[Groupe], Personnel);
  EXPECT_EQ(Motifs.Lire(Motif).StatutMotif[PartieDivision], Personnel);
  EXPECT_TRUE(T.ArticleExiste(Egale));
  EXPECT_FALSE(T.ArticleExiste(Inversee));
  EXPECT_NE(Texte.find(u"Place début > place fin pour absence (Table TXiAbsenceRessource ArticleNumero " +
                       IntToStr(Inversee) + u")\r\nSuppression article effectuée"),
            String::npos)
      << StringVersUtf8(Texte);
}

// A punishment without programming gets one built from the default programming.
TEST_F(VerificateursVieScolaire, PunitionSansProgrammation) {
  TXiNaturePunition& Natures = *FBase->Table<TXiNaturePunition>();
  TypeNaturePunition Nature;
  Natures.InitialiserContenu(Nature);
  Nature.Ident = 988;
  Nature.Libelle = u"Retenue essai";
  // The nature comes first because the punishment refers to it by number.
  const Cardinal N = Natures.CreerArticleSansControle(Nature);
  TXiPunition& Punitions = *FBase->Table<TXiPunition>();
  TypePunition P;
  Punitions.InitialiserContenu(P);
  P.Ident = 989;
  P.NumeroEleve = FEleve;
  P.NumeroNaturePunition = N;
  // Only the punishment itself is stored; no programming is created with it, which is the fault
  // expected in the report.
  const Cardinal Punition = Punitions.CreerArticleSansControle(P);
  const String Texte = Corriger();
  EXPECT_NE(Texte.find(u"Vérification Punition : programmationPunition manquante numéro " + IntToStr(Punition)),
            String::npos)
      << StringVersUtf8(Texte);
  // Exactly one programming is expected: none would mean no correction, two a repeated one.
  EXPECT_EQ(FBase->Table<TXiProgrammationPunition>()->GetListeProgrammationsDePunition(Punition).size(), 1u);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

// The meetings' place checks, each case a meeting of its own, with or without its session: the
// fault, then the record as the correction leaves it.
TEST_F(VerificateursVieScolaire, PlacesDesRencontres) {
  TXiRencontre& Rencontres = *FBase->Table<TXiRencontre>();
  TypeSessionRencontre Session;
  FBase->Table<TXiSessionRencontre>()->InitialiserContenu(Session);
  Session.Ident = 991;
  const Cardinal AvecSession = FBase->Table<TXiSessionRencontre>()->CreerArticleSansControle(Session);
  // One row is one meeting: its state, place and length, whether its session exists, the start of
  // the expected message, then the state and place after correction. A row without fault repeats
  // its own state and place at the end.
  struct TCas {
    TypeEtatCours Etat;
    Cardinal Place, Duree;
    bool Session;
    const char16_t* Faute;  // nil: none
    TypeEtatCours EtatApres;
    Cardinal PlaceApres;
  };
  // With a session, 1430 + 10 = 1440 passes and 1430 + 11 = 1441 does not; 510 + 30 = 540 passes
  // and 510 + 31 = 541 does not. The same 510 and 31 pass without a session. A faulty placed
  // meeting becomes APoser at 1440, whereas the EnEchec one at 600 keeps its state and only its
  // place moves to 1440.
  const TCas Cas[] = {
      {Pose, 1430, 10, true, nullptr, Pose, 1430},
      {Pose, 1430, 11, true, u"Place incorrecte pour la rencontre placée numéro ", APoser, 1440},
      {Impose, 510, 30, true, nullptr, Impose, 510},
      {Pose, 510, 31, true, u"Place incorrecte pour la rencontre placée numéro ", APoser, 1440},
      {Pose, 510, 31, false, nullptr, Pose, 510},
      {EnEchec, 600, 5, true, u"Place incorrecte pour la rencontre non placée numéro ", EnEchec, 1440},
      {APoser, 1440, 5, true, nullptr, APoser, 1440},
  };
  TVerificateurPlaceDeRencontreSiPlace SiPlace;
  TVerificateurPlaceDeRencontreSiNonPlace SiNonPlace;
  // Init gives each verifier its base and table, so it comes before any call to Tester.
  SiPlace.Init(FBase, &Rencontres);
  SiNonPlace.Init(FBase, &Rencontres);
  Cardinal Ident = 992;
  for (const TCas& C : Cas) {
    TypeRencontre R;
    Rencontres.InitialiserContenu(R);
    R.Ident = Ident++;
    R.Etat = C.Etat;
    R.Place = C.Place;
    R.Duree = C.Duree;
    // 9999 is the number of no session seeded here, so the meeting refers to a session that cannot
    // be found.
    R.NumeroSessionRencontre = C.Session ? AvecSession : 9999;
    const Cardinal N = Rencontres.CreerArticleSansControle(R);
    SCOPED_TRACE(N);
    // A new options object for each meeting, so that nothing set during one case carries over to
    // the next.
    TRef<TOptionsVerificationArticle> O = Creer<TOptionsVerificationArticle>(true, TypeOptionsVerification{OV_AvecMessage});
    TRef<IErreur> E1, E2;
    // Both verifiers see every meeting, whatever its state. Each must leave the other's meetings
    // alone, which is why two faults at once stop the test.
    SiPlace.Tester(N, *O, E1);
    SiNonPlace.Tester(N, *O, E2);
    ASSERT_FALSE(E1 && E2);
    const TRef<IErreur> E = E1 ? E1 : E2;
    // An empty string stands for no fault on both sides, so a single comparison checks the
    // message, its absence and the meeting's number.
    EXPECT_EQ(E ? E->GetMessage() : String(), C.Faute ? C.Faute + IntToStr(N) : String());
    // The correction is applied to this local copy and the expectations read the copy; nothing
    // here writes it back to the table.
    TypeRencontre Apres = Rencontres.Lire(N);
    if (E1) SiPlace.CorrigerArticle(&Apres);
    if (E2) SiNonPlace.CorrigerArticle(&Apres);
    EXPECT_EQ(Apres.Etat, C.EtatApres);
    EXPECT_EQ(Apres.Place, C.PlaceApres);
  }
}

// An availability whose stored kind of element is 5 is deleted.
TEST_F(VerificateursVieScolaire, DisponibiliteDUnGenreInconnu) {
  TXiDisponibiliteRencontre& T = *FBase->Table<TXiDisponibiliteRencontre>();
  TypeDisponibiliteRencontre D;
  T.InitialiserContenu(D);
  D.Ident = 999;
  const Cardinal N = T.CreerArticleSansControle(D);
  // The value 5 is written directly into the stored record. The field is found by its name in the
  // table's field descriptions and written as a byte, which avoids going through the enumerated
  // type. The const_cast is needed to write through the pointer to the stored content.
  auto* Contenu = const_cast<void*>(T.ContenuArticle(T.GetArticle(N, gaNil)));
  *static_cast<Byte*>(T.GetInfosChamps()->GetInfoChamp(u"GenreElement")->Valeur(Contenu)) = 5;
  // The verifier is first run alone to check its exact message; the full correction comes after,
  // since it deletes the record that message is about.
  TVerificateurGenreElementDeDisponibiliteRencontre V;
  V.Init(FBase, &T);
  TRef<TOptionsVerificationArticle> O = Creer<TOptionsVerificationArticle>(true, TypeOptionsVerification{OV_AvecMessage});
  TRef<IErreur> E;
  V.Tester(N, *O, E);
  // Stops the test before E is dereferenced if no fault was returned.
  ASSERT_TRUE(E);
  EXPECT_EQ(E->GetMessage(), u"GenreElement incorrect pour la DisponibilitéRencontre numéro " + IntToStr(N));
  Corriger();
  EXPECT_FALSE(T.ArticleExiste(N));
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

// An internship session of the year 2026-09-01 to 2027-06-30, with what an internship names.
class VerificateursStages : public VerificateursVieScolaire {
 protected:
  // The order follows the references: the parent's base and student, the year, the type of
  // internship, then the session that names this type. The company and the subject only have to
  // exist before the first call to Stage.
  void SetUp() override {
    VerificateursVieScolaire::SetUp();
    // The last day is passed before the first: 30 June 2027, then 1 September 2026.
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30),
                                                                      EncodeDate(2026, 9, 1));
    TypeTypeDeStage Type{};
    Type.Ident = 1100;
    Type.Libelle = u"Atelier";
    const Cardinal NumeroType = FBase->Table<TXiTypeDeStage>()->CreerArticleSansControle(Type);
    // The label Printemps is part of the messages expected by the tests, so changing it here means
    // changing them too.
    FSession = Session(1101, u"Printemps", NumeroType);
    TypeEntreprise E;
    FBase->Table<TXiEntreprise>()->InitialiserContenu(E);
    E.Ident = 1102;
    E.RaisonSociale = u"Lenoir";
    FEntreprise = FBase->Table<TXiEntreprise>()->CreerArticleSansControle(E);
    TypeSujetDeStage Sujet{};
    Sujet.Ident = 1103;
    Sujet.Libelle = u"Vente";
    FSujet = FBase->Table<TXiSujetDeStage>()->CreerArticleSansControle(Sujet);
  }
  // The session is created without any linked resource; a test adds links with Lier.
  // DatesCouvertesParLesRessources relies on this for its empty session.
  Cardinal Session(Cardinal AIdent, const String& ALibelle, Cardinal AType) {
    TypeSessionDeStage S{};
    S.Ident = AIdent;
    S.Libelle = ALibelle;
    S.NumeroTypeDeStage = AType;
    return FBase->Table<TXiSessionDeStage>()->CreerArticleSansControle(S);
  }
  // The identifier comes from the number of classes already stored, so it moves on with each
  // creation. This member also hides the enumerator of the same name, which is why the tests write
  // TypeGenreRessource::Classe in full; the same goes for Groupe below.
  Cardinal Classe(const String& ANom) {
    TypeClasse C;
    FBase->Table<TXiClasse>()->InitialiserContenu(C);
    C.Ident = 1110 + FBase->Table<TXiClasse>()->NombreArticles();
    C.Nom = ANom;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  }
  Cardinal Groupe(const String& ANom) {
    TypeGroupe G;
    FBase->Table<TXiGroupe>()->InitialiserContenu(G);
    G.Ident = 1130 + FBase->Table<TXiGroupe>()->NombreArticles();
    G.NomVELTRAC = ANom;
    return FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
  }
  // Writes the link directly into the table, without the service the correction needs to add one,
  // so a test can prepare a session freely. AGenre says which table ARessource is a number of.
  void Lier(Cardinal ASession, TypeGenreRessource AGenre, Cardinal ARessource) {
    TXiRelationSessionDeStageRessource& T = *FBase->Table<TXiRelationSessionDeStageRessource>();
    TypeRelationSessionDeStageRessource R{};
    R.Ident = 1150 + T.NombreArticles();
    R.NumeroSessionDeStage = ASession;
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    T.CreerArticleSansControle(R);
  }
  // Creates an internship without any date range; Dates adds them one at a time. The company and
  // subject come from SetUp, so only the student and the session vary between tests.
  Cardinal Stage(Cardinal AEleve, Cardinal ASession) {
    TXiStage& T = *FBase->Table<TXiStage>();
    TypeStage S;
    T.InitialiserContenu(S);
    S.Ident = 1170 + T.NombreArticles();
    S.NumeroEleve = AEleve;
    S.NumeroSessionDeStage = ASession;
    S.NumeroEntreprise = FEntreprise;
    S.NumeroSujetDeStage = FSujet;
    return T.CreerArticleSansControle(S);
  }
  void Dates(Cardinal AStage, TDateTime ADebut, TDateTime AFin) {
    TXiDatesStage& T = *FBase->Table<TXiDatesStage>();
    TypeDatesStage D{};
    D.Ident = 1190 + T.NombreArticles();
    D.NumeroStage = AStage;
    D.DateDebut = ADebut;
    D.DateFin = AFin;
    T.CreerArticleSansControle(D);
  }
  // The internship's ranges, their first days.
  std::vector<TDateTime> Debuts(Cardinal AStage) {
    // The days follow the order of the table's list, and a test compares the whole vector, so both
    // the content and the order count.
    std::vector<TDateTime> L;
    for (Cardinal N : FBase->Table<TXiDatesStage>()->GetListeNumerosParStage(AStage))
      L.push_back(FBase->Table<TXiDatesStage>()->Lire(N).DateDebut);
    return L;
  }
  // The name is asked of the same kind of query for every expected message, so the tests do not
  // spell out how a surname and first name are displayed.
  String Nom(Cardinal AEleve) { return FBase->Requetes<TRequetesVisuEleve>()->GetNomIndividu(AEleve, MNP_Nom_Prenom); }
  // Adds the ending shared by the internship messages, which names the table and the record.
  static String Standard(const String& ATexte, Cardinal AStage) {
    return ATexte + u" (Table TXiStage ArticleNumero " + IntToStr(AStage) + u")";
  }
  Cardinal FSession = 0, FEntreprise = 0, FSujet = 0;
};

// The student's presence over the year in the session's groups and classes: a linked group is
// enough; a room does not count, and without class the internship is deleted; with a class, the
// class is linked and the internship passes when tested again.
TEST_F(VerificateursStages, PresenceDeLEleveDansLaSession) {
  // These are the bounds of the year set in SetUp, so a membership between them covers it
  // completely.
  const TDateTime Debut = EncodeDate(2026, 9, 1), Fin = EncodeDate(2027, 6, 30);
  const Cardinal G = Groupe(u"Atelier 1"), K = Classe(u"3B");
  // The session receives the group and, below, the room. The class K is left unlinked on purpose,
  // as the correction has to add it.
  Lier(FSession, TypeGenreRessource::Groupe, G);
  TypeSalle LaSalle;
  FBase->Table<TXiSalle>()->InitialiserContenu(LaSalle);
  LaSalle.Ident = 1199;
  LaSalle.Nom = u"S1";
  Lier(FSession, Salle, FBase->Table<TXiSalle>()->CreerArticleSansControle(LaSalle));
  const Cardinal DansGroupe = Eleve(u"Garnier"), SansClasse = Eleve(u"Lopez"), AvecClasse = Eleve(u"Morel");
  // Garnier is in the linked group and Morel in the unlinked class. Lopez belongs to nothing, so
  // there is no class the correction could link for this student.
  Membre(DansGroupe, TypeGenreRessource::Groupe, G, Debut, Fin);
  Membre(AvecClasse, TypeGenreRessource::Classe, K, Debut, Fin);
  const Cardinal S1 = Stage(DansGroupe, FSession), S2 = Stage(SansClasse, FSession), S3 = Stage(AvecClasse, FSession);
  const String NomSansClasse = Nom(SansClasse), NomAvecClasse = Nom(AvecClasse);
  const String Texte = Corriger();
  SCOPED_TRACE(StringVersUtf8(Texte));
  // The number is searched without any message text, so no line at all may concern the first
  // internship.
  EXPECT_EQ(Texte.find(u"TXiStage ArticleNumero " + IntToStr(S1) + u")"), String::npos);
  EXPECT_TRUE(FBase->Table<TXiStage>()->ArticleExiste(S1));
  // The fault and the deletion are searched as one text joined by a line break, so the deletion
  // must directly follow its own reason.
  EXPECT_NE(Texte.find(Standard(u"L'élève " + NomSansClasse +
                                    u" n'est présent dans aucune des ressources de la session Printemps du stage.",
                                S2) +
                       u"\r\n" + Standard(u"Suppression du stage car l'élève " + NomSansClasse + u" n'a pas de classe.", S2)),
            String::npos);
  EXPECT_FALSE(FBase->Table<TXiStage>()->ArticleExiste(S2));
  const String Absent = Standard(
      u"L'élève " + NomAvecClasse + u" n'est présent dans aucune des ressources de la session Printemps du stage.", S3);
  // Same pairing for Morel, with the addition of class 3B in place of the deletion. The position
  // of the pair is kept for the next search.
  const size_t Ligne = Texte.find(Absent + u"\r\n" + Standard(u"La classe 3B a été ajoutée à la session Printemps du stage.", S3));
  EXPECT_NE(Ligne, String::npos);
  // The internship is tested again after the link is added. A second copy of the fault past this
  // point would mean that the new link had not been taken into account.
  EXPECT_EQ(Texte.find(Absent, Ligne + 1), String::npos);
  // The test never linked K itself, so a relation number other than 0 can only come from the
  // correction.
  EXPECT_NE(FBase->Table<TXiRelationSessionDeStageRessource>()->GetNumeroRelation(FSession, TypeGenreRessource::Classe, K), 0u);
  EXPECT_TRUE(FBase->Table<TXiStage>()->ArticleExiste(S3));
}

// A class link the service refuses (no service) is reported once; the internship is kept.
TEST_F(VerificateursStages, LienRefuseUneLigne) {
  const Cardinal K = Classe(u"4A"), E = Eleve(u"Perrin");
  // The membership gives the student a class, so the correction tries to link it instead of
  // deleting the internship.
  Membre(E, TypeGenreRessource::Classe, K, EncodeDate(2026, 9, 1), EncodeDate(2027, 6, 30));
  const Cardinal S = Stage(E, FSession);
  TListeProxiesServicesInvocables Vide;
  // The services are emptied only after all the seeding and restored straight after the run,
  // before the first check that can end the test.
  TSetupBaseXi::SetServices(FBase, &Vide);
  const String Texte = Corriger();
  TSetupBaseXi::SetServices(FBase, Liste());
  const String Refus = Standard(u"La classe 4A n'a pas été ajoutée à la session Printemps du stage.", S);
  const size_t Premiere = Texte.find(Refus);
  ASSERT_NE(Premiere, String::npos) << StringVersUtf8(Texte);
  // A retry after the refusal would write the line again; the search starts just past the first
  // one to catch it.
  EXPECT_EQ(Texte.find(Refus, Premiere + 1), String::npos);
  EXPECT_TRUE(FBase->Table<TXiStage>()->ArticleExiste(S));
}

// The coverage of each date range by the session's links, as a table: which ranges are
// uncovered, then which ranges the correction keeps.
TEST_F(VerificateursStages, DatesCouvertesParLesRessources) {
  // The second session copies the type of the first and gets no link, so the two differ, for these
  // checks, by the class linked below.
  const Cardinal K = Classe(u"2C"), SessionVide = Session(1105, u"Hiver", FBase->Table<TXiSessionDeStage>()->Lire(FSession).NumeroTypeDeStage);
  Lier(FSession, TypeGenreRessource::Classe, K);
  TXiStage& Stages = *FBase->Table<TXiStage>();
  TVerificateurCoherenceStageClasseEtGroupe V;
  V.Init(FBase, &Stages);
  // The student's membership runs to 31 January 2027: November falls inside it, March after it but
  // still within the year, and June 2026 before the year begins.
  const TDateTime Avant = EncodeDate(2026, 6, 1), Nov = EncodeDate(2026, 11, 2), Mars = EncodeDate(2027, 3, 1);
  struct TCas {
    const char* Nom;
    bool AvecLiens;
    std::vector<TDateTime> Plages;  // each range Monday to Friday
    bool Faute;
    std::vector<TDateTime> Gardees;  // the ranges once corrected
  };
  // The student is in the class from September to January.
  const TCas Cas[] = {
      {"dans la classe", true, {Nov}, false, {Nov}},
      {"la seconde hors de la classe", true, {Nov, Mars}, true, {Nov}},
      {"avant l'annee avec un lien", true, {Avant}, false, {Avant}},
      {"avant l'annee sans lien", false, {Avant}, true, {Avant}},  // a range before the year stays
      {"toutes hors de la classe", true, {Mars, Mars + 7}, true, {}},
  };
  // Numbers the students, Simon1 and so on, so that each case has its own student, membership and
  // internship and leaves the others untouched.
  Integer Rang = 0;
  // In the second case, November lies within the membership and stays while March goes, leaving
  // {Nov}. In the last, 1 and 8 March both fall outside it and nothing is left.
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const Cardinal E = Eleve(u"Simon" + IntToStr(++Rang));
    Membre(E, TypeGenreRessource::Classe, K, EncodeDate(2026, 9, 1), EncodeDate(2027, 1, 31));
    const Cardinal S = Stage(E, C.AvecLiens ? FSession : SessionVide);
    // Dates count in days, so D + 4 turns Monday 2 November 2026 into Friday 6 November.
    for (TDateTime D : C.Plages) Dates(S, D, D + 4);
    // The options are created anew for each case because the correction is expected to set their
    // stop flag; a shared object would already carry it into the next case.
    TRef<TOptionsVerificationArticle> O =
        Creer<TOptionsVerificationArticle>(true, TypeOptionsVerification{OV_AvecMessage, OV_AvecCorrection});
    TRef<IErreur> Faute;
    // The test must precede the correction on the same verifier: Corriger acts on what the last
    // Tester found, as DatesCouvertesEntreDeuxTests shows.
    V.Tester(S, *O, Faute);
    // Ends the test on a mismatch, so the message below is never read from a null fault.
    ASSERT_EQ(bool(Faute), C.Faute);
    if (!Faute) continue;
    EXPECT_EQ(Faute->GetMessage(),
              Standard(u"Il n'y a pas de ressource liée à l'élève " + Nom(E) + u" dans les dates du stage", S));
    TRef<IErreur> Rapport;
    V.Corriger(S, *O, Rapport);
    ASSERT_TRUE(Rapport);
    EXPECT_EQ(Rapport->GetMessage(), Standard(u"Suppression des dates du stage incohérentes", S));
    // A correction also raises the stop flag on the options it was given.
    EXPECT_TRUE(O->GetArret());
    EXPECT_EQ(Debuts(S), C.Gardees);
  }
}

// Ranges found uncovered by one test and covered before the next are not reported, and the
// correction then does nothing.
TEST_F(VerificateursStages, DatesCouvertesEntreDeuxTests) {
  const Cardinal K = Classe(u"1A"), E = Eleve(u"Lucas");
  // The class is linked but the student is not yet in it, so the range of 1 to 5 March 2027 starts
  // out uncovered.
  Lier(FSession, TypeGenreRessource::Classe, K);
  const Cardinal S = Stage(E, FSession);
  Dates(S, EncodeDate(2027, 3, 1), EncodeDate(2027, 3, 5));
  TVerificateurCoherenceStageClasseEtGroupe V;
  V.Init(FBase, FBase->Table<TXiStage>());
  TRef<TOptionsVerificationArticle> O =
      Creer<TOptionsVerificationArticle>(true, TypeOptionsVerification{OV_AvecMessage, OV_AvecCorrection});
  TRef<IErreur> Faute, Rapport;
  V.Tester(S, *O, Faute);
  ASSERT_TRUE(Faute);
  // The membership now covers the whole year, and so the March range, with neither the link nor
  // the range changed.
  Membre(E, TypeGenreRessource::Classe, K, EncodeDate(2026, 9, 1), EncodeDate(2027, 6, 30));
  // Cleared so that the fault of the first test cannot be taken for a result of the second.
  Faute = nullptr;
  V.Tester(S, *O, Faute);
  EXPECT_FALSE(Faute);
  // The same verifier and options are used throughout. If the ranges found by the first test were
  // still remembered, this call would delete a range that is now covered.
  V.Corriger(S, *O, Rapport);
  EXPECT_FALSE(Rapport);
  // The single seeded range is still there.
  EXPECT_EQ(Debuts(S).size(), 1u);
}

}  // namespace
}  // namespace test
}  // namespace qv
