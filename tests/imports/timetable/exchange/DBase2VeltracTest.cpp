/*
 * Checks how the dBASE export is declared, judged and read. Data and files are entered in one
 * table and joined by required or optional links, from which the code works out what is missing or
 * available and which files to read, in which order. The tables must be emptied first, then the
 * items declared, then the links, because a link to an undeclared name is not made. The reading
 * state and the genre of the import are global, so the fixture resets them around each test. A
 * trace of the records read and the post-load calls shows the actual order.
 */
#include "imports/timetable/exchange/DBase2Veltrac.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "tests/support/core/systeme/FichiersDBaseEssai.h"

namespace qv {
namespace {

using test::Enregistrement;
using test::OctetsDBase;
using test::TChampTest;

// Points to the trace of the running test. Apres is a plain function without access to the
// fixture, so it writes through this pointer, which is set in SetUp and null again after TearDown.
std::vector<std::string>* GLus = nullptr;

// A number that is not found is recorded as a failure without stopping the test, and the item then
// comes back as it was built.
TypeFichierOuDonneeKrTDBase Lire(Cardinal ANumero) {
  TypeFichierOuDonneeKrTDBase I;
  EXPECT_TRUE(LireFichierOuDonnee(ANumero, I)) << ANumero;
  return I;
}

// A post-load procedure: the name of the file just read.
void Apres() {
  TypeFichierOuDonneeKrTDBase I;
  // The number of the current file must still name the file just read when its post-load runs. The
  // name obtained is the declared one, so a file delivered in small letters appears here in
  // capitals.
  LireFichierOuDonnee(EtatLectureDBaseKrT.NumeroFichierEnCours, I);
  GLus->push_back("après " + StringVersUtf8(I.NomfichierOuDonnee));
}

// The export: its files by name, each one record holding its own name; every record read and
// every post-load run is written down.
class PiloteDBase : public testing::Test {
 protected:
  void SetUp() override {
    GenreImportEnCours = cGenreImportAucun;
    EtatLectureDBaseKrT.NombreFichiersPresents = 0;
    GLus = &FLus;
  }
  void TearDown() override {
    GenreImportEnCours = cGenreImportAucun;
    GLus = nullptr;
  }

  // Builds files that hold one record with a single column of 20 characters; a longer name would
  // not fit. The record keeps the spelling given, which tells it apart from the declared name in
  // the trace.
  TRef<ICollectionFluxImportExport> Collection(const std::vector<std::string>& ANoms) {
    TRef<ICollectionFluxImportExport> C = Creer<TCollectionFluxImportExport>();
    const std::vector<TChampTest> Champs = {{"NOM", 'C', 20}};
    for (const std::string& Nom : ANoms) {
      const std::string Octets = OctetsDBase(Champs, {Enregistrement(Champs, {Nom})});
      auto* M = new TMemoryStream;
      M->WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
      C->Ajouter(Creer<TFluxImportExport>(Utf8VersString(Nom), M, true, 0, String()));
    }
    return C;
  }
  TypeActionDBase Lecteur() {
    // The reader captures the fixture, so items declared in one test must not be read in another;
    // the tests empty the table before declaring.
    return [this](TFichierDBase& T) {
      FLus.push_back("lu " + StringVersUtf8(T.LireChaine(u"NOM")));
      return false;
    };
  }
  Cardinal Fichier(ICollectionFluxImportExport* C, const String& ANom) {
    return DeclarerFichierOuDonnee(C, true, ANom, u"commentaire", Lecteur(), I_KRT_Tout, Apres);
  }
  Cardinal Donnee(const String& ANom) { return DeclarerFichierOuDonnee(nullptr, false, ANom, {}, {}, I_KRT_Tout); }

