// The homework book on a stored school base: the layouts by writer kind and version, the current
// records of the entries, categories, lesson contents and progression folders written to a base
// file and read back, the older categories' origin told by their label, the six built-in
// categories, and the older entries whose title, text and visa become a lesson content and a
// visa once the entry is read.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/core/TableVlt_TexteVltAvant1200.h"
#include "school/stored/teaching/NetTableDor_CahierDeTexte.h"
#include "school/stored/lists/NetTableDor_CategorieCahierDeTexte.h"
#include "school/stored/teaching/NetTableDor_ContenuDeCours.h"
#include "school/stored/timetable/NetTableDor_DossierProgression.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"

namespace qv {
namespace test {
namespace {

class CahiersDeTexteStockes : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }

  static Cardinal CreerCours(TBaseDorEssai& B, Cardinal AIdent) {
    TypeCours C{};
    C.Ident = AIdent;
    return B.Xi().Table<TXiCours>()->CreerArticleSansControle(C);
  }
  static Cardinal CreerCategorie(TBaseDorEssai& B, Cardinal AIdent, TypeOrigineCreationCategorieCahierDeTexte AOrigine,
                                 const String& ALibelle) {
    TypeCategorieCahierDeTexte C{};
    C.Ident = AIdent;
    C.OrigineCreation = AOrigine;
    C.Libelle = ALibelle;
    return B.Xi().Table<TXiCategorieCahierDeTexte>()->CreerArticleSansControle(C);
  }
  // Reads one record of an older layout; no error expected.
  static void Lire(TBaseDorEssai& B, const char16_t* ATable, const TBytes& AOctets) {
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(B, ATable), AOctets, 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
  }
};

TEST_F(CahiersDeTexteStockes, LeLayoutSuitLeProduitEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetCahierDeTexte>()->FTailleStockee, 21);
  EXPECT_EQ(InfoType<TypeNetCahierDeTexteVLTAvant11_0_0>()->FTailleStockee, 280);
  EXPECT_EQ(InfoType<TypeNetCahierDeTexteVLTAvant12_0_0>()->FTailleStockee, 537);
  EXPECT_EQ(InfoType<TypeNetCahierDeTexteVLTAvantDorvan>()->FTailleStockee, 41);
  EXPECT_EQ(InfoType<TypeNetCategorieCahierDeTexte>()->FTailleStockee, 9);
  EXPECT_EQ(InfoType<TypeNetCategorieCahierDeTexteVLTAvantDorvan>()->FTailleStockee, 308);
  EXPECT_EQ(InfoType<TypeNetCategorieCahierDeTexteVLTAvant11_0_0>()->FTailleStockee, 156);
  EXPECT_EQ(InfoType<TypeNetContenuDeCours>()->FTailleStockee, 16);
  EXPECT_EQ(InfoType<TypeNetDossierProgression>()->FTailleStockee, 16);
  VerifierLayouts({
      {u"CAHIERDETEXTE", PQV_VELTRAC, {10, 5}, u"TNetCahierDeTexteVLTAvant11_0_0"},
      {u"CAHIERDETEXTE", PQV_VELTRAC, {11, 5}, u"TNetCahierDeTexteVLTAvant12_0_0"},
      {u"CAHIERDETEXTE", PQV_VELTRAC, {12}, u"TNetCahierDeTexteVLTAvantDorvan"},
      {u"CAHIERDETEXTE", PQV_VELTRAC, {19, 9}, u"TNetCahierDeTexteVLTAvantDorvan"},
      {u"CAHIERDETEXTE", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetCahierDeTexte"},
      {u"CAHIERDETEXTE", PQV_KRT, {19}, u""},
      {u"CAHIERDETEXTE", PQV_KRT, {20, 0, 0, 0}, u"TNetCahierDeTexte"},
      {u"CAHIERDETEXTE", PQV_DORVAN, {19}, u""},
      {u"CATEGORIECAHIERDETEXTE", PQV_VELTRAC, {10}, u"TNetCategorieCahierDeTexteVLTAvant11_0_0"},
      {u"CATEGORIECAHIERDETEXTE", PQV_VELTRAC, {11}, u"TNetCategorieCahierDeTexteVLTAvantDorvan"},
      {u"CATEGORIECAHIERDETEXTE", PQV_VELTRAC, {21}, u"TNetCategorieCahierDeTexte"},
      {u"CATEGORIECAHIERDETEXTE", PQV_KRT, {16}, u""},
      {u"CONTENUDECOURS", PQV_VELTRAC, {19}, u""},
      {u"CONTENUDECOURS", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetContenuDeCours"},
      {u"DOSSIERPROGRESSION", PQV_KRT, {19}, u""},
      {u"DOSSIERPROGRESSION", PQV_DORVAN, {20, 0, 0, 0}, u"TNetDossierProgression"},
  });
}

// A built-in category and a lesson content in it, written to a base file and read back byte for
// byte; an entry of a course for weeks 3 and 5, published, with a private comment, and a
// progression's folder, read and written back byte for byte.
TEST_F(CahiersDeTexteStockes, LesEnregistrementsCourantsFontLAllerRetour) {
  VerifierAllerRetourFichier(
      FDossier.Fichier("cahier.vlt"),
      {{u"CATEGORIECAHIERDETEXTE", TOctetsBloc().C(CanariArticle).C(4).Octet(OCCCDT_Pre_TD).Chaine(u"TD").Octets()},
       {u"CONTENUDECOURS", TOctetsBloc().C(CanariArticle).C(6).C(4).Chaine(u"Fractions").Chaine(u"<p>½</p>").Octets()}},
      [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& R) {
        EXPECT_EQ(LuParIdent<TXiCategorieCahierDeTexte>(R, 4).OrigineCreation, OCCCDT_Pre_TD);
        EXPECT_EQ(LuParIdent<TXiContenuDeCours>(R, 6).NumeroCategorie,
                  R.Xi().Table<TXiCategorieCahierDeTexte>()->NumeroDeIdent(4));
      });

  const TypeDomaine Semaines((uint64_t(1) << 3) | (uint64_t(1) << 5));
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  const Cardinal Cours = CreerCours(Base, 40);
  TypeProgression P{};
  P.Ident = 30;
  Base.Xi().Table<TXiProgression>()->CreerArticleSansControle(P);
  VerifierArticlesReecrits(
      Base, {{u"CAHIERDETEXTE",
              TOctetsBloc().C(CanariArticle).C(8).C(40).Valeur(Semaines.FValeur).B(true).Chaine(u"à revoir").Octets()},
             {u"DOSSIERPROGRESSION", TOctetsBloc().C(CanariArticle).C(9).C(30).Chaine(u"Chapitre 1").I(-2).Octets()}});
  const TypeCahierDeTexte C = LuParIdent<TXiCahierDeTexte>(Base, 8);
  EXPECT_EQ(C.NumeroCours, Cours);
  EXPECT_EQ(C.Domaine, Semaines);
  EXPECT_TRUE(C.Publie);
  EXPECT_EQ(C.CommentairePrive, u"à revoir");
  EXPECT_EQ(LuParIdent<TXiDossierProgression>(Base, 9).Ordre, -2);
}

// This product's older categories: the origin from the label, trimmed and ignoring case.
TEST_F(CahiersDeTexteStockes, LesAnciennesCategoriesPrennentLOrigineDeLeurLibelle) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    TOctetsBloc O;
    O.C(3);
    ChaineCourteAnsi<151>(O, u"travaux pratiques ");
    Lire(Base, u"CATEGORIECAHIERDETEXTE", O.Octets());
    EXPECT_EQ(LuParIdent<TXiCategorieCahierDeTexte>(Base, 3).OrigineCreation, OCCCDT_Pre_TP);
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {15});
    TOctetsBloc O;
    O.C(CanariArticle).C(5);
    ChaineCourte<150>(O, u"Sortie");
    Lire(Base, u"CATEGORIECAHIERDETEXTE", O.Octets());
    const TypeCategorieCahierDeTexte C = LuParIdent<TXiCategorieCahierDeTexte>(Base, 5);
    EXPECT_EQ(C.OrigineCreation, OCCCDT_Utilisateur);
    EXPECT_EQ(C.Libelle, u"Sortie");
  }
}

