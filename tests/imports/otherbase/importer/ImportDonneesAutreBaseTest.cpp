// An import from another base over a served school base (number 1, current): the other base is
// a test base file, read-only under a free number, whose in-memory school tables the test fills
// once it is read. Departments (natural key: the code), towns (natural key: label and
// department; they name a department) and addresses (no natural key; they name a department
// and a town) come in through procedures that create what the served base lacks.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "imports/otherbase/importer/VltImportDonneesD1AutreBase.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "store/ListeNetBases.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {
namespace test {
namespace {

std::string U8(const String& S) { return StringVersUtf8(S); }

std::string Contenu(const String& ANom) {
  std::ifstream F(std::filesystem::path(U8(ANom)), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}

// A test base that reads the test formatter's files (the store's rules leave them undecided).
class TBaseEssaiLisible : public TBaseEssai {
 public:
  using TBaseEssai::TBaseEssai;
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TBaseEssai::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

// Every base made from now on: a school base and a readable test base.
class TInstanciateurBasesLisibles : public TInstanciateurBaseCourante {
 public:
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    auto Base = CreerPossede<TBaseEssaiLisible>(Construire<TInstanciateurEssai>(), CreerVersion({21}), ANumero);
    Base->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
    ANetBase = std::move(Base);
  }
};

// The prompts of a read: the errors shown.
class TIHMLectureEssai : public TObjetInterfacable, public virtual IIHMGestionFichier {
  QV_INTERFACES(TObjetInterfacable, IIHMGestionFichier)
 public:
  TIHMLectureEssai() : TObjetInterfacable(true) {}
  TRef<IProgression> CreerProgression(const String&, Byte) override { return {}; }
  bool TraiterException(Exception& AException) override {
    FErreurs.push_back(U8(AException.Message()));
    return true;
  }
  void AfficherErreur(const String& AMessage, const String&) override { FErreurs.push_back(U8(AMessage)); }
  bool DemanderNomNouvelleBase(String&, const String&, const String&) override { return false; }
  bool ConfirmerRemplacement() override { return false; }
  std::unique_ptr<TInfosFichierEnregistrerSous> GetInfosEnregistrerSous(const String&) override { return {}; }
  TypeReponseQuestionFichier PoserQuestion(const String&, const String&, bool) override { return RQF_Non; }
  std::vector<std::string> FErreurs;
};

// The importer of the tests: its tables, its check and what it saw.
class TImportateurEssai : public TImportateurDonneesAutreBase_Base {
 public:
  std::function<void(TBaseXiDor&)> FRemplirSource;
  std::function<void(TImportateurEssai&)> FDeclarer;
  TypeErreursImportAutreBase FErreurs;
  bool FLectureParLeGestionnaire = false;
  Integer FBaseCourantePendant = -1;
  Integer FNumeroSource = -1;
  Integer FApres = 0;
  Integer FLectures = 0;
  std::vector<std::string> FAppels;

 protected:
  bool LireBaseSource(const String& ANomFichier, TNetBase* ASource) override {
    ++FLectures;
    if (FLectureParLeGestionnaire) return TImportateurDonneesAutreBase_Base::LireBaseSource(ANomFichier, ASource);
    TRef<IErreur> Erreur;
    ASource->Ouvrir(ANomFichier, {GOF_LectureSeule}, Erreur);
    if (Erreur && Erreur->EstErreur()) return false;
    FNumeroSource = GetListeBases().RangNetBase(ASource);
    if (FRemplirSource) FRemplirSource(*GetBaseXiVlt(FNumeroSource));
    return true;
  }
  void DeclarerDonneesAImporter() override {
    if (FDeclarer) FDeclarer(*this);
  }
  void ExecuterImportation() override {
    FBaseCourantePendant = GetNumeroBaseCourante();
    ImporterDonnees();
  }
  bool VerifierCompatibiliteBases() override {
    FErreurImport = FErreurs;
    return FErreurImport.EstVide();
  }
  void ApresImportationTables() override { ++FApres; }
};

class ImportDonneesAutreBase : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FInstanciateurLisible = Creer<TInstanciateurBasesLisibles>();
    GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(FInstanciateurLisible.get()));
    // The other base's file: a test base, closed.
    FAutre = FDossier.Fichier("autre.vlt");
    auto Ecrite = NouvelleBase(CreerVersion({21}, u"VELTRAC"));
    TRef<IErreur> Erreur;
    Ecrite->Creer(FAutre, {}, Erreur);
    ASSERT_FALSE(Erreur);
    Ecrite->Fermer(false, 0, nullptr, 0);
    // The served base: departments 13 and 75, Paris in 75, an address in 75001.
    D13 = Departement(*FBase, u"13", u"Bouches-du-Rhône");
    D75 = Departement(*FBase, u"75", u"Paris");
    VParis = Ville(*FBase, u"Paris", D75);
    Adresse(*FBase, u"75001", VParis, D75);
  }
  void TearDown() override {
    AfficheurMessage() = FAfficheur;
    BaseCourante::TearDown();
  }

