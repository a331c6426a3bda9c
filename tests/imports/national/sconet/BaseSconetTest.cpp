// The SCONET staging base: the coherence check of the establishment codes before the transfer,
// the transfer of a table article by article (warnings, a blocking error, the step after it, an
// index of the table's own), the inspection of a file and the deletion of the unpacking
// folders. The tables are filled by hand with small test articles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVDirectory.h"
#include "imports/national/kernel/Transitoires.h"
#include "imports/national/sconet/ArticlesDbSconet.h"
#include "imports/national/sconet/BaseDbXMLSconet.h"

namespace qv {

// A test article: its transfer gives the status of field 1 (none for 0, an exception for -1)
// and keeps the order of the articles transferred; field 2 orders the table's own index.
#define QV_PROPRIETES_TArticleEssaiTransfertSconet(P) \
  P(1, Integer, Statut, true, true, RSR_ValeurParDefaut) P(2, Integer, Ordre, true, true, RSR_ValeurParDefaut)
class TArticleEssaiTransfertSconet : public TArticleDbXMLSconet {
  QV_ARTICLE(TArticleEssaiTransfertSconet, TArticleDbXMLSconet)
 public:
  void Transferer(TRef<IErreurStatut>& AErreur) override {
    FTransferes.push_back(GetNumero());
    const Integer Statut = GetInteger(1);
    if (Statut < 0) throw std::runtime_error("transfert");
    AErreur = Statut ? TErreurStatut::Creer(Format(u"article %d", {GetNumero()}), static_cast<TypeStatutErreur>(Statut))
                     : nullptr;
  }
  static inline std::vector<Integer> FTransferes;
};
QV_DEFINIR_CLASSE(TArticleEssaiTransfertSconet, TArticleDbXMLSconet)

// The same, for a second table of one base.
#define QV_PROPRIETES_TArticleEssaiTransfertSconetBis(P)
class TArticleEssaiTransfertSconetBis : public TArticleEssaiTransfertSconet {
  QV_ARTICLE(TArticleEssaiTransfertSconetBis, TArticleEssaiTransfertSconet)
};
QV_DEFINIR_CLASSE(TArticleEssaiTransfertSconetBis, TArticleEssaiTransfertSconet)

// A table whose step after the transfer gives FApres, and which may follow an index of its own
// on field 2.
class TTableEssaiSconet : public TTableDbXMLSconet {
  QV_CLASSE(TTableEssaiSconet)
 public:
  using TTableDbXMLSconet::TTableDbXMLSconet;
  void ApresTransfert(TBaseDbXML*, TRef<IErreurStatut>& AErreur) override { AErreur = FApres; }
  Integer IndexTransfert() override {
    if (!FIndexPropre) return 0;
    FIndex = AjouterIndex(u"Essai", {2, dtTriCroissant, 0}, ruiSansRegle);
    return FIndex;
  }
  TRef<IErreurStatut> FApres;
  Boolean FIndexPropre = false;
  Integer FIndex = KIndiceArticleNul;
};
QV_DEFINIR_CLASSE(TTableEssaiSconet, TTableDbXMLSconet)

namespace {

template <class T>
TRef<TArticle> Transitoire() {
  TRef<TArticle> A =
      TGestionnaireTablesTransitoires::TableDeTransitoires(ClasseArticleDe<T>())->CreerArticle(nullptr, KIndiceArticleNul);
  if (auto* X = dynamic_cast<TArticleDbXML*>(A.get())) {
    X->FArticleParent = nullptr;
    X->FBaseDbXML = nullptr;
  }
  return A;
}

// Appends test articles of those statuses (and orders) to a new table of the base.
template <class T = TArticleEssaiTransfertSconet>
TTableEssaiSconet* TableEssai(TBaseDbXML& ABase, const std::vector<Integer>& AStatuts,
                              const std::vector<Integer>& AOrdres = {}) {
  auto* Table = Construire<TTableEssaiSconet>(ClasseArticleDe<T>(), &ABase);
  for (size_t I = 0; I < AStatuts.size(); ++I) {
    TRef<TArticle> A = Transitoire<T>();
    auto* X = dynamic_cast<TArticleEssaiTransfertSconet*>(A.get());
    X->SetInteger(1, AStatuts[I]);
    X->SetInteger(2, I < AOrdres.size() ? AOrdres[I] : 0);
    TRef<IErreur> E;
    EXPECT_TRUE(A->Creer(Table, E));
    A->LibererTransitoire();
  }
  return Table;
}

// A SCONET base with its seven file kinds and its tables, and one parameters' article per
// (document element, establishment code).
void AjouterParametres(TBaseDbXMLSconet& ABase, const std::vector<std::pair<String, String>>& AFichiers) {
  ABase.CreerFichiers();
  ABase.OuvrirTables();
  TTableDbXML* Table = ABase.TableDeClasse(ClasseArticleDe<TArticleDbSconetBEEParametres>());
  ASSERT_NE(Table, nullptr);
  for (const auto& [Racine, UAJ] : AFichiers) {
    TRef<TArticle> A = Transitoire<TArticleDbSconetBEEParametres>();
    auto* X = dynamic_cast<TArticleDbSconetBEEParametres*>(A.get());
    X->SetChaine(1, Racine);
    X->SetChaine(2, UAJ);
    TRef<IErreur> E;
    ASSERT_TRUE(A->Creer(Table, E));
    A->LibererTransitoire();
  }
}

const String KEtablissementsDifferents = u"Tous les fichiers ne concernent pas le même établissement !";

TEST(BaseSconet, LesFichiersDUnSeulEtablissementAvantToutTransfert) {
  struct TCas {
    std::vector<std::pair<String, String>> Fichiers;
    Boolean Refuse;
    const char16_t* UAJCommun;
  };
  const std::vector<TCas> Cas{
      // Two establishments: refused before any table.
      {{{u"BEE_ELEVES", u"0750001A"}, {u"BEE_RESPONSABLES", u"0750002B"}}, true, u""},
      // Geography and establishments take no part: no common code.
      {{{u"BEE_GEOGRAPHIQUE", u"0750001A"}, {u"BEE_ETABLISSEMENTS", u"0750002B"}}, false, u""},
      // The establishments' file differs from the others without effect.
      {{{u"BEE_ETABLISSEMENTS", u"9999999Z"}, {u"BEE_COMMUN", u"0750001A"}, {u"BEE_ELEVES", u"0750001A"}}, false,
       u"0750001A"},
      // Compared trimmed and upper-cased.
      {{{u"BEE_ELEVES", u" 0750001a"}, {u"BEE_RESPONSABLES", u"0750001A "}}, false, u"0750001A"},
      // An article of no known kind is passed over; the document element's case is ignored.
      {{{u"AUTRE", u"1111111X"}, {u"bee_structures", u"0750001A"}, {u"BEE_NOMENCLATURES", u"0750001A"}}, false,
       u"0750001A"},
      // The third file alone disagrees.
      {{{u"BEE_COMMUN", u"0750001A"}, {u"BEE_STRUCTURES", u"0750001A"}, {u"BEE_ELEVES", u"0750003C"}}, true, u""}};
  for (size_t I = 0; I < Cas.size(); ++I) {
    TBaseDbXMLSconet Base;
    AjouterParametres(Base, Cas[I].Fichiers);
    TableEssai(Base, {0, 0});
    TArticleEssaiTransfertSconet::FTransferes.clear();
    TRef<IErreurStatut> Erreur;
    Base.TransfererTables(Erreur);
    if (Cas[I].Refuse) {
      ASSERT_TRUE(Erreur) << I;
      EXPECT_EQ(Erreur->Statut(), 4) << I;
      EXPECT_EQ(Erreur->GetMessage(), KEtablissementsDifferents) << I;
      EXPECT_TRUE(TArticleEssaiTransfertSconet::FTransferes.empty()) << I;
    } else {
      EXPECT_FALSE(Erreur) << I;
      EXPECT_EQ(TArticleEssaiTransfertSconet::FTransferes.size(), 2u) << I;
    }
    EXPECT_EQ(Base.UAJCommun(), String(Cas[I].UAJCommun)) << I;
  }
}

TEST(BaseSconet, UneErreurBloquanteDUnArticleArreteLeTransfertDeLaBase) {
  TBaseDbXMLSconet Base;
  AjouterParametres(Base, {});
  TableEssai(Base, {0, 68, 0});
  TableEssai<TArticleEssaiTransfertSconetBis>(Base, {0});
  TArticleEssaiTransfertSconet::FTransferes.clear();
  TRef<IErreurStatut> Erreur;
  Base.TransfererTables(Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_EQ(Erreur->Statut(), 68);
  EXPECT_EQ(Erreur->GetMessage(), u"article 2");
  // The first table's walk stops at its second article; the second table is not transferred.
  EXPECT_EQ(TArticleEssaiTransfertSconet::FTransferes, (std::vector<Integer>{1, 2}));
}

TEST(TransfertTableSconet, LeResultatDUneTableSelonSesArticlesEtSonEtapeFinale) {
  const String Warnings = u"Warning(s) lors du transfert vers KRT des données de type TTableEssaiSconet";
  struct TCas {
    std::vector<Integer> Statuts;
    TypeStatutErreur Apres;  // status of the step after the walk; 0: none
    std::vector<Integer> Transferes;
    TypeStatutErreur Statut;  // the table's; 0: none
    String Message;
    std::vector<String> Rapport;
  };
  const std::vector<TCas> Cas{
      {{0, 0}, 0, {1, 2}, 0, u"", {}},
      // Warnings not shown: written, then one warning 136 naming the table's class.
      {{72, 72, 0}, 0, {1, 2, 3}, 136, Warnings, {u"WARNING : article 1", u"WARNING : article 2"}},
      // Shown warnings: written at once, no summary.
      {{136, 136}, 0, {1, 2}, 0, u"", {u"WARNING : article 1", u"WARNING : article 2"}},
      // A blocking error stops the walk and is the result.
      {{0, 68, 0}, 0, {1, 2}, 68, u"article 2", {}},
      // A cancellation of an article does not stop the walk; only the last article's result stays.
      {{16, 0}, 0, {1, 2}, 0, u"", {}},
      {{0, 16}, 0, {1, 2}, 16, u"article 2", {}},
      // An error of the step after that is no cancellation is lost, with or without a result.
      {{0}, 68, {1}, 0, u"", {}},
      {{68}, 68, {1}, 68, u"article 1", {}},
      // Its cancellation is the result, even after an article's error.
      {{68}, 16, {1}, 16, u"apres", {}},
      // A blocking error after shown and hidden warnings: the error wins.
      {{72, 4}, 0, {1, 2}, 4, u"article 2", {u"WARNING : article 1"}}};
  for (size_t I = 0; I < Cas.size(); ++I) {
    TBaseDbXMLSconet Base;
    Base.FAvecTraces = true;
    TTableEssaiSconet* Table = TableEssai(Base, Cas[I].Statuts);
    if (Cas[I].Apres) Table->FApres = TErreurStatut::Creer(u"apres", Cas[I].Apres);
    TArticleEssaiTransfertSconet::FTransferes.clear();
    TRef<IErreurStatut> Erreur;
    Table->Transferer(&Base, Erreur);
    EXPECT_EQ(TArticleEssaiTransfertSconet::FTransferes, Cas[I].Transferes) << I;
    if (!Cas[I].Statut) {
      EXPECT_FALSE(Erreur) << I;
    } else {
      ASSERT_TRUE(Erreur) << I;
      EXPECT_EQ(Erreur->Statut(), Cas[I].Statut) << I;
      EXPECT_EQ(Erreur->GetMessage(), Cas[I].Message) << I;
    }
    EXPECT_EQ(Base.LignesRapport(), Cas[I].Rapport) << I;
  }
}

TEST(TransfertTableSconet, UnIndexPropreDonneLOrdreEtDisparaitMemeApresUneException) {
  for (Boolean Exception : {false, true}) {
    TBaseDbXMLSconet Base;
    // Orders 3, 1, 2: articles 2, 3, 1 in the index's order; with the exception, article 3 raises.
    TTableEssaiSconet* Table = TableEssai(Base, {0, 0, Exception ? -1 : 0}, {3, 1, 2});
    Table->FIndexPropre = true;
    TArticleEssaiTransfertSconet::FTransferes.clear();
    TRef<IErreurStatut> Erreur;
    if (Exception)
      EXPECT_THROW(Table->Transferer(&Base, Erreur), std::runtime_error);
    else
      Table->Transferer(&Base, Erreur);
    EXPECT_EQ(TArticleEssaiTransfertSconet::FTransferes,
              Exception ? std::vector<Integer>({2, 3}) : std::vector<Integer>({2, 3, 1}));
    ASSERT_GT(Table->FIndex, 0);
    ASSERT_LT(Table->FIndex, Table->NombreIndex());
    EXPECT_EQ(Table->GetIndex(Table->FIndex), nullptr) << Exception;
  }
}

// --- The inspection of a file.

class InspectionSconet : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = CreerDossierTemporairePrive(u"qv-sconet-");
    ASSERT_FALSE(FDossier.empty());
    for (const auto& F : FKinds) FListe.push_back(F.get());
  }
  void TearDown() override { TDirectory::Delete(FDossier, true); }
  String Ecrire(const char* ANom, const std::string& AContenu) {
    const String Chemin = FDossier + Utf8VersString(ANom);
    std::ofstream(StringVersUtf8(Chemin), std::ios::binary) << AContenu;
    return Chemin;
  }
  TInfosFichierSconet Lire(const String& AChemin) {
    String Message;
    TInfosFichierSconet Infos;
    Infos.Racine = u"avant";
    EXPECT_TRUE(TBaseDbXMLSconet::LireInfosFichier(AChemin, FListe, nullptr, Message, Infos));
    EXPECT_TRUE(Message.empty());
    return Infos;
  }

