// The internships' tables: what an internship needs, the kinds' origins from their labels and
// their unique built-in origins, a session never linked to the empty class, the follow-up's free
// letter, the ranks of an internship's tutors and teachers, the sessions' stretches, and the
// internship queries on the bounds of a range.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/Requetes_Stage.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace test {
namespace {

// Sets up a school base with what an internship needs, then checks what the internship tables
// accept, refuse and list. The constructor creates records in order of dependence: the type before
// the session that names it, the logins before the student who holds them. ModeleStage() gives a
// valid record in memory, Stage() stores one and Dates() adds a range to it; several tests then
// spoil a single field to see which rule refuses. Each test gets a new fixture from GoogleTest,
// and with it a new base.
class TablesStages : public ::testing::Test {
 protected:
  TablesStages() {
    FBase->Parametres<TParametresContact>()->InitialiserValeurs();
    TypeRegimeSortie Regime{};
    Regime.Ident = 1;
    // The regime's number becomes the table's default before the student is created below, since
    // the student's set-up names no regime itself.
    FBase->Table<TXiRegimeSortie>()->SetNumeroRegimeSortieParDefaut(
        FBase->Table<TXiRegimeSortie>()->CreerArticleSansControle(Regime));
    TypeEtablissementBase Etablissement{};
    Etablissement.Ident = 1;
    FBase->Table<TXiEtablissementBase>()->CreerArticleSansControle(Etablissement);
    TypeTypeDeStage T{};
    T.Libelle = u"Atelier";
    FType = Table<TXiTypeDeStage>().Creer(T);
    TypeSujetDeStage S{};
    S.Libelle = u"Vente";
    FSujet = Table<TXiSujetDeStage>().Creer(S);
    TypeEntreprise E;
    Table<TXiEntreprise>().InitialiserContenu(E);
    E.RaisonSociale = u"Lenoir";
    FEntreprise = Table<TXiEntreprise>().Creer(E);
    TypeSessionDeStage D{};
    D.Libelle = u"Printemps";
    D.NumeroTypeDeStage = FType;
    FSession = Table<TXiSessionDeStage>().Creer(D);
    TypeEleve L;
    TableEleves(*FBase)->InitialiserContenu(L);
    L.Nom = u"Durand";
    L.InfoNaissance.Date = 40000;
    L.NumeroAuthentifiant = Login(GAut_Dorvan, GConnex_Eleves);
    L.NumeroAuthentifiantENT = Login(GAut_ENT, GConnex_Eleves);
    FEleve = TableEleves(*FBase)->Creer(L);
  }
  Cardinal Login(TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
    TXiAuthentifiant& Logins = *FBase->Table<TXiAuthentifiant>();
    TypeAuthentifiant A;
    Logins.InitialiserAuthentifiant(AGenre, AConnexion, A);
    // The counter keeps logins distinct within one base: the student takes login1 and login2, so
    // the three tutors created in a later test take login3 to login8.
    A.Login.SetValeur(u"login" + IntToStr(static_cast<Integer>(++FLogins)));
    return Logins.Creer(A);
  }
  template <class TTable>
  TTable& Table() {
    return *FBase->Table<TTable>();
  }
  // Nothing is stored here. The braces zero the fields that are not set, the offer among them, so
  // the model is already an internship without offer. Callers receive their own copy and may
  // change it before Creer.
  TypeStage ModeleStage() const {
    TypeStage S{};
    S.NumeroEleve = FEleve;
    S.NumeroSessionDeStage = FSession;
    S.NumeroEntreprise = FEntreprise;
    S.NumeroSujetDeStage = FSujet;
    return S;
  }
  Cardinal Stage() { return Table<TXiStage>().Creer(ModeleStage()); }
  Cardinal Dates(Cardinal AStage, TDateTime ADebut, TDateTime AFin) {
    // Braces fill the fields by position, so the order internship, start, end must be kept; the
    // leading 0 leaves the ident to the table.
    return Table<TXiDatesStage>().Creer(TypeDatesStage{0, AStage, ADebut, AFin});
  }
  Cardinal Professeur(Cardinal AIdent) {
    TypeProfesseur P{};
    P.Ident = AIdent;
    P.Nom = u"P" + IntToStr(Integer(AIdent));
    return Table<TXiProfesseur>().CreerArticleSansControle(P);
  }
  // Owns the tables, so references from Table() hold as long as the fixture lives. It is
  // initialised before the constructor's body, which uses it from its first line.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  Cardinal FLogins = 0;
  Cardinal FType = 0, FSujet = 0, FEntreprise = 0, FSession = 0, FEleve = 0;
};

// Without offer an internship is accepted; without subject, company, session or student refused.
TEST_F(TablesStages, CeQuIlFautAUnStage) {
  struct TCas {
    const char* Nom;
    Cardinal TypeStage::*Champ;
    bool Accepte;
  } Cas[] = {{"sans offre", &TypeStage::NumeroOffreDeStage, true},
             {"sans sujet", &TypeStage::NumeroSujetDeStage, false},
             {"sans entreprise", &TypeStage::NumeroEntreprise, false},
             {"sans session", &TypeStage::NumeroSessionDeStage, false},
             {"sans élève", &TypeStage::NumeroEleve, false}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // A fresh model for each row keeps the cleared field the sole difference; reusing one record
    // would carry over the zeros of earlier rows.
    TypeStage S = ModeleStage();
    S.*C.Champ = 0;
    if (C.Accepte)
      EXPECT_NE(Table<TXiStage>().Creer(S), 0u);
    else
      EXPECT_ANY_THROW(Table<TXiStage>().Creer(S));
  }
  // Has the same content as the internship accepted in the loop, so two identical internships can
  // coexist. Once this one is deleted, its number gives a subject of 0, as number 0 does.
  const Cardinal S = Stage();
  EXPECT_EQ(Table<TXiStage>().GetNumeroSujet(S), FSujet);
  Table<TXiStage>().Supprimer(S);
  EXPECT_EQ(Table<TXiStage>().GetNumeroSujet(S), 0u);
  EXPECT_EQ(Table<TXiStage>().GetNumeroSujet(0), 0u);
  EXPECT_EQ(Table<TXiStage>().GetSujetDetaille(S), u"");
  EXPECT_ANY_THROW(Table<TXiSujetDeStage>().Supprimer(FSujet));  // the first internship still uses it
}

// A label's built-in origin: trimmed, case ignored, in the built-in order; the built-in origins
// once each, the users' kinds any number of times.
TEST_F(TablesStages, OriginesDesTypes) {
  struct TCas {
    const char16_t* Libelle;
    TypeOrigineCreationTypeDeStage Origine;
  } Cas[] = {{u" ouvrier ", OCTDS_Pre_Ouvrier},
             {u"Ouvriers", OCTDS_Utilisateur},
             {u"\tEN ENTREPRISE", OCTDS_Pre_EnEntreprise},
             {u"domaine professionnel", OCTDS_Pre_DomaineProfessionnel},
             {u"", OCTDS_Utilisateur}};
  // The whole trimmed label must match: "Ouvriers", one letter longer than the built-in label, is
  // a user's kind. The leading tab of the third row is trimmed like a blank.
  for (const TCas& C : Cas) EXPECT_EQ(TXiTypeDeStage::OrigineDeLibelle(C.Libelle), C.Origine) << StringVersUtf8(C.Libelle);
  TXiTypeDeStage& Types = Table<TXiTypeDeStage>();
  for (const char16_t* L : {u"Stage A", u"Stage B"}) EXPECT_NE(Types.Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, L}), 0u);
  EXPECT_NE(Types.Creer(TypeTypeDeStage{0, OCTDS_Pre_Ouvrier, u"Ouvrier"}), 0u);
  // The label is new, so the origin alone causes this refusal. The next line does the reverse: its
  // origin may repeat, but its label differs from the fixture's "Atelier" by case alone.
  EXPECT_ANY_THROW(Types.Creer(TypeTypeDeStage{0, OCTDS_Pre_Ouvrier, u"Ouvrier bis"}));
  EXPECT_ANY_THROW(Types.Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, u"ATELIER"}));  // the label once, case ignored
  EXPECT_EQ(Types.GetNumeroParLibelle(u" atelier", true), FType);
}

