#include "core/config/DonneesApplication.h"

#include <gtest/gtest.h>

#include "core/systeme/QVDirectory.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

using test::DossierTemporaire;
using test::VariableTemporaire;

TEST(DonneesApplication, DossierDeLEditeurParApplicationVersionEtClasse) {
  DossierTemporaire Dossier;
  VariableTemporaire Donnees("XDG_DATA_HOME", Dossier.Chemin().string());
  DefinirApplicationDonnees(u"Serveur", u"21.0", u"TApplicationServeur");
  const String Attendu = Dossier.Texte("Quorvale/Serveur/21.0/TApplicationServeur") + u"/";
  EXPECT_EQ(RepertoireDonneesApplication(), Attendu);
  EXPECT_TRUE(TDirectory::Exists(Attendu));  // created when missing

  DefinirApplicationDonnees(u"", u"", u"");
  EXPECT_EQ(RepertoireDonneesApplication(), Dossier.Texte("Quorvale") + u"/");
}

TEST(DonneesApplication, ReglageRemplaceLeDossierParDefaut) {
  DossierTemporaire Dossier;
  const String Precedent = DefinirRepertoireDonneesApplication(Dossier.Texte("journaux/a"));
  EXPECT_EQ(RepertoireDonneesApplication(), Dossier.Texte("journaux/a") + u"/");
  EXPECT_TRUE(TDirectory::Exists(Dossier.Texte("journaux/a")));
  EXPECT_EQ(DefinirRepertoireDonneesApplication(Precedent), Dossier.Texte("journaux/a"));
}

}  // namespace
}  // namespace qv
