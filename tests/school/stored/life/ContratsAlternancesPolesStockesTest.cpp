// The contracts, week alternations, national staging alternations, natures of post, disciplinary
// poles and the teachers' pole links on a stored school base: the layout each base gets, the
// current records as their byte fixtures through a whole base file, the older records from their
// hand-built bytes (origins found again from codes and labels), hostile bytes, and the built-in
// contract, alternations, natures and poles.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/timetable/NetTableDor_Alternance.h"
#include "school/stored/timetable/NetTableDor_AlternanceGEP.h"
#include "school/stored/timetable/NetTableDor_Contrat.h"
#include "school/stored/lists/NetTableDor_NatureSupport.h"
#include "school/stored/people/NetTableDor_PoleDisciplinaire.h"
#include "school/stored/people/NetTableDor_RelationProfPoleDisciplinaire.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/lists/TableDor_NatureSupport.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_AlternanceGEP.h"
#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

namespace qv {
namespace test {
namespace {

// Builds article bytes by hand, has a test base read them, and compares the articles that come out
// with expected records. The product and version given to Charger select the stored layout, so the
// same table is fed differently shaped bytes from one test to the next. The readers collect their
// complaints in one IErreur reference, which is checked before the articles are looked up by
// ident. Two tests take another road: the whole-file test goes through VerifierAllerRetourFichier,
// and the built-in articles are made by InitialiserArticlesInitiaux without bytes. cSemaines is
// the week domain the alternation fixtures share.
class ContratsAlternancesPolesStockes : public StoreTest {
 protected:
  // GoogleTest runs this even when an ASSERT has ended the test body early, so the reset does not
  // depend on how the test finished.
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // Weeks 1 to 3 and 40.
  static constexpr uint64_t cSemaines = (1u << 1) | (1u << 2) | (1u << 3) | (uint64_t(1) << 40);
};

// Checks the declared record sizes first, then the record type chosen for a product and version.
// Several rows sit on either side of a boundary: KRT 15.5 takes the alternation without an origin,
// KRT 16.0 the one that has it.
TEST_F(ContratsAlternancesPolesStockes, LeLayoutSuitLeProduitEtLaVersion) {
  // A size counts the fixed part of a record, without the article marker. A current string counts
  // 4 bytes there and its text comes on top, while an old short string of N characters takes 2 x
  // (N + 1) bytes. So a contract is 4 + 4 x 4 = 20 bytes now, and was 4 + 4 + 6 + 22 + 82 = 118
  // with strings of 1, 2, 10 and 40 characters.
  const std::pair<Integer, Integer> Tailles[] = {
      {InfoType<TypeNetContrat>()->FTailleStockee, 20},
      {InfoType<TypeNetContratDorAvant2000>()->FTailleStockee, 118},
      {InfoType<TypeNetAlternance>()->FTailleStockee, 22},
      {InfoType<TypeNetAlternanceDorAvant2000>()->FTailleStockee, 26},
      {InfoType<TypeNetAlternanceKRTAvant1600>()->FTailleStockee, 25},
      {InfoType<TypeNetAlternanceGEP>()->FTailleStockee, 24},
      {InfoType<TypeNetAlternanceGEPDorAvant2000>()->FTailleStockee, 124},
      {InfoType<TypeNetAlternanceGEPKRTAvant1600>()->FTailleStockee, 125},
      {InfoType<TypeNetNatureSupport>()->FTailleStockee, 9},
      {InfoType<TypeNetNatureSupportDorAvant2000>()->FTailleStockee, 57},
      {InfoType<TypeNetNatureSupportKRTAvant1600>()->FTailleStockee, 56},
      {InfoType<TypeNetPoleDisciplinaire>()->FTailleStockee, 13},
      {InfoType<TypeNetPoleDisciplinaireKRTAvantDorvan>()->FTailleStockee, 70},
      {InfoType<TypeNetRelationProfPoleDisciplinaire>()->FTailleStockee, 12}};
  // The expected sizes all differ, so the number printed by a failure is enough to find its row.
  for (const auto& [Obtenue, Attendue] : Tailles) EXPECT_EQ(Obtenue, Attendue);

  VerifierLayouts({
      {u"ALTERNANCE", PQV_KRT, {15, 5}, u"TNetAlternanceKRTAvant1600"},
      {u"ALTERNANCE", PQV_KRT, {16, 0}, u"TNetAlternanceDorAvant2000"},
      {u"ALTERNANCE", PQV_VELTRAC, {11, 5}, u""},
      {u"ALTERNANCE", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetAlternanceDorAvant2000"},
      {u"ALTERNANCE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetAlternance"},
      {u"ALTERNANCEGEP", PQV_KRT, {15}, u"TNetAlternanceGEPKRTAvant1600"},
      {u"ALTERNANCEGEP", PQV_VELTRAC, {19}, u"TNetAlternanceGEPDorAvant2000"},
      {u"ALTERNANCEGEP", PQV_VELTRAC, {21}, u"TNetAlternanceGEP"},
      {u"CONTRAT", PQV_VELTRAC, {11, 5}, u""},
      {u"CONTRAT", PQV_KRT, {9}, u"TNetContratDorAvant2000"},
      {u"CONTRAT", PQV_DORVAN, {19}, u""},
      {u"CONTRAT", PQV_VELTRAC, {20}, u"TNetContrat"},
      {u"NATURESUPPORT", PQV_KRT, {15}, u"TNetNatureSupportKRTAvant1600"},
      {u"NATURESUPPORT", PQV_KRT, {16}, u"TNetNatureSupportDorAvant2000"},
      {u"NATURESUPPORT", PQV_VELTRAC, {21}, u"TNetNatureSupport"},
      {u"POLEDISCIPLINAIRE", PQV_KRT, {19, 5}, u"TNetPoleDisciplinaireKRTAvantDorvan"},
      {u"POLEDISCIPLINAIRE", PQV_VELTRAC, {19, 5}, u""},
      {u"POLEDISCIPLINAIRE", PQV_KRT, {20}, u"TNetPoleDisciplinaire"},
      {u"RELATIONPROFPOLEDISCIPLINAIRE", PQV_VELTRAC, {19}, u""},
      {u"RELATIONPROFPOLEDISCIPLINAIRE", PQV_KRT, {12}, u"TNetRelationProfPoleDisciplinaire"},
  });
}

// One article of each table in a base file written whole and opened again; the pole's
// coordinator and the link found again by their idents.
TEST_F(ContratsAlternancesPolesStockes, UneBaseFichierRelitChaqueArticleALIdentique) {
  // The pole and link bytes carry teacher ident 3 where the articles read back hold a table
  // number, so teacher idents have to be resolvable in this test.
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  // Every article opens with the marker, then its ident, then its fields in stored order with no
  // padding. The alternation is 4 + 1 + 4 + 4 + 1 + 8 = 22 bytes plus the two letters of "Q1". The
  // link names teacher 3 and pole 9, and is listed after that pole.
  const std::vector<TArticleStocke> Articles = {
      {u"CONTRAT", TOctetsBloc()
                       .C(CanariArticle).C(5).Chaine(u"A").Chaine(u"01").Chaine(u"Apprenti").Chaine(u"Apprentissage")
                       .Octets()},
      {u"ALTERNANCE",
       TOctetsBloc().C(CanariArticle).C(6).Octet(OCA_Pre_Q1).Chaine(u"Q1").C(18).Octet(0b010).Valeur(cSemaines).Octets()},
      {u"ALTERNANCEGEP", TOctetsBloc()
                             .C(CanariArticle).C(7).Chaine(u"QA").C(17).Chaine(u"A").Chaine(u"Quinz. A")
                             .Chaine(u"Quinzaine A").Octets()},
      {u"NATURESUPPORT", TOctetsBloc().C(CanariArticle).C(8).Octet(OCNS_Pre_CH).Chaine(u"CH").Octets()},
      {u"POLEDISCIPLINAIRE",
       TOctetsBloc().C(CanariArticle).C(9).Octet(OCPD_Expl_Artistique).Chaine(u"Pôle artistique").C(3).Octets()},
      {u"RELATIONPROFPOLEDISCIPLINAIRE", TOctetsBloc().C(CanariArticle).C(10).C(3).C(9).Octets()},
  };
  // The fourth argument fills the base with what the fixtures refer to but do not contain, and the
  // last one inspects the base read again from the file.
  VerifierAllerRetourFichier(
      FDossier.Fichier("contrats.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        // The ident is set by hand to 3 because the pole's coordinator and the link's teacher are
        // written as 3 in the bytes.
        TypeProfesseur P{};
        P.Ident = 3;
        P.Nom = u"Martin";
        // A creation returns the new article's number, and 0 is no article.
        EXPECT_NE(B.Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P), 0u);
      },
      [](TBaseDorEssai& R) {
        EXPECT_EQ(LuParIdent<TXiContrat>(R, 5), (TypeContrat{5, u"A", u"01", u"Apprenti", u"Apprentissage"}));
        const TypeAlternance A = LuParIdent<TXiAlternance>(R, 6);
        EXPECT_EQ(A.OrigineCreation, OCA_Pre_Q1);
        EXPECT_EQ(A.Code, u"Q1");
        EXPECT_EQ(A.Numerateur, 18u);
        // The stored byte 0b010 has only bit 1 set, and that bit is QZ1. A change in the order of
        // the enumeration would show up here.
        EXPECT_EQ(A.ChoixFrequence, TypeChoixFrequencePlace{QZ1});
        EXPECT_EQ(A.DomaineAlternance, TypeDomaine{cSemaines});
        EXPECT_EQ(LuParIdent<TXiAlternanceGEP>(R, 7), (TypeAlternanceGEP{7, u"QA", 17, u"A", u"Quinz. A", u"Quinzaine A"}));
        EXPECT_EQ(LuParIdent<TXiNatureSupport>(R, 8).OrigineCreation, OCNS_Pre_CH);
        // The number is asked of the base read again, because references are held as table numbers
        // and a number need not equal the ident.
        const Cardinal Prof = R.Xi().Table<TXiProfesseur>()->NumeroDeIdent(3);
        const TypePoleDisciplinaire Pole = LuParIdent<TXiPoleDisciplinaire>(R, 9);
        EXPECT_EQ(Pole.Libelle, u"Pôle artistique");
        EXPECT_EQ(Pole.NumeroCoordinateur, Prof);
        const TypeRelationProfPoleDisciplinaire Lien = LuParIdent<TXiRelationProfPoleDisciplinaire>(R, 10);
        EXPECT_EQ(Lien.NumeroProf, Prof);
        // The pole's number is looked up from ident 9 in the same way, so the check does not
        // assume where the article was placed.
        EXPECT_EQ(Lien.NumeroPole, R.Xi().Table<TXiPoleDisciplinaire>()->NumeroDeIdent(9));
      });
}

// The timetabling product's alternations below 16 have no origin: the code and the numerator
// give it (an exact "F" followed by the week with 0, or the week alone with 1, are explicit
// weekly alternations; the built-in codes compare ignoring case).
TEST_F(ContratsAlternancesPolesStockes, LOrigineDUneAncienneAlternanceVientDeSonCode) {
  // "F12" goes with 0 and "12" with 1; swapping the numerators makes both the user's. The "F" must
  // be a capital, and week 53 is refused even with the right numerator. The built-in codes do not
  // look at the numerator in this way: "q1" is recognised with 9, although a new base gives Q1
  // another value. "HH" shows that the whole code has to match, not just its first letter.
  const std::tuple<const char16_t*, Cardinal, TypeOrigineCreationAlternance> Cas[] = {
      {u"F12", 0, OCA_Expl_Hebdo}, {u"F12", 1, OCA_Utilisateur}, {u"12", 1, OCA_Expl_Hebdo},
      {u"12", 0, OCA_Utilisateur}, {u"f12", 0, OCA_Utilisateur}, {u"F53", 0, OCA_Utilisateur},
      {u"q1", 9, OCA_Pre_Q1},      {u"", 0, OCA_Vide},           {u"t23", 3, OCA_PreSiTrim_T23},
      {u"S2", 0, OCA_PreSiSem_S2}, {u"HH", 0, OCA_Utilisateur}};
  // Code and numerator are both printed, as the same code appears twice with different numerators.
  for (const auto& [Code, Numerateur, Origine] : Cas)
    EXPECT_EQ(OrigineCreationAlternanceDeCode(Code, Numerateur), Origine) << StringVersUtf8(Code) << " " << Numerateur;

  // Through the layout: no article marker before 16, the code a wide short string.
  TBaseDorEssai Base;
  // KRT 15.5 lies just below the boundary at 16, so the 25-byte record without an origin is the
  // one read.
  Base.Charger(PQV_KRT, {15, 5});
  TOctetsBloc B;
  // The two records follow each other directly, each 4 + 8 + 4 + 1 + 8 = 25 bytes. One has an
  // explicit weekly code and the other a built-in code in lower case.
  for (const auto& [Ident, Code, Numerateur] : {std::tuple{3u, u"F7", 0u}, std::tuple{4u, u"q", 18u}}) {
    B.C(Ident);
    // The short string takes 8 bytes whatever its text, so the numerator is found at the same
    // offset for "F7" and for "q".
    ChaineCourte<3>(B, Code).C(Numerateur).Octet(0b001).Valeur(cSemaines);
  }
  TRef<IErreur> Erreur;
  // The count has to agree with the block, here two records in 50 bytes.
  LireArticles(StockeeDe(Base, u"ALTERNANCE"), B.Octets(), 2, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_EQ(LuParIdent<TXiAlternance>(Base, 3).OrigineCreation, OCA_Expl_Hebdo);
  const TypeAlternance Q = LuParIdent<TXiAlternance>(Base, 4);
  // Recognising the code sets only the origin: the letter stays in lower case, as the next check
  // shows.
  EXPECT_EQ(Q.OrigineCreation, OCA_Pre_Q);
  EXPECT_EQ(Q.Code, u"q");
  EXPECT_EQ(Q.Numerateur, 18u);
  EXPECT_EQ(Q.DomaineAlternance, TypeDomaine{cSemaines});
}

// The older records of every other table, from their hand-built bytes: the wide short strings,
// the staging alternations' processed flag left, the origins of the timetabling product's natures
// (labels untrimmed) and poles (case ignored, accents kept) from their labels.
TEST_F(ContratsAlternancesPolesStockes, LesAnciensArticlesSontConvertis) {
  {
    TBaseDorEssai Base;
    // At KRT 17 these three tables use their layouts from before 20, in which every article still
    // begins with the marker.
    Base.Charger(PQV_KRT, {17});
    TOctetsBloc Contrat, Gep, Natures;
    // After the marker come the ident and four short strings, 4 + 4 + 6 + 22 + 82 = 118 bytes,
    // which is the size expected for this type.
    Contrat.C(CanariArticle).C(5);
    ChaineCourte<1>(Contrat, u"A");
    ChaineCourte<2>(Contrat, u"01");
    ChaineCourte<10>(Contrat, u"Apprenti");
    ChaineCourte<40>(Contrat, u"Apprentissage");
    Gep.C(CanariArticle).C(7);
    ChaineCourte<3>(Gep, u"QA").C(17);
    ChaineCourte<1>(Gep, u"A");
    ChaineCourte<10>(Gep, u"Quinz. A");
    ChaineCourte<40>(Gep, u"Quinzaine A");
    // At this version the nature has its origin byte, so nothing needs to be deduced from the
    // label: 4 + 1 + 52 = 57 bytes.
    Natures.C(CanariArticle).C(8).Octet(OCNS_Pre_SNB);
    ChaineCourte<25>(Natures, u"SNB");
    TRef<IErreur> Erreur;
    // The three reads share one error reference, so the single check after them covers all three
    // tables.
    LireArticles(StockeeDe(Base, u"CONTRAT"), Contrat.Octets(), 1, Erreur);
    LireArticles(StockeeDe(Base, u"ALTERNANCEGEP"), Gep.Octets(), 1, Erreur);
    LireArticles(StockeeDe(Base, u"NATURESUPPORT"), Natures.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
    EXPECT_EQ(LuParIdent<TXiContrat>(Base, 5), (TypeContrat{5, u"A", u"01", u"Apprenti", u"Apprentissage"}));
    EXPECT_EQ(LuParIdent<TXiAlternanceGEP>(Base, 7), (TypeAlternanceGEP{7, u"QA", 17, u"A", u"Quinz. A", u"Quinzaine A"}));
    EXPECT_EQ(LuParIdent<TXiNatureSupport>(Base, 8).OrigineCreation, OCNS_Pre_SNB);
  }
  TBaseDorEssai Base;
  // A second base at 15.5 switches to the records from before 16: no marker, and no origin byte
  // for natures and poles.
  Base.Charger(PQV_KRT, {15, 5});
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  TOctetsBloc Gep, Natures, Poles;
  // This record is one byte longer than the one above, 125 against 124, because of the flag at its
  // end. The flag has to be present in the bytes although the resulting record has no field for
  // it.
  Gep.C(7);
  ChaineCourte<3>(Gep, u"QB").C(17);
  ChaineCourte<1>(Gep, u"B");
  ChaineCourte<10>(Gep, u"Quinz. B");
  ChaineCourte<40>(Gep, u"Quinzaine B").B(true);
  // "ch" and "Peps" match in spite of their case. "CH " fails because of its trailing space and
  // "BMPX" because a matching beginning is not enough.
  const std::tuple<Cardinal, const char16_t*, TypeOrigineCreationNatureSupport> CasNatures[] = {
      {20, u"ch", OCNS_Pre_CH}, {21, u"CH ", OCNS_Utilisateur}, {22, u"Peps", OCNS_Pre_PEPS}, {23, u"BMPX", OCNS_Utilisateur}};
  // The ident is written first, since Natures.C(Ident) is evaluated before the label is appended
  // to the block it returns. Each record is 4 + 52 = 56 bytes.
  for (const auto& [Ident, Libelle, Origine] : CasNatures) ChaineCourte<25>(Natures.C(Ident), Libelle);
  // Capitals still match, but "Pole litteraire" without its accents does not. Ident 32 looks like
  // a built-in label, yet stays the user's.
  const std::tuple<Cardinal, const char16_t*, TypeOrigineCreationPoleDisciplinaire> CasPoles[] = {
      {30, u"PÔLE ARTISTIQUE", OCPD_Expl_Artistique}, {31, u"Pole litteraire", OCPD_Utilisateur},
      {32, u"Pôle scientifique et technique", OCPD_Utilisateur}, {33, u"pôle littéraire", OCPD_Expl_Litteraire}};
  // The closing 0 is the coordinator, left without a teacher; each record is 4 + 62 + 4 = 70
  // bytes.
  for (const auto& [Ident, Libelle, Origine] : CasPoles) ChaineCourte<30>(Poles.C(Ident), Libelle).C(0);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"ALTERNANCEGEP"), Gep.Octets(), 1, Erreur);
  LireArticles(StockeeDe(Base, u"NATURESUPPORT"), Natures.Octets(), 4, Erreur);
  LireArticles(StockeeDe(Base, u"POLEDISCIPLINAIRE"), Poles.Octets(), 4, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_EQ(LuParIdent<TXiAlternanceGEP>(Base, 7), (TypeAlternanceGEP{7, u"QB", 17, u"B", u"Quinz. B", u"Quinzaine B"}));
  for (const auto& [Ident, Libelle, Origine] : CasNatures) {
    EXPECT_EQ(LuParIdent<TXiNatureSupport>(Base, Ident).OrigineCreation, Origine) << StringVersUtf8(Libelle);
    // The label must come back exactly as stored, with its trailing space or odd capitals, even
    // where an origin was recognised.
    EXPECT_EQ(LuParIdent<TXiNatureSupport>(Base, Ident).Libelle, Libelle);
  }
  for (const auto& [Ident, Libelle, Origine] : CasPoles)
    EXPECT_EQ(LuParIdent<TXiPoleDisciplinaire>(Base, Ident).OrigineCreation, Origine) << StringVersUtf8(Libelle);
}

// An origin byte beyond its enumeration, or a frequency byte with a bit beyond the set, is an
// error of the record, which is kept with the user's origin or the empty set.
TEST_F(ContratsAlternancesPolesStockes, UnOctetHorsTypeEstUneErreurDeLArticleGarde) {
  // Each row holds the ident, the stored origin and frequency bytes, then the origin and
  // frequencies expected. Ident 4 is the telling one: 0b1001 has a valid bit 0 and an invalid bit
  // 3, and the result is the empty set, not 0b001 with the bad bit masked off.
  const std::tuple<Cardinal, Byte, Byte, TypeOrigineCreationAlternance, Byte> Cas[] = {
      {3, 15, 0b001, OCA_Utilisateur, 0b001}, {4, OCA_Pre_H, 0b1001, OCA_Pre_H, 0}, {5, OCA_Pre_Q, 0b110, OCA_Pre_Q, 0b110}};
  for (const auto& [Ident, Origine, Frequences, Attendue, FrequencesLues] : Cas) {
    SCOPED_TRACE(Ident);
    // Each row gets a new base and a new error reference, so one row's error cannot hide the
    // absence of another's.
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"ALTERNANCE"),
                 TOctetsBloc().C(CanariArticle).C(Ident).Octet(Origine).Chaine(u"X").C(1).Octet(Frequences).Valeur(cSemaines).Octets(),
                 1, Erreur);
    // Only ident 5 has both bytes within range, so it alone must leave the reference empty.
    EXPECT_EQ(static_cast<bool>(Erreur), Ident != 5) << StringVersUtf8(MessagesDe(Erreur));
    const TypeAlternance A = LuParIdent<TXiAlternance>(Base, Ident);
    EXPECT_EQ(A.OrigineCreation, Attendue);
    EXPECT_EQ(OctetEnsemble(A.ChoixFrequence), FrequencesLues);
  }
}

// A new base gets the default contract, the five built-in alternations (the fortnightly ones
// with (N + 1) div 2 of N weeks), the four natures and the empty pole with its three examples;
// a second pass creates nothing, nor does a read-only base; a base holding poles of its own gets
// the empty pole only, an empty-code contract is found again, a nature labelled "CH " does not
// stand for "CH".
TEST_F(ContratsAlternancesPolesStockes, LesArticlesPredefinisSontTrouvesOuCrees) {
  const TClasse* Classes[] = {&TXiContrat::Classe(), &TXiAlternance::Classe(), &TXiNatureSupport::Classe(),
                              &TXiPoleDisciplinaire::Classe()};
  // An odd and an even count check the rounding: (35 + 1) div 2 and (36 + 1) div 2 are both 18,
  // which is why the fortnightly rows below can hold a constant.
  for (const Cardinal Semaines : {35u, 36u}) {
    SCOPED_TRACE(Semaines);
    TPublicationServicesConversion<TServicesConversionRefuses> Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    // The number of weeks must be set before the built-in alternations are made, because their
    // numerators are computed from it.
    Base.Xi().Parametres<TParametresAnnee>()->SetNombreSemaines(Semaines);
    // The second pass runs on a base that already holds everything; the exact counts below would
    // reveal a duplicate.
    for (int Passage = 0; Passage < 2; ++Passage)
      for (const TClasse* C : Classes) Base.Xi().InitialiserArticlesInitiaux(C, false);
    auto& Contrats = *Base.Xi().Table<TXiContrat>();
    EXPECT_EQ(Contrats.NombreArticles(), 1u);
    // Fatal on purpose, because the lines after it read the article under this number.
    ASSERT_NE(Contrats.NumeroContratParDefaut(), 0u);
    EXPECT_EQ(Contrats.Lire(Contrats.NumeroContratParDefaut()).Code, u"");
    EXPECT_FALSE(Contrats.EstSupprimable(Contrats.NumeroContratParDefaut()));

    auto& Alternances = *Base.Xi().Table<TXiAlternance>();
    EXPECT_EQ(Alternances.NombreArticles(), 5u);
    const std::tuple<TypeOrigineCreationAlternance, const char16_t*, Cardinal, TypeChoixFrequencePlace, TypeDomaine>
        Attendues[] = {{OCA_Vide, u"", 0, {H}, DomaineVide},
                       {OCA_Pre_H, u"H", Semaines, {H}, DomaineAnneeComplete},
                       {OCA_Pre_Q, u"Q", 18, {QZ1, QZ2}, DomaineAnneeComplete},
                       {OCA_Pre_Q1, u"Q1", 18, {QZ1}, DomaineAnneeComplete},
                       {OCA_Pre_Q2, u"Q2", 18, {QZ2}, DomaineAnneeComplete}};
    for (const auto& [Origine, Code, Numerateur, Choix, Domaine] : Attendues) {
      // The direct getter and the search must give the same article, so a number that went stale
      // would be noticed.
      const Cardinal N = Alternances.GetNumeroParOrigine(Origine);
      ASSERT_NE(N, 0u) << Origine;
      EXPECT_EQ(Alternances.ChercherParOrigine(Origine), N);
      const TypeAlternance A = Alternances.Lire(N);
      EXPECT_EQ(A.Code, Code);
      EXPECT_EQ(A.Numerateur, Numerateur);
      EXPECT_EQ(A.ChoixFrequence, Choix);
      EXPECT_EQ(A.DomaineAlternance, Domaine);
      EXPECT_FALSE(Alternances.EstSupprimable(N));
    }

    auto& Natures = *Base.Xi().Table<TXiNatureSupport>();
    EXPECT_EQ(Natures.NombreArticles(), 4u);
    for (const auto& [Origine, Libelle] : {std::pair{OCNS_Pre_BMP, u"BMP"}, std::pair{OCNS_Pre_CH, u"CH"},
                                           std::pair{OCNS_Pre_PEPS, u"PEPS"}, std::pair{OCNS_Pre_SNB, u"SNB"}})
      EXPECT_EQ(Natures.Lire(Natures.NumeroDOrigine(Origine)).Libelle, Libelle);

    auto& Poles = *Base.Xi().Table<TXiPoleDisciplinaire>();
    EXPECT_EQ(Poles.NombreArticles(), 4u);
    ASSERT_NE(Poles.NumeroPoleVide(), 0u);
    // The number kept for the empty pole has to be the one a search by origin finds.
    EXPECT_EQ(Poles.NumeroPoleVide(), Poles.ChercherParOrigine(OCPD_Vide));
    EXPECT_EQ(Poles.Lire(Poles.ChercherParOrigine(OCPD_Expl_Litteraire)).Libelle, u"Pôle littéraire");
    EXPECT_FALSE(Poles.EstSupprimable(Poles.NumeroPoleVide()));
  }

  // Read only: nothing made; a base of its own poles, an empty-code contract and a nature "CH ".
  for (bool LectureSeule : {true, false}) {
    SCOPED_TRACE(LectureSeule);
    TPublicationServicesConversion<TServicesConversionRefuses> Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    auto& Contrats = *Base.Xi().Table<TXiContrat>();
    auto& Natures = *Base.Xi().Table<TXiNatureSupport>();
    auto& Poles = *Base.Xi().Table<TXiPoleDisciplinaire>();
    // The contract's second text is "X", which shows that an empty code alone is enough for it to
    // be taken as the default.
    const Cardinal Contrat = Contrats.CreerArticleSansControle(TypeContrat{40, u"", u"X", u"", u""});
    const Cardinal ChBlanc = Natures.CreerArticleSansControle(TypeNatureSupport{41, OCNS_Utilisateur, u"CH "});
    // This nature carries the user's origin but a built-in label, so the pass must adopt it
    // instead of making a second "PEPS".
    const Cardinal Peps = Natures.CreerArticleSansControle(TypeNatureSupport{42, OCNS_Utilisateur, u"PEPS"});
    Poles.CreerArticleSansControle(TypePoleDisciplinaire{43, OCPD_Utilisateur, u"Langues", 0});
    for (const TClasse* C : Classes) Base.Xi().InitialiserArticlesInitiaux(C, LectureSeule);
    EXPECT_EQ(Contrats.NumeroContratParDefaut(), Contrat);
    EXPECT_EQ(Contrats.NombreArticles(), 1u);
    // Found by its label, the nature takes its origin, in memory too on a read-only base.
    EXPECT_EQ(Natures.NumeroDOrigine(OCNS_Pre_PEPS), Peps);
    EXPECT_EQ(Natures.Lire(ChBlanc).OrigineCreation, OCNS_Utilisateur);
    if (LectureSeule) {
      // What remains is what was put in by hand: two natures and one pole.
      EXPECT_EQ(Natures.NombreArticles() + Poles.NombreArticles(), 3u);
      EXPECT_EQ(Base.Xi().Table<TXiAlternance>()->NombreArticles(), 0u);
      // With no empty pole in the base and none made, the number is 0.
      EXPECT_EQ(Poles.NumeroPoleVide(), 0u);
      continue;
    }
    // The two natures made by hand plus BMP, CH and SNB make five; PEPS is not made again.
    EXPECT_EQ(Natures.NombreArticles(), 5u);
    EXPECT_NE(Natures.NumeroDOrigine(OCNS_Pre_CH), ChBlanc);
    // "Langues" and the empty pole only: the three examples are left out once the base has a pole
    // of its own.
    EXPECT_EQ(Poles.NombreArticles(), 2u);
    EXPECT_NE(Poles.NumeroPoleVide(), 0u);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