// A session concerns a class or a group once, never the built-in empty class.
TEST_F(TablesStages, RessourcesDeSession) {
  TXiClasse& Classes = Table<TXiClasse>();
  TypeClasse C{};
  C.Ident = 1;
  C.Nom = u"";
  const Cardinal Vide = Classes.CreerArticleSansControle(C);
  Classes.SetNumeroClasseVide(Vide);
  C.Ident = 2;
  C.Nom = u"3A";
  const Cardinal Classe3A = Classes.CreerArticleSansControle(C);
  // Comes after SetNumeroClasseVide so that the empty class's number is known when the tables
  // declare their forbidden values.
  FBase->DeclarerValeursInterditesDesTables();
  TXiRelationSessionDeStageRessource& Liens = Table<TXiRelationSessionDeStageRessource>();
  const auto Lien = [&](Cardinal AClasse) {
    return Liens.Creer(TypeRelationSessionDeStageRessource{0, FSession, TypeGenreRessource::Classe, AClasse});
  };
  const Cardinal L = Lien(Classe3A);
  // Repeats the session, kind and class of the link just created; the lambda varies the class
  // alone, so this is the same link again.
  EXPECT_ANY_THROW(Lien(Classe3A));
  EXPECT_ANY_THROW(Lien(Vide));
  EXPECT_EQ(Liens.GetNumeroRelation(FSession, TypeGenreRessource::Classe, Classe3A), L);
  EXPECT_EQ(Liens.GetListeNumerosParRessource(Classe3A, TypeGenreRessource::Classe), TCardinalDynArray{L});
  TCardinalDynArray Classes3;
  // Fills the caller's array with the classes themselves, whereas the list by resource just above
  // returns the numbers of the links.
  Liens.GetListeRessourcesDeGenre(FSession, TypeGenreRessource::Classe, Classes3);
  EXPECT_EQ(Classes3, TCardinalDynArray{Classe3A});
}

