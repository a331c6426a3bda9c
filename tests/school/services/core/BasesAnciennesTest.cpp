// Older base files written by the test writers from their byte layouts, opened from disk by this
// product's stored base with its services and converted: a base below 11 kept one file per table
// (its main file the fixed parameter layout, its texts and departments in their own files, with
// or without the later files' headers), compared table by table with a new base, and its main
// file cut short refused with nothing changed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "tests/support/school/stored/people/AideBaseAvant11.h"
#include "tests/support/school/stored/people/AideEnregistrementsAvant11.h"
#include "tests/support/school/services/core/AideBasesAnciennes.h"
#include "tests/support/store/AideStore.h"
#include "core/base/Unicode.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/stored/core/TableVlt_TexteVltAvant1200.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {
namespace test {
namespace {

// Two texts, the first in two chained records (255 "a", then "bb"), and "seul": the layout
// below 11, the ident, a counted text in 256 bytes, the follower's ident.
TBytes TextesEssai() {
  TOctetsBloc O;
  TexteAvant11(O, 2, std::string(255, 'a'), 5);
  TexteAvant11(O, 5, "bb", 0);
  TexteAvant11(O, 6, "seul", 0);
  return O.Octets();
}

class BasesAnciennes : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FEnvironnement = std::make_unique<TEnvironnementBasesAnciennes>(FDossier);
    FParametres.Version = {10, 0, 5, 0};
    FParametres.Proprietaire = 0;  // a base's version record has its fifth word 0
    TBaseAncienneEssai Ecriture;
    EcrireBaseAvant11(*Ecriture.Net, FNom, FParametres,
                      {{u".TLG", TextesEssai()},
                       {u".DEP", OctetsDepartementsAvant11({{11, "69", "Rh\xF4ne"}, {12, "2A", "Corse-du-Sud"}, {13, "7", "Ard\xE8" "che"}})}});
  }
  void TearDown() override { FEnvironnement.reset(); }

  std::unique_ptr<TEnvironnementBasesAnciennes> FEnvironnement;
  TParametresFixesEssai FParametres;
  const String FNom = FDossier.Fichier("ecole.vlt");
};

