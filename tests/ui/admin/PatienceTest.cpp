// Wait windows without a display: values, count-down, the limited refresh on an injected clock,
// and the window's end at its last release.
#include <gtest/gtest.h>

#include "core/base/Timer.h"
#include "ui/admin/QVPatience.h"

namespace qv {
namespace {

class HorlogeEssai {
 public:
  HorlogeEssai() : FAncienne(DefinirHorlogeStable([this] { return Maintenant; })) {}
  ~HorlogeEssai() { DefinirHorlogeStable(FAncienne); }
  TInstantStable Maintenant{std::chrono::hours(1)};

 private:
  THorlogeStable FAncienne;
};

TEST(Patience, DecompteBorneParLeMinimum) {
  auto P = Creer<TQVSkinPatience>(u"Copie", Byte(OPT_Decompte));
  P->SetValeurMax(50);
  EXPECT_EQ(P->Valeur(), 50u);
  P->Avancer(80);
  EXPECT_EQ(P->Valeur(), 0u);
  // Counting up: clamped to the maximum, even for a step that would wrap around.
  auto Q = Creer<TQVSkinPatience>(u"Import", Byte(0));
  Q->SetValeurMin(10);
  EXPECT_EQ(Q->Valeur(), 10u);
  Q->Avancer(0x7FFFFFFF);
  Q->Avancer(0x7FFFFFFF);
  EXPECT_EQ(Q->Valeur(), 100u);
  Q->Avancer(-5);
  EXPECT_EQ(Q->Valeur(), 100u);
  Q->SetOptions(OPT_AfficheReste);
  Q->SetValeur(30);
  EXPECT_EQ(Q->TexteProgression(), u"70");
}

TEST(Patience, RafraichissementLimiteUneFoisPar500Ms) {
  HorlogeEssai H;
  auto P = Creer<TQVSkinPatience>(u"Sauvegarde", Byte(OPT_RafraichissementLimite));
  P->SetValeurMax(2000);
  const Cardinal Avant = P->NombreRafraichissements();
  H.Maintenant += std::chrono::milliseconds(600);
  for (int I = 0; I < 1000; ++I) {
    P->Avancer(1);
    H.Maintenant += std::chrono::microseconds(100);  // 1,000 steps in 100 ms
  }
  EXPECT_EQ(P->NombreRafraichissements(), Avant + 1);
  EXPECT_EQ(P->Valeur(), 1000u);
  EXPECT_EQ(P->ValeurAffichee(), 1u);
  H.Maintenant += std::chrono::milliseconds(500);
  P->Avancer(0);
  EXPECT_EQ(P->ValeurAffichee(), 1000u);  // the final value at the next refresh
  // Without the option every step refreshes.
  P->SetOptions(0);
  P->Avancer(1);
  EXPECT_EQ(P->ValeurAffichee(), 1001u);
}

TEST(Patience, OptionsEtInterruption) {
  auto P = Creer<TQVSkinPatience>(u"Envoi", Byte(OPT_BoutonInterrompre));
  EXPECT_TRUE(P->BarreVisible());
  EXPECT_FALSE(P->JaugeInfinieVisible());
  EXPECT_TRUE(P->BoutonInterrompreVisible());
  P->SetOptions(OPT_JaugeInfinie | OPT_TexteInfo);
  EXPECT_FALSE(P->BarreVisible());
  EXPECT_TRUE(P->TexteInfoVisible());
  P->Afficher();
  EXPECT_TRUE(P->Visible());
  P->Echap();
  EXPECT_FALSE(P->Visible());
  EXPECT_FALSE(P->EstInterrompu());  // Escape only hides
  P->Interrompre();
  EXPECT_TRUE(P->EstInterrompu());
  EXPECT_EQ(TQVSkinPatience().Message(), u"Traitement en cours ...");
}

class TPatienceObservee : public TQVSkinPatience {
 public:
  explicit TPatienceObservee(bool& ALiberee) : TQVSkinPatience(u"m", OPT_JaugeInfinie), FLiberee(ALiberee) {}
  ~TPatienceObservee() override { FLiberee = true; }

 private:
  bool& FLiberee;
};

TEST(Patience, LibereeAuDernierRelachement) {
  bool Liberee = false;
  TRef<IProgression> Progression(Creer<TPatienceObservee>(Liberee).get());
  TRef<IProgressionFenetre> Fenetre = Supports<IProgressionFenetre>(Progression);
  ASSERT_TRUE(Fenetre);
  Fenetre->Afficher();
  Progression = nullptr;
  EXPECT_FALSE(Liberee);
  Fenetre = nullptr;
  EXPECT_TRUE(Liberee);
}

}  // namespace
}  // namespace qv
