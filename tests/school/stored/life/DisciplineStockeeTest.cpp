// The stored layouts of punishments, sanctions, their natures and the dossiers: the layout each base
// gets, the current records of a real base file as their byte fixtures, the older records of every
// size (the agent translated, short texts, padding skipped, the postponement made from its date),
// the origins older labels give, the history checks, and the built-in natures, actors, places and
// subjects.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/life/ConversionsDiscipline.h"
#include "school/stored/life/NetTableDor_ActeurDossier.h"
#include "school/stored/life/NetTableDor_Dossier.h"
#include "school/stored/life/NetTableDor_ElementDossier.h"
#include "school/stored/life/NetTableDor_LieuDossier.h"
#include "school/stored/life/NetTableDor_NaturePunition.h"
#include "school/stored/life/NetTableDor_NatureSanction.h"
#include "school/stored/life/NetTableDor_ObjetDossier.h"
#include "school/stored/life/NetTableDor_ProgrammationPunition.h"
#include "school/stored/life/NetTableDor_Punition.h"
#include "school/stored/life/NetTableDor_ReportPunition.h"
#include "school/stored/life/NetTableDor_Sanction.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// Stand-ins of the conversion services the discipline managers and older executions call: the
// tables' checked operations, each call counted. The other services are refused.
class TServicesDisciplineEssai : public TServicesConversionRefuses {
 public:
  // Copies only the label and the kind into the new article, so the origin carried by N does not
  // pass through here. The counter goes up before the creation, so it counts calls, not successes.
  Cardinal CreerNaturePunition(TBaseXi* B, const TypeNaturePunition& N) override {
    ++FCreations;
    return CreerDansTable<TXiNaturePunition>(B, [&](TypeNaturePunition& R) {
      R.Libelle = N.Libelle;
      R.GenrePunition = N.GenrePunition;
    });
  }
  // Works like the punishment service above: the label and kind are copied, the origin is not.
  Cardinal CreerNatureSanction(TBaseXi* B, const TypeNatureSanction& N) override {
    ++FCreations;
    return CreerDansTable<TXiNatureSanction>(B, [&](TypeNatureSanction& R) {
      R.Libelle = N.Libelle;
      R.GenreSanction = N.GenreSanction;
    });
  }
  // Assigns the whole record, origin included, unlike the two nature services.
  Cardinal CreerActeurDossier(TBaseXi* B, const TypeActeurDossier& A) override {
    ++FCreations;
    return CreerDansTable<TXiActeurDossier>(B, [&](TypeActeurDossier& R) { R = A; });
  }
  // Changes the origin alone; the actor's name stays as it is in the table even if A holds another
  // one.
  void ModifierActeurDossier(TBaseXi* B, Cardinal N, const TypeActeurDossier& A) override {
    ++FModifications;
    ModifierDansTable<TXiActeurDossier>(B, N, [&](TypeActeurDossier& R) { R.OrigineCreation = A.OrigineCreation; });
  }
  Cardinal CreerLieuDossier(TBaseXi* B, const TypeLieuDossier& L) override {
    ++FCreations;
    return CreerDansTable<TXiLieuDossier>(B, [&](TypeLieuDossier& R) { R = L; });
  }
  // Writes the origin and the name but leaves the kind of place. The renaming of an older base's
  // business place relies on the name being written.
  void ModifierLieuDossier(TBaseXi* B, Cardinal N, const TypeLieuDossier& L) override {
    ++FModifications;
    ModifierDansTable<TXiLieuDossier>(B, N, [&](TypeLieuDossier& R) {
      R.OrigineCreation = L.OrigineCreation;
      R.Nom = L.Nom;
    });
  }
  Cardinal CreerObjetDossier(TBaseXi* B, const TypeObjetDossier& O) override {
    ++FCreations;
    return CreerDansTable<TXiObjetDossier>(B, [&](TypeObjetDossier& R) { R = O; });
  }
  // Writes the label and category only. The origin, colour and mandatory flag of the article
  // survive, which the last test checks on a user's "Insulte".
  void ModifierObjetDossier(TBaseXi* B, Cardinal N, const TypeObjetDossier& O) override {
    ++FModifications;
    ModifierDansTable<TXiObjetDossier>(B, N, [&](TypeObjetDossier& R) {
      R.Libelle = O.Libelle;
      R.GenreCategorieDossier = O.GenreCategorieDossier;
    });
  }
  // Called when an older execution carries a postponement date. Only the date is filled in, and
  // the call is not counted, so FCreations reflects built-in articles alone.
  Cardinal CreerReportPunition(TBaseXi* B, TDateTime ADate) override {
    return CreerDansTable<TXiReportPunition>(B, [&](TypeReportPunition& R) { R.DateReport = ADate; });
  }
  // Plain running totals: a test that wants the count of one step sets the counter back to 0 just
  // before it.
  Integer FCreations = 0, FModifications = 0;
};

// Appends padding and returns the same block, so calls can be nested inside a chain. In a nested
// expression the inner call writes its bytes first.
TOctetsBloc& Zeros(TOctetsBloc& AOctets, Integer ANombre) {
  for (Integer I = 0; I < ANombre; ++I) AOctets.Octet(0);
  return AOctets;
}

// Publishes one counting service object for the length of each test and gives the tests the
// articles that discipline records refer to. SetUp adds the object to the global extension
// dictionary under the conversion interface's IID, and TearDown takes it out. The tests keep
// access to the same object through FServices, so they can read its counters after a load.
class DisciplineStockee : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Done before the test body, as the older executions and the built-in managers call these
    // services while a base is being read or completed.
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  // The dictionary is global and outlives the test, so the entry has to be removed or the next
  // test would start with this one's services.
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }

  // What the discipline records refer to, idents from 200: a staff member (202, also the older
  // agent 7), a behaviour subject (201) and a place (203).
  static void References(TBaseDorEssai& B, bool AAgent) {
    // The test records name this student by ident 40.
    EleveStockeEssai(B.Xi());
    PersonnelAvecLogins(B.Xi(), 202);
    ArticleEssai<TXiObjetDossier>(B, 201, [](TypeObjetDossier& O) { O.Libelle = u"Bavardage"; });
    ArticleEssai<TXiLieuDossier>(B, 203, [](TypeLieuDossier& L) {
      L.GenreLieu = LD_VieScolaire;
      L.Nom = u"Préau";
    });
    // Only the tests at versions 10.5 and 11.5 ask for the agent, because their records name the
    // staff member as agent 7 and not as 202.
    if (!AAgent) return;
    // Each of these four tables has a field holding an agent. The two checks in the loop let
    // tables that share a dictionary pass through it without registering the translator or the
    // pair 7 to 202 twice.
    for (const char16_t* T : {u"PUNITION", u"PROGRAMMATIONPUNITION", u"SANCTION", u"DOSSIER"}) {
      TDictionnaireConvertisseurs* D = StockeeDe(B, T).GetConvertisseurs();
      // A fatal assertion leaves only this function, not the calling test.
      ASSERT_TRUE(D);
      if (!D->Get(CNomConvertisseurAgentPersonnel)) D->AjouterTranslateurCardinal(CNomConvertisseurAgentPersonnel);
      // A translation of 0 means that 7 is not known yet; only then is the pair added.
      if (D->Translater(CNomConvertisseurAgentPersonnel, 7) == 0)
        D->AjouterTranslation(CNomConvertisseurAgentPersonnel, 7, 202);
    }
  }
  // Turns an ident into the table number that references hold. It gives 0 when the ident is not in
  // the table, which the tests use to show that a record was dropped.
  template <class TTable>
  static Cardinal Numero(TBaseDorEssai& B, Cardinal AIdent) {
    return B.Xi().Table<TTable>()->NumeroDeIdent(AIdent);
  }

  // GoogleTest builds a new fixture object for every test, so both counters start at 0 each time.
  TRef<TServicesDisciplineEssai> FServices{Creer<TServicesDisciplineEssai>()};
};

