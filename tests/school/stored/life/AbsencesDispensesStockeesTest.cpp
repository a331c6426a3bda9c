// The stored layouts of exemptions, meal absences, national-format lines and absence sequences:
// the layout each base gets, the current records of a real base file as their byte fixtures, the
// older records of every size, and the ten example sequences.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include "core/objets/DictionnaireExtensions.h"

#include <bit>

#include "school/stored/life/NetTableDor_AbsenceFormatGEP.h"
#include "school/stored/life/NetTableDor_AbsenceRepas.h"
#include "school/stored/life/NetTableDor_Dispense.h"
#include "school/stored/life/NetTableDor_SequenceAbsence.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// The sequences' service as the manager calls it: the table's checked creation, the times read
// from their whole hours ("08H00").
class TServicesSequencesEssai : public TServicesConversionRefuses {
 public:
  Cardinal CreerSequenceAbsence(TBaseXi* ABase, const String& ACode, const String& ADebut, const String& AFin,
                                Byte AGenre) override {
    const auto Heure = [](const String& T) { return ((T[0] - u'0') * 10 + (T[1] - u'0')) / 24.0; };
    return CreerDansTable<TXiSequenceAbsence>(ABase, [&](TypeSequenceAbsence& S) {
      S.CodeSequence = ACode;
      S.ChaineHeureDebut = ADebut;
      S.ChaineHeureFin = AFin;
      S.HeureDebutSequence = Heure(ADebut);
      S.HeureFinSequence = Heure(AFin);
      S.GenreSequence = static_cast<TypeGenreSequence>(AGenre);
      S.OrigineCreation = TXiSequenceAbsence::OrigineCreationDeCode(ACode);
    });
  }
};

class AbsencesDispensesStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }
  // The student of ident 40 and the subject of ident 50 the records refer to.
  static void References(TBaseXiVlt& X) {
    EleveStockeEssai(X);
    TypeMatiere M{};
    M.Ident = 50;
    M.Libelle = u"Sport";
    M.Code = u"EPS";
    X.Table<TXiMatiere>()->CreerArticleSansControle(M);
  }
  template <class TTable>
  static typename TTable::TEnregistrement Lu(TBaseDorEssai& ABase, Cardinal AIdent) {
    const TTable& T = *ABase.Xi().Table<TTable>();
    const Cardinal N = T.NumeroDeIdent(AIdent);
    if (N == 0) throw Exception(u"no article " + IntToStr(static_cast<Integer>(AIdent)));
    return T.Lire(N);
  }
  static void Lire(TBaseDorEssai& ABase, const char16_t* ATable, const TOctetsBloc& AOctets, TRef<IErreur>& AErreur) {
    LireArticles(StockeeDe(ABase, ATable), AOctets.Octets(), 1, AErreur);
  }
  TRef<TServicesSequencesEssai> FServices{Creer<TServicesSequencesEssai>()};
};

TEST_F(AbsencesDispensesStockees, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"DISPENSE", PQV_VELTRAC, {10, 5}, u"TNetDispenseVLTAvant11_0_0"},
      {u"DISPENSE", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetDispenseVltAvantDorvan"},
      {u"DISPENSE", PQV_VELTRAC, {19, 9}, u"TNetDispenseVltAvantDorvan"},
      {u"DISPENSE", PQV_VELTRAC, {20}, u"TNetDispense"},
      {u"DISPENSE", PQV_KRT, {19, 9}, u""},
      {u"DISPENSE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetDispense"},
      {u"ABSENCEREPAS", PQV_VELTRAC, {10, 5}, u"TNetAbsenceRepasVLTAvant11_0_0"},
      {u"ABSENCEREPAS", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetAbsenceRepas"},
      {u"ABSENCEREPAS", PQV_KRT, {19, 9}, u""},
      {u"ABSENCEFORMATGEP", PQV_VELTRAC, {10, 5}, u"TNetAbsenceFormatGEPVLTAvant11_0_0"},
      {u"ABSENCEFORMATGEP", PQV_VELTRAC, {11, 5}, u"TNetAbsenceFormatGEPVLTAvant12_0_0"},
      {u"ABSENCEFORMATGEP", PQV_VELTRAC, {12}, u"TNetAbsenceFormatGEP"},
      {u"ABSENCEFORMATGEP", PQV_DORVAN, {19, 9}, u""},
      {u"SEQUENCEABSENCE", PQV_VELTRAC, {10, 5}, u"TNetSequenceAbsenceVLTAvant11_0_0"},
      {u"SEQUENCEABSENCE", PQV_VELTRAC, {19, 9}, u"TNetSequenceAbsenceVLTAvantDorvan"},
      {u"SEQUENCEABSENCE", PQV_VELTRAC, {20}, u"TNetSequenceAbsence"},
      {u"SEQUENCEABSENCE", PQV_KRT, {20, 0, 0, 0}, u"TNetSequenceAbsence"},
      {u"SEQUENCEABSENCE", PQV_ZQ, {9}, u"TNetSequenceAbsence"},
  });
}

