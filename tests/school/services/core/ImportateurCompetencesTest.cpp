// The competence framework imported from the reference file through the conversion services:
// the import's cases, the managers of a new base, the purge's load-time deletions, a refused
// file, and the importers of two bases converted one after the other.
#include <filesystem>
#include <functional>

#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/stored/assessment/AideReferentielCompetences.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/stored/assessment/ImportateurCompetences.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "store/ExceptionsNet.h"

namespace qv {
namespace test {
namespace {

// Fixture for the tests below. The import reads whatever file is published at that moment, so a
// test changes the framework by writing a new file between two loads or imports.
class ImportateurCompetences : public StoreTest {
 public:
  // The conversion services are found through the extension dictionary, so they are registered
  // before a test loads a base; the reference file is published here too, and a test that wants
  // another one replaces it.
  void SetUp() override {
    StoreTest::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
    Ecrire(ReferentielCompetencesEssai());
  }
  // The published path and the extension are global state that would outlive the fixture. Left in
  // place, they would reach the tests that run next.
  void TearDown() override {
    DefinirCheminReferentielCompetences({});
    TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
  }
  // Overwrites the file under one fixed name, then publishes its path again. Call it before the
  // load or import that has to read the new content; the refusal tests look for this same name in
  // the messages.
  void Ecrire(const std::string& AXml) {
    FDossier.Ecrire("competences.xml", AXml);
    DefinirCheminReferentielCompetences(FDossier.Fichier("competences.xml"));
  }
  // A base of the program's version, whose empty tables take their built-in articles.
  static void NouvelleBase(TBaseDorEssai& ABase) {
    // Loading comes first, then the built-in articles. This version is the program's own, so the
    // load attaches no conversion importer, as the last test checks.
    ABase.Charger(PQV_DORVAN, {21, 0, 0, 15});
    ABase.Xi().InitialiserArticlesInitiaux(nullptr, false);
  }
  // Runs one import on a loaded base. The reference returned by the factory is a temporary, held
  // until the end of this statement; a test that needs the same importer for several steps keeps
  // its own, as the PERSO case does.
  static void Importer(TBaseDorEssai& ABase, bool APurge) {
    TImportateurCompetenceFactrory::GetImportateurCompetence(&ABase.Xi(), false, true)->ImporterReferentiel(3, APurge);
  }
  template <class TTable>
  static TTable& T(TBaseDorEssai& ABase) {
    return *ABase.Xi().Table<TTable>();
  }
  static TypePilierDeCompetence Pilier(TBaseDorEssai& ABase, const char16_t* ACode) {
    const Cardinal N = T<TXiPilierDeCompetence>(ABase).ChercherParCode(ACode, false);
    // An unknown code fails the test without stopping it: the caller gets a zeroed article, and
    // its own expectations then fail on empty fields instead of reading article number 0.
    EXPECT_NE(N, 0u) << StringVersUtf8(ACode);
    return N ? T<TXiPilierDeCompetence>(ABase).Lire(N) : TypePilierDeCompetence{};
  }
  static TypePalier Palier(TBaseDorEssai& ABase, const char16_t* ACode) {
    const Cardinal N = T<TXiPalier>(ABase).GetNumeroPalierDeCode(ACode);
    EXPECT_NE(N, 0u) << StringVersUtf8(ACode);
    return N ? T<TXiPalier>(ABase).Lire(N) : TypePalier{};
  }
  // Every article of the framework's six tables, to compare two states.
  static std::vector<std::string> Etat(TBaseDorEssai& ABase) {
    // One line per article: its number, then its fields closed by a bar. Article 5 with the two
    // fields "P3" and 3 would give "5:P3|3|". Because the number is part of the line, an article
    // deleted and made again under another number counts as a change.
    std::vector<std::string> R;
    const auto Ajouter = [&](auto& ATable) {
      for (const Cardinal N : ATable.ListeNumeros()) {
        const auto A = ATable.Lire(N);
        std::string Texte = std::to_string(N) + ":";
        auto Champ = [&](const auto& V) {
          // Text and arithmetic fields are written, a bool as 0 or 1. A field of another type,
          // such as an enumeration, adds nothing, so a difference there goes unseen. The choice
          // must be made at compile time, since std::to_string does not accept a String.
          if constexpr (std::is_same_v<std::decay_t<decltype(V)>, String>)
            Texte += StringVersUtf8(V) + "|";
          else if constexpr (std::is_arithmetic_v<std::decay_t<decltype(V)>>)
            Texte += std::to_string(V) + "|";
        };
        VisiterChampsNet(A, Champ);
        R.push_back(Texte);
      }
    };
    // The fixed order of the tables matters: two states are compared position by position.
    Ajouter(T<TXiPalier>(ABase));
    Ajouter(T<TXiPilierDeCompetence>(ABase));
    Ajouter(T<TXiRelationPalierPilierDeCompetence>(ABase));
    Ajouter(T<TXiElementPilierDeCompetence>(ABase));
    Ajouter(T<TXiCompetence>(ABase));
    Ajouter(T<TXiSousItem>(ABase));
    return R;
  }
  // Finds sub-items by label, for those whose code is empty or not known in advance. Returns the
  // first match in the table's order, or 0 if there is none.
  static Cardinal SousItemDeLibelle(TBaseDorEssai& ABase, const char16_t* ALibelle) {
    for (const Cardinal N : T<TXiSousItem>(ABase).ListeNumeros())
      if (T<TXiSousItem>(ABase).Lire(N).Libelle == ALibelle) return N;
    return 0;
  }

