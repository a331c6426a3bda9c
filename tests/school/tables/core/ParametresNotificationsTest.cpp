// The events the automatic-task and properties parameters raise after a change: one per
// changed record of the settings that notify, the client/server flag as argument; none for an
// equal record nor for the re-import and identifiers-export settings; the new identifier.
#include <gtest/gtest.h>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {
namespace {

// The events heard, with what their argument points to, read while the event is raised: the
// client/server flag, the new identifier, or the archives' "with attached documents" flag.
struct TEcouteur {
  void Entendre(TPublisher*, const TStringDynArray& AEvenement, void* AArg) {
    FEvenements.push_back(AEvenement);
    const String& Nom = AEvenement.back();
    if (Nom == u"PARIDENTIFICATEUR")
      FValeurs.push_back(*static_cast<const Cardinal*>(AArg));
    else if (Nom == u"PARCHIVAGEVT")
      FValeurs.push_back(static_cast<const TypeParametresArchivageVeltrac*>(AArg)->AvecDocJoint);
    else
      FValeurs.push_back(*static_cast<const Boolean*>(AArg));
  }
  std::vector<TStringDynArray> FEvenements;
  std::vector<Cardinal> FValeurs;
};

TEST(ParametresNotifications, TachesAutoEtIdentificateur) {
  TPublisherParametresBase Publisher;
  TEcouteur Ecouteur;
  ASSERT_TRUE(Publisher.Abonner({u"PARAMBASE", u"TParametresTachesAuto"}, TypeCallbackNotification(&Ecouteur, &TEcouteur::Entendre)));
  ASSERT_TRUE(Publisher.Abonner({u"PARAMBASE", u"TParametresPropriete"}, TypeCallbackNotification(&Ecouteur, &TEcouteur::Entendre)));
  TParametresTachesAuto Taches;
  Taches.InitialiserValeurs();
  Taches.SetPublisher(&Publisher);

  TypeParametresExportAutoVT Export = Taches.GetParametresExportVT(true);
  Taches.SetParametresExportVT(true, Export);
  EXPECT_TRUE(Ecouteur.FEvenements.empty()) << "an equal record";
  Export.HeureFixe = false;
  Taches.SetParametresExportVT(true, Export);
  ASSERT_EQ(Ecouteur.FEvenements.size(), 1u);
  EXPECT_EQ(Ecouteur.FEvenements[0], (TStringDynArray{u"ApresModification", u"PEXPORTVT"}));
  EXPECT_EQ(Ecouteur.FValeurs[0], 1u) << "the client/server flag";

  Taches.SetCompteurSauvegardeKRT(false, 3);
  TypeParametresLectureAutoKrT Lecture = Taches.GetParametresLectureAutoKrT();
  Lecture.IgnorerGAEV = true;
  Taches.SetParametresLectureAutoKrT(Lecture);
  Taches.SetInfoExportCasIdProduit({true, DEIP_Kosmos, u"C", u"", false});
  TypeParametresArchivageVeltrac Archivage = Taches.GetParametresArchivage();
  Archivage.AvecDocJoint = true;
  Taches.SetParametresArchivage(Archivage);
  ASSERT_EQ(Ecouteur.FEvenements.size(), 3u);
  EXPECT_EQ(Ecouteur.FEvenements[1], (TStringDynArray{u"ApresModification", u"PCPTRSAUVEGARDEKRT"}));
  EXPECT_EQ(Ecouteur.FEvenements[2], (TStringDynArray{u"ApresModification", u"PARCHIVAGEVT"}));
  EXPECT_EQ(Ecouteur.FValeurs[1], 0u);
  EXPECT_EQ(Ecouteur.FValeurs[2], 1u);

  TParametresPropriete Propriete;
  Propriete.InitialiserValeurs();
  Propriete.SetPublisher(&Publisher);
  const Cardinal Nouveau = Propriete.GetIdentificateurBase() == 7 ? 8 : 7;
  Propriete.SetIdentificateurBase(Nouveau);
  ASSERT_EQ(Ecouteur.FEvenements.size(), 4u);
  EXPECT_EQ(Ecouteur.FEvenements[3], (TStringDynArray{u"ApresModification", u"PARIDENTIFICATEUR"}));
  EXPECT_EQ(Ecouteur.FValeurs[3], Nouveau);
}

}  // namespace
}  // namespace qv