// A new base file keeps one article of each table as its bytes: an exemption (32), a meal absence
// (37), a national-format line (37), a sequence (34), each string adding its UTF-8 length; the
// references come back, both meals' set bytes as stored.
TEST_F(AbsencesDispensesStockees, UneBaseFichierRelitChaqueTableALIdentique) {
  const std::vector<TArticleStocke> Articles = {
      {u"DISPENSE", TOctetsBloc().C(CanariArticle).C(100).C(40).C(50).D(46000).D(46030).Chaine(u"Plâtre").Octets()},
      {u"ABSENCEREPAS",
       TOctetsBloc().C(CanariArticle).C(101).C(40).D(46001).Octet(0b101).Octet(0b010).B(true).C(0).D(46010).B(true).C(0).B(false).Octets()},
      {u"ABSENCEFORMATGEP",
       TOctetsBloc().C(CanariArticle).C(102).C(40).C(0).D(46002.3).D(46002.7).Octet(T_Absence).Valeur<Single>(1.5f).C(0).Octets()},
      {u"SEQUENCEABSENCE", TOctetsBloc()
                               .C(CanariArticle).C(103).Octet(OCSA_Utilisateur).Chaine(u"N1").D(18 / 24.0).D(19 / 24.0)
                               .Chaine(u"18H00").Chaine(u"19H00").Octet(SeqNuit).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("vie-scolaire.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) { References(B.Xi()); },
      [](TBaseDorEssai& Relue) {
        const Cardinal Eleve = test::TableEleves(Relue.Xi())->NumeroDeIdent(40);
        const TypeDispense D = Lu<TXiDispense>(Relue, 100);
        EXPECT_EQ(D.NumeroEleve, Eleve);
        EXPECT_EQ(Relue.Xi().Table<TXiMatiere>()->Lire(D.NumeroMatiere).Code, u"EPS");
        EXPECT_EQ(D.Commentaire, u"Plâtre");
        const TypeAbsenceRepas R = Lu<TXiAbsenceRepas>(Relue, 101);
        EXPECT_EQ(R.GenreAbsenceRepas[RepasMidi], (TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee}));
        EXPECT_EQ(R.GenreAbsenceRepas[RepasSoir], (TypeSetEtatAbsenceRepas{EAR_Effective}));
        EXPECT_EQ(Lu<TXiAbsenceFormatGEP>(Relue, 102).DjAjustees, 1.5f);
        // The new base got the ten examples, the base read again none more.
        EXPECT_EQ(Relue.Xi().Table<TXiSequenceAbsence>()->NombreArticles(), 11u);
      });
}

// Every older size, hand-built, converts: the comment and codes from their short texts, the
// dates after the padding, the meal absence's letter and SMS flags under their older names, the
// national-format line's last field read as its genre says, the sequences' origins from their
// codes.
TEST_F(AbsencesDispensesStockees, LesEnregistrementsAnciensSontConvertis) {
  {  // this product below 11: aligned records without a marker
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    References(Base.Xi());
    TOctetsBloc Dispense, Repas, Retard, Absence, Sequence;
    ChaineCourteAnsi<47>(Dispense.C(1).C(40).C(50).C(0).D(46000).D(46030), u"Plâtre");
    Repas.C(2).C(40).D(46001).Octet(0b101).Octet(0).B(true).Octet(0).C(0).D(46010).B(true).Octet(0).Octet(0).Octet(0)
        .C(0).B(true).Brut(TBytes(7));
    Retard.C(3).C(40).C(0).C(0).D(46002).D(46003).Octet(T_Retard).Brut(TBytes(3)).C(3);
    Absence.C(4).C(40).C(0).C(0).D(46002).D(46003).Octet(T_Absence).Brut(TBytes(3)).C(std::bit_cast<Cardinal>(2.5f));
    ChaineCourteAnsi<5>(ChaineCourteAnsi<5>(ChaineCourteAnsi<3>(Sequence.C(5), u" m2 ").D(9 / 24.0).D(10 / 24.0), u"09H00"), u"10H00")
        .Octet(SeqMatin).Brut(TBytes(3));
    for (const auto& [Table, Octets] : std::initializer_list<std::pair<const char16_t*, const TOctetsBloc*>>{
             {u"DISPENSE", &Dispense}, {u"ABSENCEREPAS", &Repas}, {u"ABSENCEFORMATGEP", &Retard},
             {u"ABSENCEFORMATGEP", &Absence}, {u"SEQUENCEABSENCE", &Sequence}}) {
      TRef<IErreur> Erreur;
      Lire(Base, Table, *Octets, Erreur);
      EXPECT_FALSE(Erreur) << StringVersUtf8(Table) << " " << StringVersUtf8(Messages(Erreur));
    }
    const Cardinal Eleve = test::TableEleves(Base.Xi())->NumeroDeIdent(40);
    const TypeDispense D = Lu<TXiDispense>(Base, 1);
    EXPECT_EQ(D.NumeroEleve, Eleve);
    EXPECT_EQ(D.DateDebut, 46000);
    EXPECT_EQ(D.DateFin, 46030);
    EXPECT_EQ(D.Commentaire, u"Plâtre");
    const TypeAbsenceRepas R = Lu<TXiAbsenceRepas>(Base, 2);
    EXPECT_EQ(R.GenreAbsenceRepas[RepasMidi], (TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee}));
    EXPECT_TRUE(R.Reglee);
    EXPECT_EQ(R.DateEcheance, 46010);
    EXPECT_TRUE(R.EnvoyerLettre);
    EXPECT_TRUE(R.EnvoyerSMS);
    const TypeAbsenceFormatGEP LRetard = Lu<TXiAbsenceFormatGEP>(Base, 3);
    EXPECT_EQ(LRetard.NbRetards, 3u);
    EXPECT_EQ(LRetard.DjAjustees, 0.0f);
    EXPECT_EQ(LRetard.DateHeureDebut, 46002);
    const TypeAbsenceFormatGEP LAbsence = Lu<TXiAbsenceFormatGEP>(Base, 4);
    EXPECT_EQ(LAbsence.NbRetards, 0u);
    EXPECT_EQ(LAbsence.DjAjustees, 2.5f);
    const TypeSequenceAbsence S = Lu<TXiSequenceAbsence>(Base, 5);
    EXPECT_EQ(S.OrigineCreation, OCSA_Expl_M2);
    EXPECT_EQ(S.ChaineHeureFin, u"10H00");
    EXPECT_EQ(S.HeureDebutSequence, 9 / 24.0);
  }
  {  // this product from 11: short texts of UTF-16 units, field by field with markers
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    References(Base.Xi());
    TOctetsBloc Dispense, Ligne, Sequence;
    for (TOctetsBloc* B : {&Dispense, &Ligne, &Sequence}) B->C(CanariArticle);
    ChaineCourte<40>(Dispense.C(1).C(40).C(50).D(46000).D(46030), u"Entorse");
    Ligne.C(2).C(40).C(0).D(46002).D(46003).Octet(T_Retard).C(7);
    ChaineCourte<5>(ChaineCourte<5>(ChaineCourte<2>(Sequence.C(3), u"X9").D(0.5).D(0.6), u"12H00"), u"14H24").Octet(SeqRepas);
    for (const auto& [Table, Octets] : std::initializer_list<std::pair<const char16_t*, const TOctetsBloc*>>{
             {u"DISPENSE", &Dispense}, {u"ABSENCEFORMATGEP", &Ligne}, {u"SEQUENCEABSENCE", &Sequence}}) {
      TRef<IErreur> Erreur;
      Lire(Base, Table, *Octets, Erreur);
      EXPECT_FALSE(Erreur) << StringVersUtf8(Table) << " " << StringVersUtf8(Messages(Erreur));
    }
    EXPECT_EQ(Lu<TXiDispense>(Base, 1).Commentaire, u"Entorse");
    EXPECT_EQ(Lu<TXiAbsenceFormatGEP>(Base, 2).NbRetards, 7u);
    const TypeSequenceAbsence S = Lu<TXiSequenceAbsence>(Base, 3);
    EXPECT_EQ(S.OrigineCreation, OCSA_Utilisateur);
    EXPECT_EQ(S.GenreSequence, SeqRepas);
    EXPECT_EQ(S.CodeSequence, u"X9");
  }
}