// A base of 10.0.5 kept one file per table: opened, its parameters, establishment, texts and
// departments (numbers read as normalised codes) converted; every other table holds what a new
// base of the program's version holds, its built-in articles.
TEST_F(BasesAnciennes, UneBaseAvant11OuverteEtConvertieTableParTable) {
  TBaseAncienneEssai Base;
  ASSERT_EQ(StringVersUtf8(Base.Ouvrir(FNom)), "");
  EXPECT_EQ(VersionEnChaine(Base.Net->GetVersionOrigine(), u"."), u"10.0.5.0");
  TBaseXiVlt& X = *Base.Xi;
  EXPECT_EQ(X.Parametres<TParametresAnnee>()->GetAnneeScolaire(), u"2007-2008");
  EXPECT_EQ(X.Parametres<TParametresPropriete>()->GetNomBase(), u"Collège Jean Moulin");
  EXPECT_EQ(X.Parametres<TParametresPropriete>()->GetIdentificateurBase(), 4321u);

  auto& Etablissements = *X.Table<TXiEtablissement>();
  ASSERT_EQ(Etablissements.NombreArticles(), 1u);
  const TypeEtablissement E = Etablissements.Lire(Etablissements.ListeNumeros().front());
  EXPECT_EQ(E.Nom, u"College Jean Moulin");
  EXPECT_EQ(E.NumeroRNE, u"0690001A");
  ASSERT_NE(E.NumeroCoordonnees, 0u);
  const TypeCoordonnees Adresse = X.Table<TXiCoordonnees>()->Lire(E.NumeroCoordonnees);
  EXPECT_EQ(Adresse.Adresse1, u"3 rue des Lilas");
  EXPECT_EQ(Adresse.CodePostal, u"69003");
  auto& Villes = *X.Table<TXiVille>();
  ASSERT_EQ(Villes.NombreArticles(), 1u);
  const TypeVille V = Villes.Lire(Villes.ListeNumeros().front());
  EXPECT_EQ(V.Libelle, u"Lyon");

  std::map<Cardinal, String> Textes;
  auto& T = *X.Table<TXiTexteVltAvant1200>();
  for (const Cardinal N : T.ListeNumeros()) Textes[T.Lire(N).Ident] = T.Lire(N).Chaine;
  EXPECT_EQ(Textes, (std::map<Cardinal, String>{{2, String(255, u'a') + u"bb"}, {6, u"seul"}}));

  std::map<String, std::pair<Cardinal, String>> Departements;
  auto& D = *X.Table<TXiDepartement>();
  for (const Cardinal N : D.ListeNumeros()) Departements[D.Lire(N).Code] = {D.Lire(N).Ident, D.Lire(N).Libelle};
  EXPECT_EQ(Departements, (std::map<String, std::pair<Cardinal, String>>{
                              {u"069", {11, u"Rhône"}}, {u"2A", {12, u"Corse-du-Sud"}}, {u"007", {13, u"Ardèche"}}}));

  // Every other table as in a new base.
  TBaseAncienneEssai Nouvelle;
  TRef<IErreur> Erreur;
  Nouvelle.Net->Creer(FDossier.Fichier("nouvelle.vlt"), {}, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  std::map<std::string, Cardinal> Attendus = Nouvelle.Nombres();
  Attendus["TXiTexteVltAvant1200"] = 2;
  Attendus["TXiCoordonnees"] = 1;  // the establishment's address and town
  Attendus["TXiVille"] = 1;
  Attendus["TXiDepartement"] = 3;
  std::map<std::string, Cardinal> Lus = Base.Nombres();
  for (const auto& [Table, Nombre] : Attendus) EXPECT_EQ(Lus[Table], Nombre) << Table;
}

// A base converted from 10.0.5 is saved in the current layout and the copy opens with what was
// converted: its teachers, the built-in empty one and one read (its layout holds no status), hold
// the definitive status (the statuses' built-in ones are made after the teachers are read in such
// a base, and a teacher needs a status to be written).
TEST_F(BasesAnciennes, UneBaseAvant11ConvertieSEnregistreEtSeRouvre) {
  TOctetsBloc Autorisations, Infos, Professeurs;
  AutorisationProfesseurAvant11(Autorisations, 3, u"Profil");
  InfosProfesseurAvant11(Infos, {40, "mcurie", "radium", false, u"NUM", "entcurie", u"", 0, u"C1"});
  ProfesseurAvant11(Professeurs, 7, 3, u"Curie", u"Marie", 40);
  {
    TBaseAncienneEssai Ecriture;
    EcrireBaseAvant11(*Ecriture.Net, FNom, FParametres,
                      {{u".AUP", Autorisations.Octets()}, {u".IFP", Infos.Octets()}, {u".PRO", Professeurs.Octets()}});
  }
  TBaseAncienneEssai Relue;
  {
    TBaseAncienneEssai Base;
    ASSERT_EQ(StringVersUtf8(Base.Ouvrir(FNom)), "");
    ASSERT_EQ(EcartsCopieEnregistree(Base, FDossier.Fichier("copie.vlt"), Relue), "");
  }
  const std::map<std::string, Cardinal> Lues = Relue.Nombres();
  EXPECT_EQ(Lues.at("TXiEtablissement"), 1u);
  EXPECT_EQ(Relue.Xi->Parametres<TParametresPropriete>()->GetNomBase(), u"Collège Jean Moulin");
  auto& Lus = *Relue.Xi->Table<TXiProfesseur>();
  const Cardinal Definitif = Relue.Xi->Table<TXiStatut>()->GetStatutDefinitif();
  ASSERT_NE(Definitif, 0u);
  ASSERT_NE(Lus.NumeroProfesseurVide(), 0u);
  EXPECT_EQ(Lus.Lire(Lus.NumeroProfesseurVide()).NumeroStatut, Definitif);
  const Cardinal Curie = Lus.NumeroDeIdent(7);
  ASSERT_NE(Curie, 0u);
  EXPECT_EQ(Lus.Lire(Curie).Nom, u"Curie");
  EXPECT_EQ(Lus.Lire(Curie).NumeroStatut, Definitif);
}

// A base of 10.5, whose files begin with the later 316-byte header (the main file, then each
// per-table file with its identifier counter), reads the same parameters and records.
TEST_F(BasesAnciennes, UneBaseAvant11AvecEntetesEstLueDeMeme) {
  FParametres.Version = {10, 5, 0, 0};
  const String Nom = FDossier.Fichier("entetes.vlt");
  {
    TBaseAncienneEssai Ecriture;
    EcrireBaseAvant11(*Ecriture.Net, Nom, FParametres, {{u".DEP", OctetsDepartementsAvant11({{11, "69", "Rh\xF4ne"}})}},
                      "{BASE-ESSAI}");
  }
  TBaseAncienneEssai Base;
  ASSERT_EQ(StringVersUtf8(Base.Ouvrir(Nom)), "");
  EXPECT_EQ(VersionEnChaine(Base.Net->GetVersionOrigine(), u"."), u"10.5.0.0");
  EXPECT_EQ(Base.Xi->Parametres<TParametresAnnee>()->GetAnneeScolaire(), u"2007-2008");
  auto& D = *Base.Xi->Table<TXiDepartement>();
  ASSERT_EQ(D.NombreArticles(), 1u);
  EXPECT_EQ(D.Lire(D.ListeNumeros().front()).Code, u"069");
}

// The main file cut short, at its header's bounds, every 32 bytes and just before its optional
// trailing record: refused with a message, nothing loaded, every file as it was. (Its fixed
// layout is cut at every byte by the parameters' own tests; the per-table files' cuts are their
// table's, a trailing partial record not being read.)
TEST_F(BasesAnciennes, UneBaseAvant11CoupeeEstRefuseeSansRienChanger) {
  const TBytes Complet = OctetsParametresFixes(FParametres);
  const std::string TextesAvant = FDossier.Lire("ecole.TLG");
  TBaseAncienneEssai Base;
  std::set<size_t> Tailles = {1, 9, 63, 64, Complet.size() - 65};
  for (size_t Taille = 0; Taille < Complet.size() - 64; Taille += 32) Tailles.insert(Taille);
  for (const size_t Taille : Tailles) {
    SCOPED_TRACE(Taille);
    const TBytes Coupe(Complet.begin(), Complet.begin() + static_cast<std::ptrdiff_t>(Taille));
    EcrireOctetsFichier(FNom, Coupe);
    EXPECT_NE(StringVersUtf8(Base.Ouvrir(FNom)), "");
    EXPECT_FALSE(Base.Net->EstChargee());
    EXPECT_EQ(FDossier.Lire("ecole.vlt"), std::string(Coupe.begin(), Coupe.end()));
    EXPECT_EQ(FDossier.Lire("ecole.TLG"), TextesAvant);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
