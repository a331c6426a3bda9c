// The import dialog and its column-mapping grid over the current school base, through their
// display-free half: the grid's titles, cells, menu and missing-fields message after each mapping,
// a column dropped, the dialog's file and options, its formats saved and loaded, the import with
// its report and the interrupt that rolls it back.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <filesystem>

#include "core/config/Registre.h"
#include "imports/screens/EcnNewImportASCII.h"
#include "school/services/teaching/VltMatiere.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace test {
namespace {

std::string U(const String& A) { return StringVersUtf8(A); }

class ImportDonnees : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
    MemoriserFichierFormatImport(u"");
  }
  void TearDown() override {
    DefinirCreateurProgression({});
    MemoriserFichierFormatImport(u"");
    FinaliserRegistre();
    BaseCourante::TearDown();
  }

  // The dialog on the subjects (the first table), beside a base file in the test's folder.
  std::unique_ptr<TEtatImportDonnees> Dialogue(Boolean AClipboard = false) {
    auto D = std::make_unique<TEtatImportDonnees>(AClipboard, miMenuGeneral);
    D->SetMessager([this](const String& AMessage, const String& ATitre, Boolean AQuestion) {
      FMessages.push_back({U(ATitre), U(AMessage)});
      return !AQuestion || FReponse;
    });
    D->InitialiserFiche(FDossier.Texte("college.vlt"));
    return D;
  }
  String Fichier(const std::string& ANom, const std::string& AContenu) {
    FDossier.Ecrire(ANom, AContenu);
    return FDossier.Texte(ANom);
  }

  DossierTemporaire FDossier;
  std::vector<std::pair<std::string, std::string>> FMessages;
  Boolean FReponse = true;
};