  static Cardinal Departement(TBaseXiDor& ABase, const String& ACode, const String& ALibelle) {
    TypeDepartement D{};
    D.Ident = 900 + ABase.Table<TXiDepartement>()->NombreArticles();
    D.Code = ACode;
    D.Libelle = ALibelle;
    return ABase.Table<TXiDepartement>()->CreerArticleSansControle(D);
  }
  static Cardinal Ville(TBaseXiDor& ABase, const String& ALibelle, Cardinal ADepartement) {
    TypeVille V{};
    V.Ident = 900 + ABase.Table<TXiVille>()->NombreArticles();
    V.Libelle = ALibelle;
    V.NumeroDepartement = ADepartement;
    return ABase.Table<TXiVille>()->CreerArticleSansControle(V);
  }
  static Cardinal Adresse(TBaseXiDor& ABase, const String& ACodePostal, Cardinal AVille, Cardinal ADepartement) {
    TypeCoordonnees C{};
    C.Ident = 900 + ABase.Table<TXiCoordonnees>()->NombreArticles();
    C.CodePostal = ACodePostal;
    C.NumeroVille = AVille;
    C.NumeroDepartement = ADepartement;
    return ABase.Table<TXiCoordonnees>()->CreerArticleSansControle(C);
  }

  // The procedure of table TXi over records T: the article found, or else created in the served
  // base, is recorded in the translator; each call noted by the table's name and the other base's
  // number.
  template <class TXiT, class T>
  TProcedureImportDonneesAutreBase Procedure(TImportateurEssai& AImportateur, const char* ANom) {
    return [this, &AImportateur, ANom](const void* AArticle, Cardinal ACleSrc) {
      AImportateur.FAppels.push_back(std::string(ANom) + " " + std::to_string(ACleSrc));
      T Article = *static_cast<const T*>(AArticle);
      Cardinal Dest = AImportateur.TraduireEtChercherArticleDest(&Article, TXiT::Classe());
      if (Dest == 0) {
        Article.Ident = 0;
        Dest = static_cast<TXiClientServeur_*>(FBase->Table<TXiT>())->Creer(&Article);
        AImportateur.IncrementerCompteur(TXiT::Classe(), IAB_Creation);
      }
      AImportateur.Translateur()->AjouterCorrespondance(TXiT::Classe(), ACleSrc, Dest);
    };
  }
  // The three tables, the addresses declared first and searched by postcode.
  void DeclarerTout(TImportateurEssai& I, TypeGenreContexteImportation AContexteAdresses = IABCI_CreationSeul) {
    I.FDeclarer = [this, AContexteAdresses](TImportateurEssai& A) {
      A.AjouterDonneeAImporter(TXiCoordonnees::Classe(), false, Procedure<TXiCoordonnees, TypeCoordonnees>(A, "adresse"),
                               AContexteAdresses, FBase->Table<TXiCoordonnees>()->FIndexCodePostal);
      A.AjouterDonneeAImporter(TXiVille::Classe(), false, Procedure<TXiVille, TypeVille>(A, "ville"), IABCI_CreationSeul,
                               nullptr);
      A.AjouterDonneeAImporter(TXiDepartement::Classe(), false,
                               Procedure<TXiDepartement, TypeDepartement>(A, "departement"), IABCI_CreationSeul, nullptr);
    };
  }
  // Every message box shown, as "title|text".
  void CapturerBoites() {
    AfficheurMessage() = [this](bool, const String& AMessage, const String& ATitre, Byte, Byte, IControleAffichage*, bool,
                                bool) {
      FBoites.push_back(U8(ATitre) + "|" + U8(AMessage));
      return mrOk;
    };
  }

