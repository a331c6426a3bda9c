// The competence framework's import over the current school base: each row's branch found by
// its labels or created, nothing existing changed.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "imports/product/VltImportExportCompetence.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "tests/imports/product/ImportDeTexte.h"

namespace qv {
namespace test {

class ImportCompetences : public BaseCourante {
 protected:
  template <class T>
  T& Table() {
    return *FBase->Table<T>();
  }
  Cardinal Palier(const String& ACode, Integer AOrdre) {
    return ArticleEssai<TXiPalier>(*FBase, FIdent, [&](TypePalier& P) {
      P.Code = ACode;
      P.Libelle = u"Palier " + ACode;
      P.Ordre = AOrdre;
    });
  }
  TResultatImportTexte Importer(StringView ATexte, std::initializer_list<std::pair<Integer, const char16_t*>> AColonnes,
                                Boolean ASimulation = false) {
    auto Import = TImportExport::Creer<TImportCompetenceAscii>();
    return ImporterTexte(*Import, ATexte, AColonnes, ASimulation);
  }
  Cardinal FIdent = 9000;
};

namespace {

constexpr std::initializer_list<std::pair<Integer, const char16_t*>> cSansPalier = {{1, u"arbre~GrpProg~Code"},
                                                                                    {2, u"arbre~GrpProg~Libelle"},
                                                                                    {3, u"arbre~GrpDom~Domaine"},
                                                                                    {4, u"arbre~GrpDom~GrpItm~Item"},
                                                                                    {5, u"arbre~GrpDom~GrpItm~SousItem"}};

const String cFichier =
    u"LGF\tLire et écrire\tComprendre un texte\tRepérer les idées\tIdée principale\n"
    u"LGF\tLire et écrire\tComprendre un texte\tRepérer les idées\tIdée secondaire\n"
    u"\tCalculer\tNombres\tAdditionner\t\n";

// Without a level column every row goes under the level coded "PP": none gives nothing, and the
// rows are still accepted; with it, the file builds the branches once, the second import
// creating nothing. A preview touches nothing.
TEST_F(ImportCompetences, SousLePalierPPUneSeuleFois) {
  TResultatImportTexte R = Importer(cFichier, cSansPalier);
  EXPECT_EQ(R.NbAcceptees, 3);
  EXPECT_EQ(Table<TXiPilierDeCompetence>().NombreArticles(), 0);

  const Cardinal PP = Palier(u"PP", 1);
  R = Importer(cFichier, cSansPalier, true);
  EXPECT_EQ(R.NbAcceptees, 3);
  EXPECT_EQ(Table<TXiPilierDeCompetence>().NombreArticles(), 0) << "preview";

  R = Importer(cFichier, cSansPalier);
  EXPECT_EQ(R.NbAcceptees, 3);
  EXPECT_TRUE(R.Refusees.empty());
  auto& Piliers = Table<TXiPilierDeCompetence>();
  ASSERT_EQ(Piliers.NombreArticles(), 2);
  const Cardinal Lgf = Piliers.ChercherParCode(u"LGF", false);
  ASSERT_NE(Lgf, 0u);
  const TypePilierDeCompetence P = Piliers.Lire(Lgf);
  EXPECT_EQ(P.Libelle, u"Lire et écrire");
  EXPECT_EQ(P.LibelleCourt, u"Lire ");
  EXPECT_EQ(P.OrigineCreation, OCPIL_Utilisateur);
  // A competence without code takes "Pilier" and the ident it was given.
  const Cardinal Calcul = Piliers.ChercherParCode(u"Pilier" + IntToStr(Integer(Piliers.CompteurIdent())), false);
  ASSERT_NE(Calcul, 0u);
  auto& Relations = Table<TXiRelationPalierPilierDeCompetence>();
  ASSERT_NE(Relations.GetNumeroRelation(PP, Lgf), 0u);
  EXPECT_EQ(Relations.Lire(Relations.GetNumeroRelation(PP, Lgf)).OrdreDansPalier, 1);
  EXPECT_EQ(Relations.Lire(Relations.GetNumeroRelation(PP, Calcul)).OrdreDansPalier, 2);
  EXPECT_TRUE(Relations.Lire(Relations.GetNumeroRelation(PP, Lgf)).AvecSousItems) << "turned on by its sub-items";
  EXPECT_FALSE(Relations.Lire(Relations.GetNumeroRelation(PP, Calcul)).AvecSousItems);

  auto& Domaines = Table<TXiElementPilierDeCompetence>();
  const TCardinalDynArray DomainesLgf = Domaines.GetListeElementsDePilier(Lgf, PP);
  ASSERT_EQ(DomainesLgf.size(), 1u);
  const TypeElementPilierDeCompetence D = Domaines.Lire(DomainesLgf[0]);
  EXPECT_EQ(D.Ordre, 1);
  EXPECT_EQ(D.CodeReference.substr(0, 4), u"LGF.");
  auto& Items = Table<TXiCompetence>();
  const TCardinalDynArray ItemsLgf = Items.GetListeCompetencesDElement(DomainesLgf[0]);
  ASSERT_EQ(ItemsLgf.size(), 1u);
  const TypeCompetence I = Items.Lire(ItemsLgf[0]);
  EXPECT_EQ(I.Ordre, 1);
  EXPECT_EQ(I.CodeReference.substr(0, D.CodeReference.size() + 1), D.CodeReference + u".");
  EXPECT_FALSE(I.IdCompetence.empty());
  auto& SousItems = Table<TXiSousItem>();
  const TCardinalDynArray S = SousItems.GetListeSousItemsDeCompetence(ItemsLgf[0]);
  ASSERT_EQ(S.size(), 2u);
  EXPECT_EQ(SousItems.Lire(S[0]).Libelle, u"Idée principale");
  EXPECT_EQ(SousItems.Lire(S[1]).Ordre, 2);
  EXPECT_TRUE(SousItems.Lire(S[1]).Code.empty());
  EXPECT_NE(R.Rapport.find(u"2 compétences ont été ajoutées"), String::npos) << StringVersUtf8(R.Rapport);
  EXPECT_NE(R.Rapport.find(u"2 domaines ont été ajoutés"), String::npos);
  EXPECT_NE(R.Rapport.find(u"2 items ont été ajoutés"), String::npos);
  EXPECT_NE(R.Rapport.find(u"2 sous items ont été ajoutés"), String::npos);

  const Integer Avant = Items.NombreArticles() + SousItems.NombreArticles() + Domaines.NombreArticles();
  // The same file again, its labels in other cases and accents: found, nothing made.
  R = Importer(u"LGF\tLIRE ET ECRIRE\tcomprendre un texte\trepérer les idees\tidée PRINCIPALE\n", cSansPalier);
  EXPECT_EQ(R.NbAcceptees, 1);
  R = Importer(cFichier, cSansPalier);
  EXPECT_EQ(Piliers.NombreArticles(), 2);
  EXPECT_EQ(Items.NombreArticles() + SousItems.NombreArticles() + Domaines.NombreArticles(), Avant);
  EXPECT_EQ(R.Rapport, u"Aucune nouvelle donnée n'a été importée");
}

// A level named is found by its label or created; a known level without a competence label
// refuses the row; a row stops at the first missing part of its branch; one item label under
// two domains makes two items.
TEST_F(ImportCompetences, PaliersEtBranches) {
  const Cardinal Cycle3 = Palier(u"C3", 3);
  const String Texte =
      u"palier c3\tMaths\tNombres\tCompter\n"
      u"Cycle 4\tMaths\tGéométrie\tCompter\n"
      u"Cycle 4\t\tNombres\tCompter\n"
      u"Cycle 4\tFrançais\t\tLire\n";
  const TResultatImportTexte R = Importer(
      Texte, {{1, u"Palier"}, {2, u"arbre~GrpProg~Libelle"}, {3, u"arbre~GrpDom~Domaine"}, {4, u"arbre~GrpDom~GrpItm~Item"}});
  EXPECT_EQ(R.Refusees, (std::vector<Integer>{3}));
  auto& Paliers = Table<TXiPalier>();
  ASSERT_EQ(Paliers.NombreArticles(), 2);
  const Cardinal Cycle4 = Paliers.ChercherTexteSansCasseNiAccents(Paliers.FIndexLibelle, &TypePalier::Libelle, u"Cycle 4");
  ASSERT_NE(Cycle4, 0u);
  EXPECT_EQ(Paliers.Lire(Cycle4).Code, u"Palier" + IntToStr(Integer(Paliers.Lire(Cycle4).Ident)));
  EXPECT_NE(R.Rapport.find(u"Un palier a été ajouté"), String::npos) << StringVersUtf8(R.Rapport);

  // One competence "Maths" linked to both levels; "Français" stops before its domain.
  auto& Piliers = Table<TXiPilierDeCompetence>();
  ASSERT_EQ(Piliers.NombreArticles(), 2);
  const Cardinal Maths = Piliers.NumerosPiliersParOrdre()[0];
  auto& Relations = Table<TXiRelationPalierPilierDeCompetence>();
  EXPECT_NE(Relations.GetNumeroRelation(Cycle3, Maths), 0u);
  EXPECT_NE(Relations.GetNumeroRelation(Cycle4, Maths), 0u);
  auto& Domaines = Table<TXiElementPilierDeCompetence>();
  EXPECT_EQ(Domaines.GetListeElementsDePilier(Maths, Cycle3).size(), 1u);
  EXPECT_EQ(Domaines.GetListeElementsDePilier(Maths, Cycle4).size(), 1u);
  EXPECT_EQ(Domaines.NombreArticles(), 2);
  EXPECT_EQ(Table<TXiCompetence>().NombreArticles(), 2) << "\"Compter\" under two domains";
}

// A sub-item of the "INFCOM" competence takes a code of the competence's code and the next
// ident.
TEST_F(ImportCompetences, CodeDesSousItemsINFCOM) {
  Palier(u"PP", 1);
  Importer(u"INFCOM\tNumérique\tS'approprier\tUtiliser\tAllumer\n", cSansPalier);
  auto& SousItems = Table<TXiSousItem>();
  ASSERT_EQ(SousItems.NombreArticles(), 1);
  const TypeSousItem S = SousItems.Lire(SousItems.ListeNumeros()[0]);
  EXPECT_EQ(S.Code, u"INFCOM." + IntToStr(Integer(S.Ident)));
}

}  // namespace
}  // namespace test
}  // namespace qv
