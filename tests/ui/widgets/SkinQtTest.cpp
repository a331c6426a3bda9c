// The skin on Qt: a form made through the skin manager gets its skin, its children by the
// pass-down or the lookup, and the palette of the skin's set; a colour set applied to rank 1
// recolours its pictures at once.
#include <gtest/gtest.h>

#include "core/objets/DictionnaireExtensions.h"
#include "ui/controls/GestionSkin.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVFormArrondie.h"

namespace qv {
namespace {

// The manager published for the test, as the program publishes it.
class SkinPublie : public testing::Test {
 protected:
  void SetUp() override {
    FGestion = Creer<TGestionSkinServeurGraphique>(String(u"VeltracSkin2011.skn"));
    FGestion->ChargerSkins();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID,
                                                       TRef<IInterface>(static_cast<IGestionSkin*>(FGestion.get())));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID); }
  TRef<TGestionSkinServeurGraphique> FGestion;
};

// A screen whose construction makes two controls, one skinned before the form.
class TFicheEssai : public TQVSkinFormArrondie {
 public:
  explicit TFicheEssai(QWidget* AOwner) : TQVSkinFormArrondie(AOwner) {
    Case = new TQVSkinCheckBox(Client());
    Propre = new TQVSkinCheckBox(Client());
    Propre->QVSkinInformations().SetQVSkinData(GetGestionSkin()->GetSkinData(0));
  }
  TQVSkinCheckBox* Case;
  TQVSkinCheckBox* Propre;
};

TEST_F(SkinPublie, CreerFicheDonneLeSkinAuxEnfants) {
  FGestion->SetJeuCouleursSkin(1, JeuCouleursViolette());
  std::unique_ptr<TFicheEssai> Fiche(CreerFiche<TFicheEssai>(nullptr, 1));
  TQVbsSkinData* Skin1 = FGestion->GetSkinData(1);
  EXPECT_EQ(Fiche->SkinData(), Skin1);
  EXPECT_EQ(Fiche->Case->SkinData(), Skin1);            // passed down through the client area
  EXPECT_EQ(Fiche->Propre->SkinData(), FGestion->GetSkinData(0));  // kept its own
  EXPECT_EQ(Fiche->BarreDeTitre()->SkinData(), Skin1);
  // The form, its check box and its title take the set's colours.
  EXPECT_EQ(Fiche->Color(), JeuCouleursViolette().CouleurLight);
  EXPECT_EQ(Fiche->palette().color(QPalette::Window), VersQColor(JeuCouleursViolette().CouleurLight));
  EXPECT_EQ(Fiche->Case->CouleurCoche, JeuCouleursViolette().CouleurFoncee);
  EXPECT_EQ(Fiche->BarreDeTitre()->Color(), JeuCouleursViolette().CouleurFoncee);
  // A control added later finds the skin by the lookup, at its first paint.
  auto* Tardive = new TQVSkinCheckBox(Fiche->Client());
  EXPECT_EQ(Tardive->SkinData(), nullptr);
  Tardive->grab();
  EXPECT_EQ(Tardive->SkinData(), Skin1);

  TFicheEssai* Application = nullptr;
  CreerFicheApplication(Application);
  std::unique_ptr<TFicheEssai> Garde(Application);
  EXPECT_EQ(Application->parentWidget(), nullptr);
  EXPECT_EQ(Application->SkinData(), Skin1);
}

TEST_F(SkinPublie, JeuDuRang1RecoloreSesImagesAussitot) {
  TQVbsSkinData* S = FGestion->GetSkinData(1);
  TBitmap32 Avant = *S->GetImage(u"CroixPourFermetureFenetre");
  // The pressed state's background (x 36 to 53) is Olive's darkest shade, its glyph white.
  const Cardinal Sombre = VersQColor(JeuCouleursOlive().CouleurSombre).rgb() & 0xFFFFFFu;
  ASSERT_EQ(Avant.Pixel(37, 1), Sombre);
  ASSERT_EQ(Avant.Pixel(39, 3), 0xFFFFFFu);
  FGestion->SetJeuCouleursSkin(1, JeuCouleursViolette());
  EXPECT_EQ(FGestion->GetJeuCouleursMemorise(1), JeuCouleursViolette());
  TBitmap32& Apres = *S->GetImage(u"CroixPourFermetureFenetre");
  EXPECT_EQ(Apres.Pixel(37, 1), VersQColor(JeuCouleursViolette().CouleurSombre).rgb() & 0xFFFFFFu);
  EXPECT_EQ(Apres.Pixel(39, 3), 0xFFFFFFu);  // white stays
  EXPECT_EQ(Apres.Pixel(0, 0), 0xFF00FFu);   // magenta stays
  // Rank 0 keeps its own set.
  EXPECT_EQ(FGestion->GetSkinData(0)->GetImage(u"CroixPourFermetureFenetre")->Pixel(37, 1), Sombre);
}

TEST(SkinQt, PolicesDuSkinEtPalette) {
  TQVbsSkinData Skin;
  // Fonts 0 to 6: Arial 8; 3 bold white, 5 bold, 6 bold in the platform's colour.
  for (Integer I = 0; I <= 6; ++I) {
    const QFont F = VersQFont(Skin.GetPolice(I));
    EXPECT_EQ(F.family(), QString("Arial"));
    EXPECT_EQ(F.pointSize(), 8);
    EXPECT_EQ(F.bold(), I == 3 || I == 5 || I == 6) << I;
  }
  const QPalette P = PaletteDepuisJeu(JeuCouleursOlive());
  EXPECT_EQ(P.color(QPalette::Window), QColor(0xFE, 0xFF, 0xE5));
  EXPECT_EQ(P.color(QPalette::Highlight), QColor(0x89, 0x8C, 0x1C));
  EXPECT_EQ(PaletteDepuisJeu(TJeuxCouleurs{}).color(QPalette::Window), QColor(0xF2, 0xF2, 0xF2));  // "Souris"
}

}  // namespace
}  // namespace qv