// The subjects' grid: code and label required (16 and 30 characters).
TEST_F(ImportDonnees, GrilleTitresCellulesMenuEtManquants) {
  auto D = Dialogue();
  ASSERT_EQ(U(D->Vue().GetNomRefTableCourante()), "Matieres");
  D->ChangerSource(Fichier("matieres.txt", "LIB\tCODE\tNOTE\nFrancais\tFR\tx\nAnglais\tUNCODEBEAUCOUPTROPLONG\ty\n"));
  D->ChampsPremiereLigne(true);
  TEtatFrameImportSelectionChamps& G = D->Frame();
  ASSERT_TRUE(G.GrilleVisible());
  ASSERT_EQ(G.Colonnes().size(), 3u);
  EXPECT_EQ(G.NbLignes(), 2);
  EXPECT_EQ(U(G.MessageErreur()), "2 champ(s) manquant(s).");
  EXPECT_EQ(U(G.TitreColonne(u"1", 0, 2)), "1");
  EXPECT_EQ(U(G.TitreColonne(u"1", 1, 2)), "Champ ignoré");
  const TypeCelluleApercu Libre = G.Cellule(u"2", 2);
  EXPECT_TRUE(Libre.SansChamp);
  EXPECT_EQ(U(Libre.Texte), "UNCODEBEAUCOUPTROPLONG");

  // The menu: "Champ ignoré", a separator, then the table's fields; the required ones starred and
  // red while missing.
  const auto& M = G.Menu();
  ASSERT_GE(M.size(), 4u);
  EXPECT_EQ(U(M[0].Libelle), "  Champ ignoré");
  EXPECT_TRUE(M[1].Separateur);
  const auto Item = [&](const char16_t* AChemin) -> const TypeElementMenuColonne* {
    for (const TypeElementMenuColonne& E : G.Menu())
      if (E.Chemin == AChemin) return &E;
    return nullptr;
  };
  ASSERT_TRUE(Item(u"CODE"));
  EXPECT_EQ(U(Item(u"CODE")->Libelle), "* Code");
  EXPECT_TRUE(Item(u"CODE")->Rouge);
  ASSERT_TRUE(Item(u"LIBELLELONG"));
  EXPECT_EQ(U(Item(u"LIBELLELONG")->Libelle), "  Libellé long");
  EXPECT_FALSE(Item(u"LIBELLELONG")->Rouge);

  // Mapping: both correspondences, the callback, the preview again.
  G.ChoisirChampColonne(u"1", u"LIBELLE");
  G.ChoisirChampColonne(u"2", u"CODE");
  EXPECT_TRUE(D->Modifie());
  EXPECT_EQ(U(G.MessageErreur()), "");
  EXPECT_TRUE(Item(u"CODE")->Associe);
  EXPECT_FALSE(Item(u"CODE")->Rouge);
  EXPECT_EQ(U(G.TitreColonne(u"2", 1, 2)), "* Code");
  ASSERT_TRUE(D->CorrespondanceFormat().GetAssocie(StringView(u"2")));
  EXPECT_EQ(U(D->CorrespondanceFormat().GetAssocie(StringView(u"2"))->GetPath()), "CODE");

  // A too-long code: its cell alone, the other cells of the line keep theirs.
  EXPECT_EQ(G.Cellule(u"2", 1).Solution, SEI_OK);
  const TypeCelluleApercu Long = G.Cellule(u"2", 2);
  EXPECT_NE(Long.Solution, SEI_OK);
  EXPECT_TRUE(Long.Rouge);
  EXPECT_FALSE(Long.SansChamp);
  EXPECT_FALSE(Long.Bulle.empty());
  EXPECT_EQ(G.Cellule(u"1", 2).Solution, SEI_OK);

  // "Champ ignoré": a required field missing again covers every line.
  G.ChoisirChampColonne(u"2", u"");
  EXPECT_EQ(U(G.MessageErreur()), "1 champ(s) manquant(s).");
  EXPECT_EQ(G.Cellule(u"1", 1).Solution, SEI_ImportImpossible);
  EXPECT_TRUE(G.Cellule(u"1", 1).Gras);
  // The code from the third column: the ignored one keeps its cells, with the light background,
  // out of the checks.
  G.ChoisirChampColonne(u"3", u"CODE");
  EXPECT_EQ(U(G.MessageErreur()), "");
  const TypeCelluleApercu Ignore = G.Cellule(u"2", 2);
  EXPECT_EQ(Ignore.Solution, SEI_OK);
  EXPECT_TRUE(Ignore.SansChamp);
  EXPECT_EQ(U(Ignore.Texte), "UNCODEBEAUCOUPTROPLONG");
  EXPECT_EQ(G.Cellule(u"3", 2).Solution, SEI_OK);

  // Nothing was written by any preview.
  EXPECT_EQ(TMatiere::GetArticleNumero(u"Francais", u"FR"), 0u);
}

TEST_F(ImportDonnees, MotsDePasseMasquesDansLaGrille) {
  auto D = Dialogue();
  D->ChoixTypeDonnees(D->Vue().ChercherTable(u"Enseignants"));
  D->ChangerSource(Fichier("profs.txt", "DURAND\tSecretTropLong2027\n"));
  TEtatFrameImportSelectionChamps& G = D->Frame();
  G.ChoisirChampColonne(u"2", u"MDP");
  const TypeCelluleApercu C = G.Cellule(u"2", 1);
  EXPECT_EQ(U(C.Texte), "***");
  EXPECT_NE(C.Solution, SEI_OK);
  for (const std::string& T : {U(C.Message), U(C.Bulle), U(G.Cellule(u"1", 1).Message)}) {
    EXPECT_EQ(T.find("SecretTropLong2027"), std::string::npos) << T;
    EXPECT_EQ(T.find("SECRETTROPLONG2027"), std::string::npos) << T;
  }
  // The other columns show their values.
  EXPECT_EQ(U(G.Cellule(u"1", 1).Texte), "DURAND");
}

TEST_F(ImportDonnees, BullesDesSolutions) {
  const std::vector<std::pair<TypeSolutionErreurImportation, std::string>> Cas = {
      {SEI_OK, ""},
      {SEI_Modification, "Ce champ sera modifié !\nm"},
      {SEI_AIgnorer, "Ce champ ne sera pas importé !\nm"},
      {SEI_ValeurDefaut, "Ce champ ne sera pas importé !\nm"},
      {SEI_PasDeSolution, "Cette ligne ne sera pas importée !\nm"},
      {SEI_ImportImpossible, "Import impossible\nm"},
  };
  for (const auto& [S, Attendu] : Cas) EXPECT_EQ(U(TEtatFrameImportSelectionChamps::Bulle(S, u"m")), Attendu) << int(S);
}