  DossierTemporaire FDossier;
  // Made with the fixture, before SetUp registers it, and kept referenced by the fixture until
  // after TearDown has removed it.
  TRef<TServicesConversionNetServices> FServices{Creer<TServicesConversionNetServices>()};
};

// A new base: the eight acquisition levels, the file's stages and framework from the file, the
// stages, pillars and links marked as from the file; a second pass, and a read-only base, make
// nothing.
TEST_F(ImportateurCompetences, UneNouvelleBasePrendLesNiveauxEtLeReferentiel) {
  TBaseDorEssai Base;
  NouvelleBase(Base);
  EXPECT_EQ(T<TXiNiveauDAcquisition>(Base).NombreArticles(), 8u);
  EXPECT_EQ(T<TXiPalier>(Base).NombreArticles(), 3u);
  const TypePalier P3 = Palier(Base, u"P3");
  EXPECT_TRUE(P3.DepuisXML && P3.Ordre == 3 && P3.EquivalenceCadreEuropeen == u"A2" && P3.IdLPC == u"LPC-P3");
  const TypePilierDeCompetence Math = Pilier(Base, u"MATH");
  EXPECT_TRUE(Math.DepuisXML && Math.Ordre == 3 && Math.LibelleCourt == u"Maths");
  // The origin follows the pillar's code, not the fact of being imported: MATH gets its own
  // origin, while P8, also taken from the file, counts as a user's pillar.
  EXPECT_EQ(Math.OrigineCreation, OCPIL_MATH);
  EXPECT_EQ(Pilier(Base, u"P8").OrigineCreation, OCPIL_Utilisateur);
  auto& Liens = T<TXiRelationPalierPilierDeCompetence>(Base);
  // A link has no code to search by; it is found by the pair of its stage's and its pillar's
  // numbers.
  const TypeRelationPalierPilierDeCompetence L =
      Liens.Lire(Liens.GetNumeroRelation(T<TXiPalier>(Base).GetNumeroPalierP3(), T<TXiPilierDeCompetence>(Base).GetPilierMATH()));
  EXPECT_TRUE(L.DepuisXML && L.LectureSeule && L.AvecSousItems);
  EXPECT_EQ(L.OrdreDansPalier, 3);
  EXPECT_EQ(L.ReferenceBO, u"BO 2008");
  EXPECT_EQ(L.CodeNOTANET, u"N3");
  EXPECT_EQ(T<TXiElementPilierDeCompetence>(Base).NombreArticles(), 4u);
  EXPECT_EQ(T<TXiCompetence>(Base).NombreArticles(), 4u);
  // The competence is searched by its identifier in the file, C-M-1, which is distinct from the
  // IdLPC checked below.
  const TypeCompetence C = T<TXiCompetence>(Base).Lire(T<TXiCompetence>(Base).GetNumeroCompetenceDIdCompetence(u"C-M-1"));
  EXPECT_EQ(C.Libelle, u"Additionner");
  EXPECT_EQ(C.IdLPC, u"LPC-C1");
  auto& SousItems = T<TXiSousItem>(Base);
  // The count is asserted, not just expected: the lines below read particular sub-items, which
  // makes no sense if the import made another number of them.
  ASSERT_EQ(SousItems.NombreArticles(), 4u);
  const TypeSousItem S1 = SousItems.Lire(SousItems.GetNumeroSousItemDeCode(u"SI-1"));
  EXPECT_TRUE(S1.Optionnel && S1.EstReferenceParBO && S1.IdSousItem == u"S-1");
  EXPECT_EQ(SousItems.Lire(SousItemDeLibelle(Base, u"Avec retenue")).Code, u"") << "no code outside INFCOM";
  // A search backwards from position 0 can match only at the very start, so the result 0 means
  // that the code begins with "INFCOM.".
  EXPECT_EQ(SousItems.Lire(SousItemDeLibelle(Base, u"Se connecter")).Code.rfind(u"INFCOM.", 0), 0u);
  EXPECT_FALSE(SousItems.Lire(SousItems.GetNumeroSousItemDeCode(u"SI-8")).EstReferenceParBO) << "pillar P8";

  // The snapshot is taken after the first pass, so the second one must neither add articles nor
  // rewrite those already there.
  const auto Avant = Etat(Base);
  Base.Xi().InitialiserArticlesInitiaux(nullptr, false);
  EXPECT_EQ(Etat(Base), Avant) << "a second load creates nothing";

  TBaseDorEssai LectureSeule;
  LectureSeule.Charger(PQV_DORVAN, {21, 0, 0, 15});
  LectureSeule.Xi().InitialiserArticlesInitiaux(nullptr, true);
  // The counts are unsigned, so a sum of zero shows that all three tables stayed empty.
  EXPECT_EQ(T<TXiPalier>(LectureSeule).NombreArticles() + T<TXiPilierDeCompetence>(LectureSeule).NombreArticles() +
                T<TXiNiveauDAcquisition>(LectureSeule).NombreArticles(),
            0u);
}

// The import's cases: what the base held before (AAvant), the import, and what it holds after.
TEST_F(ImportateurCompetences, LesCasDeLImport) {
  struct TCas {
    const char* Nom;
    // The fixture is handed to the case so that it can write another reference file through Ecrire
    // before importing.
    std::function<void(ImportateurCompetences&, TBaseDorEssai&)> Cas;
  };
  // Makes a pillar as the base might already hold it. ADepuisXML tells a pillar marked as coming
  // from the file from one the user made.
  const auto CreerPilier = [](TBaseDorEssai& B, Cardinal AIdent, const char16_t* ACode, Integer AOrdre, bool ADepuisXML) {
    return ArticleEssai<TXiPilierDeCompetence>(B, AIdent, [&](TypePilierDeCompetence& P) {
      P.Code = ACode;
      P.Libelle = ACode;
      P.Ordre = AOrdre;
      P.DepuisXML = ADepuisXML;
    });
  };
  const TCas Cas[] = {
      {"a second import of the same file changes nothing",
       [](ImportateurCompetences&, TBaseDorEssai& B) {
         Importer(B, false);
         const auto Avant = Etat(B);
         // The second pass purges as well: with an unchanged file, the purge must find nothing to
         // remove.
         Importer(B, true);
         EXPECT_EQ(Etat(B), Avant);
       }},
      {"a user's pillar math in lower case takes the file's code",
       [&](ImportateurCompetences&, TBaseDorEssai& B) {
         const Cardinal N = CreerPilier(B, 500, u"math", 7, false);
         Importer(B, false);
         // Read back by the number noted before the import, which proves that the user's own
         // article was updated, from order 7 to 3, and not doubled by a new MATH.
         const TypePilierDeCompetence P = T<TXiPilierDeCompetence>(B).Lire(N);
         EXPECT_EQ(P.Code, u"MATH");
         EXPECT_EQ(P.Libelle, u"Mathématiques");
         EXPECT_EQ(P.Ordre, 3);
       }},
      {"a pillar from the file outside the national codes is left, then purged with its read-only links",
       [&](ImportateurCompetences& F, TBaseDorEssai& B) {
         // The file lists PERSO with the label "Nouveau" and order 30, while the base holds it
         // with the label "PERSO" and order 40. The label read after the import tells which of the
         // two won.
         F.Ecrire(ReferentielCompetencesEssai(R"(<PilierDeCompetence Code="PERSO" Libelle="Nouveau" Ordre="30"><Lien IDPalier="P3"/></PilierDeCompetence>)"));
         // The stage is made by hand before the import, because the link below needs its number.
         const Cardinal P3 = ArticleEssai<TXiPalier>(B, 600, [](TypePalier& P) {
           P.Code = u"P3";
           P.Libelle = u"Palier 3";
           P.Ordre = 3;
         });
         const Cardinal Perso = CreerPilier(B, 500, u"PERSO", 40, true);
         TypeRelationPalierPilierDeCompetence L{};
         L.Ident = 501;
         L.NumeroPalier = P3;
         L.NumeroPilierDeCompetence = Perso;
         // Both marks make the link look like one made from the file, which the purge may remove;
         // a link made by the user would not carry them.
         L.LectureSeule = L.DepuisXML = true;
         L.OrdreDansPalier = 40;
         const Cardinal Lien = T<TXiRelationPalierPilierDeCompetence>(B).CreerArticleSansControle(L);
         // The importer is kept in a variable so that the purge below runs on the very object that
         // did the import.
         const TRef<TImportateurCompetences> I = TImportateurCompetenceFactrory::GetImportateurCompetence(&B.Xi(), false, true);
         I->ImporterReferentiel(3, false);
         EXPECT_EQ(T<TXiPilierDeCompetence>(B).Lire(Perso).Libelle, u"PERSO") << "left as it is";
         EXPECT_TRUE(T<TXiRelationPalierPilierDeCompetence>(B).ArticleExiste(Lien));
         // The import above ran without purging, and the link was still there. The deletions asked
         // for here are a separate step, once the options are changed.
         I->DefinirOptions(false, true);
         I->SupprimerNonImportes();
         EXPECT_FALSE(T<TXiRelationPalierPilierDeCompetence>(B).ArticleExiste(Lien));
         EXPECT_FALSE(T<TXiPilierDeCompetence>(B).ArticleExiste(Perso));
         EXPECT_NE(T<TXiPilierDeCompetence>(B).GetPilierMATH(), 0u);
       }},
      {"a new pillar takes its order, the holder goes below every order",
       [&](ImportateurCompetences&, TBaseDorEssai& B) {
         // AUTRE holds the order 3 that the file gives to MATH. The lowest order in the base is
         // -5, on BAS, so AUTRE moves to -5 - 1 = -6.
         const Cardinal Autre = CreerPilier(B, 500, u"AUTRE", 3, false);
         CreerPilier(B, 501, u"BAS", -5, false);
         Importer(B, false);
         EXPECT_EQ(Pilier(B, u"MATH").Ordre, 3);
         EXPECT_EQ(T<TXiPilierDeCompetence>(B).Lire(Autre).Ordre, -6);
       }},
      {"an existing pillar takes its order, the holder goes above every order",
       [&](ImportateurCompetences&, TBaseDorEssai& B) {
         // Here MATH already exists, with order 9, and that reverses the direction: AUTRE gives up
         // 3 and must end above 20, the order of HAUT.
         CreerPilier(B, 499, u"MATH", 9, false);
         const Cardinal Autre = CreerPilier(B, 500, u"AUTRE", 3, false);
         CreerPilier(B, 501, u"HAUT", 20, false);
         Importer(B, false);
         EXPECT_EQ(Pilier(B, u"MATH").Ordre, 3);
         EXPECT_GT(T<TXiPilierDeCompetence>(B).Lire(Autre).Ordre, 20);
       }},
      {"a stage takes the file's order, the holder goes below every order",
       [](ImportateurCompetences&, TBaseDorEssai& B) {
         const Cardinal Autre = ArticleEssai<TXiPalier>(B, 600, [](TypePalier& P) {
           P.Code = P.Libelle = u"PX";
           P.Ordre = 3;
         });
         Importer(B, false);
         EXPECT_EQ(Palier(B, u"P3").Ordre, 3);
         // Unlike an existing pillar, the stage that loses its order goes down: PX leaves 3 for a
         // negative order.
         EXPECT_EQ(T<TXiPalier>(B).Lire(Autre).Ordre, -2);
       }},
      {"the INFCOM request refreshes that pillar alone",
       [](ImportateurCompetences&, TBaseDorEssai& B) {
         Importer(B, false);
         const Cardinal SousItem = SousItemDeLibelle(B, u"Se connecter");
         // Reads the whole article, changes its label and writes it back, so the other fields keep
         // their values. It is generic because it serves two tables.
         const auto Renommer = [&](auto& ATable, Cardinal N, const char16_t* ALibelle) {
           auto A = ATable.Lire(N);
           A.Libelle = ALibelle;
           ATable.Modifier(N, A);
         };
         Renommer(T<TXiSousItem>(B), SousItem, u"Changé");
         Renommer(T<TXiPilierDeCompetence>(B), T<TXiPilierDeCompetence>(B).GetPilierMATH(), u"Changé");
         RechargerSousItemsINFCOMDepuisXML(&B.Xi());
         EXPECT_EQ(T<TXiSousItem>(B).Lire(SousItem).Libelle, u"Se connecter");
         // The label of MATH must still be the changed one: a full import would have put the
         // file's label back.
         EXPECT_EQ(Pilier(B, u"MATH").Libelle, u"Changé");
       }},
      {"a purge removes the element the file no longer lists, with its competence",
       [](ImportateurCompetences& F, TBaseDorEssai& B) {
         Importer(B, false);
         // Both numbers are noted before the purge, since C-M-2 can no longer be found by its
         // identifier afterwards.
         const Cardinal Competence = T<TXiCompetence>(B).GetNumeroCompetenceDIdCompetence(u"C-M-2");
         const Cardinal Element = T<TXiCompetence>(B).Lire(Competence).NumeroElementPilierDeCompetence;
         F.Ecrire(ReferentielCompetencesEssai({}, false));
         Importer(B, true);
         EXPECT_FALSE(T<TXiElementPilierDeCompetence>(B).ArticleExiste(Element));
         EXPECT_FALSE(T<TXiCompetence>(B).ArticleExiste(Competence));
         EXPECT_NE(T<TXiCompetence>(B).GetNumeroCompetenceDIdCompetence(u"C-M-1"), 0u);
         EXPECT_EQ(T<TXiSousItem>(B).NombreArticles(), 4u);
       }},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // Some cases replace the reference file, so the full one is written back before each case. The
    // base is new as well, and its built-in articles are not created: the case itself decides what
    // stands there before the import.
    Ecrire(ReferentielCompetencesEssai());
    TBaseDorEssai Base;
    Base.Charger(PQV_DORVAN, {21, 0, 0, 15});
    C.Cas(*this, Base);
  }
}

// The purge's deletions are load-time ones: each journalled once the file as read is copied;
// without the copy nothing is deleted.
TEST_F(ImportateurCompetences, LaPurgeJournaliseChaqueSuppressionApresLaCopie) {
  for (const bool Copiable : {true, false}) {
    SCOPED_TRACE(Copiable);
    Ecrire(ReferentielCompetencesEssai());
    TBaseDorEssai Base;
    NouvelleBase(Base);
    DossierTemporaire Dossier;
    // In the second round the file is not written, so the name given to the base below points to
    // nothing that could be copied.
    if (Copiable) Dossier.Ecrire("Base.vlt", "lu");
    Base.Net().SetNomFichier(Dossier.Fichier("Base.vlt"), false);
    const Cardinal Competence = T<TXiCompetence>(Base).GetNumeroCompetenceDIdCompetence(u"C-M-2");
    // The shorter file comes after the base was filled from the full one, so C-M-2 and its element
    // are in the base but no longer in the file.
    Ecrire(ReferentielCompetencesEssai({}, false));
    // Published just before the import, so that the entries gathered are those of the purge and
    // not those of the base's creation.
    TJournauxEssaiPublies Journaux;
    Importer(Base, true);
    // The competence must survive exactly when the copy could not be made.
    EXPECT_EQ(T<TXiCompetence>(Base).ArticleExiste(Competence), !Copiable);
    std::vector<String> Suppressions;
    for (const String& E : Journaux->FEntrees)
      if (E.find(u"Suppression après chargement") != String::npos) Suppressions.push_back(E);
    if (!Copiable) {
      EXPECT_TRUE(Suppressions.empty());
      continue;
    }
    // The order counts: a competence holds the number of its element, so it has to go before the
    // element does.
    ASSERT_EQ(Suppressions.size(), 2u) << "the competence, then its element";
    EXPECT_NE(Suppressions[0].find(u"COMPETENCE"), String::npos);
    EXPECT_NE(Suppressions[1].find(u"ELEMENTPILIERDECOMPETENCE"), String::npos);
    // The copy is recognised by the start of its name, "Base.lu-", which the original Base.vlt
    // does not match.
    bool Copie = false;
    for (const auto& F : std::filesystem::directory_iterator(Dossier.Chemin()))
      Copie = Copie || F.path().filename().string().rfind("Base.lu-", 0) == 0;
    EXPECT_TRUE(Copie);
  }
}

// A file with a DTD or an entity, a malformed or missing one: one journal line, nothing made;
// an older base is refused before it is read, with a message naming the file (and, below 12,
// the stages P3 and P4 it lacks).
TEST_F(ImportateurCompetences, UnFichierRefuseNeChangeRien) {
  struct TCas {
    const char* Nom;
    std::string Xml;  // empty: no file
    const char16_t* Motif;
  };
  // The XML is well formed and its entity would expand to the valid stage code P3, so it is the
  // declaration itself that gets the file refused.
  const std::string Entite = R"(<?xml version="1.0"?><!DOCTYPE Referentiel [<!ENTITY x "P3">]>)"
                             R"(<Referentiel><Palier IDPalier="&x;" Libelle="x" Ordre="1"/></Referentiel>)";
  for (const TCas& C : {TCas{"entity", Entite, u"illisible"},
                        TCas{"DTD", R"(<?xml version="1.0"?><!DOCTYPE Referentiel SYSTEM "r.dtd"><Referentiel/>)", u"illisible"},
                        TCas{"malformed", "<Referentiel><Palier>", u"illisible"}, TCas{"missing", "", u"absent"}}) {
    SCOPED_TRACE(C.Nom);
    // Removed first, because SetUp or the previous case left a file there. For the missing case
    // the path stays published but leads to no file.
    std::filesystem::remove(FDossier.Chemin() / "competences.xml");
    if (!C.Xml.empty()) Ecrire(C.Xml);
    // Published before the base is made, since the journal line is written while the built-in
    // articles are created.
    TJournauxEssaiPublies Journaux;
    TBaseDorEssai Base;
    NouvelleBase(Base);
    EXPECT_EQ(T<TXiPalier>(Base).NombreArticles() + T<TXiPilierDeCompetence>(Base).NombreArticles(), 0u);
    Cardinal Lignes = 0;
    for (const String& E : Journaux->FEntrees) Lignes += E.find(u"Référentiel de compétences inutilisable") != String::npos;
    EXPECT_EQ(Lignes, 1u);

    TBaseDorEssai Ancienne;
    // The refusal can be read as soon as the older base is loaded; the exception comes later, when
    // the reading is prepared.
    Ancienne.Charger(PQV_VELTRAC, {19, 5, 0, 0});
    EXPECT_NE(Ancienne.Net().RefusLecture().find(C.Motif), String::npos) << StringVersUtf8(Ancienne.Net().RefusLecture());
    EXPECT_NE(Ancienne.Net().RefusLecture().find(u"competences.xml"), String::npos);
    EXPECT_THROW(Ancienne.Net().PreparerLecture(), EExceptionAbandonLecture);
  }
  // A readable file, but with stage P2 alone: for a base of version 11.5 this is refused for its
  // content, not its form.
  Ecrire(R"(<Referentiel><Palier IDPalier="P2" Libelle="Palier 2" Ordre="2"/></Referentiel>)");
  TBaseDorEssai SansP3;
  SansP3.Charger(PQV_VELTRAC, {11, 5, 0, 0});
  EXPECT_NE(SansP3.Net().RefusLecture().find(u"P3 et P4"), String::npos) << StringVersUtf8(SansP3.Net().RefusLecture());
  Ecrire(ReferentielCompetencesEssai());
  // The same object is loaded again once the full file is back: the earlier refusal must not stick
  // to it.
  SansP3.Charger(PQV_VELTRAC, {11, 5, 0, 0});
  EXPECT_TRUE(SansP3.Net().RefusLecture().empty());
  EXPECT_TRUE(SansP3.Net().PreparerLecture());
}

// A base file of an older version (the program's one version later) opened without the reference
// file: refused before it is read, with the reason, the file as it was; with the file it opens and
// takes the file's framework.
TEST_F(ImportateurCompetences, UneBaseAncienneSansReferentielNeSOuvrePas) {
  const String Nom = FDossier.Fichier("Ancienne.vlt");
  {
    // The inner block destroys the base that made the file before its bytes are read and the file
    // is opened again.
    TBaseDorEssai Base;
    Base.Creer(Nom);
  }
  const std::string Avant = FDossier.Lire("Ancienne.vlt");
  std::filesystem::remove(FDossier.Chemin() / "competences.xml");
  TBaseDorEssai Base;
  // The file was just written in the current version; raising the program's version to 22 makes it
  // count as an older one.
  Base.Net().FVersionProgramme = CreerVersion({22, 0, 0, 0}, u"VELTRAC");
  TRef<IErreur> Erreur;
  try {
    Base.Net().Ouvrir(Nom, {GOF_LectureEcriture}, Erreur);
    // Reached only if the opening did not throw, which is the failure looked for here.
    ADD_FAILURE() << "opened";
  } catch (const EExceptionAbandonLecture& E) {
    EXPECT_NE(E.Message().find(u"competences.xml"), String::npos) << StringVersUtf8(E.Message());
  }
  EXPECT_FALSE(Base.Net().EstChargee());
  EXPECT_EQ(FDossier.Lire("Ancienne.vlt"), Avant);
  Ecrire(ReferentielCompetencesEssai());
  // The object whose opening was refused is used again, so the refusal must have left it able to
  // open the file.
  Base.Net().Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  ASSERT_TRUE(Base.Net().EstChargee()) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : std::string());
  EXPECT_EQ(T<TXiPilierDeCompetence>(Base).NombreArticles(), 3u);
  EXPECT_EQ(T<TXiSousItem>(Base).NombreArticles(), 4u);
}

// Two older bases converted one after the other: each has its own importer, of its own base,
// freed with its converters; the conversion imports into that base alone.
TEST_F(ImportateurCompetences, DeuxBasesConvertiesNePartagentAucunImportateur) {
  TBaseDorEssai Premiere, Seconde;
  Premiere.Charger(PQV_VELTRAC, {19, 5, 0, 0});
  Seconde.Charger(PQV_VELTRAC, {19, 5, 0, 0});
  // These are plain pointers to importers that the bases' converters own: they must not be used
  // once their base is gone.
  TImportateurCompetences* A = TImportateurCompetenceFactrory::ImportateurDeConversion(&Premiere.Xi());
  TImportateurCompetences* B = TImportateurCompetenceFactrory::ImportateurDeConversion(&Seconde.Xi());
  ASSERT_TRUE(A && B);
  EXPECT_NE(A, B);
  EXPECT_EQ(A->GetBase(), &Premiere.Xi());
  EXPECT_EQ(B->GetBase(), &Seconde.Xi());
  // Only the first base's conversion is run. Its three pillars, against none in the second, show
  // that nothing crosses over.
  A->TraiterPostLecture();
  EXPECT_EQ(T<TXiPilierDeCompetence>(Premiere).NombreArticles(), 3u);
  EXPECT_EQ(T<TXiPilierDeCompetence>(Seconde).NombreArticles(), 0u);
  // For a base under conversion, the factory hands back the importer already attached to it and
  // does not make another.
  EXPECT_EQ(TImportateurCompetenceFactrory::GetImportateurCompetence(&Seconde.Xi(), false, true).get(), B);
  // The same version as the program: the framework's manager, no converter.
  TBaseDorEssai Courante;
  Courante.Charger(PQV_DORVAN, {21, 0, 0, 15});
  EXPECT_EQ(TImportateurCompetenceFactrory::ImportateurDeConversion(&Courante.Xi()), nullptr);
}

}  // namespace
}  // namespace test
}  // namespace qv