  TRef<TInstanciateurBasesLisibles> FInstanciateurLisible;
  String FAutre;
  Cardinal D13 = 0, D75 = 0, VParis = 0;
  std::vector<std::string> FBoites;
  TAfficheurMessage FAfficheur = AfficheurMessage();
};

TEST_F(ImportDonneesAutreBase, LesTablesViennentDansLOrdreDeLaBaseAvecLeursReferencesTraduites) {
  TImportateurEssai I;
  DeclarerTout(I);
  // The other base: departments 01 and 75 (75 first), Bourg in 01, Paris in 75, an address in
  // Bourg and one in Paris with the served address's postcode.
  Cardinal S01 = 0, S75 = 0, SBourg = 0, SParis = 0;
  I.FRemplirSource = [&](TBaseXiDor& S) {
    S75 = Departement(S, u"75", u"Paris");
    S01 = Departement(S, u"01", u"Ain");
    SBourg = Ville(S, u"Bourg", S01);
    SParis = Ville(S, u"Paris", S75);
    Adresse(S, u"01000", SBourg, S01);
    Adresse(S, u"75001", SParis, S75);
  };
  const std::string Avant = Contenu(FAutre);
  ASSERT_TRUE(I.Importer(FAutre));

  EXPECT_EQ(I.FAppels, (std::vector<std::string>{"departement 1", "departement 2", "ville 1", "ville 2", "adresse 1",
                                                 "adresse 2"}));
  // 75 and Paris found, 01 and Bourg created with the served numbers; the address in Bourg
  // created, the one in 75001 found by the declared index.
  TXiDepartement& Departements = *FBase->Table<TXiDepartement>();
  TXiVille& Villes = *FBase->Table<TXiVille>();
  TXiCoordonnees& Adresses = *FBase->Table<TXiCoordonnees>();
  ASSERT_EQ(Departements.NombreArticles(), 3u);
  ASSERT_EQ(Villes.NombreArticles(), 2u);
  ASSERT_EQ(Adresses.NombreArticles(), 2u);
  TypeDepartement Ain;
  const Cardinal NAin = Departements.FIndexCode->NumeroDeCle(TypeDepartement{0, u"01", {}}, 1);
  Departements.LireArticleExistant(NAin, Ain);
  EXPECT_EQ(U8(Ain.Libelle), "Ain");
  TypeVille Bourg;
  Villes.LireArticleExistant(Villes.ListeNumeros().back(), Bourg);
  EXPECT_EQ(U8(Bourg.Libelle), "Bourg");
  EXPECT_EQ(Bourg.NumeroDepartement, NAin);
  TypeCoordonnees Creee;
  Adresses.LireArticleExistant(Adresses.ListeNumeros().back(), Creee);
  EXPECT_EQ(U8(Creee.CodePostal), "01000");
  EXPECT_EQ(Creee.NumeroDepartement, NAin);
  EXPECT_EQ(Creee.NumeroVille, Villes.ListeNumeros().back());
  EXPECT_EQ(I.InformationsImportations().Compteur(TXiDepartement::Classe(), IAB_Creation), 1u);
  EXPECT_EQ(I.InformationsImportations().Compteur(TXiCoordonnees::Classe(), IAB_Creation), 1u);

  // The served base was current while importing; the other base's number is free again, its
  // file as it was; the translator went with the run.
  EXPECT_EQ(I.FBaseCourantePendant, 1);
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
  EXPECT_NE(I.FNumeroSource, 1);
  EXPECT_FALSE(EstNetBaseAssignee(I.FNumeroSource));
  EXPECT_EQ(Contenu(FAutre), Avant);
  EXPECT_EQ(I.Translateur(), nullptr);
  EXPECT_EQ(I.FApres, 1);
}