  // Professeurs needs KRT_PROF and KRT_MATIERE, and Salles if it can; Cours needs KRT_COURS
  // and Salles if it can; Salles needs KRT_SALLE; a datum without links; KRT_ORPHELIN is
  // linked to nothing.
  void Declarer(ICollectionFluxImportExport* C) {
    InitialiserTableFichiers();
    InitialiserTableLiaisons();
    FProfs = Donnee(u"Professeurs");
    FCours = Donnee(u"Cours");
    FSalles = Donnee(u"Salles");
    FSeule = Donnee(u"Seule");
    FFProf = Fichier(C, u"KRT_PROF.DBF");
    FFMatiere = Fichier(C, u"KRT_MATIERE.DBF");
    FFCours = Fichier(C, u"KRT_COURS.DBF");
    FFSalle = Fichier(C, u"KRT_SALLE.DBF");
    FFOrphelin = Fichier(C, u"KRT_ORPHELIN.DBF");
    DeclarerLiaison(true, u"Professeurs", u"KRT_PROF.DBF", I_KRT_Tout);
    DeclarerLiaison(true, u"Professeurs", u"KRT_MATIERE.DBF", I_KRT_Tout);
    // False marks an optional link. It points to another datum, so Professeurs reaches the room
    // file only through Salles.
    DeclarerLiaison(false, u"Professeurs", u"Salles", I_KRT_Tout);
    DeclarerLiaison(true, u"Cours", u"KRT_COURS.DBF", I_KRT_Tout);
    DeclarerLiaison(false, u"Cours", u"Salles", I_KRT_Tout);
    DeclarerLiaison(true, u"Salles", u"KRT_SALLE.DBF", I_KRT_Tout);
    // Not made: an undeclared end, another kind, a repeat.
    DeclarerLiaison(true, u"Salles", u"KRT_ABSENT.DBF", I_KRT_Tout);
    DeclarerLiaison(true, u"Salles", u"KRT_PROF.DBF", I_KRT_Cours);
    DeclarerLiaison(true, u"Salles", u"KRT_SALLE.DBF", I_KRT_Tout);
  }