// The national-format line's references: a stored student of 0 is an error of the record, the
// line kept; a line without student is written with 0 and no error; a reason (its tables are
// placeholder tables) reads 0 with its error; a genre out of its type is an error, read as an absence.
TEST_F(AbsencesDispensesStockees, LesReferencesDUneLigneAuFormatNational) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  References(Base.Xi());
  struct TCas {
    const char* Nom;
    Cardinal IdentEleve, IdentMotif;
    Byte Genre;
    bool Erreur;
  };
  const TCas Cas[] = {
      {"student and no reason", 40, 0, T_Retard, false},
      {"no student", 0, 0, T_Absence, true},
      {"a reason", 40, 9, T_Retard, true},
      {"genre out of range", 40, 0, 2, true},
  };
  Cardinal Ident = 10;
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TRef<IErreur> Erreur;
    Lire(Base, u"ABSENCEFORMATGEP",
         TOctetsBloc().C(CanariArticle).C(++Ident).C(C.IdentEleve).C(C.IdentMotif).D(1).D(2).Octet(C.Genre).Valeur<Single>(0).C(4),
         Erreur);
    EXPECT_EQ(static_cast<bool>(Erreur), C.Erreur) << StringVersUtf8(Messages(Erreur));
    const TypeAbsenceFormatGEP L = Lu<TXiAbsenceFormatGEP>(Base, Ident);
    EXPECT_EQ(L.NumeroMotif, 0u);
    EXPECT_EQ(L.Genre, C.Genre == T_Retard ? T_Retard : T_Absence);
  }
  EXPECT_EQ(EcrireArticle(StockeeDe(Base, u"ABSENCEFORMATGEP"), Base.Xi().Table<TXiAbsenceFormatGEP>()->NumeroDeIdent(12)),
            TOctetsBloc().C(CanariArticle).C(12).C(0).C(0).D(1).D(2).Octet(T_Absence).Valeur<Single>(0).C(4).Octets());
}