// A structured source whose fields the operator chose; without correspondence the columns show
// empty titles and no preview.
class TSourceChoisie : public TSourceImportAvecSelection {
 public:
  TSourceChoisie() : TSourceImportAvecSelection(nullptr) {}
  void InitialiserSource() override {}
  Boolean ProchainTupleImport() override { return false; }
  void ImporterTuple(TCorrespondanceImport&) override {}
  TStringDynArray GetEntreeCourante() override { return {}; }
  Integer GetNumeroEntreeCourante() const override { return 0; }
  void InitialiserCorrespondance(std::unique_ptr<TCorrespondanceImport>& ACorresp) override {
    if (FSansCorrespondance)
      ACorresp.reset();
    else
      TSourceImportAvecSelection::InitialiserCorrespondance(ACorresp);
  }
  Boolean FSansCorrespondance = false;
};

TEST_F(ImportDonnees, ColonneSupprimeeEtGrilleSansCorrespondance) {
  auto D = Dialogue();
  TSourceChoisie S;
  TypeListeString Champs;
  for (const char16_t* C : {u"cn", u"mail", u"gid"}) Champs.Ajouter(C);
  S.SetListeChamps(Champs);
  TEtatFrameImportSelectionChamps G;
  Integer Modifications = 0;
  G.SetSurModification([&] { ++Modifications; });
  auto* Import = dynamic_cast<TImport*>(D->Vue().GetTable());
  G.InitialiserAvecSource(&D->Apercu(), D->Vue().ViewTable(), &S, &D->CorrespondanceFormat(), Import);
  ASSERT_TRUE(G.PeutSupprimer());
  G.SetColonneCourante(2);
  G.SupprimerColonne();
  ASSERT_EQ(G.Colonnes().size(), 2u);
  EXPECT_EQ(G.ColonneCourante(), 1);
  EXPECT_EQ(U(G.Colonnes()[1]), "mail");
  EXPECT_EQ(S.GetListeChamps().Count(), 2);
  EXPECT_EQ(Modifications, 1);
  G.ColonneSuivante();
  EXPECT_EQ(G.ColonneCourante(), 1);
  G.ColonnePrecedente();
  G.ColonnePrecedente();
  EXPECT_EQ(G.ColonneCourante(), 0);

  S.FSansCorrespondance = true;
  G.ApresSelectionChamps();
  EXPECT_EQ(G.Colonnes().size(), 2u);
  EXPECT_EQ(U(G.TitreColonne(u"cn", 0, 2)), "");
  EXPECT_EQ(U(G.TitreColonne(u"cn", 1, 2)), "");
  EXPECT_EQ(G.NbLignes(), 0);
  EXPECT_EQ(U(G.MessageErreur()), "");
  G.Vider();
}

