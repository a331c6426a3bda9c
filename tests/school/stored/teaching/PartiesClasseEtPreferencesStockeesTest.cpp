// The class parts, partitions, resource modifications, optimiser preferences, room-group
// priorities, progressions, subject relaxations, homework-book elements and class subjects on a
// stored school base: the layout by writer kind and version, the current records written to a base
// file and read back, the older records read from their hand-built bytes, the references by genre
// and their errors, and the empty class part and relaxation.
#include <optional>

#include "AideLectureStockee.h"
#include "school/stored/timetable/NetTableDor_ModificationRessource.h"
#include "school/stored/teaching/NetTableDor_PartieDeClasse.h"
#include "school/stored/teaching/NetTableDor_Partition.h"
#include "school/stored/timetable/NetTableDor_PrefsOptim.h"
#include "school/stored/timetable/NetTableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/stored/timetable/NetTableDor_Progression.h"
#include "school/stored/timetable/NetTableDor_RelationAssouplissementMatiereRessource.h"
#include "school/stored/teaching/NetTableDor_RelationCahierDeTexteElement.h"
#include "school/stored/teaching/NetTableDor_RelationClasseMatiere.h"
#include "school/stored/teaching/NetTableDor_RelationPartiesDeClasse.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/timetable/TableDor_PrefsOptim.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "school/tables/teaching/TableDor_RelationClasseMatiere.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"

namespace qv {
namespace test {
namespace parties_classe {

// Idents, not article numbers: the hand-built bytes below carry these values, while a record read
// into memory carries the number its table gave the article. Checks therefore compare with
// Numero<...>(base, ident), never with these constants directly.
constexpr Cardinal cSite = 3, cSalle = 6, cGroupe = 7, cMatiere = 8, cClasse = 30, cNiveau = 40;

class PartiesClasseEtPreferencesStockees : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // A null error gives an empty string, so a caller can pass the result of a read without testing
  // it first.
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }

