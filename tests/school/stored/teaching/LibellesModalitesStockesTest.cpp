// The course labels, modalities, national modalities, assignment and service modes and homework
// models on a stored school base: the layout by writer kind and version, the current records
// through a base file, the older records read from their hand-built bytes with the origin their
// label or code gives in each country edition, and the built-in rows found, adopted or made.
#include <optional>

#include "AideLectureStockee.h"
#include "school/stored/lists/NetTableDor_LibelleCours.h"
#include "school/stored/lists/NetTableDor_Modalite.h"
#include "school/stored/lists/NetTableDor_ModaliteAffectation.h"
#include "school/stored/lists/NetTableDor_ModaliteGEP.h"
#include "school/stored/lists/NetTableDor_ModaliteService.h"
#include "school/stored/timetable/NetTableDor_ModeleTravailAFaire.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_LibelleCours.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/lists/TableDor_ModaliteService.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"

namespace qv {
namespace test {
namespace libelles_modalites {

// Checks how course labels, modalities, modes and homework models are read from stored bytes, and
// how their built-in rows are completed. Most tests build a record by hand in the field order of
// one product and version, read it into a test base, and fetch it again by ident. For older
// layouts the point is the origin, which is worked out from a label or code in the current country
// edition, so the edition is set before reading. The built-in rows are tested apart, by preparing
// a base, running the initial-record pass twice and checking what each table then holds.
class LibellesModalitesStockes : public StoreTest {
 protected:
  // The origin cases leave the last edition they used in place; this puts back edition 0 for the
  // next test.
  void TearDown() override {
    SetPaysCourantPourEssai(0);
    RetablirInstanciateursNetDor();
  }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }
  template <class TTable>
  static typename TTable::TEnregistrement Lu(TBaseDorEssai& B, Cardinal AIdent) {
    // The ident is turned into a record number first, as Lire expects a number. When the ident is
    // missing, the failure is recorded and an empty record returned, so the caller's remaining
    // checks still run.
    auto& T = *B.Xi().Table<TTable>();
    const Cardinal N = T.NumeroDeIdent(AIdent);
    EXPECT_NE(N, 0u) << AIdent;
    return N ? T.Lire(N) : typename TTable::TEnregistrement{};
  }
  // The origin of the record of ident 9 that the bytes AOctets (after the marker and the ident)
  // give once read into TTable's stored table ANom, on a base of that kind, version and country
  // edition; read without error.
  template <class TTable>
  static Integer OrigineLue(TypeProduitQuorvale AProduit, std::initializer_list<Byte> AVersion, Byte APays,
                            const char16_t* ANom, const std::function<void(TOctetsBloc&)>& AOctets) {
    // The edition must be set before the bytes are read, because the origin is derived from the
    // text during the reading. It is not put back here: each call sets its own.
    SetPaysCourantPourEssai(APays);
    TBaseDorEssai Base;
    Base.Charger(AProduit, AVersion);
    TOctetsBloc O;
    // Only some versions put a marker before each record, so the base is asked. A marker written
    // where none is expected, or left out where one is, would shift the fields that follow.
    if (AvecCanaris(Base)) O.C(CanariArticle);
    O.C(9);
    AOctets(O);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, ANom), O.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
    // Each table has its own set of origin constants; converting to Integer lets one case table
    // hold them all.
    return static_cast<Integer>(Lu<TTable>(Base, 9).OrigineCreation);
  }
};

TEST_F(LibellesModalitesStockes, LeLayoutSuitLeProduitEtLaVersion) {
  // The sizes leave out the marker. A current text takes 4 bytes, so a label is ident 4 + origin 1
  // + text 4 = 9. An older text of N characters takes N + 1 units of two bytes: with N = 20 that
  // is 42, and 4 + 42 = 46. The homework models go from one-byte texts, 4 + 4 + 201 + 3 = 212, to
  // two-byte ones, 4 + 4 + 402 + 2 = 412.
  const std::pair<Integer, Integer> Tailles[] = {
      {InfoType<TypeNetLibelleCours>()->FTailleStockee, 9},
      {InfoType<TypeNetLibelleCoursKRTAvantDorvan>()->FTailleStockee, 46},
      {InfoType<TypeNetModalite>()->FTailleStockee, 17},
      {InfoType<TypeNetModaliteKRTAvant20_0_0>()->FTailleStockee, 46},
      {InfoType<TypeNetModaliteGEP>()->FTailleStockee, 10},
      {InfoType<TypeNetModaliteGEPDorAvant2000>()->FTailleStockee, 12},
      {InfoType<TypeNetModaliteAffectation>()->FTailleStockee, 9},
      {InfoType<TypeNetModaliteAffectationKRTAvant1600>()->FTailleStockee, 56},
      {InfoType<TypeNetModaliteAffectationDorAvant2000>()->FTailleStockee, 57},
      {InfoType<TypeNetModaliteService>()->FTailleStockee, 9},
      {InfoType<TypeNetModaliteServiceKRTAvant1600>()->FTailleStockee, 56},
      {InfoType<TypeNetModaliteServiceDorAvant2000>()->FTailleStockee, 57},
      {InfoType<TypeNetModeleTravailAFaire>()->FTailleStockee, 14},
      {InfoType<TypeNetModeleTravailAFaireVLTAvant11_0_0>()->FTailleStockee, 212},
      {InfoType<TypeNetModeleTravailAFaireVLTAvantDorvan>()->FTailleStockee, 412}};
  for (const auto& [Obtenue, Attendue] : Tailles) EXPECT_EQ(Obtenue, Attendue);

  VerifierLayouts({
      // Labels and modalities: this product and the shared format from 20.0.0.0, the timetabling
      // product in every version.
      {u"LIBELLECOURS", PQV_VELTRAC, {19, 9}, u""},
      {u"MODALITE", PQV_VELTRAC, {19, 9}, u""},
      {u"LIBELLECOURS", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetLibelleCours"},
      {u"LIBELLECOURS", PQV_KRT, {19, 9}, u"TNetLibelleCoursKRTAvantDorvan"},
      {u"MODALITE", PQV_KRT, {8}, u"TNetModaliteKRTAvant20_0_0"},
      {u"MODALITE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetModalite"},
      // Modes and national modalities: this product from 12.0.0.0.
      {u"MODALITESERVICE", PQV_VELTRAC, {11, 9}, u""},
      {u"MODALITEAFFECTATION", PQV_VELTRAC, {12, 0}, u""},
      {u"MODALITEGEP", PQV_VELTRAC, {11}, u""},
      {u"MODALITESERVICE", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetModaliteServiceDorAvant2000"},
      {u"MODALITEGEP", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetModaliteGEPDorAvant2000"},
      {u"MODALITEAFFECTATION", PQV_KRT, {15, 9}, u"TNetModaliteAffectationKRTAvant1600"},
      {u"MODALITEAFFECTATION", PQV_KRT, {16}, u"TNetModaliteAffectationDorAvant2000"},
      {u"MODALITEGEP", PQV_KRT, {8}, u"TNetModaliteGEPDorAvant2000"},
      {u"MODALITESERVICE", PQV_DORVAN, {21}, u"TNetModaliteService"},
      {u"MODALITEGEP", PQV_KRT, {20}, u"TNetModaliteGEP"},
      // Homework models: this product in every version, the others from 20.0.0.0.
      {u"MODELETRAVAILAFAIRE", PQV_VELTRAC, {10, 9}, u"TNetModeleTravailAFaireVLTAvant11_0_0"},
      {u"MODELETRAVAILAFAIRE", PQV_VELTRAC, {11}, u"TNetModeleTravailAFaireVLTAvantDorvan"},
      {u"MODELETRAVAILAFAIRE", PQV_VELTRAC, {20}, u"TNetModeleTravailAFaire"},
      {u"MODELETRAVAILAFAIRE", PQV_KRT, {19, 9}, u""},
      {u"MODELETRAVAILAFAIRE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetModeleTravailAFaire"},
  });
}

// The current records in a base file written whole and opened again: the modality finds its
// national one, a shared homework model has no teacher.
TEST_F(LibellesModalitesStockes, UneBaseFichierRelitLibellesModalitesEtModeles) {
  // Each record is marker, ident, then its fields in stored order, with the origin on one byte.
  // National modalities hold no origin, just a code and two flags. The modality names its national
  // one by ident 4, and the homework model's 0 stands for no teacher.
  const std::vector<TArticleStocke> Articles = {
      {u"LIBELLECOURS", TOctetsBloc().C(CanariArticle).C(3).Octet(OCLC_Pre_TD).Chaine(u"Travaux dirigés").Octets()},
      {u"MODALITEGEP", TOctetsBloc().C(CanariArticle).C(4).Chaine(u"S").B(true).B(false).Octets()},
      {u"MODALITE", TOctetsBloc().C(CanariArticle).C(5).Octet(OCMod_Utilisateur).C(4).Chaine(u"SP").Chaine(u"Soutien").Octets()},
      {u"MODALITEAFFECTATION", TOctetsBloc().C(CanariArticle).C(6).Octet(OCMA_Pre_Remplacement).Chaine(u"REMPLACEME").Octets()},
      {u"MODALITESERVICE", TOctetsBloc().C(CanariArticle).C(7).Octet(OCMS_Utilisateur).Chaine(u"Trois quarts").Octets()},
      {u"MODELETRAVAILAFAIRE",
       TOctetsBloc().C(CanariArticle).C(8).Octet(OCMTAF_Pre_Redaction).C(0).Chaine(u"Rédaction").Octet(G2_AFaire).Octets()},
  };
  // The first two callbacks do nothing because the records need no row from outside the list:
  // ident 4 is in it, and teacher 0 refers to nobody.
  VerifierAllerRetourFichier(FDossier.Fichier("libelles.vlt"), Articles, [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
                             [](TBaseDorEssai& R) {
                               const TypeModaliteGEP GEP = Lu<TXiModaliteGEP>(R, 4);
                               // The two flags were written with different values, so reading them
                               // in the wrong order would be noticed.
                               EXPECT_TRUE(GEP.Traite);
                               EXPECT_FALSE(GEP.CoEns);
                               const TypeModalite M = Lu<TXiModalite>(R, 5);
                               // The field holds a record number once read, so it is compared with
                               // the number found for ident 4 and not with 4 itself.
                               EXPECT_EQ(M.NumeroModaliteGEP, R.Xi().Table<TXiModaliteGEP>()->NumeroDeIdent(4));
                               EXPECT_EQ(M.Libelle, u"Soutien");
                               const TypeModeleTravailAFaire T = Lu<TXiModeleTravailAFaire>(R, 8);
                               EXPECT_EQ(T.NumeroProfesseur, 0u);
                               EXPECT_EQ(T.GenreTAF, G2_AFaire);
                             });
}

// The older records' origins: from the label or code as each country edition writes them (case
// ignored, accents and blanks kept), or as stored once the layout holds the origin.
TEST_F(LibellesModalitesStockes, LOrigineDesAnciensEnregistrements) {
  // Returns a writer for the fields after the ident. The text pointer is captured by value because
  // the writer runs after this lambda has returned; it stays valid since the callers pass string
  // literals.
  auto Libelle = [](const char16_t* ATexte) {
    return [=](TOctetsBloc& O) { ChaineCourte<20>(O, ATexte); };
  };
  // The national modality is 0 and the label is the same in each case, so a difference in origin
  // can come only from the code. The fields and the ident add up to 4 + 4 + 6 + 32 = 46 bytes.
  auto Modalite = [](const char16_t* ACode) {
    return [=](TOctetsBloc& O) {
      O.C(0);
      ChaineCourte<2>(O, ACode);
      ChaineCourte<15>(O, u"Libellé");
    };
  };
  // This is the layout before version 16, with no origin byte in front of the text. The case for
  // version 16 writes that byte itself.
  auto ModeKRT = [](const char16_t* ATexte) {
    return [=](TOctetsBloc& O) { ChaineCourte<25>(O, ATexte); };
  };
  // Teacher 0, a one-byte text of 201 bytes, the kind, and two bytes that complete the record:
  // with the ident, 4 + 4 + 201 + 1 + 2 = 212.
  auto ModeleAnsi = [](const char16_t* ATexte) {
    return [=](TOctetsBloc& O) {
      O.C(0);
      ChaineCourteAnsi<200>(O, ATexte).Octet(G2_AFaire).Octet(0).Octet(0);
    };
  };
  // Obtenue is computed while the array is being built, so each case has loaded and read its own
  // base before the first comparison is made.
  struct TCas {
    const char* Nom;
    Integer Obtenue;
    Integer Attendue;
  };
  // The same code can mean different things by edition: CG is built-in in edition 0 but the user's
  // in edition 5, where AF takes its place. "cours GÉNÉRAL" matches and "cours general" does not,
  // as accents count and case does not. For "tmps part" the version decides: before 16 the text
  // gives OCMS_Pre_TempsPartage, while in 16 the stored byte wins and gives OCMS_Pre_MiTemps
  // despite the text.
  const TCas Cas[] = {
      {"allemand Praktische Arbeiten", OrigineLue<TXiLibelleCours>(PQV_KRT, {19}, 5, u"LIBELLECOURS", Libelle(u"Praktische Arbeiten")), OCLC_Pre_TP},
      {"allemand Cours général", OrigineLue<TXiLibelleCours>(PQV_KRT, {19}, 5, u"LIBELLECOURS", Libelle(u"Cours général")), OCLC_Utilisateur},
      {"français cours GÉNÉRAL", OrigineLue<TXiLibelleCours>(PQV_KRT, {19}, 0, u"LIBELLECOURS", Libelle(u"cours GÉNÉRAL")), OCLC_Pre_General},
      {"français cours general", OrigineLue<TXiLibelleCours>(PQV_KRT, {19}, 0, u"LIBELLECOURS", Libelle(u"cours general")), OCLC_Utilisateur},
      {"italien Laboratorio", OrigineLue<TXiLibelleCours>(PQV_KRT, {19}, 1, u"LIBELLECOURS", Libelle(u"Laboratorio")), OCLC_Pre_TD},
      {"code vide", OrigineLue<TXiModalite>(PQV_KRT, {19}, 0, u"MODALITE", Modalite(u"")), OCMod_Vide},
      {"code cg", OrigineLue<TXiModalite>(PQV_KRT, {19}, 0, u"MODALITE", Modalite(u"cg")), OCMod_Pre_CG},
      {"code AF allemand", OrigineLue<TXiModalite>(PQV_KRT, {19}, 5, u"MODALITE", Modalite(u"AF")), OCMod_Pre_CG},
      {"code CG allemand", OrigineLue<TXiModalite>(PQV_KRT, {19}, 5, u"MODALITE", Modalite(u"CG")), OCMod_Utilisateur},
      {"tmps part avant 16", OrigineLue<TXiModaliteService>(PQV_KRT, {15, 2}, 0, u"MODALITESERVICE", ModeKRT(u"tmps part")), OCMS_Pre_TempsPartage},
      {"TEMPO PIENO italien", OrigineLue<TXiModaliteService>(PQV_KRT, {15}, 1, u"MODALITESERVICE", ModeKRT(u"TEMPO PIENO")), OCMS_Pre_TempsPlein},
      {"tmps part en 16 : l'octet stocké", OrigineLue<TXiModaliteService>(PQV_KRT, {16}, 0, u"MODALITESERVICE",
           [](TOctetsBloc& O) { ChaineCourte<25>(O.Octet(OCMS_Pre_MiTemps), u"tmps part"); }), OCMS_Pre_MiTemps},
      {"POST. DEF. italien", OrigineLue<TXiModaliteAffectation>(PQV_KRT, {15}, 1, u"MODALITEAFFECTATION", ModeKRT(u"POST. DEF.")), OCMA_Pre_PosteDefinitif},
      {"POSTE DEF italien", OrigineLue<TXiModaliteAffectation>(PQV_KRT, {15}, 1, u"MODALITEAFFECTATION", ModeKRT(u"POSTE DEF")), OCMA_Utilisateur},
      {"Exercices n° en 10", OrigineLue<TXiModeleTravailAFaire>(PQV_VELTRAC, {10, 5}, 0, u"MODELETRAVAILAFAIRE", ModeleAnsi(u"Exercices n°")), OCMTAF_Pre_Exercices},
      {"Exercices en 10", OrigineLue<TXiModeleTravailAFaire>(PQV_VELTRAC, {10, 5}, 0, u"MODELETRAVAILAFAIRE", ModeleAnsi(u"Exercices")), OCMTAF_Utilisateur},
  };
  for (const TCas& C : Cas) EXPECT_EQ(C.Obtenue, C.Attendue) << C.Nom;
}

// This product's homework models from 11 to 19 (wide label, aligned) keep their teacher, label and
// kind; national modalities below 20 keep their flags in stored order.
TEST_F(LibellesModalitesStockes, LesAnciensModelesEtModalitesNationales) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  // The teacher is created before the model is read, since the model refers to him by ident 12 and
  // must end up with this record's number.
  TypeProfesseur P{};
  P.Ident = 12;
  P.Nom = u"DUPONT";
  const Cardinal Prof = Base.Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P);
  TOctetsBloc Modele;
  Modele.C(CanariArticle).C(9).C(12);
  // The last byte belongs to the record although it carries no field: 4 + 4 + 402 + 1 + 1 = 412.
  // Without it the block would be one byte short.
  ChaineCourte<200>(Modele, u"Chapitre").Octet(G1_AApprendre).Octet(0);
  TOctetsBloc GEP;
  GEP.C(CanariArticle).C(10);
  // False then true is the reverse of the flags in the base file test, so between them the two
  // tests cover both values of each flag.
  ChaineCourte<2>(GEP, u"CO").B(false).B(true);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"MODELETRAVAILAFAIRE"), Modele.Octets(), 1, Erreur);
  LireArticles(StockeeDe(Base, u"MODALITEGEP"), GEP.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  const TypeModeleTravailAFaire M = Lu<TXiModeleTravailAFaire>(Base, 9);
  EXPECT_EQ(M.NumeroProfesseur, Prof);
  EXPECT_EQ(M.Libelle, u"Chapitre");
  EXPECT_EQ(M.GenreTAF, G1_AApprendre);
  // This layout stores no origin; it comes from the label "Chapitre", which is that of a built-in
  // model.
  EXPECT_EQ(M.OrigineCreation, OCMTAF_Pre_Chapitre);
  const TypeModaliteGEP G = Lu<TXiModaliteGEP>(Base, 10);
  EXPECT_EQ(G.Code, u"CO");
  EXPECT_FALSE(G.Traite);
  EXPECT_TRUE(G.CoEns);
}

// The built-in rows, by base: an empty base gets them all (with the services); a user's row of a
// built-in label is adopted rather than doubled (the modes even read-only, the labels and models
// only when not read-only); a renamed built-in row is kept; a second pass adds nothing; a
// read-only base gets nothing made.
TEST_F(LibellesModalitesStockes, LesLignesPredefinies) {
  // Preparer fills the base before the passes and Verifier inspects it after them. They are
  // std::function because some of the lambdas capture others.
  struct TCas {
    const char* Nom;
    bool LectureSeule;
    std::function<void(TBaseDorEssai&)> Preparer;
    std::function<void(TBaseDorEssai&)> Verifier;
  };
  // The record type is taken from the table, so one helper serves them all. InitialiserContenu
  // must come before AFixer, as a field that AFixer leaves alone keeps its initial value.
  auto Article = [](auto& ATable, auto AFixer) {
    typename std::remove_reference_t<decltype(ATable)>::TEnregistrement R;
    ATable.InitialiserContenu(R);
    AFixer(R);
    return ATable.CreerArticleSansControle(R);
  };
  // The counts are exact, so they also hold when rows were there before: an adopted or renamed row
  // takes the place of a new one. A user's row left beside its built-in twin would make a count
  // too high.
  auto Toutes = [](TBaseDorEssai& B) {
    TBaseXiVlt& X = B.Xi();
    EXPECT_EQ(X.Table<TXiLibelleCours>()->NombreArticles(), 3u);
    EXPECT_EQ(X.Table<TXiModalite>()->NombreArticles(), 2u);
    EXPECT_EQ(X.Table<TXiModaliteAffectation>()->NombreArticles(), 2u);
    EXPECT_EQ(X.Table<TXiModaliteService>()->NombreArticles(), 3u);
    EXPECT_EQ(X.Table<TXiModeleTravailAFaire>()->NombreArticles(), 5u);
    const TXiModalite& Modalites = *X.Table<TXiModalite>();
    // The modality with an empty code is a real row with its own number, not a missing one.
    EXPECT_EQ(Modalites.Lire(Modalites.NumeroModaliteVide()).Code, u"");
    EXPECT_EQ(Modalites.Lire(Modalites.NumeroModaliteCG()).Code, u"CG");
    const TXiLibelleCours& Libelles = *X.Table<TXiLibelleCours>();
    EXPECT_EQ(Libelles.Lire(Libelles.NumeroDOrigine(OCLC_Pre_TP)).Libelle, u"Travaux pratiques");
    const TXiModaliteService& Services = *X.Table<TXiModaliteService>();
    EXPECT_EQ(Services.Lire(Services.NumeroDOrigine(OCMS_Pre_MiTemps)).Libelle, u"MI-TMPS");
    const TXiModeleTravailAFaire& Modeles = *X.Table<TXiModeleTravailAFaire>();
    const TypeModeleTravailAFaire Exercices = Modeles.Lire(Modeles.NumeroDeOrigine(OCMTAF_Pre_Exercices));
    EXPECT_EQ(Exercices.Libelle, u"Exercices n°");
    // A built-in model brings its kind as well as its label: exercises are to be done, a chapter
    // is to be learnt.
    EXPECT_EQ(Exercices.GenreTAF, G2_AFaire);
    EXPECT_EQ(Modeles.Lire(Modeles.NumeroDeOrigine(OCMTAF_Pre_Chapitre)).GenreTAF, G1_AApprendre);
  };
  // Neither row sets an origin, so both start as the user's and only their labels match built-in
  // rows. Adoption therefore has to work from the label.
  auto LignesUtilisateur = [Article](TBaseDorEssai& B) {
    Article(*B.Xi().Table<TXiModaliteService>(), [](TypeModaliteService& M) {
      M.Ident = 90;
      M.Libelle = u"TMPS PLEIN";
    });
    Article(*B.Xi().Table<TXiLibelleCours>(), [](TypeLibelleCours& L) {
      L.Ident = 91;
      L.Libelle = u"Cours général";
    });
  };
  const TCas Cas[] = {
      {"base vide", false, [](TBaseDorEssai&) {}, Toutes},
      {"lignes d'utilisateur adoptées", false, LignesUtilisateur,
       [&](TBaseDorEssai& B) {
         // Each of the two tables holds three rows: one adopted and two made. Reading idents 90
         // and 91 again shows that the user's own records were kept and given the built-in origin,
         // not replaced.
         Toutes(B);
         EXPECT_EQ(Lu<TXiModaliteService>(B, 90).OrigineCreation, OCMS_Pre_TempsPlein);
         EXPECT_EQ(Lu<TXiLibelleCours>(B, 91).OrigineCreation, OCLC_Pre_General);
       }},
      {"lignes d'utilisateur en lecture seule", true, LignesUtilisateur,
       [](TBaseDorEssai& B) {
         // Adoption changes the origin of row 90 even here, but the two other service modes are
         // not made, so the count stays at 1.
         EXPECT_EQ(B.Xi().Table<TXiModaliteService>()->NombreArticles(), 1u);
         EXPECT_EQ(Lu<TXiModaliteService>(B, 90).OrigineCreation, OCMS_Pre_TempsPlein);
         EXPECT_EQ(Lu<TXiLibelleCours>(B, 91).OrigineCreation, OCLC_Utilisateur);
         // Number 0 tells that the empty modality does not exist, since a read-only pass did not
         // make it.
         EXPECT_EQ(B.Xi().Table<TXiModalite>()->NumeroModaliteVide(), 0u);
       }},
      {"ligne prédéfinie renommée", false,
       [Article](TBaseDorEssai& B) {
         // Here the origin is built-in but the label is not the standard one, so the row can be
         // recognised only by its origin.
         Article(*B.Xi().Table<TXiModaliteService>(), [](TypeModaliteService& M) {
           M.Ident = 92;
           M.Libelle = u"Plein temps";
           M.OrigineCreation = OCMS_Pre_TempsPlein;
         });
       },
       [&](TBaseDorEssai& B) {
         Toutes(B);
         EXPECT_EQ(Lu<TXiModaliteService>(B, 92).Libelle, u"Plein temps");
         // Only the label is filled in, as it is the key of the index searched. Finding 0 shows
         // that no second row was made under the standard label beside the renamed one.
         TypeModaliteService Cle{};
         Cle.Libelle = u"TMPS PLEIN";
         const TXiModaliteService& T = *B.Xi().Table<TXiModaliteService>();
         EXPECT_EQ(T.NumeroDeCle(T.FIndexLibelle, Cle), 0u);
       }},
      {"lecture seule", true, [](TBaseDorEssai&) {},
       [](TBaseDorEssai& B) {
         // Counts cannot be negative, so a sum of 0 means that each of the three tables is empty.
         // The two mode tables are not part of this sum.
         EXPECT_EQ(B.Xi().Table<TXiLibelleCours>()->NombreArticles() + B.Xi().Table<TXiModalite>()->NombreArticles() +
                       B.Xi().Table<TXiModeleTravailAFaire>()->NombreArticles(),
                   0u);
       }},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // Declared before the base so that it is destroyed after it, and the services outlast the base
    // that uses them.
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    // The rows must be there before the first pass; added later, they would stand beside built-in
    // rows already made instead of being adopted.
    C.Preparer(Base);
    // A pass goes through the five tables before the second one starts, so the second meets them
    // all as the first left them. National modalities are not in the list.
    for (int Passage = 0; Passage < 2; ++Passage)
      for (const TClasse* T : {&TXiLibelleCours::Classe(), &TXiModalite::Classe(), &TXiModaliteAffectation::Classe(),
                               &TXiModaliteService::Classe(), &TXiModeleTravailAFaire::Classe()})
        Base.Xi().InitialiserArticlesInitiaux(T, C.LectureSeule);
    C.Verifier(Base);
  }
}

}  // namespace libelles_modalites
}  // namespace test
}  // namespace qv