TEST_F(ImportDonnees, FichierEtOptions) {
  auto D = Dialogue();
  // A one-line file: skipping off and its box disabled.
  ASSERT_TRUE(D->ChoisirFichier(Fichier("une.txt", "Francais\tFR\n")));
  EXPECT_EQ(D->NbLignesFichier(), 1);
  EXPECT_FALSE(D->Options().SauterLignes);
  EXPECT_FALSE(D->Options().SauterLignesActif);
  EXPECT_TRUE(D->Modifie());
  // The chooser cancelled: nothing chosen.
  EXPECT_FALSE(D->ChoisirFichier(u""));

  // The separator's radio buttons by tag, "Autre" with its character.
  D->ChangerSource(Fichier("trois.txt", "a\nb\nc\n"));
  const std::vector<std::pair<Integer, TypeSeparateurAffiche>> Radios = {
      {9, saTab}, {59, saPointVirgule}, {32, saEspace}, {44, saVirgule}};
  for (const auto& [Tag, Radio] : Radios) {
    D->ChoixSeparateur(Tag, u"");
    EXPECT_EQ(D->Options().Separateur, Radio) << Tag;
  }
  D->ChoixSeparateur(0, u"|x");
  EXPECT_EQ(D->Options().Separateur, saAutre);
  EXPECT_EQ(U(D->Options().EditAutre), "|");
  D->EditAutreChange(false, u"#");  // "Autre" not selected: no change
  EXPECT_EQ(U(D->Options().EditAutre), "|");
  D->EditAutreChange(true, u"");
  EXPECT_EQ(D->Options().Separateur, saAutre);
  EXPECT_EQ(U(D->Options().EditAutre), "");

  // Lines to skip: at most the file's lines minus one.
  D->ChampsPremiereLigne(true);
  D->ComboLignesIgnorees(5);
  EXPECT_EQ(D->Options().IndexLignesIgnorees, 1);
  EXPECT_TRUE(D->Options().ComboLignesActif);
  D->ToutVisualiser(true);
  EXPECT_TRUE(D->Options().ToutVisualiser);
  D->SeparateurListe(u"");
  EXPECT_EQ(U(D->Options().EditSeparateurListe), "");

  // A file that cannot be opened: said, chosen all the same, and no grid.
  FMessages.clear();
  EXPECT_TRUE(D->ChoisirFichier(FDossier.Texte("absent.txt")));
  EXPECT_FALSE(D->FichierOuvert());
  EXPECT_EQ(FMessages.size(), 1u);
  D->MettreAJourVisualisation(true);
  EXPECT_FALSE(D->Frame().GrilleVisible());
}

TEST_F(ImportDonnees, FormatsEnregistresEtCharges) {
  // No format file yet: the dialog opens with its defaults and says nothing.
  auto D = Dialogue();
  EXPECT_EQ(U(D->NomFormat()), "DefautImport");
  EXPECT_TRUE(FMessages.empty());
  D->ChangerSource(Fichier("matieres.txt", "Francais;FR\nAnglais;AGL\n"));
  D->ChoixSeparateur(59, u"");
  D->Frame().ChoisirChampColonne(u"1", u"LIBELLE");
  D->Frame().ChoisirChampColonne(u"2", u"CODE");
  ASSERT_TRUE(D->DemanderEnregistrement(false));
  EXPECT_FALSE(D->DemanderEnregistrement(true));
  FMessages.clear();

  // Saved under the current format's name: no question.
  const String Defaut = FDossier.Texte("DefautImport.xml");
  ASSERT_TRUE(D->EnregistrerFormat(Defaut));
  EXPECT_TRUE(FMessages.empty());
  EXPECT_FALSE(D->Modifie());
  EXPECT_EQ(U(LireValeurSession(u"Format Import")), U(Defaut));
  ASSERT_TRUE(D->EnregistrerFormat(Defaut));
  EXPECT_TRUE(FMessages.empty());

  // Another existing file: asked, and a no leaves it as it was.
  const String Autre = Fichier("autre.xml", "garde");
  FReponse = false;
  EXPECT_FALSE(D->EnregistrerFormat(Autre));
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].second, "Voulez-vous vraiment remplacer ce fichier ?");
  std::ifstream Lu(FDossier.Chemin() / "autre.xml");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(Lu), {}), "garde");

  // Unsaved mapping changes are dropped by a change of table, without a question.
  D->Frame().ChoisirChampColonne(u"2", u"LIBELLELONG");
  FMessages.clear();
  D->ChoixTypeDonnees(2);
  D->ChoixTypeDonnees(0);
  EXPECT_TRUE(FMessages.empty());
  EXPECT_FALSE(D->Modifie());
  ASSERT_TRUE(D->CorrespondanceFormat().GetAssocie(StringView(u"2")));
  EXPECT_EQ(U(D->CorrespondanceFormat().GetAssocie(StringView(u"2"))->GetPath()), "CODE");

  // A new dialog reads the session's format: its separator and its mapping.
  auto Encore = Dialogue();
  Encore->ChangerSource(FDossier.Texte("matieres.txt"));
  EXPECT_EQ(Encore->Options().Separateur, saPointVirgule);
  EXPECT_EQ(U(Encore->Frame().MessageErreur()), "");
  EXPECT_EQ(U(Encore->Frame().TitreColonne(u"2", 1, 2)), "* Code");

  // Loading another format: its settings, not modified.
  auto Tab = Dialogue();
  Tab->ChoixSeparateur(9, u"");
  ASSERT_TRUE(Tab->EnregistrerFormat(FDossier.Texte("tab.xml")));
  Encore->ChargerFormat(FDossier.Texte("tab.xml"));
  EXPECT_EQ(U(Encore->NomFormat()), "tab");
  EXPECT_EQ(Encore->Options().Separateur, saTab);
  EXPECT_FALSE(Encore->Modifie());
}