  String FDossier;
  std::vector<std::unique_ptr<TFichierXMLSconet>> FKinds = [] {
    std::vector<std::unique_ptr<TFichierXMLSconet>> L;
    L.push_back(std::make_unique<TFichierXMLSconetEleve>());
    L.push_back(std::make_unique<TFichierXMLSconetResponsable>());
    return L;
  }();
  std::vector<TFichierXMLSconet*> FListe;
};

// 2026-09-05 as a day count from 1899-12-30.
constexpr TDateTime K5Septembre2026 = 46270;

TEST_F(InspectionSconet, RacineCodeDateEtAdresseSelonLeGenreDuFichier) {
  struct TCas {
    const char* Contenu;
    const char16_t* Racine;
    const char16_t* UAJ;
    TDateTime Date;
    Boolean Adresse;
  };
  const std::vector<TCas> Cas{
      // No address test: stops at the export date; a later code is not seen.
      {"<BEE_ELEVES><PARAMETRES>\n <UAJ>0750001A</UAJ><DATE_EXPORT>05/09/2026</DATE_EXPORT>"
       "<UAJ>0750009Z</UAJ></PARAMETRES></BEE_ELEVES>",
       u"BEE_ELEVES", u"0750001A", K5Septembre2026, false},
      // The address test goes on past the date to the first address.
      {"<BEE_RESPONSABLES><PARAMETRES><UAJ>0750001A</UAJ><DATE_EXPORT>05/09/2026</DATE_EXPORT>"
       "</PARAMETRES><DONNEES><ADRESSE ADRESSE_ID=\"1\">\n<LIGNE1>x</LIGNE1></ADRESSE><UAJ>0750009Z</UAJ>"
       "</DONNEES></BEE_RESPONSABLES>",
       u"BEE_RESPONSABLES", u"0750001A", K5Septembre2026, true},
      // Without an address the whole file is read: the last code counts.
      {"<BEE_RESPONSABLES><PARAMETRES><UAJ>0750001A</UAJ><DATE_EXPORT>05/09/2026</DATE_EXPORT>"
       "</PARAMETRES><DONNEES><UAJ>0750009Z</UAJ></DONNEES></BEE_RESPONSABLES>",
       u"BEE_RESPONSABLES", u"0750009Z", K5Septembre2026, false},
      // Another document element: its name only.
      {"<BEE_NOMENCLATURES><PARAMETRES><UAJ>0750001A</UAJ></PARAMETRES></BEE_NOMENCLATURES>", u"BEE_NOMENCLATURES",
       u"", 0, false},
      // The kinds are recognised case counting.
      {"<bee_responsables><PARAMETRES><UAJ>0750001A</UAJ></PARAMETRES><ADRESSE>a</ADRESSE></bee_responsables>",
       u"bee_responsables", u"", 0, false},
      // Malformed after the code: what was read before stays.
      {"<BEE_ELEVES><PARAMETRES><UAJ>0750001A</UAJ><DATE_EX", u"BEE_ELEVES", u"0750001A", 0, false},
      // An empty file.
      {"", u"", u"", 0, false}};
  for (size_t I = 0; I < Cas.size(); ++I) {
    const TInfosFichierSconet Infos = Lire(Ecrire("f.xml", Cas[I].Contenu));
    EXPECT_EQ(Infos.Racine, String(Cas[I].Racine)) << I;
    EXPECT_EQ(Infos.UAJ, String(Cas[I].UAJ)) << I;
    EXPECT_EQ(Infos.DateExport, Cas[I].Date) << I;
    EXPECT_EQ(Infos.PresenceAdresse, Cas[I].Adresse) << I;
  }
  const TInfosFichierSconet Absent = Lire(FDossier + u"absent.xml");
  EXPECT_TRUE(Absent.Racine.empty());
  EXPECT_TRUE(Absent.UAJ.empty());
}

TEST_F(InspectionSconet, SansLecteurLaReponseEstFausseAvecLeMessage) {
  TEnregistrementVendeursMsXml::Instance();
  DesenregistrerVendeurSAX(CVendeurSaxGenerique);
  String Message;
  TInfosFichierSconet Infos;
  const Boolean Lu = TBaseDbXMLSconet::LireInfosFichier(Ecrire("f.xml", "<BEE_ELEVES/>"), FListe, nullptr, Message, Infos);
  RecenserVendeurSAX(std::make_unique<TVendeurMSXMLGenerique>());
  EXPECT_FALSE(Lu);
  EXPECT_EQ(Message, u"MSXML n'est pas installé");
  EXPECT_TRUE(Infos.Racine.empty());
}

// --- The unpacking folders.

TEST(BaseSconet, LesDossiersDeDepaquetageSontSupprimesUneFoisSansSuivreLesLiens) {
  const String Dehors = CreerDossierTemporairePrive(u"qv-dehors-");
  const String Dossier = CreerDossierTemporairePrive(u"qv-zip-");
  ASSERT_FALSE(Dehors.empty());
  ASSERT_FALSE(Dossier.empty());
  namespace fs = std::filesystem;
  const fs::path PDehors(StringVersUtf8(Dehors)), PDossier(StringVersUtf8(Dossier));
  std::ofstream(PDehors / "garde.txt") << "x";
  std::ofstream(PDossier / "Eleves.xml") << "<BEE_ELEVES/>";
  fs::create_directory_symlink(PDehors, PDossier / "lien");
  {
    TBaseDbXMLSconet Base;
    Base.AjouterDossierTemporaire(Dossier);
    Base.AjouterDossierTemporaire(Dossier);
    Base.AjouterDossierTemporaire(Dossier + u"parti/");
    Base.ApresLecture();
    EXPECT_EQ(Base.DossiersTemporaires(), nullptr);
    EXPECT_FALSE(fs::exists(PDossier));
    EXPECT_TRUE(fs::exists(PDehors / "garde.txt"));
    // A folder recorded after the reading goes with the base.
    fs::create_directory(PDossier);
    Base.AjouterDossierTemporaire(Dossier);
  }
  EXPECT_FALSE(fs::exists(PDossier));
  TDirectory::Delete(Dehors, true);
}

}  // namespace
}  // namespace qv