// A stored base holding one exemption twice (student, subject and period) keeps the first and
// reports the second.
TEST_F(AbsencesDispensesStockees, UneDispenseEnDoubleEstSignalee) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  References(Base.Xi());
  const auto Octets = [](Cardinal AIdent, const String& ACommentaire) {
    return TOctetsBloc().C(CanariArticle).C(AIdent).C(40).C(50).D(46000).D(46030).Chaine(ACommentaire);
  };
  TRef<IErreur> Erreur;
  Lire(Base, u"DISPENSE", Octets(1, u"Plâtre"), Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  Lire(Base, u"DISPENSE", Octets(2, u"Attelle"), Erreur);
  EXPECT_TRUE(Erreur);
  const TXiDispense& Dispenses = *Base.Xi().Table<TXiDispense>();
  EXPECT_EQ(Dispenses.NombreArticles(), 1u);
  EXPECT_EQ(Lu<TXiDispense>(Base, 1).Commentaire, u"Plâtre");
}

// A stored base holding two sequences of one built-in origin keeps the first and reports the
// second; the school's own sequences are as many as their codes.
TEST_F(AbsencesDispensesStockees, UneOrigineDeSequenceEnDoubleEstSignalee) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  const auto Octets = [](Cardinal AIdent, TypeOrigineCreationSequenceAbsence AOrigine, const String& ACode) {
    return TOctetsBloc().C(CanariArticle).C(AIdent).Octet(AOrigine).Chaine(ACode).D(0.5).D(0.6).Chaine(u"12H00")
        .Chaine(u"14H24").Octet(SeqRepas);
  };
  struct TSequence {
    Cardinal Ident;
    TypeOrigineCreationSequenceAbsence Origine;
    const char16_t* Code;
  };
  TRef<IErreur> Erreur;
  for (const TSequence& S : {TSequence{1, OCSA_Expl_M1, u"M1"}, TSequence{3, OCSA_Utilisateur, u"X1"},
                             TSequence{4, OCSA_Utilisateur, u"X2"}}) {
    Lire(Base, u"SEQUENCEABSENCE", Octets(S.Ident, S.Origine, S.Code), Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  }
  Lire(Base, u"SEQUENCEABSENCE", Octets(2, OCSA_Expl_M1, u"ZZ"), Erreur);
  EXPECT_TRUE(Erreur);
  EXPECT_EQ(Base.Xi().Table<TXiSequenceAbsence>()->NombreArticles(), 3u);
  EXPECT_EQ(Lu<TXiSequenceAbsence>(Base, 1).CodeSequence, u"M1");
}