// The six built-in categories: a category of a built-in origin keeps the label users gave it, a
// user's category of a built-in label is adopted, the others are created; a read-only base
// creates none and adopts in memory.
TEST_F(CahiersDeTexteStockes, LesCategoriesPredefinies) {
  for (const bool LectureSeule : {false, true}) {
    SCOPED_TRACE(LectureSeule);
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    auto& T = *Base.Xi().Table<TXiCategorieCahierDeTexte>();
    const Cardinal Renommee = CreerCategorie(Base, 50, OCCCDT_Pre_Cours, u"Leçon");
    const Cardinal Adoptee = CreerCategorie(Base, 51, OCCCDT_Utilisateur, u"Correction");
    for (int Passage = 0; Passage < 2; ++Passage)
      Base.Xi().InitialiserArticlesInitiaux(&TXiCategorieCahierDeTexte::Classe(), LectureSeule);
    EXPECT_EQ(T.NombreArticles(), LectureSeule ? 2u : 6u);
    EXPECT_EQ(T.NumeroDOrigine(OCCCDT_Pre_Cours), Renommee);
    EXPECT_EQ(T.GetLibelle(Renommee), u"Leçon");
    EXPECT_EQ(T.NumeroDOrigine(OCCCDT_Pre_Correction), Adoptee);
    if (LectureSeule) continue;
    const Cardinal TP = T.NumeroDOrigine(OCCCDT_Pre_TP);
    EXPECT_EQ(T.GetLibelle(TP), u"Travaux pratiques");
    EXPECT_EQ(T.GetLibelle(T.NumeroDOrigine(OCCCDT_Pre_Devoir)), u"Devoir sur table");
    EXPECT_FALSE(T.EstSupprimable(TP));
  }
}