// A reference held as an ident receives the ident of the served article, not its number.
TEST_F(ImportDonneesAutreBase, UneReferenceParIdentRecoitLIdentDeLArticleServi) {
  TXiPublicationSurInternet& Publications = *FBase->Table<TXiPublicationSurInternet>();
  TypePublicationSurInternet Existante{};
  Existante.Ident = 900;
  Existante.Nom = u"existante";
  Publications.CreerArticleSansControle(Existante);
  Publications.SetCompteurIdent(900);  // served idents from 901, numbers from 2
  TImportateurEssai I;
  I.FDeclarer = [this](TImportateurEssai& A) {
    A.AjouterDonneeAImporter(TXiPublicationSurInternet::Classe(), false,
                             Procedure<TXiPublicationSurInternet, TypePublicationSurInternet>(A, "publication"),
                             IABCI_CreationSeul, nullptr);
  };
  I.FRemplirSource = [](TBaseXiDor& S) {
    TXiPublicationSurInternet& T = *S.Table<TXiPublicationSurInternet>();
    TypePublicationSurInternet P{};
    P.Ident = 500;
    P.Nom = u"pere";
    T.CreerArticleSansControle(P);
    P.Ident = 501;
    P.IdentPere = 500;
    P.Nom = u"fils";
    T.CreerArticleSansControle(P);
  };
  ASSERT_TRUE(I.Importer(FAutre));
  ASSERT_EQ(Publications.NombreArticles(), 3u);
  TypePublicationSurInternet Pere, Fils;
  const TCardinalDynArray Numeros = Publications.ListeNumeros();
  Publications.LireArticleExistant(Numeros[1], Pere);
  Publications.LireArticleExistant(Numeros[2], Fils);
  EXPECT_EQ(U8(Fils.Nom), "fils");
  EXPECT_EQ(Pere.Ident, 901u);
  EXPECT_EQ(Fils.IdentPere, 901u);
}

TEST_F(ImportDonneesAutreBase, UnArticleDontLesReferencesNeTiennentPasEstRefuseEtJournalise) {
  const TJournauxEssaiPublies Journaux;
  TImportateurEssai I;
  DeclarerTout(I);
  I.SetTitreMessage(u"Import des villes");
  I.FRemplirSource = [&](TBaseXiDor& S) {
    const Cardinal S01 = Departement(S, u"01", u"Ain");
    Ville(S, u"Nulle part", 42);  // no department 42 in the other base
    Ville(S, u"Bourg", S01);
  };
  ASSERT_TRUE(I.Importer(FAutre));
  // Nothing written for the refused town; the next one came in.
  TXiVille& Villes = *FBase->Table<TXiVille>();
  ASSERT_EQ(Villes.NombreArticles(), 2u);
  TypeVille Derniere;
  Villes.LireArticleExistant(Villes.ListeNumeros().back(), Derniere);
  EXPECT_EQ(U8(Derniere.Libelle), "Bourg");
  EXPECT_EQ(I.InformationsImportations().Compteur(TXiVille::Classe(), IAB_Erreur), 1u);
  EXPECT_EQ(I.InformationsImportations().Compteur(TXiVille::Classe(), IAB_Creation), 1u);
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
  EXPECT_EQ(U8(Journaux->FEntrees[0]),
            "Base|Anomalie|Import des villes|Table TXiVille, article 1 de l'autre base non importé : ses références n'y "
            "désignent aucun article|1");
}

