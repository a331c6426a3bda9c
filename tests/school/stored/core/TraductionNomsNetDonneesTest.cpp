// The names older files of this product gave to data renamed since.
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "school/stored/core/TraductionNomsNetDonnees.h"

namespace qv {
namespace {

// The limit belongs to the name and is itself excluded: SMS is translated at 11.9.9 but not at 12
// or 12.0, LIEU still at 19 but not at 20. Case counts, so "sms" stays, and a name already current
// such as SMSENVOYE passes unchanged.
TEST(TraductionNomsNetDonnees, UnNomAncienDonneLeNomCourantSousSaVersionLimite) {
  struct TCas {
    const char16_t* Nom;
    std::initializer_list<Byte> Version;
    const char16_t* Attendu;
  };
  const TCas Cas[] = {
      {u"SMS", {11, 5}, u"SMSENVOYE"},
      {u"SMS", {11, 9, 9}, u"SMSENVOYE"},
      {u"SMS", {12}, u"SMS"},
      {u"SMS", {12, 0}, u"SMS"},
      {u"sms", {11}, u"sms"},
      {u"PERIODE", {10}, u"PERIODENOTATION"},
      {u"LIEU", {19}, u"LIEUVLTAVANTDORVAN"},
      {u"LIEU", {11}, u"LIEUVLTAVANTDORVAN"},
      {u"LIEU", {20}, u"LIEU"},
      {u"RELATIONSESSIONDESTAGECLASSE", {19, 9}, u"RELATIONSESSIONDESTAGERESSOURCE"},
      {u"ELEVE", {10}, u"ELEVE"},
      {u"SMSENVOYE", {11}, u"SMSENVOYE"},
  };
  for (const TCas& C : Cas) {
    const TypeVersion Version = CreerVersion(C.Version);
    EXPECT_EQ(TraduireNomNetDonneeVlt(C.Nom, Version), C.Attendu)
        << StringVersUtf8(C.Nom) << " " << StringVersUtf8(VersionEnChaine(Version, u"."));
    // The current name alone: nil for a name that stays.
    const char16_t* Courant = NomCourantNetDonneeVlt(C.Nom, Version);
    // Nil has to be tested before a String is built from it; ELEVE at version 10 gives nil here,
    // while the full translation above returns ELEVE.
    EXPECT_EQ(Courant ? String(Courant) : String(C.Nom), C.Attendu) << StringVersUtf8(C.Nom);
    EXPECT_EQ(Courant == nullptr, String(C.Nom) == C.Attendu) << StringVersUtf8(C.Nom);
  }
}

}  // namespace
}  // namespace qv