// The follow-up's letter: 0, the free letter or an existing template.
TEST_F(TablesStages, LaLettreLibreDuSuivi) {
  TypeObjetDossier O{};
  O.Libelle = u"Visite";
  const Cardinal Objet = Table<TXiObjetDossier>().Creer(O);
  const Cardinal S = Stage();
  // Both values must be stored unchanged, although neither comes from a template created here. The
  // loop also shows that one internship accepts two follow-ups with the same object.
  for (const Cardinal Lettre : {Cardinal(0), CLettreLibreSuiviStage}) {
    TypeSuiviStage F{};
    F.NumeroStage = S;
    F.NumeroObjetDossier = Objet;
    F.NumeroLettreType = Lettre;
    const Cardinal N = Table<TXiSuiviStage>().Creer(F);
    EXPECT_EQ(Table<TXiSuiviStage>().Lire(N).NumeroLettreType, Lettre);
  }
  TypeSuiviStage F{};
  F.NumeroStage = S;
  F.NumeroObjetDossier = Objet;
  // No template 77 has been created, so the reference leads nowhere. The other fields repeat those
  // accepted in the loop, which leaves the letter as the cause of the refusal.
  F.NumeroLettreType = 77;
  EXPECT_ANY_THROW(Table<TXiSuiviStage>().Creer(F));
}

// An internship's tutors and teachers come by rank whatever their creation order, equal ranks by
// number; one tutor or teacher once.
TEST_F(TablesStages, RangsDesTuteursEtDesProfesseurs) {
  const Cardinal S = Stage();
  TXiMaitreDeStage& Maitres = Table<TXiMaitreDeStage>();
  Cardinal M[3];
  for (int I = 0; I < 3; ++I) {
    TypeMaitreDeStage T;
    Maitres.InitialiserContenu(T);
    T.NumeroEntreprise = FEntreprise;
    T.Nom = u"Tuteur" + IntToStr(I);
    T.NumeroAuthentifiant = Login(GAut_Dorvan, GConnex_MaitresStages);
    T.NumeroAuthentifiantENT = Login(GAut_ENT, GConnex_MaitresStages);
    M[I] = Maitres.Creer(T);
  }
  TXiRelationStageMaitreDeStage& LiensM = Table<TXiRelationStageMaitreDeStage>();
  // The first link created has the highest rank and must come out last: ranks 3, 1, 1 are listed
  // as R1a, R1b, R3, the two equal ranks staying in the order of their numbers.
  const Cardinal R3 = LiensM.Creer(TypeRelationStageMaitreDeStage{0, S, M[0], u"", 3});
  const Cardinal R1a = LiensM.Creer(TypeRelationStageMaitreDeStage{0, S, M[1], u"", 1});
  const Cardinal R1b = LiensM.Creer(TypeRelationStageMaitreDeStage{0, S, M[2], u"", 1});
  EXPECT_EQ(LiensM.GetListeNumerosParStage(S), (TCardinalDynArray{R1a, R1b, R3}));
  // No other link has rank 0, but M[0] is already tied to this internship with rank 3: the pair of
  // internship and tutor decides, not the rank.
  EXPECT_ANY_THROW(LiensM.Creer(TypeRelationStageMaitreDeStage{0, S, M[0], u"", 0}));
  EXPECT_EQ(LiensM.GetNumeroRelation(S, M[2]), R1b);

  TXiRelationStageProfesseur& LiensP = Table<TXiRelationStageProfesseur>();
  const Cardinal P1 = Professeur(1), P2 = Professeur(2);
  // Here the rank stands before the text, the reverse of the tutors' relation, and the braces fill
  // by position. Rank 0 is valid and sorts first, so Q0 precedes Q2 although it was created after
  // it.
  const Cardinal Q2 = LiensP.Creer(TypeRelationStageProfesseur{0, S, P1, 2, u""});
  const Cardinal Q0 = LiensP.Creer(TypeRelationStageProfesseur{0, S, P2, 0, u""});
  EXPECT_EQ(LiensP.GetListeNumerosParStage(S), (TCardinalDynArray{Q0, Q2}));
  EXPECT_ANY_THROW(LiensP.Creer(TypeRelationStageProfesseur{0, S, P1, 5, u""}));
  EXPECT_ANY_THROW(LiensP.Creer(TypeRelationStageProfesseur{0, S, 0, 5, u""}));
  EXPECT_ANY_THROW(Table<TXiStage>().Supprimer(S));  // its links hold it
}