TEST_F(ImportDonneesAutreBase, RechercheDansLaBaseServie) {
  TImportateurEssai I;
  TXiDepartement& Departements = *FBase->Table<TXiDepartement>();
  TIndexComparaison<TypeDepartement>* ParLibelle = Departements.CreerIndex(false, {u"Libelle"});
  TIndexComparaison<TypeCoordonnees>* ParCodePostal = FBase->Table<TXiCoordonnees>()->FIndexCodePostal;
  const Cardinal Autre75001 = Adresse(*FBase, u"75001", 0, 0);
  I.FDeclarer = [](TImportateurEssai&) {};
  ASSERT_TRUE(I.Importer(FAutre));  // the served base known to the importer

  struct TCas {
    const char* Nom;
    TypeGenreContexteImportation Contexte;
    bool AvecIndex;
    const char16_t* Code;  // a department; nil: an address in 75001
    Cardinal Attendu;
  };
  const TCas Cas[] = {
      {"natural key found", IABCI_CreationSeul, false, u"75", D75},
      {"natural key without match: the declared index is not tried", IABCI_CreationSeul, true, u"99", 0},
      {"no natural key: the first of the declared index", IABCI_CreationSeul, true, nullptr, 1},
      {"no natural key under total creation", IABCI_CreationTotal, true, nullptr, 0},
      {"no natural key, no index", IABCI_MiseAJour, false, nullptr, 0},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    if (C.Code) {
      I.AjouterDonneeAImporter(TXiDepartement::Classe(), false, {}, C.Contexte, C.AvecIndex ? ParLibelle : nullptr);
      const TypeDepartement D{0, C.Code, u"Paris"};  // "Paris" is the label of 75 as well
      EXPECT_EQ(I.ChercherArticleDest(&D, TXiDepartement::Classe()), C.Attendu);
    } else {
      TImportateurEssai J;
      J.FDeclarer = [&](TImportateurEssai& A) {
        A.AjouterDonneeAImporter(TXiCoordonnees::Classe(), false, {}, C.Contexte, C.AvecIndex ? ParCodePostal : nullptr);
      };
      ASSERT_TRUE(J.Importer(FAutre));
      TypeCoordonnees A{};
      A.CodePostal = u"75001";
      EXPECT_EQ(J.ChercherArticleDest(&A, TXiCoordonnees::Classe()), C.Attendu);
    }
  }
  EXPECT_EQ(Autre75001, 2u) << "two addresses in 75001: the first in the index's order answers";
  EXPECT_EQ(I.TablesAImporter().Count(), 1);
  EXPECT_EQ(I.NombreArticlesDest(TXiDepartement::Classe()), 2u);
}

TEST_F(ImportDonneesAutreBase, DeclarerDeuxFoisGardeLaDerniereProcedure) {
  TImportateurEssai I;
  std::vector<std::string> Appels;
  I.FDeclarer = [&](TImportateurEssai& A) {
    A.AjouterDonneeAImporter(TXiDepartement::Classe(), true, [&](const void*, Cardinal) { Appels.push_back("premiere"); },
                             IABCI_MiseAJour, nullptr);
    A.AjouterDonneeAImporter(TXiDepartement::Classe(), true, [&](const void*, Cardinal) { Appels.push_back("derniere"); },
                             IABCI_CreationSeul, nullptr);
  };
  I.FRemplirSource = [](TBaseXiDor& S) { Departement(S, u"01", u"Ain"); };
  ASSERT_TRUE(I.Importer(FAutre));
  EXPECT_EQ(Appels, std::vector<std::string>{"derniere"});
  EXPECT_EQ(I.TablesAImporter().Count(), 1);
  EXPECT_FALSE(I.EstMiseAJour(TXiDepartement::Classe()));
}