  std::vector<std::string> FLus;
  Cardinal FProfs = 0, FCours = 0, FSalles = 0, FSeule = 0;
  Cardinal FFProf = 0, FFMatiere = 0, FFCours = 0, FFSalle = 0, FFOrphelin = 0;
};

TEST_F(PiloteDBase, LectureDansLOrdreDesDependances) {
  // KRT_COURS is absent; the others are present, one in small letters.
  const auto C = Collection({"KRT_ORPHELIN.DBF", "krt_salle.dbf", "KRT_MATIERE.DBF", "KRT_PROF.DBF"});
  Declarer(C.get());
  // The orphan counts as present although nothing is linked to it, and KRT_COURS does not: 4 of
  // the 5 declared files.
  EXPECT_EQ(EtatLectureDBaseKrT.NombreFichiersPresents, 4u);
  EXPECT_TRUE(Lire(FFSalle).Actif);
  EXPECT_FALSE(Lire(FFCours).Actif);

  // Expected answers for one item. The two last rows use numbers that match no item, 0 and one
  // past the end, and must get false three times instead of failing.
  struct TCas {
    const char* Nom;
    Cardinal Numero;
    bool Manquant, Obligatoire, Disponible;
  };
  for (const TCas& K : std::vector<TCas>{{"Professeurs", FProfs, false, true, true},
                                         // Its required file is absent; its optional Salles is chosen.
                                         {"Cours", FCours, true, true, true},
                                         {"Salles", FSalles, false, true, true},
                                         {"Seule", FSeule, false, false, false},
                                         {"KRT_COURS", FFCours, true, true, false},
                                         {"KRT_SALLE", FFSalle, false, true, true},
                                         {"KRT_ORPHELIN", FFOrphelin, false, false, true},
                                         {"aucun", 0, false, false, false},
                                         {"au-delà", 99, false, false, false}}) {
    EXPECT_EQ(EstManquant(K.Numero), K.Manquant) << K.Nom;
    EXPECT_EQ(EstObligatoire(K.Numero), K.Obligatoire) << K.Nom;
    EXPECT_EQ(EstDisponible(K.Numero), K.Disponible) << K.Nom;
  }
  EXPECT_FALSE(FichiersObligatoiresPresents());
  EXPECT_EQ(NombreDonnees(), 4u);
  // The datum's own files come first in the order of their links, then those reached through
  // Salles. For Cours the absent file is left out, which leaves the room file alone.
  EXPECT_EQ(CollecterFichiers(FProfs), (std::vector<Cardinal>{FFProf, FFMatiere, FFSalle}));
  EXPECT_EQ(CollecterFichiers(FCours), (std::vector<Cardinal>{FFSalle}));
  // The split is written to the shared reading state and covers direct links only: Salles appears
  // as a datum, not as its file.
  RepartirDependances(FCours);
  EXPECT_EQ(EtatLectureDBaseKrT.DependancesObligatoires, (std::vector<Cardinal>{FFCours}));
  EXPECT_EQ(EtatLectureDBaseKrT.DependancesFacultatives, (std::vector<Cardinal>{FSalles}));
  // A new split replaces the former lists. A file depends on nothing, so the FFCours left by the
  // previous call must be gone.
  RepartirDependances(FFSalle);
  EXPECT_TRUE(EtatLectureDBaseKrT.DependancesObligatoires.empty());

  // Cours is skipped, its optional Salles read once through Professeurs; KRT_ORPHELIN, present
  // but needed by no datum, is never read.
  LireLesFichiersKrTDBase(C.get());
  EXPECT_EQ(FLus, (std::vector<std::string>{"lu KRT_PROF.DBF", "après KRT_PROF.DBF", "lu KRT_MATIERE.DBF",
                                            "après KRT_MATIERE.DBF", "lu krt_salle.dbf", "après KRT_SALLE.DBF"}));
  // The number of the last file read stays in the state after the run.
  EXPECT_EQ(EtatLectureDBaseKrT.NumeroFichierEnCours, FFSalle);

  // Salles unticked: Professeurs still reads its own files, not the rooms.
  FLus.clear();
  TypeFichierOuDonneeKrTDBase Salles = Lire(FSalles);
  Salles.Actif = false;
  ASSERT_TRUE(TableFichiersKrTDBase().Modifier(FSalles, Salles));
  LireLesFichiersKrTDBase(C.get());
  EXPECT_EQ(FLus, (std::vector<std::string>{"lu KRT_PROF.DBF", "après KRT_PROF.DBF", "lu KRT_MATIERE.DBF",
                                            "après KRT_MATIERE.DBF"}));
  // Its required file is absent and its optional datum is now unticked, so Cours has nothing left
  // to offer.
  EXPECT_FALSE(EstDisponible(FCours));
}

TEST_F(PiloteDBase, CollectionVideRienNEstLu) {
  const auto C = Collection({});
  Declarer(C.get());
  EXPECT_EQ(EtatLectureDBaseKrT.NombreFichiersPresents, 0u);
  for (Cardinal F : {FFProf, FFMatiere, FFCours, FFSalle, FFOrphelin}) EXPECT_TRUE(EstManquant(F));
  for (Cardinal D : {FProfs, FCours, FSalles}) EXPECT_TRUE(EstManquant(D));
  // A datum without links has no file to lack, so it is not missing even when the collection is
  // empty.
  EXPECT_FALSE(EstManquant(FSeule));
  LireLesFichiersKrTDBase(C.get());
  EXPECT_TRUE(FLus.empty());
}

TEST_F(PiloteDBase, DeclarationsRepeteesEtRangs) {
  InitialiserTableFichiers();
  const Cardinal Eleves = Donnee(u"Élèves");
  ASSERT_NE(Eleves, 0u);
  EXPECT_EQ(Lire(Eleves).RangCreation, 1u);
  EXPECT_TRUE(Lire(Eleves).Actif);
  // The same kind and name in other letters is refused, the counter unchanged.
  EXPECT_EQ(Donnee(u"éLÈVES"), 0u);
  const Cardinal Fichier1 = Fichier(nullptr, u"KRT_ELEVE.DBF");
  ASSERT_NE(Fichier1, 0u);
  // Data and files share one counter, and a file gets 2000 more, which sorts files after data. The
  // refused repeat used no number, so this second item has 2 + 2000 = 2002 and the next datum has
  // 3.
  EXPECT_EQ(Lire(Fichier1).RangCreation, 2002u);
  EXPECT_EQ(Lire(Fichier1).NomComplet, u"KRT_ELEVE.DBF");
  EXPECT_EQ(Lire(Fichier1).Commentaire, u"commentaire");
  // Without a collection the file cannot be found and stays inactive, whereas a datum is active as
  // soon as it is declared.
  EXPECT_FALSE(Lire(Fichier1).Actif);
  EXPECT_EQ(ChercherFichierOuDonnee(I_KRT_Tout, u"krt_eleve.dbf"), Fichier1);
  // Another kind takes the same name.
  const Cardinal Autre = DeclarerFichierOuDonnee(nullptr, false, u"Élèves", {}, {}, I_KRT_Eleve);
  ASSERT_NE(Autre, 0u);
  EXPECT_EQ(Lire(Autre).RangCreation, 3u);
  InitialiserTableFichiers();
  EXPECT_EQ(ChercherFichierOuDonnee(I_KRT_Tout, u"Élèves"), 0u);
  // Emptying the table also restarts the counter, so the first rank is 1 again.
  EXPECT_EQ(Lire(Donnee(u"Cours")).RangCreation, 1u);
}

TEST_F(PiloteDBase, HauteurDesLignes) {
  const auto C = Collection({"KRT_PROF.DBF"});
  Declarer(C.get());
  // Outside a build from the timetabling product no item is detailed.
  for (Integer Rang = -1; Rang <= 10; ++Rang) EXPECT_EQ(HauteurDetail(Rang), 20) << Rang;

  GenreImportEnCours = cGenreImportConstructionKRT;
  Declarer(C.get());
  // By rank: the data in their order, then the files.
  const std::vector<Integer> Attendu = {40, 20, 20, 0, 0, 0, 0, 0, 0, 20};
  for (Integer Rang = 0; Rang < static_cast<Integer>(Attendu.size()); ++Rang)
    EXPECT_EQ(HauteurDetail(Rang), Attendu[static_cast<size_t>(Rang)]) << Rang;
}

// A table that is no dBASE file is reported and ends its own reading only.
TEST_F(PiloteDBase, TableIllisibleSignaleeLesAutresLues) {
  auto C = Collection({"B.DBF"});
  auto* M = new TMemoryStream;
  M->WriteBuffer("pas une table", 13);
  C->Ajouter(Creer<TFluxImportExport>(u"A.DBF", M, true, 0, String()));
  InitialiserTableFichiers();
  InitialiserTableLiaisons();
  Donnee(u"X");
  // The unreadable table is declared and linked first, so that B.DBF is read only if the run goes
  // on after the failure.
  Fichier(C.get(), u"A.DBF");
  Fichier(C.get(), u"B.DBF");
  DeclarerLiaison(true, u"X", u"A.DBF", I_KRT_Tout);
  DeclarerLiaison(true, u"X", u"B.DBF", I_KRT_Tout);
  std::vector<String> Signales;
  LireLesFichiersKrTDBase(C.get(), [&](const String& AMessage) { Signales.push_back(AMessage); });
  EXPECT_EQ(Signales.size(), 1u);
  // The post-load of A.DBF still runs although none of its records was read.
  EXPECT_EQ(FLus, (std::vector<std::string>{"après A.DBF", "lu B.DBF", "après B.DBF"}));
}

TEST_F(PiloteDBase, UnCycleDeDonneesNeBouclePas) {
  const auto C = Collection({"A.DBF"});
  InitialiserTableFichiers();
  InitialiserTableLiaisons();
  const Cardinal X = Donnee(u"X"), Y = Donnee(u"Y");
  const Cardinal A = Fichier(C.get(), u"A.DBF");
  DeclarerLiaison(true, u"X", u"Y", I_KRT_Tout);
  DeclarerLiaison(true, u"Y", u"X", I_KRT_Tout);
  DeclarerLiaison(true, u"Y", u"A.DBF", I_KRT_Tout);
  // X and Y require each other, so the walk must stop at an item it has already met; that return
  // to X does not count as something missing.
  EXPECT_FALSE(EstManquant(X));
  EXPECT_TRUE(EstDisponible(Y));
  EXPECT_EQ(CollecterFichiers(X), (std::vector<Cardinal>{A}));
  LireLesFichiersKrTDBase(C.get());
  // Both data lead to A.DBF, yet it is read once.
  EXPECT_EQ(FLus, (std::vector<std::string>{"lu A.DBF", "après A.DBF"}));
}

}  // namespace
}  // namespace qv
