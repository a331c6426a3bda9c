// The fields whose values an import never shows: the product imports' login and password fields,
// alone or as the last part of a composite field's path; the mask replaces each value in a text in
// the forms a message may carry it.
#include <gtest/gtest.h>

#include "imports/engine/ChampsSecretsImport.h"

namespace qv {
namespace {

TEST(ChampsSecretsImport, IdentifiantsEtMotsDePasse) {
  for (const char16_t* Nom : {u"UID", u"MDP", u"UIDENT", u"CAS", u"Login", u"LogENT", u"MotDePasse", u"M_LOGIN",
                              u"M_MDP", u"Responsable1~MDP", u"Responsable2~LogENT"})
    EXPECT_TRUE(EstChampSecretImport(StringView(Nom))) << String(Nom).size();
  for (const char16_t* Nom : {u"Nom", u"Prenom", u"Classe", u"Responsable1~Nom", u"MDP~Nom", u""})
    EXPECT_FALSE(EstChampSecretImport(StringView(Nom))) << String(Nom).size();
  EXPECT_FALSE(EstChampSecretImport(static_cast<const TChampImportExport*>(nullptr)));
}

TEST(ChampsSecretsImport, ValeursMasqueesTellesQuellesRogneesEtEnMajuscules) {
  EXPECT_EQ(MasquerSecretsImport(u"Ligne 3 : mot de passe \" secret \" refusé", {u" secret "}),
            u"Ligne 3 : mot de passe \"***\" refusé");
  EXPECT_EQ(MasquerSecretsImport(u"identifiant SECRET, puis secret", {u"secret"}), u"identifiant ***, puis ***");
  EXPECT_EQ(MasquerSecretsImport(u"rien", {u""}), u"rien");
  EXPECT_EQ(MasquerSecretsImport(u"a b", {u"b"}, u"########"), u"a ########");
}

}  // namespace
}  // namespace qv
