// The program's pictures: every name the skin and the title bands ask for is there, a missing
// one gives the empty 2 × 2 picture, and a picture is drawn centred in a rectangle.
#include <gtest/gtest.h>

#include <QPainter>

#include "ui/controls/GestionSkin.h"
#include "ui/widgets/ImagesProgramme.h"

namespace qv {
namespace {

TEST(Images, NomsDuProgrammeEtNomManquant) {
  for (const char16_t* Nom : ImagesStandard) {
    SCOPED_TRACE(std::string(Nom, Nom + std::char_traits<char16_t>::length(Nom)));
    const QImage I = ChargerGraphiqueRessource(Nom);
    EXPECT_EQ(I.size(), QSize(108, 18));  // six 18 × 18 states
  }
  for (const char16_t* Nom : {u"FenetreTailleMaximiser", u"FenetreTaillePersonnalisee"})
    EXPECT_EQ(ChargerGraphiqueRessource(Nom).size(), QSize(108, 18));
  // Every picture of the server's ranks.
  auto Gestion = Creer<TGestionSkinServeurGraphique>(String(u"VeltracSkin2011.skn"), TChargeurImage(&ChargerImageProgramme));
  Gestion->ChargerSkins();
  EXPECT_EQ(Gestion->GetSkinData(0)->ImagesPropres().size(), 12u + 8u);
  EXPECT_EQ(Gestion->GetSkinData(1)->ImagesPropres().size(), 32u + 8u);

  for (const String& Nom : {String(u"PasUneImage"), String()}) {
    const QImage I = ChargerGraphiqueRessource(Nom);
    EXPECT_EQ(I.size(), QSize(2, 2));
    EXPECT_FALSE(ExisteGraphiqueRessource(Nom));
  }
}

TEST(Images, DessinCentre) {
  struct TCas {
    QSize Image;
    QRect Rect;
    QPoint Attendu;
  };
  for (const TCas& C : {TCas{{40, 40}, {10, 10, 20, 20}, {10, 10}}, TCas{{16, 16}, {0, 0, 21, 20}, {2, 2}}}) {
    QImage Toile(64, 64, QImage::Format_RGB32);
    Toile.fill(Qt::white);
    QImage Image(C.Image, QImage::Format_RGB32);
    Image.fill(Qt::red);
    {
      QPainter P(&Toile);
      DessinerGraphiqueCentre(Image, P, C.Rect);
    }
    EXPECT_EQ(QColor(Toile.pixel(C.Attendu)), QColor(Qt::red));
    EXPECT_EQ(QColor(Toile.pixel(C.Attendu - QPoint(1, 1))), QColor(Qt::white));
    // Neither clipped nor scaled: the far corner is the picture's own.
    const QPoint Fin = C.Attendu + QPoint(C.Image.width() - 1, C.Image.height() - 1);
    EXPECT_EQ(QColor(Toile.pixel(Fin)), QColor(Qt::red));
    EXPECT_EQ(QColor(Toile.pixel(Fin + QPoint(1, 1))), QColor(Qt::white));
  }
}

}  // namespace
}  // namespace qv