TEST_F(ImportDonneesAutreBase, DesBasesIncompatiblesNImportentRien) {
  CapturerBoites();
  TImportateurEssai I;
  DeclarerTout(I);
  I.FErreurs = {E_PremiereDate};
  I.FRemplirSource = [](TBaseXiDor& S) { Departement(S, u"01", u"Ain"); };
  ASSERT_TRUE(I.Importer(FAutre));
  EXPECT_TRUE(I.FAppels.empty());
  EXPECT_EQ(I.FApres, 0);
  EXPECT_EQ(FBase->Table<TXiDepartement>()->NombreArticles(), 2u);
  ASSERT_EQ(FBoites.size(), 1u);
  EXPECT_NE(FBoites[0].find("- La première date est différente."), std::string::npos);
  EXPECT_FALSE(EstNetBaseAssignee(I.FNumeroSource));
}

TEST_F(ImportDonneesAutreBase, UneExceptionDUneProcedureTermineLaCourseEtLibereLAutreBase) {
  TImportateurEssai I;
  I.FDeclarer = [](TImportateurEssai& A) {
    A.AjouterDonneeAImporter(TXiDepartement::Classe(), false, [](const void*, Cardinal) { throw Exception(u"panne"); },
                             IABCI_CreationSeul, nullptr);
  };
  I.FRemplirSource = [](TBaseXiDor& S) { Departement(S, u"01", u"Ain"); };
  EXPECT_THROW(I.Importer(FAutre), Exception);
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
  EXPECT_FALSE(EstNetBaseAssignee(I.FNumeroSource));
  EXPECT_EQ(I.Translateur(), nullptr);
}

TEST_F(ImportDonneesAutreBase, LeFichierDUneBaseOuverteEstRefuse) {
  CapturerBoites();
  // The served base's file, by its name and through a link.
  const String Servie = FDossier.Fichier("servie.vlt");
  { std::ofstream(std::filesystem::path(U8(Servie))) << "servie"; }
  FNetBase->SetNomFichier(Servie, false);
  const String Lien = FDossier.Fichier("lien.vlt");
  std::filesystem::create_symlink(std::filesystem::path(U8(Servie)), std::filesystem::path(U8(Lien)));
  for (const String& Nom : {Servie, Lien}) {
    SCOPED_TRACE(U8(Nom));
    TImportateurEssai I;
    DeclarerTout(I);
    EXPECT_FALSE(I.Importer(Nom));
    EXPECT_EQ(I.FLectures, 0);
  }
  ASSERT_EQ(FBoites.size(), 2u);
  EXPECT_EQ(FBoites[0], "|Le fichier " + U8(Servie) + " est celui d'une base ouverte");
  EXPECT_EQ(Contenu(Servie), "servie");
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
}

TEST_F(ImportDonneesAutreBase, UnFichierIlliblePourLeGestionnaireNImporteRien) {
  // The test base's format is none the product reads: the auxiliary manager refuses it, unloads
  // the other base and frees its number.
  TImportateurEssai I;
  DeclarerTout(I);
  I.FLectureParLeGestionnaire = true;
  const TRef<TIHMLectureEssai> IHM = Creer<TIHMLectureEssai>();
  I.SetIHMGestionFichier(TRef<IIHMGestionFichier>(IHM.get()));
  const std::string Avant = Contenu(FAutre);
  const Integer Libre = GetRangLibreNetBase();
  EXPECT_FALSE(I.Importer(FAutre));
  EXPECT_EQ(I.FLectures, 1);
  EXPECT_TRUE(I.FAppels.empty());
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
  EXPECT_FALSE(EstNetBaseAssignee(Libre));
  EXPECT_EQ(Contenu(FAutre), Avant);
  // Said through the prompts given: that format without a word (no later version wrote it), a
  // missing file with its message.
  EXPECT_TRUE(IHM->FErreurs.empty());
  TImportateurEssai Absente;
  Absente.FLectureParLeGestionnaire = true;
  Absente.SetIHMGestionFichier(TRef<IIHMGestionFichier>(IHM.get()));
  EXPECT_FALSE(Absente.Importer(FDossier.Fichier("absente.vlt")));
  EXPECT_EQ(IHM->FErreurs, std::vector<std::string>{"Le fichier n'existe pas !"});
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
}

}  // namespace
}  // namespace test
}  // namespace qv
