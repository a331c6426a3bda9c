// The stored layouts of what links a pupil to what he follows (subjects, grouped subjects,
// resources over a period, the staging data's subjects and groups), of the pupils' statuses, and
// of the sub-families and family memberships: the layout each base gets, the current records as
// their byte fixtures through a whole base file, and the older records whose conversion computes
// (the year kind recoded, pupils gone to the history, a membership's kind from its family's).
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

#include <map>
#include <optional>

#include "school/stored/assessment/NetTableDor_RelationFamille.h"
#include "school/stored/timetable/NetTableDor_RelationGroupeEleveGEP.h"
#include "school/stored/teaching/NetTableDor_RelationMatiereEleve.h"
#include "school/stored/timetable/NetTableDor_RelationMatiereEleveGEP.h"
#include "school/stored/teaching/NetTableDor_RelationMetaMatiereEleve.h"
#include "school/stored/teaching/NetTableDor_RelationRessourceEleve.h"
#include "school/stored/assessment/NetTableDor_SousFamille.h"
#include "school/stored/lists/NetTableDor_StatutEleve.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereEleveGEP.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/assessment/TableDor_SousFamille.h"

namespace qv {
namespace test {
namespace {

// TearDown also runs when an ASSERT leaves a test early, so the restoring call is made after each
// test whatever its outcome.
class LiensElevesFamillesStockes : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // A null error gives an empty text, so a test can search the messages without first checking
  // that an error was reported.
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }
};

TEST_F(LiensElevesFamillesStockes, LeLayoutSuitLeProduitEtLaVersion) {
  // The sizes leave out the canary that comes before a record in some bases. The current subject
  // link is four 4-byte numbers and two bytes, 18; its layout before 11 pads the single year byte
  // to four, which gives 20. Short texts take their full room: the status before 20 is 4 for the
  // ident, then 82, 22 and 6 for texts of 40, 10 and 2 characters at two bytes each plus two more,
  // 114 in all.
  const std::pair<Integer, Integer> Tailles[] = {
      {InfoType<TypeNetRelationMatiereEleve>()->FTailleStockee, 18},
      {InfoType<TypeNetRelationMatiereEleveVLTAvantDorvan>()->FTailleStockee, 17},
      {InfoType<TypeNetRelationMatiereEleveVLTAvant11_0_0>()->FTailleStockee, 20},
      {InfoType<TypeNetRelationMatiereEleveGEP>()->FTailleStockee, 17},
      {InfoType<TypeNetRelationGroupeEleveGEP>()->FTailleStockee, 12},
      {InfoType<TypeNetRelationMetaMatiereEleve>()->FTailleStockee, 16},
      {InfoType<TypeNetRelationMetaMatiereEleveVLTAvantDorvan>()->FTailleStockee, 16},
      {InfoType<TypeNetRelationRessourceEleve>()->FTailleStockee, 29},
      {InfoType<TypeNetRelationRessourceEleveKRTAvantDorvan>()->FTailleStockee, 13},
      {InfoType<TypeNetStatutEleve>()->FTailleStockee, 16},
      {InfoType<TypeNetStatutEleveDorAvant20_0_0>()->FTailleStockee, 114},
      {InfoType<TypeNetStatutEleveAvantDorvan>()->FTailleStockee, 60},
      {InfoType<TypeNetSousFamille>()->FTailleStockee, 12},
      {InfoType<TypeNetSousFamilleKRTAvantDorvan>()->FTailleStockee, 70},
      {InfoType<TypeNetSousFamilleVLTAvantDorvan>()->FTailleStockee, 44},
      {InfoType<TypeNetSousFamilleVLTAvant11_0_0>()->FTailleStockee, 28},
      {InfoType<TypeNetRelationFamille>()->FTailleStockee, 17},
      {InfoType<TypeNetRelationFamilleAvantDorvan>()->FTailleStockee, 16},
      {InfoType<TypeNetRelationFamilleVLTAvant11_0_0>()->FTailleStockee, 16}};
  for (const auto& [Obtenue, Attendue] : Tailles) EXPECT_EQ(Obtenue, Attendue);

  // Each row gives a table, a product, a version and the layout expected, an empty name where that
  // base gets none for the table. The versions sit on both sides of each change: for the statuses,
  // 9.5 has no layout, 10.5 and 11 have two different older ones, and 21 has the current one. The
  // same version can give different results by product, as version 15 does for the subject links.
  VerifierLayouts({
      {u"RELATIONMATIEREELEVE", PQV_VELTRAC, {10, 5}, u"TNetRelationMatiereEleveVLTAvant11_0_0"},
      // 11.0.0 is not below 11.
      {u"RELATIONMATIEREELEVE", PQV_VELTRAC, {11, 0, 0}, u"TNetRelationMatiereEleveVLTAvantDorvan"},
      {u"RELATIONMATIEREELEVE", PQV_VELTRAC, {15}, u"TNetRelationMatiereEleveVLTAvantDorvan"},
      {u"RELATIONMATIEREELEVE", PQV_KRT, {15}, u"TNetRelationMatiereEleve"},
      {u"RELATIONMATIEREELEVE", PQV_DORVAN, {19}, u""},
      {u"RELATIONMATIEREELEVE", PQV_VELTRAC, {21}, u"TNetRelationMatiereEleve"},
      {u"RELATIONMETAMATIEREELEVE", PQV_VELTRAC, {10, 5}, u""},
      {u"RELATIONMETAMATIEREELEVE", PQV_VELTRAC, {11, 5}, u"TNetRelationMetaMatiereEleveVLTAvantDorvan"},
      {u"RELATIONMETAMATIEREELEVE", PQV_KRT, {19}, u""},
      {u"RELATIONMETAMATIEREELEVE", PQV_VELTRAC, {20}, u"TNetRelationMetaMatiereEleve"},
      {u"RELATIONRESSOURCEELEVE", PQV_KRT, {19}, u"TNetRelationRessourceEleveKRTAvantDorvan"},
      {u"RELATIONRESSOURCEELEVE", PQV_VELTRAC, {15}, u"TNetRelationRessourceEleve"},
      {u"RELATIONRESSOURCEELEVE", PQV_DORVAN, {19}, u""},
      {u"RELATIONRESSOURCEELEVE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationRessourceEleve"},
      {u"RELATIONMATIEREELEVEGEP", PQV_VELTRAC, {19}, u""},
      {u"RELATIONMATIEREELEVEGEP", PQV_KRT, {15}, u"TNetRelationMatiereEleveGEP"},
      {u"RELATIONGROUPEELEVEGEP", PQV_DORVAN, {19}, u""},
      {u"RELATIONGROUPEELEVEGEP", PQV_VELTRAC, {21}, u"TNetRelationGroupeEleveGEP"},
      {u"STATUTELEVE", PQV_VELTRAC, {9, 5}, u""},
      {u"STATUTELEVE", PQV_VELTRAC, {10, 5}, u"TNetStatutEleveAvantDorvan"},
      {u"STATUTELEVE", PQV_VELTRAC, {11}, u"TNetStatutEleveDorAvant20_0_0"},
      {u"STATUTELEVE", PQV_KRT, {15}, u"TNetStatutEleveDorAvant20_0_0"},
      {u"STATUTELEVE", PQV_VELTRAC, {21}, u"TNetStatutEleve"},
      {u"SOUSFAMILLE", PQV_VELTRAC, {8, 5}, u""},
      {u"SOUSFAMILLE", PQV_VELTRAC, {9, 5}, u"TNetSousFamilleVLTAvant11_0_0"},
      {u"SOUSFAMILLE", PQV_VELTRAC, {11}, u"TNetSousFamilleVLTAvantDorvan"},
      {u"SOUSFAMILLE", PQV_KRT, {15}, u"TNetSousFamilleKRTAvantDorvan"},
      {u"SOUSFAMILLE", PQV_DORVAN, {19}, u""},
      {u"SOUSFAMILLE", PQV_VELTRAC, {21}, u"TNetSousFamille"},
      {u"RELATIONFAMILLE", PQV_VELTRAC, {10, 5}, u"TNetRelationFamilleVLTAvant11_0_0"},
      {u"RELATIONFAMILLE", PQV_VELTRAC, {15}, u"TNetRelationFamilleAvantDorvan"},
      {u"RELATIONFAMILLE", PQV_KRT, {15}, u"TNetRelationFamilleAvantDorvan"},
      {u"RELATIONFAMILLE", PQV_DORVAN, {19}, u""},
      {u"RELATIONFAMILLE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationFamille"},
  });
}

// The current records as their fixtures, in a base file written whole and opened again: every
// reference found again by ident.
TEST_F(LiensElevesFamillesStockes, UneBaseFichierRelitChaqueLienALIdentique) {
  // The articles below refer to these tables by ident but hold no record of theirs.
  RecenserIdentsEssai<TXiEleve>(u"ELEVE");
  RecenserIdentsEssai<TXiMatiere>(u"MATIERE");
  RecenserIdentsEssai<TXiMetaMatiere>(u"METAMATIERE");
  RecenserIdentsEssai<TXiClasse>(u"CLASSE");
  RecenserIdentsEssai<TXiEleveGEP>(u"ELEVEGEP");
  RecenserIdentsEssai<TXiGroupeGEP>(u"GROUPEGEP");
  RecenserIdentsEssai<TXiMatiereGEP>(u"MATIEREGEP");
  // Each record starts with the canary and its own ident, then its fields in stored order. The
  // membership 12, for instance, holds element 3, family 10, sub-family 11 and the pupil kind. The
  // articles referred to have idents that differ from one table to the next, so two references
  // exchanged while reading would show.
  const std::vector<TArticleStocke> Articles = {
      {u"STATUTELEVE", TOctetsBloc().C(CanariArticle).C(9).Chaine(u"Scolaire").Chaine(u"SCO").Chaine(u"01").Octets()},
      {u"SOUSFAMILLE", TOctetsBloc().C(CanariArticle).C(11).Chaine(u"Chorale").C(10).Octets()},
      {u"RELATIONFAMILLE", TOctetsBloc().C(CanariArticle).C(12).C(3).C(10).C(11).Octet(FAM_Eleve).Octets()},
      {u"RELATIONMATIEREELEVE",
       TOctetsBloc().C(CanariArticle).C(20).C(4).C(3).C(2).Octet(IA_Precedente).Octet(Facultative).Octets()},
      {u"RELATIONMETAMATIEREELEVE", TOctetsBloc().C(CanariArticle).C(21).C(5).C(3).C(4).Octets()},
      {u"RELATIONRESSOURCEELEVE",
       TOctetsBloc().C(CanariArticle).C(22).Octet(Classe).C(6).C(3).D(45170.0).D(45400.5).Octets()},
      {u"RELATIONMATIEREELEVEGEP", TOctetsBloc().C(CanariArticle).C(23).C(1).C(7).C(8).Octet(Obligatoire).Octets()},
      {u"RELATIONGROUPEELEVEGEP", TOctetsBloc().C(CanariArticle).C(24).C(7).C(13).Octets()},
  };
  // The first function has nothing to do here. The second creates the articles that the links
  // refer to, and the third checks the links in the base opened again.
  VerifierAllerRetourFichier(
      FDossier.Fichier("liens.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        // These idents must agree with those in the records above: pupil 3, subject 4, grouped
        // subject 5, class 6, and 7, 8 and 13 for the staging data.
        CreerEleveSansControle(B.Xi(), 3);
        ArticleEssai<TXiMatiere>(B, 4);
        ArticleEssai<TXiMetaMatiere>(B, 5);
        ArticleEssai<TXiClasse>(B, 6);
        ArticleEssai<TXiEleveGEP>(B, 7);
        ArticleEssai<TXiMatiereGEP>(B, 8);
        ArticleEssai<TXiGroupeGEP>(B, 13);
        // The family admits the pupil kind, which is the kind stored in membership 12.
        B.Xi().Table<TXiFamille>()->CreerArticleSansControle({10, u"Activités", {FAM_Classe, FAM_Eleve}});
      },
      [](TBaseDorEssai& R) {
        TBaseXiVlt& X = R.Xi();
        // Records hold idents, while articles in memory hold numbers. Each expected reference is
        // therefore looked up by ident in its own table instead of being compared with the ident
        // itself.
        const Cardinal Eleve = TableEleves(X)->NumeroDeIdent(3);
        auto& Familles = *X.Table<TXiRelationFamille>();
        const TypeRelationFamille F = Familles.Lire(Familles.NumeroDeIdent(12));
        EXPECT_EQ(F.NumeroElement, Eleve);
        EXPECT_EQ(F.NumeroFamille, X.Table<TXiFamille>()->NumeroDeIdent(10));
        EXPECT_EQ(F.NumeroSousFamille, X.Table<TXiSousFamille>()->NumeroDeIdent(11));
        auto& Matieres = *X.Table<TXiRelationMatiereEleve>();
        const TypeRelationMatiereEleve M = Matieres.Lire(Matieres.NumeroDeIdent(20));
        EXPECT_EQ(M.NumeroMatiere, X.Table<TXiMatiere>()->NumeroDeIdent(4));
        EXPECT_EQ(M.NumeroEleve, Eleve);
        EXPECT_EQ(M.GenreAnnee, IA_Precedente);
        EXPECT_EQ(M.ModaliteDElection, Facultative);
        auto& Ressources = *X.Table<TXiRelationRessourceEleve>();
        const TypeRelationRessourceEleve RR = Ressources.Lire(Ressources.NumeroDeIdent(22));
        // The genre stored with the link is the class, so ident 6 has to be found among the
        // classes.
        EXPECT_EQ(RR.NumeroRessource, X.Table<TXiClasse>()->NumeroDeIdent(6));
        // The half in the date checks that the fraction survives writing and reading, not just the
        // whole days.
        EXPECT_EQ(RR.DateFin, 45400.5);
        auto& GEP = *X.Table<TXiRelationMatiereEleveGEP>();
        EXPECT_EQ(GEP.Lire(GEP.NumeroDeIdent(23)).NumeroMatiereGEP, X.Table<TXiMatiereGEP>()->NumeroDeIdent(8));
        EXPECT_EQ(X.Table<TXiStatutEleve>()->Lire(X.Table<TXiStatutEleve>()->NumeroDeIdent(9)).CodeSconet, u"01");
      });
}

// The older subject choices: the year kind recoded (0 the previous year, 1 and any other value
// the current one), the modality a new article's; a pupil gone to the history drops the link, one
// found nowhere keeps it with pupil 0 and its error, and the next link is still read.
TEST_F(LiensElevesFamillesStockes, LesChoixDeMatieresAnciens) {
  // The conversion is also checked directly, because the one link below that carries the value 7
  // is dropped and cannot show what it became.
  const std::pair<Byte, TypeGenreAnnee> Annees[] = {{0, IA_Precedente}, {1, IA_EnCours}, {7, IA_EnCours}};
  for (const auto& [Octet, Genre] : Annees) EXPECT_EQ(GenreAnneeVLTAvantDorvan(Octet), Genre) << int(Octet);

  // The two versions store the same fields differently. Version 15 has a canary and packed fields;
  // 10.5 has no canary and pads the year byte so that the numbers after it are aligned.
  struct TCas {
    std::initializer_list<Byte> Version;
    bool Aligne;
  } Cas[] = {{{15}, false}, {{10, 5}, true}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Aligne);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, C.Version);
    const Cardinal Eleve = CreerEleveSansControle(Base.Xi(), 3), Matiere = ArticleEssai<TXiMatiere>(Base, 4);
    // Ident 70 is entered as gone before the links are read, since their pupils are looked up
    // during the reading. Ident 71 is entered nowhere, which is what separates the two cases.
    SeparationElevesEssai(Base, u"RELATIONMATIEREELEVE").Ajouter(70, 900, true, {});
    // Builds one link on subject 4 with order 2. Packed, it is 4 + 1 + 4 + 4 + 4 = 17 bytes after
    // the canary; aligned, three zero bytes follow the year and make it 20.
    auto Lien = [&](Cardinal AIdent, Byte AAnnee, Cardinal AEleve) {
      TOctetsBloc B;
      if (!C.Aligne) B.C(CanariArticle);
      B.C(AIdent).Octet(AAnnee);
      if (C.Aligne) B.Octet(0).Octet(0).Octet(0);
      return B.C(4).C(AEleve).C(2).Octets();
    };
    // The four links follow one another in a single block. Link 23 comes after the one dropped and
    // the one in error, so it reads correctly only if both of those were consumed to their exact
    // length.
    TBytes Octets;
    for (const TBytes& L : {Lien(20, 0, 3), Lien(21, 7, 70), Lien(22, 1, 71), Lien(23, 1, 3)})
      Octets.insert(Octets.end(), L.begin(), L.end());
    TRef<IErreur> Erreur;
    // The count is that of the stored records, including the one that leaves no article behind.
    LireArticles(StockeeDe(Base, u"RELATIONMATIEREELEVE"), Octets, 4, Erreur);
    auto& Liens = *Base.Xi().Table<TXiRelationMatiereEleve>();
    const TypeRelationMatiereEleve L20 = Liens.Lire(Liens.NumeroDeIdent(20)), L23 = Liens.Lire(Liens.NumeroDeIdent(23));
    EXPECT_EQ(L20.GenreAnnee, IA_Precedente);
    EXPECT_EQ(L20.NumeroMatiere, Matiere);
    EXPECT_EQ(L20.NumeroEleve, Eleve);
    EXPECT_EQ(L20.Ordre, 2u);
    // The older record has no byte for the modality, so the value comes from the initial content
    // of an article.
    EXPECT_EQ(L20.ModaliteDElection, SansModalite);
    EXPECT_EQ(L23.GenreAnnee, IA_EnCours);
    // Number 0 stands for no article: the link was not created at all, unlike link 22, which
    // exists with an empty pupil.
    EXPECT_EQ(Liens.NumeroDeIdent(21), 0u);  // the pupil went to the history
    const Cardinal Perdu = Liens.NumeroDeIdent(22);
    // An ASSERT, because the next line reads the article at this number and 0 would not designate
    // one.
    ASSERT_NE(Perdu, 0u);
    EXPECT_EQ(Liens.Lire(Perdu).NumeroEleve, 0u);
    // The message quotes the ident that was not found, so the faulty reference can be traced in
    // the base.
    EXPECT_NE(Messages(Erreur).find(u"IDENT = 71"), String::npos) << StringVersUtf8(Messages(Erreur));
  }

  // The grouped subjects' older layout checks the history too.
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  CreerEleveSansControle(Base.Xi(), 3);
  ArticleEssai<TXiMetaMatiere>(Base, 5);
  SeparationElevesEssai(Base, u"RELATIONMETAMATIEREELEVE").Ajouter(70, 900, true, {});
  // Two records in one block: 30 points to the pupil gone to the history and 31 to pupil 3, who is
  // present. Dropping the first must neither report an error nor disturb the second.
  TBytes Octets = TOctetsBloc().C(CanariArticle).C(30).C(5).C(70).C(0).C(CanariArticle).C(31).C(5).C(3).C(0).Octets();
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"RELATIONMETAMATIEREELEVE"), Octets, 2, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  auto& Meta = *Base.Xi().Table<TXiRelationMetaMatiereEleve>();
  EXPECT_EQ(Meta.NumeroDeIdent(30), 0u);
  EXPECT_NE(Meta.NumeroDeIdent(31), 0u);
}