// The ten example sequences go to a table that was empty, each with its times and genre; a second
// load creates nothing; a table holding a sequence of its own, or a read-only base, gets none.
TEST_F(AbsencesDispensesStockees, LesSequencesExemplesVontAUneTableVide) {
  struct TCas {
    const char* Nom;
    bool UneSequence, LectureSeule;
    Cardinal Attendues;
  };
  const TCas Cas[] = {{"new base", false, false, 10}, {"own sequence", true, false, 1}, {"read only", false, true, 0}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TXiSequenceAbsence& Sequences = *Base.Xi().Table<TXiSequenceAbsence>();
    if (C.UneSequence) {
      TypeSequenceAbsence S{};
      S.Ident = 1;
      S.CodeSequence = u"M3";
      Sequences.CreerArticleSansControle(S);
    }
    for (int Fois = 0; Fois < 2; ++Fois) {
      Base.Xi().InitialiserArticlesInitiaux(&TXiSequenceAbsence::Classe(), C.LectureSeule);
      EXPECT_EQ(Sequences.NombreArticles(), C.Attendues);
    }
  }
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Base.Xi().InitialiserArticlesInitiaux(&TXiSequenceAbsence::Classe(), false);
  const TXiSequenceAbsence& Sequences = *Base.Xi().Table<TXiSequenceAbsence>();
  const TypeSequenceAbsence M1 = Sequences.Lire(Sequences.NumeroDeCode(u"M1"));
  EXPECT_EQ(M1.OrigineCreation, OCSA_Expl_M1);
  EXPECT_EQ(M1.ChaineHeureDebut, u"08H00");
  EXPECT_EQ(M1.ChaineHeureFin, u"09H00");
  EXPECT_DOUBLE_EQ(M1.HeureDebutSequence, 8 / 24.0);
  EXPECT_EQ(M1.GenreSequence, SeqMatin);
  const TypeSequenceAbsence S4 = Sequences.Lire(Sequences.NumeroDeCode(u"S4"));
  EXPECT_EQ(S4.OrigineCreation, OCSA_Expl_S4);
  EXPECT_EQ(S4.ChaineHeureDebut, u"17H00");
  EXPECT_DOUBLE_EQ(S4.HeureFinSequence, 18 / 24.0);
  EXPECT_EQ(S4.GenreSequence, SeqSoir);
}

}  // namespace
}  // namespace test
}  // namespace qv