TEST_F(ImportDonnees, FormatDeSessionAbsent) {
  // The session names a format file that is gone: the dialog opens in silence with its defaults
  // and works.
  MemoriserFichierFormatImport(FDossier.Texte("disparu.xml"));
  auto D = Dialogue();
  EXPECT_EQ(U(D->NomFormat()), "disparu");
  EXPECT_TRUE(FMessages.empty());
  EXPECT_EQ(D->Options().Separateur, saTab);
  D->ChangerSource(Fichier("matieres.txt", "Francais\tFR\n"));
  EXPECT_TRUE(D->Frame().GrilleVisible());
  EXPECT_EQ(U(D->Frame().MessageErreur()), "2 champ(s) manquant(s).");
}

TEST_F(ImportDonnees, ImportEtRapport) {
  auto D = Dialogue();
  D->ChangerSource(Fichier("matieres.txt", "LIB\tCODE\nFrancais\tFR\nAnglais\tAGL\n"));
  D->ChampsPremiereLigne(true);
  D->ComboLignesIgnorees(1);
  D->Frame().ChoisirChampColonne(u"1", u"LIBELLE");
  D->Frame().ChoisirChampColonne(u"2", u"CODE");
  D->FermerImport(false);
  FMessages.clear();
  const TBilanImportFiche B = D->Importer();
  EXPECT_TRUE(B.Lance);
  EXPECT_FALSE(B.Interrompu);
  EXPECT_FALSE(B.Fermer);
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].first, "Rapport d'import");
  EXPECT_NE(FMessages[0].second.find("2 matières ont été ajoutées"), std::string::npos) << FMessages[0].second;
  EXPECT_NE(TMatiere::GetArticleNumero(u"Francais", u"FR"), 0u);
  EXPECT_NE(TMatiere::GetArticleNumero(u"Anglais", u"AGL"), 0u);
}

TEST_F(ImportDonnees, LInterruptionAnnuleToutLImport) {
  // The operator interrupts once the first row is imported: the run rolled back, that row too.
  DefinirCreateurProgression([](const String& AMessage, Byte AOptions) {
    struct TPatienceInterrompue : TQVSkinPatience {
      using TQVSkinPatience::TQVSkinPatience;
      void Avancer(Integer ANombre) override {
        TQVSkinPatience::Avancer(ANombre);
        if (GetOptions() & OPT_BoutonInterrompre) Interrompre();
      }
    };
    auto P = Creer<TPatienceInterrompue>(AMessage, AOptions);
    return TRef<IProgressionFenetre>(P.get());
  });
  auto D = Dialogue();
  D->ChangerSource(Fichier("matieres.txt", "Francais\tFR\nAnglais\tAGL\n"));
  D->Frame().ChoisirChampColonne(u"1", u"LIBELLE");
  D->Frame().ChoisirChampColonne(u"2", u"CODE");
  D->FermerImport(true);
  const Cardinal Avant = FBase->Table<TXiMatiere>()->NombreArticles();
  FMessages.clear();
  const TBilanImportFiche B = D->Importer();
  EXPECT_TRUE(B.Interrompu);
  EXPECT_TRUE(B.Fermer);
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].first, "Rapport d'import");
  EXPECT_EQ(FMessages[0].second, "Import interrompu : la base n'a pas été modifiée.");
  EXPECT_EQ(FBase->Table<TXiMatiere>()->NombreArticles(), Avant);
  EXPECT_EQ(TMatiere::GetArticleNumero(u"Francais", u"FR"), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