// A pupil's resource: a room is accepted, a genre above 4 gives resource 0, the first genre and
// "Ressource inexistante" while the pupil is still found; the timetabling product's records below 20 keep a
// new relation's dates.
TEST_F(LiensElevesFamillesStockes, LesRessourcesDesEleves) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  const Cardinal Eleve = CreerEleveSansControle(Base.Xi(), 3);
  // Ident 6 is given to a room and to no class, so the link below resolves only if its genre
  // selects the table of rooms. The function called on the spot fills the two useful fields by
  // name and leaves the others at zero.
  Base.Xi().Table<TXiSalle>()->CreerArticleSansControle([] {
    TypeSalle S{};
    S.Ident = 6;
    S.Nom = u"S1";
    return S;
  }());
  // Only the genre varies between the links: the resource is always ident 6 and the pupil ident 3.
  auto Lien = [](Cardinal AIdent, Byte AGenre) {
    return TOctetsBloc().C(CanariArticle).C(AIdent).Octet(AGenre).C(6).C(3).D(1.0).D(2.0).Octets();
  };
  auto& Ressources = *Base.Xi().Table<TXiRelationRessourceEleve>();
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"RELATIONRESSOURCEELEVE"), Lien(40, Salle), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  EXPECT_EQ(Ressources.Lire(Ressources.NumeroDeIdent(40)).NumeroRessource, Base.Xi().Table<TXiSalle>()->NumeroDeIdent(6));
  // Ident 6 still exists as a room, so the resource 0 expected here comes from the genre 5 alone
  // and not from a missing article.
  LireArticles(StockeeDe(Base, u"RELATIONRESSOURCEELEVE"), Lien(41, 5), 1, Erreur);
  EXPECT_NE(Messages(Erreur).find(u"Ressource inexistante"), String::npos) << StringVersUtf8(Messages(Erreur));
  const TypeRelationRessourceEleve Hors = Ressources.Lire(Ressources.NumeroDeIdent(41));
  EXPECT_EQ(Hors.NumeroRessource, 0u);
  EXPECT_EQ(Hors.GenreRessource, TypeGenreRessource::Professeur);
  // The pupil follows the resource in the record, so finding him shows that the reading went on
  // normally after the bad genre.
  EXPECT_EQ(Hors.NumeroEleve, Eleve);

  TBaseDorEssai Ancienne;
  Ancienne.Charger(PQV_KRT, {19});
  CreerEleveSansControle(Ancienne.Xi(), 3);
  ArticleEssai<TXiClasse>(Ancienne, 6);
  // The reference still holds the error of link 41. Without this reset the check that the older
  // record reads without error would fail.
  Erreur = {};
  // This layout stops after the pupil: ident, genre, resource and pupil make 13 bytes, with no
  // dates.
  LireArticles(StockeeDe(Ancienne, u"RELATIONRESSOURCEELEVE"), TOctetsBloc().C(CanariArticle).C(42).Octet(Classe).C(6).C(3).Octets(), 1,
               Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  auto& RA = *Ancienne.Xi().Table<TXiRelationRessourceEleve>();
  // The expected dates are taken from a freshly initialised content, so the test does not depend
  // on what the table chooses as defaults.
  TypeRelationRessourceEleve Neuve{};
  RA.InitialiserContenu(Neuve);
  const TypeRelationRessourceEleve Lue = RA.Lire(RA.NumeroDeIdent(42));
  EXPECT_EQ(Lue.DateDebut, Neuve.DateDebut);
  EXPECT_EQ(Lue.DateFin, Neuve.DateFin);
  EXPECT_EQ(Lue.NumeroRessource, Ancienne.Xi().Table<TXiClasse>()->NumeroDeIdent(6));
}

