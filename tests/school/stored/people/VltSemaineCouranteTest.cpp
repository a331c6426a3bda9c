// Today's week in a school year from Monday 31 August 2026 to Sunday 4 July 2027, the clock set
// before, within and after the year; the lists' pictures from the published image cache.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/systeme/ModulesRessources.h"
#include "school/stored/people/VltSemaineCourante.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {
namespace {

TEST(VltSemaineCourante, LaSemaineDuJourAvantPendantEtApresLAnnee) {
  const std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(0);
  TypeValeursGrille G;
  TParametresGrille::ValeursParDefautGrille(G);
  G.PremierJourSemaine = 2;  // Monday
  Base->Parametres<TParametresGrille>()->Initialiser(G);
  Base->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 4), EncodeDate(2026, 8, 31));
  struct TCas {
    TDateTime Jour;
    Integer Semaine;
  };
  const TCas Cas[] = {
      {EncodeDate(2026, 6, 1), 1},    // before the year
      {EncodeDate(2026, 8, 31), 1},   // its first day
      {EncodeDate(2026, 9, 9), 2},    // the second week's Wednesday
      {EncodeDate(2027, 7, 4), 44},   // its last day
      {EncodeDate(2027, 12, 1), 44},  // after the year: its last week
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Semaine);
    const THorloge Avant = DefinirHorloge([&] { return C.Jour + 0.5; });
    TypeDomaine Attendu;
    Attendu.Inclure(C.Semaine);
    EXPECT_EQ(DomaineSemaineDuJour(Base.get()).VersChaine(), Attendu.VersChaine());
    PreparerSemaineCourante(Base.get());
    EXPECT_EQ(DomaineSemaineCourante, Attendu);
    DefinirHorloge(Avant);
  }
  EXPECT_TRUE(DomaineSemaineDuJour(static_cast<const TBaseXiDor*>(nullptr)).EstVide());
}

// Without a class the picture is a PNG, the same object each time unless a copy is asked for;
// nothing without a published cache.
TEST(VltSemaineCourante, LesImagesDuCachePublie) {
  RecenserRessourceProgramme("EssaiListeCoche", {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00,
                                                 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                                                 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE});
  EXPECT_FALSE(GetImageDuCache(u"EssaiListeCoche"));
  PublierGestionCacheImages();
  const TRef<TGraphique> Image = GetImageDuCache(u"EssaiListeCoche");
  ASSERT_TRUE(Image);
  EXPECT_EQ(&Image->ClasseObjet(), &TQVPngImage::Classe());
  EXPECT_EQ(GetImageDuCache(u"EssaiListeCoche"), Image);
  EXPECT_FALSE(GetImageDuCache(u"EssaiListeCoche", nullptr, true) == Image);
  RetirerGestionCacheImages();
  EXPECT_FALSE(GetGestionCacheImages());
}

}  // namespace
}  // namespace qv
