// The built program keeps the school settings that the settings services change across its
// restarts.
#include "tests/program/AideProgramme.h"
#include "school/services/communication/I_ServiceParametresCalculateur.h"
#include "school/services/communication/I_ServicesParametresGrille.h"
#include "school/services/core/I_ServiceParametresConfiguration.h"
#include "school/tables/core/ParametresDor_Calculateur.h"
#include "school/tables/core/ParametresDor_Configuration.h"
#include "school/tables/core/ParametresDor_Grille.h"

namespace qv {
namespace {

class ProgrammeParametres : public Programme {};

// A base made by the administration command, given through the settings services a grid with
// Saturday open and its morning free, a base comment and an active relaxation, holds them once
// the program has served it, been stopped, started and stopped again.
TEST_F(ProgrammeParametres, ParametresGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const TParametresGrille& G = *AServie.GetBaseXiVlt()->Parametres<TParametresGrille>();
    const Cardinal Samedi = 6;
    GetServiceParametresGrille(Liste)->ModifierJourOuvre(Samedi, true);
    Integer Rang = -1;
    for (Cardinal J = 0; J <= Samedi; ++J)
      if (G.GetJoursOuvres()[J]) ++Rang;
    GetServiceParametresGrille(Liste)->ModifierJoursLibres(Matin, static_cast<Cardinal>(Rang), true);
    GetServiceParametresConfiguration(Liste)->ModifierCommentaireBase(u"Après redémarrage");
    GetServiceParametresCalculateur(Liste)->ModifierAssouplissement_SetSeuils(aspSuccessionMatiere, 2, -3);
    GetServiceParametresCalculateur(Liste)->ModifierAssouplissement_SetActif(aspSuccessionMatiere, true);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TParametresGrille& G = *X.Parametres<TParametresGrille>();
  EXPECT_TRUE(G.GetJoursOuvres()[6]);
  Integer Rang = -1;
  for (Cardinal J = 0; J <= 6; ++J)
    if (G.GetJoursOuvres()[J]) ++Rang;
  EXPECT_TRUE(G.GetJoursLibres()[Matin][static_cast<size_t>(Rang)]);
  EXPECT_EQ(X.Parametres<TParametresConfiguration>()->GetCommentaireBase(), u"Après redémarrage");
  const TypeAssouplissement A = X.Parametres<TParametresCalculateur>()->GetAssouplissements()[aspSuccessionMatiere];
  EXPECT_EQ(A, (TypeAssouplissement{true, 1, 2, -3}));
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