// A membership's kind: stored (FAM_Aucun or above 7: element 0 and the error, also on writing);
// before 20 the family's first kind, its second with the error; this product before 11 the teacher,
// else the class, else the student kind, none without error.
TEST_F(LiensElevesFamillesStockes, LeGenreDesAppartenances) {
  // A case gives the kinds the family admits, the kind byte if the layout has one, and what must
  // come out: the kind kept, whether the element is found and whether the error is reported. The
  // last two are independent: a family of classes and pupils read in version 15 finds its pupil
  // and still reports the error.
  struct TCas {
    TypeProduitQuorvale Produit;
    Byte Version;
    TypeGenresFamille Genres;
    std::optional<Byte> Stocke;  // the current layout's kind byte
    TypeGenreFamille Genre;
    bool Element, Erreur;
  } Cas[] = {
      {PQV_VELTRAC, 21, {FAM_Eleve}, FAM_Eleve, FAM_Eleve, true, false},
      {PQV_VELTRAC, 21, {FAM_Eleve}, FAM_Aucun, FAM_Aucun, false, true},
      {PQV_VELTRAC, 21, {FAM_Eleve}, 9, FAM_Aucun, false, true},
      {PQV_VELTRAC, 15, {FAM_Classe, FAM_Eleve}, {}, FAM_Eleve, true, true},
      {PQV_KRT, 15, {FAM_Eleve}, {}, FAM_Eleve, true, false},
      {PQV_VELTRAC, 10, {FAM_Professeur, FAM_Classe}, {}, FAM_Professeur, true, false},
      {PQV_VELTRAC, 10, {FAM_Classe, FAM_Eleve}, {}, FAM_Classe, true, false},
      {PQV_VELTRAC, 10, {FAM_Matiere}, {}, FAM_Aucun, false, false},
  };
  for (const TCas& C : Cas) {
    // The value 255 in the trace means that the layout has no kind byte. It is not a stored value.
    SCOPED_TRACE(testing::Message() << int(C.Produit) << " " << int(C.Version) << " " << int(C.Stocke.value_or(255)));
    TBaseDorEssai Base;
    // The minor number 5 is added to each version, so version 10 is loaded as 10.5, below the
    // change at 11.
    Base.Charger(C.Produit, {C.Version, 5});
    // The element of ident 3 in each kind's table.
    const std::map<TypeGenreFamille, Cardinal> Elements = {{FAM_Eleve, CreerEleveSansControle(Base.Xi(), 3)},
                                                           {FAM_Classe, ArticleEssai<TXiClasse>(Base, 3)},
                                                           {FAM_Professeur, ArticleEssai<TXiProfesseur>(Base, 3)}};
    Base.Xi().Table<TXiFamille>()->CreerArticleSansControle({10, u"F", C.Genres});
    // The sub-family takes the family's number, not its ident 10, hence the lookup just after the
    // family is created.
    Base.Xi().Table<TXiSousFamille>()->CreerArticleSansControle({11, u"S", Base.Xi().Table<TXiFamille>()->NumeroDeIdent(10)});
    TOctetsBloc B;
    // Among the bases of this test, only those of this product from 11 on put a canary before the
    // record. A canary too many or too few would shift every field after it.
    if (C.Produit == PQV_VELTRAC && C.Version >= 11) B.C(CanariArticle);
    B.C(12).C(3).C(10).C(11);
    // An absent kind and a stored FAM_Aucun are different cases: the first adds no byte and leaves
    // 16, the second adds one and makes 17.
    if (C.Stocke) B.Octet(*C.Stocke);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"RELATIONFAMILLE"), B.Octets(), 1, Erreur);
    auto& Relations = *Base.Xi().Table<TXiRelationFamille>();
    const Cardinal Numero = Relations.NumeroDeIdent(12);
    ASSERT_NE(Numero, 0u);
    const TypeRelationFamille R = Relations.Lire(Numero);
    EXPECT_EQ(R.GenreFamilleElement, C.Genre);
    // The map is consulted only when an element is expected. It has no entry for FAM_Aucun, and
    // at() would throw on it.
    EXPECT_EQ(R.NumeroElement, C.Element ? Elements.at(C.Genre) : 0u);
    EXPECT_EQ(R.NumeroSousFamille, Base.Xi().Table<TXiSousFamille>()->NumeroDeIdent(11));
    // The comparison works both ways: an error that is missing and one that is not expected both
    // fail the case.
    EXPECT_EQ(Messages(Erreur).find(u"Element famille référencé inexistant") != String::npos, C.Erreur)
        << StringVersUtf8(Messages(Erreur));
    // Only the cases in the current version with no element are written back, that is the stored
    // FAM_Aucun and the 9 that was read as FAM_Aucun.
    if (C.Version == 21 && !C.Element) {
      // Written back: element 0 and the same error.
      TNetXi& T = StockeeDe(Base, u"RELATIONFAMILLE");
      EXPECT_THROW(EcrireArticle(T, Numero), Exception);
    }
  }
}

