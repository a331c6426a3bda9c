// Unloading a school base puts each of its 22 parameter objects back to its defaults: after one
// value of each was changed, emptying the base gives every stored block the bytes of a new
// base's block.
#include <gtest/gtest.h>

#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_ExportNotanet.h"
#include "school/tables/parameters/ParametresDor_GEP.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Identite.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/parameters/ParametresDor_Statistiques.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"

namespace qv {
namespace test {
namespace {

// The blocks' names, from the base's list of parameter objects (the teacher-edition object has
// none: it is checked through its getters).
std::vector<String> NomsBlocs() {
  // The list file is a series of macro calls. Defining the macro before the include turns each
  // entry into a test on its block name, the third argument, and a push when there is one; the
  // other arguments are ignored. An object added to that list is thus picked up here without an
  // edit, and only the count checked in the test has to follow.
  std::vector<String> Noms;
#define QV_PARAMETRES_VLT(N, C, B, ...) \
  if (!String(B).empty()) Noms.push_back(B);
#include "school/tables/core/ListeBaseXiVlt.inc"
#undef QV_PARAMETRES_VLT
  return Noms;
}

// Neuve stays untouched as the reference while Base is changed, emptied and compared with it block
// by block. Both are loaded at the same version, because a block's layout can depend on it.
TEST(ParametresApresVidage, LesVingtDeuxObjetsReprennentLeursValeursParDefaut) {
  TBaseParametresDor Neuve;
  TBaseParametresDor Base;
  Neuve.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  // Booleans are set to the opposite of the reference's value, so the change is real whatever the
  // default is. The numbers and texts below are fixed instead, and the first loop checks that they
  // made a difference.
  Base.P<TParametresAbsenceEleve>().SetReglementAbsenceAuto(!Neuve.P<TParametresAbsenceEleve>().GetReglementAbsenceAuto());
  Base.P<TParametresBrevet>().SetMasquerMatiereHistoireDesArts(!Neuve.P<TParametresBrevet>().GetMasquerMatiereHistoireDesArts());
  Base.P<TParametresContact>().SetIndicatifTelephonique(u"+31");
  Base.P<TParametresDEP>().SetNbDemiJourneesOuvrees(7);
  Base.P<TParametresExportNotanet>().SetOptionExportMMFacultative(!Neuve.P<TParametresExportNotanet>().GetOptionExportMMFacultative());
  Base.P<TParametresGEP>().SetNumeroServiceGEPAGenerer(9);
  Base.P<TParametresGrille>().SetSequencesParJour(4);
  Base.P<TParametresAnnee>().SetAnneeScolaire(u"1999-2000");
  Base.P<TParametresCalculateur>().SetMaxContraintesParRessource(77);
  Base.P<TParametresConfiguration>().SetRangRessourceEleve(3);
  TBitmap Signature;
  {
    const TBytes Bmp{'B', 'M', 14, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    TMemoryStream Flux;
    Flux.WriteBuffer(Bmp.data(), static_cast<Int64>(Bmp.size()));
    // Writing leaves the position at the end; without going back to 0 the bitmap would find
    // nothing to read.
    Flux.SetPosition(0);
    Signature.ChargerDepuisFlux(Flux);
  }
  Base.P<TParametresIdentite>().SetBitmapSignature(Signature);
  Base.P<TParametresImpression>().SetImpressionSeuilAlarmeSurNombrePages(123);
  Base.P<TParametresLibelle>().SetLibelleSemaineA(u"Paire");
  Base.P<TParametresMonoposte>().SetDrapeauMonoposte(!Neuve.P<TParametresMonoposte>().GetDrapeauMonoposte());
  Base.P<TParametresNotation>().SetEcartHyperNoteHaut(5);
  Base.P<TParametresPrevisionnel>().SetTotalDGH(12.5);
  // This object has no block in the list, so no byte comparison covers it. Its flag and one of its
  // counters are changed here and read back at the end.
  Base.P<TParametresDastrel>().SetIndicateurDastrel(true);
  Base.P<TParametresDastrel>().GetCompteurIdentBaseDOrigine()->SetCompteur(u"ELEVE", 40);
  Base.P<TParametresPropriete>().SetNomBase(u"Lycée Hoche");
  Base.P<TParametresRessources>().SetQuotiteProfesseurParDefaut(0.5);
  Base.P<::qv::TParametresSite>().SetMaxChangementsProfs(11);
  Base.P<TParametresStatistiques>().SetCompterTrousAutourDPProf(!Neuve.P<TParametresStatistiques>().GetCompterTrousAutourDPProf());
  Base.P<TParametresTachesAuto>().SetCompteurSauvegardeKRT(false, 6);
  const std::vector<String> Noms = NomsBlocs();
  // 22 objects less the one without a block. Stopping here matters: with a short or empty list the
  // loops below would pass while checking too little.
  ASSERT_EQ(Noms.size(), 21u);
  // The single-user block holds ciphered passwords and the property block the base's random
  // identifier: their bytes differ from one base to another; their changed values are read back.
  auto Comparable = [](const String& ANom) { return ANom != u"MON" && ANom != u"PROP"; };
  // Without this first pass, a setter that changed nothing would let the comparison after emptying
  // succeed for no reason.
  for (const String& Nom : Noms) {
    if (!Comparable(Nom)) continue;
    EXPECT_NE(Base.Ecrire(Nom), Neuve.Ecrire(Nom)) << "changed: " << StringVersUtf8(Nom);
  }

  // The comparison waits for both calls, in this order: the base is emptied first, then told that
  // the emptying is over.
  Base.Xi().ViderBase();
  Base.Xi().ApresVidage();
  for (const String& Nom : Noms) {
    if (!Comparable(Nom)) continue;
    EXPECT_EQ(Base.Ecrire(Nom), Neuve.Ecrire(Nom)) << StringVersUtf8(Nom);
  }
  // The two blocks left out of the byte comparison are covered here by the value changed in each:
  // the flag against the reference's, then the base's name.
  EXPECT_EQ(Base.P<TParametresMonoposte>().GetDrapeauMonoposte(), Neuve.P<TParametresMonoposte>().GetDrapeauMonoposte());
  EXPECT_EQ(Base.P<TParametresPropriete>().GetNomBase(), Neuve.P<TParametresPropriete>().GetNomBase());
  // Compared with fixed values, not with the reference: the flag has to be off and the "ELEVE"
  // counter, set to 40 above, back to 0.
  EXPECT_FALSE(Base.P<TParametresDastrel>().GetIndicateurDastrel());
  EXPECT_EQ(Base.P<TParametresDastrel>().GetCompteurIdentBaseDOrigine()->GetCompteur(u"ELEVE"), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