// This product's older entries: the entry keeps its course, weeks and publication; below 11 a
// title, a category or a text ident makes a lesson content whose text is a page (the older texts'
// table holds none: empty), nothing set makes none; from 11 the title of the wide short string;
// from 12 the text itself and the visa (a staff member's, or the administration's for a date
// alone), each refusal journalled, the reading going on.
TEST_F(CahiersDeTexteStockes, LesAnciennesEntreesDonnentContenuEtVisa) {
  const TypeDomaine Semaines = TypeDomaine(uint64_t(1) << 2);
  {
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    const Cardinal Cours = CreerCours(Base, 40);
    const Cardinal Categorie = CreerCategorie(Base, 4, OCCCDT_Utilisateur, u"Sortie");
    const auto Ancienne = [&](Cardinal AIdent, const String& ATitre, Cardinal ACategorie, Cardinal AContenu) {
      TOctetsBloc O;
      O.C(AIdent);
      ChaineCourteAnsi<255>(O, ATitre);
      O.C(ACategorie).C(AContenu).C(40);
      for (int I = 0; I < 7; ++I) O.Octet(static_cast<Byte>(Semaines.FValeur >> (8 * I)));
      O.B(true);
      return O.Octets();
    };
    // Entry 9's text, an older text the store has read into its older table.
    Base.Xi().AjouterTable(std::make_unique<TXiTexteVltAvant1200>())
        ->CreerArticleSansControle(TypeTexteVltAvant1200{12, u"Apprendre la leçon", 0});
    Lire(Base, u"CAHIERDETEXTE", Ancienne(7, u"", 0, 0));
    Lire(Base, u"CAHIERDETEXTE", Ancienne(8, u"Dictée", 4, 0));
    Lire(Base, u"CAHIERDETEXTE", Ancienne(9, u"", 0, 12));
    const TypeCahierDeTexte C = LuParIdent<TXiCahierDeTexte>(Base, 8);
    EXPECT_EQ(C.NumeroCours, Cours);
    EXPECT_EQ(C.Domaine, Semaines);
    EXPECT_TRUE(C.Publie);
    ASSERT_EQ(Services->FContenus.size(), 2u);
    EXPECT_EQ(Services->FContenus[0].Cahier, Base.Xi().Table<TXiCahierDeTexte>()->NumeroDeIdent(8));
    EXPECT_EQ(Services->FContenus[0].Categorie, Categorie);
    EXPECT_EQ(Services->FContenus[0].Titre, u"Dictée");
    EXPECT_EQ(Services->FContenus[0].Libelle, u"");
    EXPECT_EQ(Services->FContenus[1].Cahier, Base.Xi().Table<TXiCahierDeTexte>()->NumeroDeIdent(9));
    EXPECT_EQ(Services->FContenus[1].Libelle, TexteContenuVltAvant11(u"Apprendre la leçon"));
    EXPECT_TRUE(Services->FVisas.empty());
  }
  {
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    CreerCours(Base, 40);
    TOctetsBloc O;
    O.C(CanariArticle).C(7);
    ChaineCourte<255>(O, u"Géométrie");
    O.C(0).C(0).C(40).Valeur(Semaines.FValeur).B(false);
    Lire(Base, u"CAHIERDETEXTE", O.Octets());
    ASSERT_EQ(Services->FContenus.size(), 1u);
    EXPECT_EQ(Services->FContenus[0].Titre, u"Géométrie");
  }
  {
    TJournauxEssaiPublies Journaux;
    TServicesEnseignementPublies Services;
    Services->FRefuserTitre = u"Refusé";
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {15});
    CreerCours(Base, 40);
    TypePersonnel P{};
    P.Ident = 70;
    const Cardinal Personnel = Base.Xi().Table<TXiPersonnel>()->CreerArticleSansControle(P);
    const auto Ancienne = [&](Cardinal AIdent, const String& ATitre, const String& AContenu, TDateTime AVisa,
                              Cardinal APersonnel) {
      return TOctetsBloc().C(CanariArticle).C(AIdent).Chaine(ATitre).Chaine(AContenu).C(0).C(40).D(AVisa).C(APersonnel)
          .Valeur(Semaines.FValeur).B(true).Octets();
    };
    Lire(Base, u"CAHIERDETEXTE", Ancienne(7, u"", u"", 0, 0));
    Lire(Base, u"CAHIERDETEXTE", Ancienne(8, u"", u"Lire p. 12", 46000, 0));
    Lire(Base, u"CAHIERDETEXTE", Ancienne(9, u"Refusé", u"", 0, 70));
    Lire(Base, u"CAHIERDETEXTE", Ancienne(10, u"Suite", u"", 0, 0));
    EXPECT_EQ(Base.Xi().Table<TXiCahierDeTexte>()->NombreArticles(), 4u);
    ASSERT_EQ(Services->FVisas.size(), 2u);
    EXPECT_EQ(Services->FVisas[0].GenreIndividu, tGI_Administratif);
    EXPECT_EQ(Services->FVisas[0].NumeroIndividu, 0u);
    EXPECT_EQ(Services->FVisas[0].DateVisa, 46000);
    EXPECT_EQ(Services->FVisas[1].GenreIndividu, tGI_Personnel);
    EXPECT_EQ(Services->FVisas[1].NumeroIndividu, Personnel);
    EXPECT_EQ(Services->FVisas[1].NumeroCahierDeTexte, Base.Xi().Table<TXiCahierDeTexte>()->NumeroDeIdent(9));
    ASSERT_EQ(Services->FContenus.size(), 2u);
    EXPECT_EQ(Services->FContenus[0].Libelle, u"Lire p. 12");
    EXPECT_EQ(Services->FContenus[1].Titre, u"Suite");
    ASSERT_EQ(Journaux->FEntrees.size(), 1u);
    EXPECT_NE(Journaux->FEntrees[0].find(u"exception ignorée"), String::npos);
  }
}

TEST_F(CahiersDeTexteStockes, LeTexteDUneEntreeAvant11DevientUnePage) {
  EXPECT_EQ(TexteContenuVltAvant11(u""), u"");
  EXPECT_EQ(TexteContenuVltAvant11(u"Lire"), u"<html>\r\n<head></head><body>\r\n<div>Lire</div>\r\n</body></html>");
}

}  // namespace
}  // namespace test
}  // namespace qv