// A session's stretches: two of one start kept in creation order; the session held while one
// names it.
TEST_F(TablesStages, EtenduesDeSession) {
  TXiDatesSession& Etendues = Table<TXiDatesSession>();
  // Created first but starting last, B closes the list. A2 ends before A1, on 46001 against 46005,
  // and still follows it, so the end date plays no part in the order.
  const Cardinal B = Etendues.Creer(TypeDatesSession{0, FSession, 46010, 46020});
  const Cardinal A1 = Etendues.Creer(TypeDatesSession{0, FSession, 46000, 46005});
  const Cardinal A2 = Etendues.Creer(TypeDatesSession{0, FSession, 46000, 46001});
  EXPECT_EQ(Etendues.GetListeDatesDeSession(FSession), (TCardinalDynArray{A1, A2, B}));
  EXPECT_ANY_THROW(Table<TXiSessionDeStage>().Supprimer(FSession));
  EXPECT_ANY_THROW(Etendues.Creer(TypeDatesSession{0, 0, 46000, 46001}));
}

// On an internship at both bounds of a range, not before nor after, interrupted too; a period
// meets a range it only touches.
TEST_F(TablesStages, EnStageALaDate) {
  const Cardinal S = Stage();
  // The two ranges leave a gap from 46005 to 46009, which the last period below falls into.
  Dates(S, 46000, 46004);
  Dates(S, 46010, 46012);
  TypeStage Interrompu = Table<TXiStage>().Lire(S);
  Interrompu.Etat = ST_Interrompu;
  // The interruption falls inside the first range, yet 46004 and 46011 are expected to count
  // below: neither the state nor this date shortens the ranges.
  Interrompu.DateInterruption = 46001;
  Table<TXiStage>().Modifier(S, Interrompu);
  const TRequetesStage& Q = *FBase->Requetes<TRequetesStage>();
  // Fractions of a day count: 46002.5 lies inside the first range, 46004 is its last accepted
  // moment and 46004.1 is already out, so a time later on the final day is refused.
  struct TCas {
    TDateTime Date;
    bool EnStage;
  } Cas[] = {{46000, true}, {46004, true}, {46002.5, true}, {45999.9, false}, {46004.1, false}, {46011, true}};
  for (const TCas& C : Cas) EXPECT_EQ(Q.EstEnStageALaDate(FEleve, C.Date), C.EnStage) << C.Date;
  EXPECT_FALSE(Q.EstEnStageALaDate(0, 46000));
  // The ranges are tested separately, not as one span from 46000 to 46012: 46005 to 46009 lies
  // within that span but in the gap, and is refused. 45990 to 46000 shares a single date with the
  // first range and is accepted.
  struct TPeriode {
    TDateTime Debut, Fin;
    bool Chevauche;
  } Periodes[] = {{45990, 46000, true}, {45990, 45999, false}, {46004, 46009, true}, {46005, 46009, false}};
  for (const TPeriode& P : Periodes)
    EXPECT_EQ(Q.StageChevauchePeriode(S, P.Debut, P.Fin), P.Chevauche) << P.Debut << " " << P.Fin;
}

}  // namespace
}  // namespace test
}  // namespace qv
