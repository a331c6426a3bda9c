/*
 * Checks the telephone prefix held by the contact parameters: its country default, its setter, and
 * a replay that brings a fresh object to the same value.
 */
#include "school/tables/parameters/ParametresDor_Contact.h"

#include "core/serial/ParametreString.h"
#include "tables/DictionnaireParametres.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ParametresContact, DefautPuisRejeuSurUnObjetNeuf) {
  TParametresContact LContact;
  LContact.InitialiserValeurs();
  EXPECT_EQ(LContact.GetIndicatifTelephonique(), u"+33");
  LContact.SetIndicatifTelephonique(u"+31");

  TParametresContact LNeuf;
  LNeuf.InitialiserValeurs();
  TDictionnaireParametres LParametres;
  LParametres.Ajouter(String(), TParametresBase::CreerParametreString(u"+31", String()));
  LNeuf.Rejouer(TParametresContact::cOperationIndicatif, LParametres);
  EXPECT_EQ(LNeuf.GetIndicatifTelephonique(), LContact.GetIndicatifTelephonique());
  // Code 7 is not in this class's replay table, so it is ignored even though the dictionary holds
  // a usable value.
  LNeuf.Rejouer(7, LParametres);  // another operation changes nothing
  EXPECT_EQ(LNeuf.GetIndicatifTelephonique(), u"+31");
}

// The default prefix is the current country's.
TEST(ParametresContact, IndicatifParDefautDuPaysCourant) {
  SetPaysCourantPourEssai(4);  // the Netherlands
  TParametresContact LContact;
  LContact.InitialiserValeurs();
  // The country is global state, so it is put back before the check and stays restored even if the
  // check fails.
  SetPaysCourantPourEssai(0);
  EXPECT_EQ(LContact.GetIndicatifTelephonique(), u"+31");
}

}  // namespace
}  // namespace qv