  // Makes one article straight in its table and returns its number. The record starts from
  // InitialiserContenu, so AFixer, which runs after the ident is set, only has to fill the fields
  // its test looks at. The creation skips the table's checks; a refused one gives 0, which fails
  // the test here but still lets it run on.
  template <class TTable, class F>
  static Cardinal Article(TBaseDorEssai& B, Cardinal AIdent, F AFixer) {
    auto& T = *B.Xi().Table<TTable>();
    typename TTable::TEnregistrement R;
    T.InitialiserContenu(R);
    R.Ident = AIdent;
    AFixer(R);
    const Cardinal N = T.CreerArticleSansControle(R);
    EXPECT_NE(N, 0u) << AIdent;
    return N;
  }
  // Turns a stored ident into the article number that records in memory hold. It reports nothing
  // by itself when the ident is unknown; Lu below treats 0 as that case.
  template <class TTable>
  static Cardinal Numero(TBaseDorEssai& B, Cardinal AIdent) {
    return B.Xi().Table<TTable>()->NumeroDeIdent(AIdent);
  }
  // Reads an article back by ident. When the ident is not found the test is marked failed and a
  // blank record is returned, so Lire is not called with 0 and the remaining checks still run.
  template <class TTable>
  static typename TTable::TEnregistrement Lu(TBaseDorEssai& B, Cardinal AIdent) {
    auto& T = *B.Xi().Table<TTable>();
    const Cardinal N = T.NumeroDeIdent(AIdent);
    EXPECT_NE(N, 0u) << AIdent;
    return N ? T.Lire(N) : typename TTable::TEnregistrement{};
  }
  // What the stored records refer to and a base file keeps: a site with its room, a group, a
  // subject and a level.
  static void Remplir(TBaseDorEssai& B) {
    // The site has to exist before the room: the room's NumeroSite is looked up by ident while the
    // room is being made.
    Article<TXiSite>(B, cSite, [](TypeSite& S) { S.Nom = u"Lycée"; });
    Article<TXiSalle>(B, cSalle, [&](TypeSalle& S) {
      S.Nom = u"Labo";
      S.NumeroSite = Numero<TXiSite>(B, cSite);
    });
    Article<TXiGroupe>(B, cGroupe, [](TypeGroupe& G) { G.NomVELTRAC = u"G1"; });
    Article<TXiMatiere>(B, cMatiere, [](TypeMatiere& M) {
      M.Libelle = u"MATHEMATIQUES";
      M.Code = u"MATHS";
    });
    Article<TXiNiveau>(B, cNiveau, [](TypeNiveau& N) { N.Libelle = u"Seconde"; });
  }
  // The class the class-bound records name, kept in memory only (a class is written with its level,
  // report template, establishment and constraints).
  static Cardinal Classe(TBaseDorEssai& B) {
    return Article<TXiClasse>(B, cClasse, [](TypeClasse& C) { C.Nom = u"2A"; });
  }
  // A record's bytes: the article's marker when the base's articles carry one.
  static TOctetsBloc Enregistrement(TBaseDorEssai& B) {
    // Asks the base itself whether a marker comes first, so it is called once the base has been
    // loaded with its product and version. The ident and the fields are appended by the caller.
    TOctetsBloc O;
    if (AvecCanaris(B)) O.C(CanariArticle);
    return O;
  }
};

TEST_F(PartiesClasseEtPreferencesStockees, LeLayoutSuitLeProduitEtLaVersion) {
  // Stored sizes leave out the 4-byte article marker and count each variable string as its 4-byte
  // length alone. A progression is ident 4 + string 4 + level 4 + subject 4 + string 4 = 20; a
  // resource modification is 4 + 1 + 4 + 1 and 52 dates of 8 bytes = 426. Adding or resizing a
  // stored field changes these figures, and with them the reading of existing bases.
  const std::pair<Integer, Integer> Tailles[] = {
      {InfoType<TypeNetPartieDeClasse>()->FTailleStockee, 34},
      {InfoType<TypeNetPartieDeClasseKRTAvantDorvan>()->FTailleStockee, 94},
      {InfoType<TypeNetPartition>()->FTailleStockee, 18},
      {InfoType<TypeNetPartitionKRTAvantDorvan>()->FTailleStockee, 39},
      {InfoType<TypeNetModificationRessource>()->FTailleStockee, 426},
      {InfoType<TypeNetModificationRessourceKRTAvantDorvan>()->FTailleStockee, 426},
      {InfoType<TypeNetPrefsOptim>()->FTailleStockee, 14},
      {InfoType<TypeNetPrioriteRessourceGroupeDeSalles>()->FTailleStockee, 17},
      {InfoType<TypeNetProgression>()->FTailleStockee, 20},
      {InfoType<TypeNetRelationAssouplissementMatiereRessource>()->FTailleStockee, 15},
      {InfoType<TypeNetRelationAssouplissementMatiereRessourceKRTAvantDorvan>()->FTailleStockee, 14},
      {InfoType<TypeNetRelationCahierDeTexteElement>()->FTailleStockee, 21},
      {InfoType<TypeNetRelationClasseMatiere>()->FTailleStockee, 16},
      {InfoType<TypeNetRelationPartiesDeClasse>()->FTailleStockee, 14}};
  for (const auto& [Obtenue, Attendue] : Tailles) EXPECT_EQ(Obtenue, Attendue);

  VerifierLayouts({
      // The timetabling product: every version, its own older layouts below 20.
      {u"PARTIEDECLASSE", PQV_KRT, {19, 9}, u"TNetPartieDeClasseKRTAvantDorvan"},
      {u"PARTIEDECLASSE", PQV_KRT, {20}, u"TNetPartieDeClasse"},
      {u"PARTITION", PQV_KRT, {8}, u"TNetPartitionKRTAvantDorvan"},
      {u"MODIFICATIONRESSOURCE", PQV_KRT, {19}, u"TNetModificationRessourceKRTAvantDorvan"},
      {u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", PQV_KRT, {19}, u"TNetRelationAssouplissementMatiereRessourceKRTAvantDorvan"},
      {u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", PQV_KRT, {21}, u"TNetRelationAssouplissementMatiereRessource"},
      {u"PREFSOPTIM", PQV_KRT, {8}, u"TNetPrefsOptim"},
      {u"PRIORITERESSOURCEGROUPEDESALLES", PQV_KRT, {12}, u"TNetPrioriteRessourceGroupeDeSalles"},
      {u"RELATIONCLASSEMATIERE", PQV_KRT, {19}, u"TNetRelationClasseMatiere"},
      // The shared format and this product: from 20.0.0.0.
      {u"PREFSOPTIM", PQV_DORVAN, {19, 9}, u""},
      {u"PRIORITERESSOURCEGROUPEDESALLES", PQV_DORVAN, {19, 9}, u""},
      {u"RELATIONCLASSEMATIERE", PQV_DORVAN, {19, 9}, u""},
      {u"PARTIEDECLASSE", PQV_VELTRAC, {19, 9}, u""},
      {u"PARTIEDECLASSE", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetPartieDeClasse"},
      {u"PREFSOPTIM", PQV_DORVAN, {20, 0, 0, 0}, u"TNetPrefsOptim"},
      // Every writer kind from 20.0.0.0 only.
      {u"PROGRESSION", PQV_KRT, {19, 9}, u""},
      {u"RELATIONCAHIERDETEXTEELEMENT", PQV_VELTRAC, {19, 9}, u""},
      {u"PROGRESSION", PQV_ZQ, {20, 0, 0, 0}, u"TNetProgression"},
      {u"RELATIONCAHIERDETEXTEELEMENT", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationCahierDeTexteElement"},
      // The links between parts: from 20.0.0.0 but in the timetabling product's bases.
      {u"RELATIONPARTIESDECLASSE", PQV_DORVAN, {19, 9}, u""},
      {u"RELATIONPARTIESDECLASSE", PQV_VELTRAC, {19, 9}, u""},
      {u"RELATIONPARTIESDECLASSE", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetRelationPartiesDeClasse"},
      {u"RELATIONPARTIESDECLASSE", PQV_KRT, {8}, u"TNetRelationPartiesDeClasse"},
  });
}

// The current records that need no class, in a base file written whole and opened again: each
// reference found again by ident, through the table its genre names.
TEST_F(PartiesClasseEtPreferencesStockees, UneBaseFichierRelitSesModificationsPrioritesEtAssouplissements) {
  // Built apart from the others because of its 52 dates: marker, ident 20, genre, room ident and
  // generation byte, then one date per week.
  TOctetsBloc Modification;
  Modification.C(CanariArticle).C(20).Octet(SalleEx).C(cSalle).Octet(gmrKrtActualise);
  // Only week 17 gets a date. The check on DatesModification[17] after reopening would then fail
  // if the weeks were shifted by even one place.
  for (Integer Semaine = 1; Semaine <= 52; ++Semaine) Modification.D(Semaine == 17 ? 46000.5 : 0.0);
  // Each record names its references by ident, and the genre byte says which table the resource
  // ident belongs to: with Groupe, ident 7 is looked up among the groups. In the priority the
  // genre comes after the ident it qualifies, in the relaxation before it.
  const std::vector<TArticleStocke> Articles = {
      {u"MODIFICATIONRESSOURCE", Modification.Octets()},
      {u"PRIORITERESSOURCEGROUPEDESALLES",
       TOctetsBloc().C(CanariArticle).C(21).C(cSalle).C(cGroupe).Octet(Groupe).C(3).Octets()},
      {u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
       TOctetsBloc().C(CanariArticle).C(22).Octet(OCRAMR_Utilisateur).Octet(5).Octet(Groupe).C(cGroupe).C(cMatiere).Octets()},
      {u"PROGRESSION",
       TOctetsBloc().C(CanariArticle).C(23).Chaine(u"Fonctions").C(cNiveau).C(cMatiere).Chaine(u"BO n°30").Octets()},
  };
  // None of these four records names a class, so the records made by Remplir cover every reference
  // they hold.
  VerifierAllerRetourFichier(FDossier.Fichier("parties.vlt"), Articles, [](TBaseDorEssai&) {}, Remplir,
                             [](TBaseDorEssai& R) {
                               const TypeModificationRessource M = Lu<TXiModificationRessource>(R, 20);
                               EXPECT_EQ(M.GenreRessourceEx, SalleEx);
                               // The expected number is looked up in the reopened base, where the
                               // room is found by its ident; a number remembered from the base
                               // that was written would prove nothing about the reference.
                               EXPECT_EQ(M.NumeroRessource, Numero<TXiSalle>(R, cSalle));
                               EXPECT_EQ(M.DatesModification[static_cast<TypeIntervalleDomaineHebdomadaire>(17)], 46000.5);
                               const TypePrioriteRessourceGroupeDeSalles P = Lu<TXiPrioriteRessourceGroupeDeSalles>(R, 21);
                               EXPECT_EQ(P.NumeroGroupeDeSalles, Numero<TXiSalle>(R, cSalle));
                               EXPECT_EQ(P.NumeroRessource, Numero<TXiGroupe>(R, cGroupe));
                               const auto A = Lu<TXiRelationAssouplissementMatiereRessource>(R, 22);
                               EXPECT_EQ(A.NumeroRessource, Numero<TXiGroupe>(R, cGroupe));
                               EXPECT_EQ(A.NumeroMatiere, Numero<TXiMatiere>(R, cMatiere));
                               EXPECT_EQ(Lu<TXiProgression>(R, 23).NumeroNiveau, Numero<TXiNiveau>(R, cNiveau));
                             });
}

// The links between two parts of a class, both ways with their flags, in a base file written
// whole and opened again: each end found again by ident (the class kept as its ident alone).
TEST_F(PartiesClasseEtPreferencesStockees, LesLiensEntrePartiesSeRelisentDUneBaseFichier) {
  // Has the class table keep idents only. The partition and the two parts can then find class 30
  // again in the file without the level, report template, establishment and constraints that a
  // full class brings with it.
  RecenserIdentsEssai<TXiClasse>(u"CLASSE");
  // The bytes of a part in partition 50: ident, name, headcount 14, not outside teaching, class,
  // partition, then an empty division name and no automatic generation, hence a generation value
  // of 0.
  const auto Partie = [](Cardinal AIdent, const char16_t* ANom) {
    return TOctetsBloc().C(CanariArticle).C(AIdent).Chaine(ANom).C(14).B(false).C(cClasse).C(50).C(0).Chaine(u"")
        .Octet(GAPAucun).C(0).Octets();
  };
  // Listed so that each article follows the ones it names: partition 50, parts 51 and 52, then the
  // links. The two links have opposite ends and opposite flags, so a swap of the ends or of the
  // flags would show.
  const std::vector<TArticleStocke> Articles = {
      {u"PARTITION", TOctetsBloc().C(CanariArticle).C(50).Chaine(u"Demi").C(cClasse).I(0xFF00).Octet(GAPAucun).B(false).Octets()},
      {u"PARTIEDECLASSE", Partie(51, u"Demi 1")},
      {u"PARTIEDECLASSE", Partie(52, u"Demi 2")},
      {u"RELATIONPARTIESDECLASSE", TOctetsBloc().C(CanariArticle).C(60).C(51).C(52).B(true).B(false).Octets()},
      {u"RELATIONPARTIESDECLASSE", TOctetsBloc().C(CanariArticle).C(61).C(52).C(51).B(false).B(true).Octets()},
  };
  // The marker's 4 bytes, then 14 for the link: three idents of 4 bytes and two flags of 1.
  EXPECT_EQ(Articles[3].Octets.size(), 4u + 14);
  VerifierAllerRetourFichier(
      FDossier.Fichier("liensparties.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) { Article<TXiClasse>(B, cClasse, [](TypeClasse& C) { C.Nom = u"2A"; }); },
      [](TBaseDorEssai& R) {
        const Cardinal Un = Numero<TXiPartieDeClasse>(R, 51), Deux = Numero<TXiPartieDeClasse>(R, 52);
        const auto& Liens = *R.Xi().Table<TXiRelationPartiesDeClasse>();
        // A link is searched by its ordered pair of parts: (51, 52) must give link 60 and (52, 51)
        // link 61. Checking the idents first shows which of the two was found before its flags are
        // compared.
        const TypeRelationPartiesDeClasse Aller = Liens.Lire(Liens.GetNumeroRelationParties(Un, Deux));
        const TypeRelationPartiesDeClasse Retour = Liens.Lire(Liens.GetNumeroRelationParties(Deux, Un));
        EXPECT_EQ(Aller.Ident, 60u);
        EXPECT_TRUE(Aller.Obligatoire);
        EXPECT_FALSE(Aller.CreationManuelle);
        EXPECT_EQ(Retour.Ident, 61u);
        EXPECT_FALSE(Retour.Obligatoire);
        EXPECT_TRUE(Retour.CreationManuelle);
      });
}

// The class-bound current records read and written back byte for byte (the class kept in memory),
// a part generated by subject keeping its subject, a part generated by halves its value.
TEST_F(PartiesClasseEtPreferencesStockees, LesEnregistrementsDeClasseSeRelisentEtSeReecrivent) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Remplir(Base);
  Classe(Base);
  // The last field of a part depends on the generation kind before it. With GAPDedoublement it is
  // a plain value, here 2, kept as it is. With GAPMatiere it is a subject's ident, turned into an
  // article number on reading and back into the ident on writing.
  const std::vector<TArticleStocke> Articles = {
      {u"PARTITION", TOctetsBloc().C(CanariArticle).C(50).Chaine(u"Demi").C(cClasse).I(0xFF00).Octet(GAPDedoublement).B(true).Octets()},
      {u"PARTIEDECLASSE", TOctetsBloc().C(CanariArticle).C(51).Chaine(u"Demi 1").C(14).B(false).C(cClasse).C(50).C(0)
                              .Chaine(u"").Octet(GAPDedoublement).C(2).Octets()},
      {u"PARTIEDECLASSE", TOctetsBloc().C(CanariArticle).C(52).Chaine(u"Maths").C(10).B(true).C(cClasse).C(0).C(0)
                              .Chaine(u"DIV").Octet(GAPMatiere).C(cMatiere).Octets()},
      {u"PREFSOPTIM", TOctetsBloc().C(CanariArticle).C(53).Octet(static_cast<Byte>(TypeGenreRessource::Classe)).C(cClasse).Octet(paoMatin).I(1).Octets()},
      {u"RELATIONCLASSEMATIERE", TOctetsBloc().C(CanariArticle).C(54).C(cClasse).C(cMatiere).C(3).Octets()},
  };
  // The articles remain in the base afterwards, and the checks that follow read them from there.
  VerifierArticlesReecrits(Base, Articles);
  EXPECT_EQ(Lu<TXiPartieDeClasse>(Base, 51).ValeurGeneration, 2u);
  const TypePartieDeClasse ParMatiere = Lu<TXiPartieDeClasse>(Base, 52);
  // The bytes held ident 8, but the record must hold the subject's article number; part 51 above
  // kept its raw 2 because its kind refers to no article.
  EXPECT_EQ(ParMatiere.ValeurGeneration, Numero<TXiMatiere>(Base, cMatiere));
  EXPECT_EQ(ParMatiere.NumeroClasse, Numero<TXiClasse>(Base, cClasse));
  EXPECT_TRUE(Lu<TXiPartition>(Base, 50).Gaev);
  EXPECT_EQ(Lu<TXiPrefsOptim>(Base, 53).NumeroRessource, Numero<TXiClasse>(Base, cClasse));

  // A part generated by subject whose subject is gone is written with 0 and the error.
  auto& Parties = *Base.Xi().Table<TXiPartieDeClasse>();
  // Starts from the record just read, so the missing subject is the only thing wrong with it. The
  // change goes through without the table's checks, which leaves the problem to be met by the
  // writing of the article.
  TypePartieDeClasse SansMatiere = ParMatiere;
  SansMatiere.ValeurGeneration = 0;
  Parties.ModifierArticleSansControle(Numero<TXiPartieDeClasse>(Base, 52), SansMatiere);
  // EXPECT_THROW checks only the type of the exception, so the inner handler checks the text and
  // throws it again. Without that second throw the outer check would see no exception and fail.
  EXPECT_THROW(
      {
        try {
          EcrireArticle(StockeeDe(Base, u"PARTIEDECLASSE"), Numero<TXiPartieDeClasse>(Base, 52));
        } catch (const Exception& E) {
          EXPECT_NE(String(E.Message()).find(u"Matière inexistante"), String::npos);
          throw;
        }
      },
      Exception);
}

// The timetabling product's older class parts (94 bytes) and partitions (39 bytes), their names as
// wide short texts; a partition read without its generation flag.
TEST_F(PartiesClasseEtPreferencesStockees, LesPartiesEtPartitionsDuProduitDEmploiDuTemps) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {19, 5});
  Remplir(Base);
  Classe(Base);
  // Takes 39 bytes after any marker: ident 4, name 26, class 4, colour 4 and generation kind 1.
  // The name has a fixed room of 2 x (12 + 1) = 26 bytes whatever its length. The record ends with
  // the generation kind, which is why Gaev is expected false below.
  TOctetsBloc Partition = Enregistrement(Base);
  Partition.C(50);
  ChaineCourte<12>(Partition, u"Groupes").C(cClasse).I(0x00FF00).Octet(GAPUnTiersDeuxTiers);
  // Takes 94 bytes after any marker: two fixed texts of 2 x (16 + 1) = 34 bytes each and 26 bytes
  // of other fields. As in the current layout, the last field is a subject's ident because the
  // kind is GAPMatiere.
  TOctetsBloc Partie = Enregistrement(Base);
  Partie.C(51);
  ChaineCourte<16>(Partie, u"Tiers 1").C(9).B(true).C(cClasse).C(50).C(0);
  ChaineCourte<16>(Partie, u"3EME A").Octet(GAPMatiere).C(cMatiere);
  TRef<IErreur> Erreur;
  // The partition is read before the part, which names it by ident 50 and must come out with its
  // article number.
  LireArticles(StockeeDe(Base, u"PARTITION"), Partition.Octets(), 1, Erreur);
  LireArticles(StockeeDe(Base, u"PARTIEDECLASSE"), Partie.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  const TypePartition P = Lu<TXiPartition>(Base, 50);
  EXPECT_EQ(P.Nom, u"Groupes");
  EXPECT_EQ(P.CouleurParties, 0x00FF00);
  EXPECT_EQ(P.GenerationAutomatique, GAPUnTiersDeuxTiers);
  EXPECT_FALSE(P.Gaev);
  const TypePartieDeClasse T = Lu<TXiPartieDeClasse>(Base, 51);
  EXPECT_EQ(T.Nom, u"Tiers 1");
  EXPECT_EQ(T.Effectif, 9u);
  EXPECT_TRUE(T.HorsEnseignement);
  EXPECT_EQ(T.NumeroPartition, Numero<TXiPartition>(Base, 50));
  EXPECT_EQ(T.NomDivisionGEP, u"3EME A");
  EXPECT_EQ(T.ValeurGeneration, Numero<TXiMatiere>(Base, cMatiere));
  EXPECT_EQ(T.Fantomitude, fPartieNonFantome);
}

// The references by genre, one row per record: the genre translated or refused, the article still
// read with its number or 0, the error when the row expects one.
TEST_F(PartiesClasseEtPreferencesStockees, LesGenresDesRessourcesEtDesElements) {
  // One damaged or unusual record and what must come of it. Verifier runs whether or not an error
  // is expected, because a bad reference must not cost the rest of the article.
  struct TCas {
    const char* Nom;
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Table;
    std::function<void(TOctetsBloc&)> Octets;  // after the marker and ident 60
    const char16_t* Erreur;                    // nullptr: none
    std::function<void(TBaseDorEssai&)> Verifier;
  };
  // Appends the 52 empty dates that end a resource modification. The callers build the leading
  // fields inside the argument, which is evaluated before this body runs, so the dates do land
  // after them.
  auto Dates = [](TOctetsBloc& O) {
    for (Integer I = 0; I < 52; ++I) O.D(0);
  };
  // The error and the number are judged separately. A preference for a group reports an unhandled
  // genre yet keeps the group's number, since Groupe still leads to a table; genre 9 reports the
  // same error and leaves 0, as it leads to none.
  const TCas Cas[] = {
      {"genre 7 de l'emploi du temps", PQV_KRT, {19}, u"MODIFICATIONRESSOURCE",
       [&](TOctetsBloc& O) { Dates(O.Octet(7).C(cSalle).Octet(gmrKrt)); }, u"Ressource inexistante",
       [](TBaseDorEssai& B) {
         // In the older timetabling layout the genre byte is translated on reading. Here 7 becomes
         // InvalideEx, so ident 6 is not looked up even though a room has it; in the next row 0x84
         // becomes SalleEx and the same ident finds the room.
         const auto M = Lu<TXiModificationRessource>(B, 60);
         EXPECT_EQ(M.GenreRessourceEx, InvalideEx);
         EXPECT_EQ(M.NumeroRessource, 0u);
       }},
      {"genre 0x84 de l'emploi du temps", PQV_KRT, {19}, u"MODIFICATIONRESSOURCE",
       [&](TOctetsBloc& O) { Dates(O.Octet(0x84).C(cSalle).Octet(gmrKrt)); }, nullptr,
       [](TBaseDorEssai& B) {
         const auto M = Lu<TXiModificationRessource>(B, 60);
         EXPECT_EQ(M.GenreRessourceEx, SalleEx);
         EXPECT_EQ(M.NumeroRessource, Numero<TXiSalle>(B, cSalle));
       }},
      {"genre invalide courant", PQV_VELTRAC, {21}, u"MODIFICATIONRESSOURCE",
       [&](TOctetsBloc& O) { Dates(O.Octet(InvalideEx).C(cSalle).Octet(gmrKrt)); }, u"Ressource inexistante",
       [](TBaseDorEssai& B) { EXPECT_EQ(Lu<TXiModificationRessource>(B, 60).NumeroRessource, 0u); }},
      {"préférence d'un groupe", PQV_VELTRAC, {21}, u"PREFSOPTIM",
       [](TOctetsBloc& O) { O.Octet(Groupe).C(cGroupe).Octet(paoAprem).I(2); },
       u"Préférences optimisation: genre ressource pas geree",
       [](TBaseDorEssai& B) { EXPECT_EQ(Lu<TXiPrefsOptim>(B, 60).NumeroRessource, Numero<TXiGroupe>(B, cGroupe)); }},
      {"préférence d'un genre hors bornes", PQV_VELTRAC, {21}, u"PREFSOPTIM",
       [](TOctetsBloc& O) { O.Octet(9).C(cGroupe).Octet(paoAprem).I(2); },
       u"Préférences optimisation: genre ressource pas geree",
       [](TBaseDorEssai& B) { EXPECT_EQ(Lu<TXiPrefsOptim>(B, 60).NumeroRessource, 0u); }},
      {"priorité d'un genre hors bornes", PQV_VELTRAC, {21}, u"PRIORITERESSOURCEGROUPEDESALLES",
       [](TOctetsBloc& O) { O.C(cSalle).C(cGroupe).Octet(9).C(1); }, u"Ressource inexistante",
       [](TBaseDorEssai& B) {
         const auto P = Lu<TXiPrioriteRessourceGroupeDeSalles>(B, 60);
         // Only the reference that depends on the genre is lost; the room group beside it is still
         // found.
         EXPECT_EQ(P.NumeroRessource, 0u);
         EXPECT_EQ(P.NumeroGroupeDeSalles, Numero<TXiSalle>(B, cSalle));
       }},
      {"groupe de salles absent", PQV_VELTRAC, {21}, u"PRIORITERESSOURCEGROUPEDESALLES",
       [](TOctetsBloc& O) { O.C(0).C(cGroupe).Octet(Groupe).C(1); }, u"Article inexistant",
       [](TBaseDorEssai& B) { EXPECT_EQ(Lu<TXiPrioriteRessourceGroupeDeSalles>(B, 60).NumeroGroupeDeSalles, 0u); }},
      {"élément de genre 2", PQV_VELTRAC, {21}, u"RELATIONCAHIERDETEXTEELEMENT",
       [](TOctetsBloc& O) { O.C(70).Octet(2).C(71).I(1).C(0); }, u"ElementCDT inexistant",
       [](TBaseDorEssai& B) {
         const auto R = Lu<TXiRelationCahierDeTexteElement>(B, 60);
         // Genre 2 leads to no element table, so the element is 0, while the homework book, which
         // needs no genre, is still found by ident 70.
         EXPECT_EQ(R.NumeroElementCDT, 0u);
         EXPECT_EQ(R.NumeroCahierDeTexte, Numero<TXiCahierDeTexte>(B, 70));
       }},
      {"assouplissement vide de l'emploi du temps", PQV_KRT, {19}, u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
       [](TOctetsBloc& O) { O.Octet(DiagAucun).Octet(static_cast<Byte>(TypeGenreRessource::Classe)).C(cClasse).C(cMatiere); }, nullptr,
       [](TBaseDorEssai& B) {
         // The older relaxation is one byte shorter than the current one and stores no origin, so
         // the origin is worked out on reading. This row and the next name the same empty class
         // and subject; only the first byte differs, DiagAucun giving OCRAMR_Vide and 4 giving
         // OCRAMR_Utilisateur.
         EXPECT_EQ(Lu<TXiRelationAssouplissementMatiereRessource>(B, 60).OrigineCreation, OCRAMR_Vide);
       }},
      {"assouplissement d'utilisateur de l'emploi du temps", PQV_KRT, {19}, u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
       [](TOctetsBloc& O) { O.Octet(4).Octet(static_cast<Byte>(TypeGenreRessource::Classe)).C(cClasse).C(cMatiere); }, nullptr,
       [](TBaseDorEssai& B) {
         EXPECT_EQ(Lu<TXiRelationAssouplissementMatiereRessource>(B, 60).OrigineCreation, OCRAMR_Utilisateur);
       }},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // A fresh base for each row, because every row stores its article under ident 60.
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    Remplir(Base);
    // The empty class and subject, which the empty relaxation names.
    Base.Xi().Table<TXiClasse>()->SetNumeroClasseVide(Classe(Base));
    // Subject 8 from Remplir doubles as the empty subject. It remains an ordinary article, so the
    // other rows can refer to it as usual.
    Base.Xi().Table<TXiMatiere>()->SetNumeroMatiereVide(Numero<TXiMatiere>(Base, cMatiere));
    Article<TXiCahierDeTexte>(Base, 70, [](TypeCahierDeTexte&) {});
    TOctetsBloc O = Enregistrement(Base);
    // The ident shared by all rows; the row's own bytes start right after it, so they must contain
    // neither marker nor ident.
    O.C(60);
    C.Octets(O);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, C.Table), O.Octets(), 1, Erreur);
    if (C.Erreur) {
      // A missing error ends the whole test here, not just this row, and the rows after it do not
      // run.
      ASSERT_TRUE(Erreur);
      // Looks for the row's text inside the messages, which may hold more than that text.
      EXPECT_NE(Messages(Erreur).find(C.Erreur), String::npos) << StringVersUtf8(Messages(Erreur));
    } else {
      EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
    }
    C.Verifier(Base);
  }
}

// The empty class part and relaxation, by base: made on an empty base (with the conversion
// services), the ones present kept, nothing more at a second pass, nothing made on a read-only
// base nor without the services.
TEST_F(PartiesClasseEtPreferencesStockees, LaPartieVideEtLAssouplissementVide) {
  struct TCas {
    bool LectureSeule;
    bool AvecExistants;
    bool AvecServices;
  };
  // Only the first row may create anything. The others each have a reason not to: the articles are
  // already there, the base is read-only, or the services are absent.
  for (const TCas& C : {TCas{false, false, true}, TCas{false, true, true}, TCas{true, false, true},
                        TCas{true, true, true}, TCas{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << C.LectureSeule << " " << C.AvecExistants << " " << C.AvecServices);
    // Optional so that a row can run without the services. Being declared before the base, they
    // are destroyed after it at the end of each turn.
    std::optional<TServicesEnseignementPublies> Services;
    if (C.AvecServices) Services.emplace();
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    Remplir(Base);
    const Cardinal ClasseVide = Classe(Base), MatiereVide = Numero<TXiMatiere>(Base, cMatiere);
    // The empty part and the empty relaxation are built on the empty class and subject, so both
    // must be designated before the passes below.
    Base.Xi().Table<TXiClasse>()->SetNumeroClasseVide(ClasseVide);
    Base.Xi().Table<TXiMatiere>()->SetNumeroMatiereVide(MatiereVide);
    auto& Parties = *Base.Xi().Table<TXiPartieDeClasse>();
    auto& Assouplissements = *Base.Xi().Table<TXiRelationAssouplissementMatiereRessource>();
    Cardinal PartieExistante = 0, AssouplissementExistant = 0;
    if (C.AvecExistants) {
      // A part of another name first, which is not the empty one.
      Article<TXiPartieDeClasse>(Base, 80, [&](TypePartieDeClasse& P) {
        P.Nom = u"Autre";
        P.NumeroClasse = ClasseVide;
      });
      // Same class as part 80 but no name set: the name is what tells the empty part from an
      // ordinary part of the empty class.
      PartieExistante = Article<TXiPartieDeClasse>(Base, 81, [&](TypePartieDeClasse& P) { P.NumeroClasse = ClasseVide; });
      // Sets nothing but the origin over the initial contents, neither class nor subject; the
      // origin alone must be enough for it to be adopted.
      AssouplissementExistant = Article<TXiRelationAssouplissementMatiereRessource>(
          Base, 82, [](TypeRelationAssouplissementMatiereRessource& R) { R.OrigineCreation = OCRAMR_Vide; });
    }
    // Counted after the existing articles are made, so any difference later comes from the passes
    // alone.
    const Cardinal PartiesAvant = Parties.NombreArticles(), AssouplissementsAvant = Assouplissements.NombreArticles();
    // The second pass must find what the first one made. If it created again, the counts below
    // would have grown by 2 instead of 1.
    for (int Passage = 0; Passage < 2; ++Passage)
      for (const TClasse* T : {&TXiPartieDeClasse::Classe(), &TXiRelationAssouplissementMatiereRessource::Classe()})
        Base.Xi().InitialiserArticlesInitiaux(T, C.LectureSeule);
    // Also holds for the read-only row: finding an article already present writes nothing, so it
    // must work there too.
    if (C.AvecExistants) {
      EXPECT_EQ(Parties.NumeroPartieVide(), PartieExistante);
      EXPECT_EQ(Assouplissements.NumeroAssouplissementVide(), AssouplissementExistant);
    }
    if (C.AvecExistants || C.LectureSeule || !C.AvecServices) {
      EXPECT_EQ(Parties.NombreArticles(), PartiesAvant);
      EXPECT_EQ(Assouplissements.NombreArticles(), AssouplissementsAvant);
      if (!C.AvecExistants) {
        // With nothing present and nothing allowed to be made, both numbers must stay at 0, the
        // value for no article.
        EXPECT_EQ(Parties.NumeroPartieVide() + Assouplissements.NumeroAssouplissementVide(), 0u);
      }
      continue;
    }
    // Stops here if the part was not made, since the checks below read the article through its
    // number.
    ASSERT_EQ(Parties.NombreArticles(), PartiesAvant + 1);
    ASSERT_EQ(Assouplissements.NombreArticles(), AssouplissementsAvant + 1);
    const TypePartieDeClasse Vide = Parties.Lire(Parties.NumeroPartieVide());
    EXPECT_EQ(Vide.Nom, u"");
    EXPECT_EQ(Vide.NumeroClasse, ClasseVide);
    EXPECT_EQ(Vide.NumeroPartition, 0u);
    // The empty relaxation is tied to the empty class as its resource and to the empty subject,
    // not left with zero references, and the table must recognise the record it made as its empty
    // one.
    const auto Relaxation = Assouplissements.Lire(Assouplissements.NumeroAssouplissementVide());
    EXPECT_EQ(Relaxation.OrigineCreation, OCRAMR_Vide);
    EXPECT_EQ(Relaxation.GenreRessource, TypeGenreRessource::Classe);
    EXPECT_EQ(Relaxation.NumeroRessource, ClasseVide);
    EXPECT_EQ(Relaxation.NumeroMatiere, MatiereVide);
    EXPECT_TRUE(Assouplissements.EstArticleVide(Relaxation));
  }
}

}  // namespace parties_classe
}  // namespace test
}  // namespace qv