TEST_F(DisciplineStockee, LeLayoutSuitLeProduitEtLaVersion) {
  // The last number of a row is the fixed record size, strings counting 4 bytes and the marker
  // left out. The sizes show what changed between versions: the execution goes from 64 to 60 bytes
  // when its 8-byte postponement date becomes a 4-byte reference. The sanction goes from 576 to
  // 572 when its leading integer disappears, then to 64 when a 512-byte short text becomes a
  // 4-byte string: 572 - 512 + 4.
  VerifierLayouts({
      {u"PUNITION", PQV_VELTRAC, {10, 5}, u"TNetPunitionVLTAvant11_0_0", 576},
      {u"PUNITION", PQV_VELTRAC, {11, 5}, u"TNetPunitionVLTAvant12_0_0", 63},
      {u"PUNITION", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetPunition", 63},
      {u"PUNITION", PQV_DORVAN, {20, 0, 0, 0}, u"TNetPunition", 63},
      {u"PUNITION", PQV_DORVAN, {19, 9}, u""},
      {u"PROGRAMMATIONPUNITION", PQV_VELTRAC, {9, 5}, u""},
      {u"PROGRAMMATIONPUNITION", PQV_VELTRAC, {10, 5}, u"TNetProgrammationPunitionVLTAvant11_0_0", 328},
      {u"PROGRAMMATIONPUNITION", PQV_VELTRAC, {11, 5}, u"TNetProgrammationPunitionVLTAvant12_0_0", 64},
      {u"PROGRAMMATIONPUNITION", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetProgrammationPunition", 60},
      {u"REPORTPUNITION", PQV_VELTRAC, {11, 5}, u""},
      {u"REPORTPUNITION", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetReportPunition", 29},
      {u"SANCTION", PQV_VELTRAC, {10, 5}, u"TNetSanctionVLTAvant11_0_0", 328},
      {u"SANCTION", PQV_VELTRAC, {11, 5}, u"TNetSanctionVLTAvant12_0_0", 576},
      {u"SANCTION", PQV_VELTRAC, {19, 5}, u"TNetSanctionVLTAvantDorvan", 572},
      {u"SANCTION", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetSanction", 64},
      {u"NATUREPUNITION", PQV_VELTRAC, {10, 5}, u"TNetNaturePunitionVLTAvant11_0_0", 64},
      {u"NATUREPUNITION", PQV_VELTRAC, {15}, u"TNetNaturePunitionVLTAvantDorvan", 116},
      {u"NATUREPUNITION", PQV_KRT, {20, 0, 0, 0}, u"TNetNaturePunition", 18},
      {u"NATURESANCTION", PQV_VELTRAC, {10, 5}, u"TNetNatureSanctionVLTAvant11_0_0", 64},
      {u"NATURESANCTION", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetNatureSanctionVLTAvantDorvan", 115},
      {u"NATURESANCTION", PQV_DORVAN, {20, 0, 0, 0}, u"TNetNatureSanction", 18},
      {u"DOSSIER", PQV_VELTRAC, {10, 5}, u"TNetDossierVLTAvant11_0_0", 304},
      {u"DOSSIER", PQV_VELTRAC, {11, 5}, u"TNetDossierVLTAvant12_0_0", 551},
      {u"DOSSIER", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetDossierVLTAvantDorvan", 551},
      {u"DOSSIER", PQV_DORVAN, {20, 0, 0, 0}, u"TNetDossier", 47},
      {u"ELEMENTDOSSIER", PQV_VELTRAC, {10, 5}, u"TNetElementDossierVLTAvant11_0_0", 20},
      {u"ELEMENTDOSSIER", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetElementDossierVLTAvantDorvan", 14},
      {u"ELEMENTDOSSIER", PQV_DORVAN, {20, 0, 0, 0}, u"TNetElementDossier", 14},
      {u"ACTEURDOSSIER", PQV_VELTRAC, {10, 5}, u"TNetActeurDossierVLTAvant11_0_0", 48},
      {u"ACTEURDOSSIER", PQV_VELTRAC, {11, 5}, u"TNetActeurDossierVLTAvant12_0_0", 86},
      {u"ACTEURDOSSIER", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetActeurDossier", 12},
      {u"ACTEURDOSSIER", PQV_KRT, {15, 9}, u""},
      {u"ACTEURDOSSIER", PQV_KRT, {16, 0, 0, 0}, u"TNetActeurDossier", 12},
      {u"LIEUDOSSIER", PQV_VELTRAC, {10, 5}, u"TNetLieuDossierVLTAvant11_0_0", 48},
      {u"LIEUDOSSIER", PQV_VELTRAC, {11, 5}, u"TNetLieuDossierVLTAvant12_0_0", 87},
      {u"LIEUDOSSIER", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetLieuDossier", 16},
      {u"OBJETDOSSIER", PQV_VELTRAC, {10, 5}, u"TNetObjetDossierVLTAvant11_0_0", 52},
      {u"OBJETDOSSIER", PQV_VELTRAC, {11, 5}, u"TNetObjetDossierVLTAvant12_0_0", 92},
      {u"OBJETDOSSIER", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetObjetDossier", 21},
  });
}

// A new base file keeps one article of each table as its bytes (each string adding its UTF-8
// length), the 4-byte ordinals written zero-extended; the references come back.
TEST_F(DisciplineStockee, UneBaseFichierRelitChaqueTableALIdentique) {
  // Idents 210 to 221 continue after the references at 201 to 203, so one number never stands for
  // two things. Referred articles are listed before their users: natures before punishment 215,
  // postponement 216 before execution 217, and both 215 and 218 before the dossier elements. The
  // execution's state is written with C as four bytes, whereas the postponement's is a single
  // byte.
  const std::vector<TArticleStocke> Articles = {
      {u"NATUREPUNITION", TOctetsBloc().C(CanariArticle).C(210).Octet(OCNP_Utilisateur).Chaine(u"Colle").Octet(GP_Retenues).C(0).C(0).Octets()},
      {u"NATURESANCTION", TOctetsBloc().C(CanariArticle).C(211).Octet(OCNS_UtilisateurSanction).Chaine(u"Rappel").Octet(GS_Blame).C(0).C(0).Octets()},
      {u"OBJETDOSSIER", TOctetsBloc().C(CanariArticle).C(212).C(OCOD_Utilisateur).C(CD_Sante).Chaine(u"Malaise").B(true).I(0x0000FF).Octets()},
      {u"LIEUDOSSIER", TOctetsBloc().C(CanariArticle).C(213).C(OCLD_Utilisateur).C(LD_Stage).Chaine(u"Atelier").Octets()},
      {u"ACTEURDOSSIER", TOctetsBloc().C(CanariArticle).C(214).C(OCAD_Utilisateur).Chaine(u"Le surveillant").Octets()},
      {u"PUNITION", TOctetsBloc().C(CanariArticle).C(215).C(40).C(210).D(46000.5).C(202).C(0).C(201)
                        .Chaine(u"Bavardage").Chaine(u"Deux heures").C(0).C(0).B(true).B(false).C(17).C(0).C(2).B(true).Octets()},
      {u"REPORTPUNITION", TOctetsBloc().C(CanariArticle).C(216).D(46010).C(9).C(213).C(202).C(0).Octet(EP_Effectuee).Octets()},
      {u"PROGRAMMATIONPUNITION", TOctetsBloc().C(CanariArticle).C(217).C(215).D(46005).C(8).D(0.125).C(213).C(202).C(0)
                                     .D(46006).C(EP_NonEffectuee).Chaine(u"Absent").C(216).Octets()},
      {u"SANCTION", TOctetsBloc().C(CanariArticle).C(218).D(46001).C(212).C(211).C(40).C(202).D(46002).D(46003)
                        .Chaine(u"Exclu").Valeur<Single>(1.5f).Octet(DS_Semaine).Octet(ApresMidi).C(0).C(0).B(false).B(true).Octets()},
      {u"DOSSIER", TOctetsBloc().C(CanariArticle).C(219).Octet(CD_Comportement).C(40).C(201).C(202).C(0).C(203).C(214).C(214)
                       .D(46004).Chaine(u"Rixe").B(true).B(false).Octets()},
      {u"ELEMENTDOSSIER", TOctetsBloc().C(CanariArticle).C(220).C(219).Octet(GE_Punition).C(215).B(true).Octets()},
      {u"ELEMENTDOSSIER", TOctetsBloc().C(CanariArticle).C(221).C(219).Octet(GE_Sanction).C(218).B(false).Octets()},
  };
  // The references are put into the base before the articles need them, without the agent, since
  // current records name staff member 202 directly.
  VerifierAllerRetourFichier(
      FDossier.Fichier("discipline.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) { References(B, false); },
      [](TBaseDorEssai& Relue) {
        const TypePunition P = LuParIdent<TXiPunition>(Relue, 215);
        // References are compared through numbers looked up in the base read again, never with the
        // idents written in the bytes.
        EXPECT_EQ(P.NumeroEleve, test::TableEleves(Relue.Xi())->NumeroDeIdent(40));
        EXPECT_EQ(P.NumeroPersonnelDemandeur, Numero<TXiPersonnel>(Relue, 202));
        EXPECT_EQ(P.NumeroNaturePunition, Numero<TXiNaturePunition>(Relue, 210));
        const TypeProgrammationPunition E = LuParIdent<TXiProgrammationPunition>(Relue, 217);
        EXPECT_EQ(E.NumeroReportPunition, Numero<TXiReportPunition>(Relue, 216));
        EXPECT_EQ(E.Etat, EP_NonEffectuee);
        // 0.125 is a power of two and so exact in binary, which allows a plain equality check.
        EXPECT_EQ(E.DureeExecution.FValeur, 0.125);
        const TypeDossier D = LuParIdent<TXiDossier>(Relue, 219);
        EXPECT_EQ(D.NumeroVictime, Numero<TXiActeurDossier>(Relue, 214));
        // The fixture has no byte for this flag: it comes from the conversion, which sets it when
        // a dossier is created.
        EXPECT_TRUE(D.EstExtrait);
        const TypeElementDossier S = LuParIdent<TXiElementDossier>(Relue, 221);
        // The element stores a kind and an ident, and the kind decides the table: 218 is sought
        // among the sanctions here, and 215 among the punishments for the other element.
        EXPECT_EQ(S.NumeroElement, Numero<TXiSanction>(Relue, 218));
        EXPECT_EQ(LuParIdent<TXiObjetDossier>(Relue, 212).GenreCategorieDossier, CD_Sante);
        EXPECT_EQ(LuParIdent<TXiLieuDossier>(Relue, 213).GenreLieu, LD_Stage);
      });
}

// A 4-byte ordinal is read from its low byte; beyond its enumeration it is an error of the record,
// read as the first value, the article kept. A dossier is extracted when created, a change
// leaves the flag.
TEST_F(DisciplineStockee, OrdinauxEtDossierExtrait) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  References(Base, false);
  TRef<IErreur> Erreur;
  // Both ordinals carry extra bits above their low byte, 0xFF00 for the origin and 0x100 for the
  // kind. They must be ignored without an error.
  LireArticles(StockeeDe(Base, u"LIEUDOSSIER"),
               TOctetsBloc().C(CanariArticle).C(5).C(0xFF00 + OCLD_Expl_VieScolaire_Gymnase).C(0x100 + LD_VieScolaire).Chaine(u"Gym").Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_EQ(LuParIdent<TXiLieuDossier>(Base, 5).OrigineCreation, OCLD_Expl_VieScolaire_Gymnase);
  // CD_Aucun + 1 still fits in the low byte but is past the end of the enumeration, so here the
  // value itself is at fault and an error is expected.
  LireArticles(StockeeDe(Base, u"OBJETDOSSIER"),
               TOctetsBloc().C(CanariArticle).C(6).C(0).C(CD_Aucun + 1).Chaine(u"Hors").B(false).I(0).Octets(), 1, Erreur);
  EXPECT_TRUE(Erreur);
  // The subject is in the table in spite of the error, with the first category in place of the bad
  // one.
  EXPECT_EQ(LuParIdent<TXiObjetDossier>(Base, 6).GenreCategorieDossier, CD_Comportement);

  // The conversion is called directly on the concrete type, as the test has to choose between
  // creation and modification itself.
  auto* Stockee = dynamic_cast<TNetDossier*>(&StockeeDe(Base, u"DOSSIER"));
  ASSERT_TRUE(Stockee);
  TypeNetDossier N{};
  N.Ident = 9;
  TypeDossier X{};
  TRef<IErreur> E;
  // In creation mode the flag is raised although the stored record says nothing about it.
  Stockee->ConvertirNetEnXi(N, X, E, cGenreCreation);
  EXPECT_TRUE(X.EstExtrait);
  X.EstExtrait = false;
  // The flag was lowered by hand just before, so a modification that raised it again would be
  // caught.
  Stockee->ConvertirNetEnXi(N, X, E, cGenreModification);
  EXPECT_FALSE(X.EstExtrait);
}

// This product below 11: records at their natural alignment, ANSI short texts, the agent
// translated, a positive postponement date making a postponement.
TEST_F(DisciplineStockee, LesEnregistrementsAvant11SontConvertis) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  // The references and the agent translation must be in place before the first read, because the
  // records are resolved as they are read.
  References(Base, true);
  TOctetsBloc NatureP, NatureS, Acteur, Lieu, Objet, Punition, Programmation, Sanction, Dossier, Element;
  // An ANSI short text of N characters takes N + 1 bytes, so a nature is 4 + 51 + 1 + 4 + 4 = 64
  // bytes. The label mixes cases to exercise the comparison that gives the origin.
  ChaineCourteAnsi<50>(NatureP.C(1), u"devoir SUPPLÉMENTAIRES").Octet(GP_Devoir).C(0).C(0);
  ChaineCourteAnsi<50>(NatureS.C(2), u"Blâme").Octet(GS_Blame).C(0).C(0);
  ChaineCourteAnsi<43>(Acteur.C(3), u" l'élève ");
  ChaineCourteAnsi<42>(Lieu.C(4).Octet(LD_Stage), u"L'entreprise");
  // The text ends at byte 46 and the flag takes one more, so one padding byte brings the colour to
  // offset 48, a multiple of 4.
  ChaineCourteAnsi<40>(Objet.C(5).Octet(CD_Stage), u"Courrier envoyé").B(true).Octet(0).I(0x808000);
  // Three 4-byte fields end at 12, and four zeros bring the date to offset 16, a multiple of 8.
  // Staff reference 7 is the agent that has to become 202.
  Zeros(Punition.C(6).C(40).C(1), 4).D(45000.25).C(7).C(0).C(5);
  // The inner call runs first, so "Circ" is written before "Comm". Each text takes 256 bytes,
  // however short it is.
  ChaineCourteAnsi<255>(ChaineCourteAnsi<255>(Punition, u"Circ"), u"Comm").C(0).C(0).B(true).B(true);
  Zeros(Zeros(Punition, 2).C(11).C(0).C(3).B(true), 3);
  // Padding is needed twice so far: after the 4-byte field that follows the first date, and after
  // the last reference on the next line. Each time it brings the following date or duration to a
  // multiple of 8.
  Zeros(Programmation.C(8).C(6).D(45001).C(12), 4).D(0.5).C(4).C(7);
  Zeros(Programmation.C(0), 4).D(45002).Octet(EP_Effectuee);
  // The state byte and the text end at 57 + 256 = 313, so seven zeros lead to 320, where the
  // postponement date completes the 328 bytes.
  Zeros(ChaineCourteAnsi<255>(Programmation, u"Vu"), 7).D(45003);
  // A 4-byte integer comes before the ident in this layout, -1 here, so ident 9 sits at offset 4.
  // Taking the first field for the ident would lose the article.
  Sanction.I(-1).C(9).D(45004).C(5).C(2).C(40).C(7).D(45005).D(45006);
  ChaineCourteAnsi<255>(Sanction, u"Grave").Valeur<Single>(2.0f).Octet(DS_Jour).Octet(Matin);
  Zeros(Zeros(Sanction, 2).C(0).C(0).B(true).B(false), 6);
  // The one-byte category is padded to offset 8, then six references and the date reach 40. The
  // text ends at 296 and the two flags at 298, so six zeros round the record up to 304.
  Zeros(Dossier.C(10).Octet(CD_Stage), 3).C(40).C(5).C(7).C(4).C(3).C(0).D(45007);
  Zeros(ChaineCourteAnsi<255>(Dossier, u"Note").B(false).B(true), 6);
  // Two paddings of three bytes, after the kind and after the flag, make 20 bytes out of 14 useful
  // ones.
  Zeros(Zeros(Element.C(11).C(10).Octet(GE_Sanction), 3).C(9).B(true), 3);
  // These checks guard the fixture itself: a miscounted padding is reported here and not as
  // strange values further down.
  EXPECT_EQ(Punition.Octets().size(), 576u);
  EXPECT_EQ(Programmation.Octets().size(), 328u);
  EXPECT_EQ(Sanction.Octets().size(), 328u);
  EXPECT_EQ(Dossier.Octets().size(), 304u);
  // The order matters, since every record is read after those it names: natures, places and
  // subjects first, then the punishment before its execution, and the sanction and dossier before
  // the element joining them.
  for (const auto& [Table, Octets] : std::initializer_list<std::pair<const char16_t*, TOctetsBloc*>>{
           {u"NATUREPUNITION", &NatureP}, {u"NATURESANCTION", &NatureS}, {u"ACTEURDOSSIER", &Acteur},
           {u"LIEUDOSSIER", &Lieu}, {u"OBJETDOSSIER", &Objet}, {u"PUNITION", &Punition},
           {u"PROGRAMMATIONPUNITION", &Programmation}, {u"SANCTION", &Sanction}, {u"DOSSIER", &Dossier},
           {u"ELEMENTDOSSIER", &Element}})
    LireSansErreur(Base, Table, Octets->Octets());

  // One number serves for the punishment, execution, sanction and dossier below, which all named
  // agent 7.
  const Cardinal Personnel = Numero<TXiPersonnel>(Base, 202);
  EXPECT_EQ(LuParIdent<TXiNaturePunition>(Base, 1).OrigineCreation, OCNP_Pre_DevoirsSupp);
  EXPECT_EQ(LuParIdent<TXiNatureSanction>(Base, 2).OrigineCreation, OCNS_Pre_Blame);
  // The stored name has a space on either side and is still recognised, so the actor's name is
  // trimmed as well as compared without case.
  EXPECT_EQ(LuParIdent<TXiActeurDossier>(Base, 3).OrigineCreation, OCAD_Expl_LEleve);
  EXPECT_EQ(LuParIdent<TXiLieuDossier>(Base, 4).OrigineCreation, OCLD_Expl_Stage_Entreprise);
  const TypeObjetDossier O = LuParIdent<TXiObjetDossier>(Base, 5);
  // The label matches only because the category is CD_Stage; the origins test shows the same words
  // under CD_Social giving the user's origin.
  EXPECT_EQ(O.OrigineCreation, OCOD_Pre_Stage_EnvoieCourrier);
  EXPECT_EQ(O.Couleur, 0x808000);
  EXPECT_TRUE(O.DossierObligatoire);
  const TypePunition P = LuParIdent<TXiPunition>(Base, 6);
  EXPECT_EQ(P.NumeroPersonnelDemandeur, Personnel);
  EXPECT_EQ(P.Circonstance, u"Circ");
  EXPECT_EQ(P.CommentaireDemande, u"Comm");
  // The exclusion place and the duration stand on either side of a 0 in the record, so a shift of
  // one field would show here.
  EXPECT_EQ(P.PlaceExclusion, 11u);
  EXPECT_EQ(P.DureePunition, 3u);
  EXPECT_TRUE(P.RetenueMultiple);
  const TypeProgrammationPunition E = LuParIdent<TXiProgrammationPunition>(Base, 8);
  EXPECT_EQ(E.NumeroPersonnelSurveillant, Personnel);
  EXPECT_EQ(E.DureeExecution.FValeur, 0.5);
  EXPECT_EQ(E.Etat, EP_Effectuee);
  EXPECT_EQ(E.Commentaire, u"Vu");
  // Fatal, because the next line reads the postponement under this number.
  ASSERT_NE(E.NumeroReportPunition, 0u);
  // The date at the end of the execution record, 45003, has moved into a postponement of its own,
  // and the execution keeps only the reference.
  EXPECT_EQ(Base.Xi().Table<TXiReportPunition>()->Lire(E.NumeroReportPunition).DateReport, 45003);
  const TypeSanction S = LuParIdent<TXiSanction>(Base, 9);
  EXPECT_EQ(S.NumeroPersonnel, Personnel);
  EXPECT_EQ(S.Commentaire, u"Grave");
  EXPECT_EQ(S.Duree, 2.0f);
  EXPECT_TRUE(S.LettreEnvoyee);
  const TypeDossier D = LuParIdent<TXiDossier>(Base, 10);
  EXPECT_EQ(D.NumeroPersonnel, Personnel);
  EXPECT_EQ(D.NumeroVictime, Numero<TXiActeurDossier>(Base, 3));
  EXPECT_EQ(D.Commentaire, u"Note");
  // Of the two closing flags only the second was written true, and it is the publication flag.
  EXPECT_TRUE(D.PublicationWeb);
  EXPECT_EQ(LuParIdent<TXiElementDossier>(Base, 11).NumeroElement, Numero<TXiSanction>(Base, 9));
}

// Below 11 the state is one byte: beyond the enumeration it is an error of the record and reads
// as the enumeration's first value, the execution kept.
TEST_F(DisciplineStockee, UnEtatAvant11HorsEnumerationLitLaPremiereValeur) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  References(Base, true);
  // The execution names punishment 6, and as this test reads no punishment bytes, the article is
  // made directly.
  ArticleEssai<TXiPunition>(Base, 6);
  TOctetsBloc Programmation;
  Zeros(Programmation.C(8).C(6).D(45001).C(12), 4).D(0.5).C(4).C(7);
  // One past EP_NonEffectuee is the first byte value outside the enumeration.
  Zeros(Programmation.C(0), 4).D(45002).Octet(EP_NonEffectuee + 1);
  // A postponement date of 0 asks for no postponement, which keeps this test to the state alone.
  Zeros(ChaineCourteAnsi<255>(Programmation, u"Vu"), 7).D(0);
  ASSERT_EQ(Programmation.Octets().size(), 328u);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"PROGRAMMATIONPUNITION"), Programmation.Octets(), 1, Erreur);
  EXPECT_TRUE(Erreur);
  const TypeProgrammationPunition E = LuParIdent<TXiProgrammationPunition>(Base, 8);
  EXPECT_EQ(E.Etat, EP_NonDetermine);
  // The text follows the bad byte in the record, so reading it correctly shows that the error did
  // not stop the conversion or shift the later fields.
  EXPECT_EQ(E.Commentaire, u"Vu");
}

// This product at 11: packed records, short texts of UTF-16 units, the agent translated; an
// execution with a positive postponement date points to a new postponement, one dated 0 to none.
TEST_F(DisciplineStockee, LesEnregistrementsDe11SontConvertis) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  References(Base, true);
  TOctetsBloc NatureP, NatureS, Acteur, Lieu, Objet, Punition, Programmations, Sanction, Dossier;
  // Single-article blocks get their marker here. The executions are left out because their block
  // holds two articles, and the loop below writes a marker before each.
  for (TOctetsBloc* B : {&NatureP, &NatureS, &Acteur, &Lieu, &Objet, &Punition, &Sanction, &Dossier}) B->C(CanariArticle);
  // Wide short strings take 2 x (50 + 1) = 102 bytes. The extra byte after the kind has no
  // counterpart in the sanction nature and explains 116 bytes against 115.
  ChaineCourte<50>(NatureP.C(1), u"Devoirs supplémentaires").Octet(GP_Devoir).Octet(0).C(0).C(0);
  ChaineCourte<50>(NatureS.C(2), u"Exclusion DP").Octet(GS_ExclusionDP).C(0).C(0);
  ChaineCourte<40>(Acteur.C(3), u"Un voisin");
  ChaineCourte<40>(Lieu.C(4).Octet(LD_VieScolaire), u"gymnase");
  ChaineCourte<40>(Objet.C(5).Octet(CD_Comportement), u"Insulte").B(false).I(0x123456);
  // The punishment already has variable-length texts at this version, unlike the sanction and the
  // dossier, which still use 512-byte ones.
  Punition.C(6).C(40).C(1).D(45000).C(7).C(0).C(5).Chaine(u"C").Chaine(u"D").C(0).C(0).B(false).B(false).C(0).C(0).C(1).B(false);
  // The two executions differ only in ident and last date. The 0x300 added to the state sits above
  // its low byte and must be ignored.
  for (Cardinal Ident : {8u, 9u})
    Programmations.C(CanariArticle).C(Ident).C(6).D(45001).C(3).D(1).C(4).C(7).C(0).D(0).C(0x300 + EP_NonEffectuee)
        .Chaine(u"").D(Ident == 8 ? 45010 : 0);
  // The record still begins with the extra integer before the ident, followed without padding by
  // the rest.
  Sanction.I(0).C(10).D(45004).C(5).C(2).C(40).C(7).D(45005).D(45006);
  ChaineCourte<255>(Sanction, u"Long").Valeur<Single>(1).Octet(DS_Mois).Octet(ApresMidi).C(0).C(0).B(false).B(false);
  ChaineCourte<255>(Dossier.C(11).Octet(CD_Comportement).C(40).C(5).C(7).C(4).C(3).C(3).D(45007), u"Texte").B(true).B(false);
  // The 4 added to each size is the marker, which belongs to the article but not to the record.
  EXPECT_EQ(Sanction.Octets().size(), 4u + 576);
  EXPECT_EQ(Dossier.Octets().size(), 4u + 551);
  for (const auto& [Table, Octets] : std::initializer_list<std::pair<const char16_t*, TOctetsBloc*>>{
           {u"NATUREPUNITION", &NatureP}, {u"NATURESANCTION", &NatureS}, {u"ACTEURDOSSIER", &Acteur},
           {u"LIEUDOSSIER", &Lieu}, {u"OBJETDOSSIER", &Objet}, {u"PUNITION", &Punition},
           {u"SANCTION", &Sanction}, {u"DOSSIER", &Dossier}})
    LireSansErreur(Base, Table, Octets->Octets());
  // Read last, since both executions refer to punishment 6 and place 4 from the loop above.
  LireSansErreur(Base, u"PROGRAMMATIONPUNITION", Programmations.Octets(), 2);

  const Cardinal Personnel = Numero<TXiPersonnel>(Base, 202);
  // The plural "Devoirs" is not the old built-in label, which has "Devoir" in the singular, so the
  // reading leaves the origin to the user.
  EXPECT_EQ(LuParIdent<TXiNaturePunition>(Base, 1).OrigineCreation, OCNP_Utilisateur);
  EXPECT_EQ(LuParIdent<TXiNatureSanction>(Base, 2).OrigineCreation, OCNS_Pre_ExclusionDP);
  EXPECT_EQ(LuParIdent<TXiActeurDossier>(Base, 3).OrigineCreation, OCAD_Utilisateur);
  // "gymnase" matches in lower case, and within the kind LD_VieScolaire.
  EXPECT_EQ(LuParIdent<TXiLieuDossier>(Base, 4).OrigineCreation, OCLD_Expl_VieScolaire_Gymnase);
  EXPECT_EQ(LuParIdent<TXiObjetDossier>(Base, 5).OrigineCreation, OCOD_Expl_Comportement_Insulte);
  EXPECT_EQ(LuParIdent<TXiPunition>(Base, 6).NumeroPersonnelDemandeur, Personnel);
  const TypeProgrammationPunition Avec = LuParIdent<TXiProgrammationPunition>(Base, 8);
  EXPECT_EQ(Avec.NumeroPersonnelSurveillant, Personnel);
  EXPECT_EQ(Avec.Etat, EP_NonEffectuee);
  ASSERT_NE(Avec.NumeroReportPunition, 0u);
  EXPECT_EQ(Base.Xi().Table<TXiReportPunition>()->Lire(Avec.NumeroReportPunition).DateReport, 45010);
  EXPECT_EQ(LuParIdent<TXiProgrammationPunition>(Base, 9).NumeroReportPunition, 0u);
  // Exactly one postponement exists, so the execution dated 0 made none, not even an unused one.
  EXPECT_EQ(Base.Xi().Table<TXiReportPunition>()->NombreArticles(), 1u);
  const TypeSanction S = LuParIdent<TXiSanction>(Base, 10);
  EXPECT_EQ(S.NumeroPersonnel, Personnel);
  EXPECT_EQ(S.Commentaire, u"Long");
  EXPECT_EQ(S.GenreDuree, DS_Mois);
  EXPECT_EQ(S.DemiJourneeDebut, ApresMidi);
  const TypeDossier D = LuParIdent<TXiDossier>(Base, 11);
  EXPECT_EQ(D.NumeroPersonnel, Personnel);
  EXPECT_EQ(D.Commentaire, u"Texte");
  EXPECT_TRUE(D.Deploye);
}

// The origins older names give: the natures' compared ignoring case, the others trimmed too, each
// within its kind or category.
TEST_F(DisciplineStockee, OriginesDesNomsAnciens) {
  // The recognised label has a singular noun with a plural adjective; the well-formed plural on
  // the next line is not accepted.
  EXPECT_EQ(TXiNaturePunition::OrigineDeLibelle(u"Devoir supplémentaires"), OCNP_Pre_DevoirsSupp);
  EXPECT_EQ(TXiNaturePunition::OrigineDeLibelle(u"Devoirs supplémentaires"), OCNP_Utilisateur);
  EXPECT_EQ(TXiNatureSanction::OrigineDeLibelle(u"blâme"), OCNS_Pre_Blame);
  // The same place name gives a different origin for another kind: "L'entreprise" is built in for
  // LD_Stage and the user's for LD_VieScolaire. The second row has a leading space and a trailing
  // tab, so trimming covers more than spaces.
  const struct {
    TypeGenreLieuDossier Genre;
    const char16_t* Nom;
    TypeOrigineCreationLieuDossier Origine;
  } Lieux[] = {{LD_Stage, u"En entreprise", OCLD_Expl_Stage_Entreprise},
               {LD_Stage, u" l'ENTREPRISE\t", OCLD_Expl_Stage_Entreprise},
               {LD_VieScolaire, u"L'entreprise", OCLD_Utilisateur},
               {LD_VieScolaire, u"Salle de retenue", OCLD_Expl_VieScolaire_SalleRetenue},
               {LD_Stage, u"Au lycée", OCLD_Expl_Stage_Lycee}};
  for (const auto& C : Lieux) EXPECT_EQ(OrigineLieuDossierDeNom(C.Genre, C.Nom), C.Origine) << StringVersUtf8(C.Nom);
  // Origins are sought within the category, so "Courrier envoyé" under CD_Social and "Accident"
  // under CD_Comportement stay the user's. "longue maladie" shows that an older wording can also
  // lead to an origin.
  const struct {
    TypeGenreCategorieDossier Categorie;
    const char16_t* Libelle;
    TypeOrigineCreationObjetDossier Origine;
  } Objets[] = {{CD_Stage, u"Envoi courrier", OCOD_Pre_Stage_EnvoieCourrier},
                {CD_Social, u"Courrier envoyé", OCOD_Utilisateur},
                {CD_Sante, u"longue maladie", OCOD_Expl_Sante_Maladie},
                {CD_Comportement, u"Accident", OCOD_Utilisateur},
                {CD_Social, u"Divorce/Séparation ", OCOD_Expl_Social_Divorce}};
  for (const auto& C : Objets)
    EXPECT_EQ(OrigineObjetDossierDeLibelle(C.Categorie, C.Libelle), C.Origine) << StringVersUtf8(C.Libelle);
  EXPECT_EQ(OrigineActeurDossierDeNom(u"UN PROFESSEUR"), OCAD_Expl_UnProfesseur);
}

// An older sanction or dossier whose student went to the history is dropped silently, its ident
// kept for the elements, which are dropped with it; one whose student is merely missing is kept
// with student 0 and its error, and so is an element whose record is merely missing.
TEST_F(DisciplineStockee, LesVerificationsDHistorique) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  References(Base, false);
  ArticleEssai<TXiNatureSanction>(Base, 2, [](TypeNatureSanction& N) { N.Libelle = u"Colle"; });
  auto& Separation = SeparationElevesEssai(Base, u"SANCTION");
  // Both tables must hand out the same object by address, because the elements read later depend
  // on what the sanctions and the dossiers each recorded in it.
  ASSERT_EQ(&Separation, &SeparationElevesEssai(Base, u"DOSSIER"));
  // Student 70 is recorded as gone to the history. Student 71 is deliberately declared nowhere, so
  // that the two cases can be told apart.
  Separation.Ajouter(70, 900, true, {});
  // Builds one sanction with its marker; only the ident and student vary. Subject 201 and nature 2
  // exist, and the other references are 0, so the student is the one reference that can fail.
  const auto SanctionDe = [](Cardinal AIdent, Cardinal AEleve) {
    TOctetsBloc S;
    S.C(CanariArticle).C(AIdent).D(45004).C(201).C(2).C(AEleve).C(0).D(0).D(0);
    ChaineCourte<255>(S, u"").Valeur<Single>(0).Octet(0).Octet(0).C(0).C(0).B(false).B(false);
    return S.Octets();
  };
  // The same for a dossier, with subject 201 as its only other filled reference.
  const auto DossierDe = [](Cardinal AIdent, Cardinal AEleve) {
    TOctetsBloc D;
    ChaineCourte<255>(D.C(CanariArticle).C(AIdent).Octet(CD_Comportement).C(AEleve).C(201).C(0).C(0).C(0).C(0).D(0), u"")
        .B(false).B(false);
    return D.Octets();
  };
  TRef<IErreur> Erreur;
  // One sanction for each case: student 40 is present, 70 is in the history and 71 is unknown.
  LireArticles(StockeeDe(Base, u"SANCTION"), TOctetsBloc().Brut(SanctionDe(1, 40)).Brut(SanctionDe(2, 70)).Brut(SanctionDe(3, 71)).Octets(), 3, Erreur);
  // The message names the ident that could not be found, so a search in the text tells which
  // student was reported. The next line makes sure that 70 was not.
  EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 71"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_EQ(MessagesDe(Erreur).find(u"IDENT = 70"), String::npos);
  EXPECT_EQ(Numero<TXiSanction>(Base, 2), 0u);
  EXPECT_EQ(LuParIdent<TXiSanction>(Base, 3).NumeroEleve, 0u);
  // The dropped sanction's ident is remembered, so that an element naming it can later be dropped
  // without a message.
  EXPECT_EQ(Separation.SanctionsHistoriques, (std::set<Cardinal>{2}));
  // Emptied because the dossiers use the same student idents: an old message about 71 would
  // otherwise satisfy the next check.
  Erreur.Vider();
  LireArticles(StockeeDe(Base, u"DOSSIER"), TOctetsBloc().Brut(DossierDe(4, 40)).Brut(DossierDe(5, 70)).Brut(DossierDe(6, 71)).Octets(), 3, Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 71"), String::npos);
  EXPECT_EQ(Numero<TXiDossier>(Base, 5), 0u);
  EXPECT_EQ(LuParIdent<TXiDossier>(Base, 6).NumeroEleve, 0u);
  EXPECT_EQ(Separation.DossiersHistoriques, (std::set<Cardinal>{5}));

  const auto ElementDe = [](Cardinal AIdent, Cardinal ADossier, TypeGenreElementDossier AGenre, Cardinal AElement) {
    return TOctetsBloc().C(CanariArticle).C(AIdent).C(ADossier).Octet(AGenre).C(AElement).B(false).Octets();
  };
  Erreur.Vider();
  // Must come after the sanctions and dossiers, as the outcome of each element depends on which of
  // them exist and which are recorded as history.
  LireArticles(StockeeDe(Base, u"ELEMENTDOSSIER"),
               TOctetsBloc()
                   .Brut(ElementDe(11, 4, GE_Sanction, 1))   // kept whole
                   .Brut(ElementDe(12, 5, GE_Sanction, 1))   // its dossier went to the history
                   .Brut(ElementDe(13, 4, GE_Sanction, 2))   // its sanction went to the history
                   .Brut(ElementDe(14, 4, GE_Punition, 99))  // its punishment is missing
                   .Brut(ElementDe(15, 98, GE_Sanction, 1))  // its dossier is missing
                   .Brut(ElementDe(16, 4, GE_Communication, 55))  // communication 55 does not exist
                   .Octets(),
               6, Erreur);
  EXPECT_EQ(LuParIdent<TXiElementDossier>(Base, 11).NumeroElement, Numero<TXiSanction>(Base, 1));
  // Element 12 names an existing sanction but a dossier of the history, and element 13 the
  // reverse; either one is enough to drop the element.
  EXPECT_EQ(Numero<TXiElementDossier>(Base, 12), 0u);
  EXPECT_EQ(Numero<TXiElementDossier>(Base, 13), 0u);
  // The punishment is unknown but not in the history, so the element stays with a reference of 0
  // and the ident is reported.
  EXPECT_EQ(LuParIdent<TXiElementDossier>(Base, 14).NumeroElement, 0u);
  EXPECT_EQ(LuParIdent<TXiElementDossier>(Base, 15).NumeroDossier, 0u);
  EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 99"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 98"), String::npos);
  // The same rule holds for a communication, a kind whose table this test never fills.
  EXPECT_EQ(LuParIdent<TXiElementDossier>(Base, 16).NumeroElement, 0u);
  EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 55"), String::npos);
}

// A new base gets the 4 punishment and 6 sanction natures, 3 actors, 9 places and 19 subjects; a
// second load creates nothing, nor does a read-only base.
TEST_F(DisciplineStockee, ArticlesPredefinisDUneNouvelleBase) {
  // Runs the built-in step for the five tables as a load would, with the read-only flag passed on
  // unchanged.
  const auto Charger = [](TBaseDorEssai& B, bool ALectureSeule) {
    for (const TClasse* C : {&TXiNaturePunition::Classe(), &TXiNatureSanction::Classe(), &TXiActeurDossier::Classe(),
                             &TXiLieuDossier::Classe(), &TXiObjetDossier::Classe()})
      B.Xi().InitialiserArticlesInitiaux(C, ALectureSeule);
  };
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  Charger(Base, false);
  Charger(Base, false);
  TBaseXiVlt& X = Base.Xi();
  EXPECT_EQ(X.Table<TXiNaturePunition>()->NombreArticles(), 4u);
  EXPECT_EQ(X.Table<TXiNatureSanction>()->NombreArticles(), 6u);
  EXPECT_EQ(X.Table<TXiActeurDossier>()->NombreArticles(), 3u);
  EXPECT_EQ(X.Table<TXiLieuDossier>()->NombreArticles(), 9u);
  EXPECT_EQ(X.Table<TXiObjetDossier>()->NombreArticles(), 19u);
  // The total is 41 and was reached by the first pass; the second adds nothing, otherwise the
  // counter would be higher even if the tables looked right.
  EXPECT_EQ(FServices->FCreations, 4 + 6 + 3 + 9 + 19);
  auto& Objets = *X.Table<TXiObjetDossier>();
  // Finds the article through the origin index, to compare it with the number the table keeps for
  // the letters' subject.
  const Cardinal Courrier = ArticleDOrigine(Objets, Objets.FIndexOrigine, OCOD_Pre_Stage_EnvoieCourrier);
  EXPECT_EQ(Objets.NumeroEnvoiCourrier(), Courrier);
  EXPECT_EQ(Objets.Lire(Courrier).Libelle, u"Envoi courrier");
  const TypeObjetDossier Insulte = Objets.Lire(ArticleDOrigine(Objets, Objets.FIndexOrigine, OCOD_Expl_Comportement_Insulte));
  EXPECT_EQ(Insulte.Couleur, 0xFF0000);
  EXPECT_TRUE(Insulte.DossierObligatoire);
  auto& Natures = *X.Table<TXiNaturePunition>();
  // The creation service does not copy the origin, so finding the nature by its origin shows that
  // it was set all the same.
  EXPECT_EQ(Natures.Lire(Natures.ChercherParOrigine(OCNP_Pre_DevoirsSupp)).GenrePunition, GP_Devoir);

  TBaseDorEssai Lue;
  Lue.Charger(PQV_DORVAN, {21});
  // The service object is shared by both bases of this test, so the 41 creations of the first one
  // are cleared before the read-only load.
  FServices->FCreations = 0;
  Charger(Lue, true);
  EXPECT_EQ(FServices->FCreations, 0);
  EXPECT_EQ(Lue.Xi().Table<TXiObjetDossier>()->NombreArticles(), 0u);
  // With nothing created, the table has no letters' subject and its number is 0.
  EXPECT_EQ(Lue.Xi().Table<TXiObjetDossier>()->NumeroEnvoiCourrier(), 0u);
}

// What a base holds already: a nature of the built-in origin under another label keeps it; a
// "Devoirs supplémentaires" of the user's takes the origin; a subject found by its label keeps its
// own origin, colour and flag; a base with places gets none of the nine; an older base's letters'
// subject and business place are renamed.
TEST_F(DisciplineStockee, ArticlesPredefinisDUneBaseRemplie) {
  // An old version is chosen because the renaming of older labels checked at the end concerns such
  // a base.
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  // Origin and label disagree here: the article must be recognised by its origin and keep its own
  // label.
  ArticleEssai<TXiNatureSanction>(Base, 1, [](TypeNatureSanction& N) {
    N.OrigineCreation = OCNS_Pre_Blame;
    N.Libelle = u"Réprimande";
    N.GenreSanction = GS_Blame;
  });
  // The origin is left unset and only the label matches, so this nature has to be found by label.
  ArticleEssai<TXiNaturePunition>(Base, 2, [](TypeNaturePunition& N) {
    N.Libelle = u"Devoirs supplémentaires";
    N.GenrePunition = GP_Devoir;
  });
  ArticleEssai<TXiObjetDossier>(Base, 3, [](TypeObjetDossier& O) {
    O.OrigineCreation = OCOD_Pre_Stage_EnvoieCourrier;
    O.GenreCategorieDossier = CD_Stage;
    O.Libelle = u"Courrier envoyé";
  });
  ArticleEssai<TXiLieuDossier>(Base, 4, [](TypeLieuDossier& L) {
    L.OrigineCreation = OCLD_Expl_Stage_Entreprise;
    L.GenreLieu = LD_Stage;
    L.Nom = u"L'entreprise";
  });
  // The articles above were given idents 1 to 4 by hand, so each counter is moved to 100 to keep
  // the idents of the articles made next clear of them.
  TBaseXiVlt& X = Base.Xi();
  for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{
           X.Table<TXiNatureSanction>(), X.Table<TXiNaturePunition>(), X.Table<TXiObjetDossier>(), X.Table<TXiLieuDossier>()})
    T->SetCompteurIdent(100);
  for (const TClasse* C : {&TXiNaturePunition::Classe(), &TXiNatureSanction::Classe(), &TXiLieuDossier::Classe(),
                           &TXiObjetDossier::Classe()})
    X.InitialiserArticlesInitiaux(C, false);
  auto& NaturesS = *X.Table<TXiNatureSanction>();
  // The existing "Réprimande" counts as the Blame nature, so only five more are made to reach six.
  EXPECT_EQ(NaturesS.NombreArticles(), 6u);
  EXPECT_EQ(LuParIdent<TXiNatureSanction>(Base, 1).Libelle, u"Réprimande");
  EXPECT_EQ(LuParIdent<TXiNaturePunition>(Base, 2).OrigineCreation, OCNP_Pre_DevoirsSupp);
  EXPECT_EQ(X.Table<TXiNaturePunition>()->NombreArticles(), 4u);
  // The old wording is replaced by the one a new base gets, on the same article, and the next line
  // checks that its number is the one kept for letters.
  EXPECT_EQ(LuParIdent<TXiObjetDossier>(Base, 3).Libelle, u"Envoi courrier");
  EXPECT_EQ(X.Table<TXiObjetDossier>()->NumeroEnvoiCourrier(), Numero<TXiObjetDossier>(Base, 3));
  // The table already had a subject before the load, so none of the examples is added.
  EXPECT_EQ(X.Table<TXiObjetDossier>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiLieuDossier>()->NombreArticles(), 1u);
  EXPECT_EQ(LuParIdent<TXiLieuDossier>(Base, 4).Nom, u"En entreprise");

  // A user's "Insulte" when the examples are made (the table was empty before the load's built-in
  // step): its label and category written back, its origin, colour and flag kept; no second one.
  TBaseDorEssai Vide;
  Vide.Charger(PQV_DORVAN, {21});
  auto& Objets = *Vide.Xi().Table<TXiObjetDossier>();
  // The subject has the label and category of a built-in example, but another origin and colour
  // and no mandatory flag, so any overwriting would show.
  const Cardinal Insulte = Objets.CreerArticleSansControle(
      {5, OCOD_Utilisateur, CD_Comportement, u"Insulte", false, 0x00AA00});
  Objets.SetCompteurIdent(100);
  // Cleared so that the check below counts only what this direct call does.
  FServices->FModifications = 0;
  // The manager is called directly, with 0 as the argument, and makes the examples although the
  // table holds one subject by now.
  Creer<TGestionnaireArticlesInitiauxObjetDossier>(&Vide.Xi(), false)->CompleterArticlesInitiaux(0);
  EXPECT_EQ(Objets.Lire(Insulte), (TypeObjetDossier{5, OCOD_Utilisateur, CD_Comportement, u"Insulte", false, 0x00AA00}));
  EXPECT_EQ(FServices->FModifications, 1);
  // The user's subject and the 17 created around it make 18, where a second "Insulte" would have
  // given 19.
  EXPECT_EQ(Objets.NombreArticles(), 18u);
}

}  // namespace
}  // namespace test
}  // namespace qv
