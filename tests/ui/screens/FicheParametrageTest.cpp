// The developer options form: the choice panel, the bold rule and its reset, the option file
// deleted before a restart, the live record written at once by the form shown without waiting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/base/Unicode.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "ui/screens/QVFicParametrageQuorvale.h"

namespace qv {
namespace {

// Three options of a record of its own: a Boolean, an integer and a text.
struct TypeOptionsEssai {
  Boolean Actif = false;
  Integer Nombre = 4;
  String Nom = u"a";
};
TypeOptionsEssai GEssai;

class TWrapperEssai : public TOptionsWrapper {
 public:
  explicit TWrapperEssai(String ANom = u"Essai") { SetNomOptions(std::move(ANom)); }
  void BindOptions(TypeModeLiaison AMode) override {
    const TypeOptionsEssai D;
    Bind(u"Actif", GEssai.Actif, D.Actif, u"un booléen", AMode);
    Bind(u"Nombre", GEssai.Nombre, D.Nombre, u"un entier", AMode);
    Bind(u"Nom", GEssai.Nom, D.Nom, u"un texte", AMode);
  }
};

class FicheParametrage : public ::testing::Test {
 protected:
  void SetUp() override { GEssai = {}; }
  test::DossierTemporaire D;
  test::VariableTemporaire Options{"QV_DOSSIER_OPTIONS", D.Chemin().string() + "/"};
  test::VariableTemporaire Config{"QV_DOSSIER_CONFIG", D.Chemin().string() + "/config"};
};

// The row of an option by its identifier.
int Ligne(const TOptionsWrapper& W, const String& AIdentifiant) {
  for (Integer i = 0; i < W.NbOptions(); ++i)
    if (W.GetIdentifiantOptionNumero(i) == AIdentifiant) return i + 1;
  return -1;
}

TEST_F(FicheParametrage, PanneauDeChoixSelonLeNombreDeWrappers) {
  TWrapperEssai Un(u"Premier"), Deux(u"Second");
  TQVFicheParametrageQuorvale Seul;
  Seul.AjouterWrapper(&Un);
  Seul.Preparer();
  EXPECT_TRUE(Seul.PanelChoix->isHidden());
  EXPECT_EQ(Seul.ListeParam->RowCount(), 4);  // the title and three options
  {
    TQVFicheParametrageQuorvale Deux_;
    Deux_.AjouterWrapper(&Un);
    Deux_.AjouterWrapper(&Deux);
    Deux_.Preparer();
    EXPECT_FALSE(Deux_.PanelChoix->isHidden());
    ASSERT_EQ(Deux_.ComboOptions->count(), 2);
    EXPECT_EQ(Deux_.ComboOptions->itemText(0), "Premier");
    EXPECT_EQ(Deux_.ComboOptions->itemText(1), "Second");
  }
  EXPECT_FALSE(Deux.OptionSaisiesDiverses());  // cleared when the form goes
}

TEST_F(FicheParametrage, GrasQuandLaValeurQuitteSonDefaut) {
  TWrapperEssai W;
  TQVFicheParametrageQuorvale F;
  F.AjouterWrapper(&W);
  F.Preparer();
  const int L = Ligne(W, u"Actif");
  ASSERT_GT(L, 0);
  bool Gras = true;
  EXPECT_EQ(F.TexteCellule(0, L - 1, Gras), u"Actif");
  EXPECT_FALSE(Gras);
  F.EditerLigne(L);  // a Boolean is toggled
  F.TexteCellule(3, L - 1, Gras);
  EXPECT_TRUE(Gras);
  EXPECT_FALSE(GEssai.Actif);  // modal use: the live record waits for the caller's validation
  F.ListeParam->Liste()->SelectionnerLigne({0, L});
  F.ValeurParDefautSelection();
  F.TexteCellule(3, L - 1, Gras);
  EXPECT_FALSE(Gras);
  // The typed search: the first identifier at or after the text, past the last row without one.
  EXPECT_EQ(F.LigneRecherche(u"no"), Ligne(W, u"Nom"));
  EXPECT_EQ(F.LigneRecherche(u"A"), Ligne(W, u"Actif"));
  EXPECT_EQ(F.LigneRecherche(u"zz"), 4);
}

TEST_F(FicheParametrage, SupprimerSauvegardePuisRedemarrer) {
  {
    TWrapperEssai W;
    W.Initialiser();
    TQVFicheParametrageQuorvale F;
    F.AjouterWrapper(&W);
    F.Preparer();
    F.EditerLigne(Ligne(W, u"Actif"));
    F.BtnSave->DeclencherClic();
    const std::filesystem::path Fichier(StringVersUtf8(W.FichierSauvegarde()));
    ASSERT_TRUE(std::filesystem::exists(Fichier));
    F.QVbsSkinButton1->DeclencherClic();
    EXPECT_FALSE(std::filesystem::exists(Fichier));
  }
  GEssai = {};  // the restart: the record at its defaults, then the option file, if any, read
  TWrapperEssai Apres;
  Apres.FromFile();
  EXPECT_FALSE(GEssai.Actif);
}

TEST_F(FicheParametrage, NonModalEcritAussitot) {
  std::vector<std::unique_ptr<TOptionsWrapper>> Wrappers;
  Wrappers.push_back(std::make_unique<TWrapperEssai>());
  QPointer<TQVFicheParametrageQuorvale> F = AfficherOptions(std::move(Wrappers), u"Options dynamiques", true, nullptr);
  ASSERT_TRUE(F);
  EXPECT_TRUE(F->BtnAnnuler->isHidden());
  EXPECT_EQ(F->BtnFermer->Caption(), u"Fermer");
  const int L = Ligne(*F->WrapperSelectionne(), u"Actif");
  F->EditerLigne(L);
  EXPECT_TRUE(GEssai.Actif);
  F->EditerLigne(L);
  EXPECT_FALSE(GEssai.Actif);  // back to its first value
  F->BtnFermer->DeclencherClic();
  for (int i = 0; i < 20 && !F.isNull(); ++i) QTest::qWait(5);
  EXPECT_TRUE(F.isNull());  // freed once closed
}

TEST_F(FicheParametrage, DemonstrationAnnuleeSansFichier) {
  TOptionsWrapperTest Demo;
  Demo.Initialiser();
  const Integer N = Demo.NbOptions();
  EXPECT_EQ(N, 11);
  std::vector<String> Avant;
  for (Integer i = 0; i < N; ++i) Avant.push_back(Demo.GetValeurOptionNumero(i));
  const int LigneBool = Ligne(Demo, u"NotreBool");
  ASSERT_GT(LigneBool, 0);
  TFicheModale::TPilote Precedent = TFicheModale::DefinirPilote([LigneBool](TFicheModale& AFiche) {
    auto& F = dynamic_cast<TQVFicheParametrageQuorvale&>(AFiche);
    F.EditerLigne(LigneBool);
    F.BtnAnnuler->DeclencherClic();
  });
  EXPECT_EQ(EditerOptions(Demo, u"Jeux de tests", nullptr, false), mrCancel);
  TFicheModale::DefinirPilote(std::move(Precedent));
  TOptionsWrapperTest Relu;
  Relu.Initialiser();
  for (Integer i = 0; i < N; ++i) EXPECT_EQ(Relu.GetValeurOptionNumero(i), Avant[size_t(i)]);
}

}  // namespace
}  // namespace qv