// The older sub-families and statuses from their short texts.
TEST_F(LiensElevesFamillesStockes, SousFamillesEtStatutsAnciens) {
  struct TCas {
    TypeProduitQuorvale Produit;
    Byte Version;
  } Cas[] = {{PQV_KRT, 15}, {PQV_VELTRAC, 15}, {PQV_VELTRAC, 10}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(testing::Message() << int(C.Produit) << " " << int(C.Version));
    TBaseDorEssai Base;
    Base.Charger(C.Produit, {C.Version, 5});
    const Cardinal Famille = Base.Xi().Table<TXiFamille>()->CreerArticleSansControle({10, u"F", {FAM_Eleve}});
    // One record is built in each block, the sub-family in S and the status in T.
    TOctetsBloc S, T;
    // The comma joins two statements under the one condition, so both records get the canary or
    // neither does.
    if (C.Produit == PQV_VELTRAC && C.Version >= 11) S.C(CanariArticle), T.C(CanariArticle);
    S.C(11);
    T.C(9);
    // The order of the fields changes with the product: here the name comes before the family,
    // while in the two other branches the family comes first. The room for the name changes too,
    // with 30 characters, 16, or 19 in ANSI.
    if (C.Produit == PQV_KRT) {
      ChaineCourte<30>(S, u"Chorale").C(10);
    } else if (C.Version == 15) {
      S.C(10);
      ChaineCourte<16>(S, u"Chorale");
    } else {
      S.C(10);
      // The name takes 20 bytes here, which with the two numbers makes the 28 bytes of this
      // layout.
      ChaineCourteAnsi<19>(S, u"Chorale");
    }
    // Version 10 stores its texts in ANSI and gives the last code three characters. The two cases
    // in version 15 share one status layout whatever the product, with two characters for that
    // code, and differ only by the canary.
    if (C.Version == 10) {
      ChaineCourteAnsi<40>(T, u"Scolaire");
      ChaineCourteAnsi<10>(T, u"SCO");
      ChaineCourteAnsi<3>(T, u"01");
    } else {
      ChaineCourte<40>(T, u"Scolaire");
      ChaineCourte<10>(T, u"SCO");
      ChaineCourte<2>(T, u"01");
    }
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"SOUSFAMILLE"), S.Octets(), 1, Erreur);
    LireArticles(StockeeDe(Base, u"STATUTELEVE"), T.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
    auto& SF = *Base.Xi().Table<TXiSousFamille>();
    // The whole article is compared, so no field may keep a stray value. The family expected is
    // the number returned when it was created, whereas the record holds its ident 10.
    EXPECT_EQ(SF.Lire(SF.NumeroDeIdent(11)), (TypeSousFamille{11, u"Chorale", Famille}));
    auto& St = *Base.Xi().Table<TXiStatutEleve>();
    // The three versions must give the same article, with each short text cut at its real length
    // and without the filling that follows it.
    EXPECT_EQ(St.Lire(St.NumeroDeIdent(9)), (TypeStatutEleve{9, u"Scolaire", u"SCO", u"01"}));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
