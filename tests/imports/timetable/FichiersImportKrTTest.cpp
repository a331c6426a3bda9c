// The file lists of the timetable import (which files are declared, in which order the driver
// reads them) and the run inside one base transaction, over tiny tables written by the dBASE
// writer.
#include "imports/timetable/FichiersImportKrT.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Unicode.h"
#include "imports/timetable/LecteursCalendrierKrT.h"
#include "imports/timetable/exchange/DBase2Veltrac.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "school/services/communication/ServiceParametresGrille.interface.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "tests/imports/timetable/AideImportKrT.h"
#include "tests/imports/timetable/TableDBaseEssai.h"

namespace qv {
namespace test {
namespace {

using V = TGestionVersionImportDonneesExternes;

// Every file of a build from an export past every version threshold, in the order the build
// reads them.
const std::vector<std::string> COrdreConstructionKrT = {
    "KRT_CONSTANTE.DBF", "KRT_LIBELLEHEURE.DBF", "KRT_PERIODE.DBF", "KRT_NIVEAU.DBF", "KRT_CIVILITE.DBF",
    "KRT_REGIME.DBF", "KRT_MATIERE.DBF", "KRT_DISCIPLINE.DBF", "KRT_DEPARTEMENT.DBF", "KRT_VILLE.DBF",
    "KRT_PAYS.DBF", "KRT_PROFESSEUR.DBF", "KRT_MOTIFDABSENCE.DBF", "KRT_ABSENCE.DBF", "KRT_CLASSE.DBF",
    "KRT_GROUPE.DBF", "KRT_PARTITION.DBF", "KRT_PARTIE.DBF", "KRT_COURS.DBF", "KRT_RELATIONCOURS.DBF",
    "KRT_SALLE.DBF", "KRT_ANNULATIONCOURS.DBF", "KRT_RELATIONCOURSSUBSTITUT.DBF", "KRT_ETIQUETTECOURS.DBF",
    "KRT_RELATIONCOURSETIQUETTE.DBF", "KRT_MEF.DBF", "KRT_RELATIONCLASSEMEF.DBF", "KRT_JOURFERIE.DBF",
    "KRT_STATUTELEVE.DBF", "KRT_PROVENANCE.DBF", "KRT_MOTIFSORTIE.DBF", "KRT_RELATIONGROUPEELEVE.DBF",
    "KRT_ELEVE.DBF", "KRT_MATIEREELEVE.DBF", "KRT_SITUATION.DBF", "KRT_PROFESSION.DBF", "KRT_LIENPARENTE.DBF",
    "KRT_RESPONSABLE.DBF", "KRT_RELATIONELEVERESPONSABLE.DBF", "KRT_CALENDRIER.DBF", "KRT_ETAB.DBF",
    "KRT_SESSIONCONSEIL.DBF", "KRT_CONSEILDECLASSE.DBF"};

// An export of empty tables of those names.
TRef<ICollectionFluxImportExport> ExportVide(const std::vector<std::string>& ANoms) {
  // One IDENT column and no row is enough, since these tests look at which files are present and
  // not at their content.
  TRef<ICollectionFluxImportExport> C = Creer<TCollectionFluxImportExport>();
  for (const std::string& Nom : ANoms) C->Ajouter(TTableDBaseEssai(Utf8VersString(Nom), "IDENT:N6", {}).FFlux);
  return C;
}

// Takes the list by value, so the shared constant is left whole for the other tests.
std::vector<std::string> Sauf(std::vector<std::string> ANoms, const std::string& ANom) {
  std::erase(ANoms, ANom);
  return ANoms;
}

// The type is kept beside the name because one file may be declared under several data and read
// once for each.
struct TItemLu {
  TypeDonneeImportKRT Type;
  std::string Nom;
};

// The files the driver's walk reads, in order: each datum not missing, by record number, its
// present files depth first, each once.
std::vector<TItemLu> FichiersLus() {
  // Rebuilds the reading order from the lists. Records are numbered from 1, and the walk stops at
  // the first number that cannot be read. Duplicates are removed by record number and not by name,
  // so KRT_PROFESSEUR.DBF declared under two data counts twice, while one record linked to two
  // data counts once, at its first place.
  std::vector<Cardinal> Numeros;
  TypeFichierOuDonneeKrTDBase I;
  for (Cardinal N = 1; LireFichierOuDonnee(N, I); ++N)
    if (!I.EstFichier && !EstManquant(N))
      for (Cardinal F : CollecterFichiers(N))
        if (std::find(Numeros.begin(), Numeros.end(), F) == Numeros.end()) Numeros.push_back(F);
  std::vector<TItemLu> Lus;
  for (Cardinal F : Numeros) {
    LireFichierOuDonnee(F, I);
    Lus.push_back({I.TypeDImport, StringVersUtf8(I.NomfichierOuDonnee)});
  }
  return Lus;
}
std::vector<std::string> NomsLus() {
  std::vector<std::string> Noms;
  for (const TItemLu& I : FichiersLus()) Noms.push_back(I.Nom);
  return Noms;
}
// Number 0 means not found. Declared is weaker than read: a file can be in the list without any
// datum linking to it.
bool Declare(TypeDonneeImportKRT AType, const String& ANom) { return ChercherFichierOuDonnee(AType, ANom) != 0; }

// The import's kind, selection, version and file lists are global, so each test sets them through
// Importer and the fixture puts them back.
class ListesFichiersKrT : public testing::Test {
 protected:
  void TearDown() override {
    // Without this reset, the kind, the selection, the version and the lists of one test would
    // still be in place for the next.
    GenreImportEnCours = cGenreImportAucun;
    DonneesImportSelectionnees = {};
    V::InitialiserVersionImport(false, true);
    EtatCalendrierKrT.RAZ();
    InitialiserTableFichiers();
    InitialiserTableLiaisons();
  }
  void Importer(Byte AGenre, TypeSetDonneeImportKRT ADonnees, const TypeVersion& AVersion,
                const std::vector<std::string>& AFichiers) {
    // These globals have to be set before the search for files: it receives the export alone, so
    // the kind, the data and the version reach it through them.
    GenreImportEnCours = AGenre;
    DonneesImportSelectionnees = ADonnees;
    V::SetVersionLue(AVersion);
    // Kept in a member so that the export lives as long as the test that reads the lists.
    FExport = ExportVide(AFichiers);
    EXPECT_TRUE(ChercherFichiersKrTDBase(FExport.get()));
  }
  TRef<ICollectionFluxImportExport> FExport;
};

const TypeVersion CKrT2012 = CreerVersion({22}, CNomProduitKrT);
const TypeVersion CZQ2011 = CreerVersion({9, 0, 0, 0}, CNomProduitZQ);
const TypeSetDonneeImportKRT CTout = {I_KRT_Tout};

TEST_F(ListesFichiersKrT, UneConstructionLitLesFichiersDansLOrdreDesDependances) {
  std::vector<std::string> Fichiers = COrdreConstructionKrT;
  Fichiers.push_back("KRT_INSPECTEUR.DBF");  // declared, linked to no datum: never read
  Importer(cGenreImportConstructionKRT, CTout, CKrT2012, Fichiers);
  // Compares the whole list, so a missing file, an extra one, a double reading or a changed order
  // all fail.
  EXPECT_EQ(NomsLus(), COrdreConstructionKrT);
  // Shows that the inspectors' absence from the reading comes from the missing link and not from a
  // missing declaration.
  EXPECT_TRUE(Declare(I_KRT_Tout, u"KRT_INSPECTEUR.DBF"));
  // Past 2008 the precisions and resource relations are no longer files of the export.
  EXPECT_FALSE(Declare(I_KRT_Tout, u"KRT_PRECISION.DBF"));
  EXPECT_FALSE(Declare(I_KRT_Tout, u"KRT_RELATIONRESSOURCE.DBF"));
}

TEST_F(ListesFichiersKrT, SansPeriodesLesConstantesNeSontPasLuesMaisLesJoursFeriesLeSont) {
  // The constants and hour labels are still in this export. Taking the periods away is enough to
  // make the datum that groups them count as missing, so they go unread too, while the holidays do
  // not depend on it.
  Importer(cGenreImportConstructionKRT, CTout, CKrT2012, Sauf(COrdreConstructionKrT, "KRT_PERIODE.DBF"));
  const std::vector<std::string> Lus = NomsLus();
  for (const char* N : {"KRT_CONSTANTE.DBF", "KRT_LIBELLEHEURE.DBF", "KRT_PERIODE.DBF"})
    EXPECT_EQ(std::count(Lus.begin(), Lus.end(), N), 0) << N;
  EXPECT_EQ(std::count(Lus.begin(), Lus.end(), "KRT_JOURFERIE.DBF"), 1);
}

TEST_F(ListesFichiersKrT, UneExportAncienneLitSesFichiersDAvant2008) {
  // Version 12: before 2008, the older course handling and identities.
  Importer(cGenreImportConstructionKRT, CTout, CreerVersion({12}, CNomProduitKrT),
           {"KRT_CONSTANTE.DBF", "KRT_LIBELLEHEURE.DBF", "KRT_PERIODE.DBF", "KRT_MATIERE.DBF",
            "KRT_PROFESSEUR.DBF", "KRT_CLASSE.DBF", "KRT_GROUPE.DBF", "KRT_PARTITION.DBF", "KRT_PARTIE.DBF",
            "KRT_PRECISION.DBF", "KRT_RELATIONRESSOURCE.DBF", "KRT_COURS.DBF", "KRT_RELATIONCOURS.DBF",
            "KRT_SALLE.DBF", "KRT_ANNULATIONCOURS.DBF", "KRT_LIEU.DBF", "KRT_ELEVE.DBF",
            "KRT_RESPONSABLESELEVE.DBF", "KRT_RELATIONELEVERESPONSABLE.DBF"});
  const std::vector<std::string> Lus = NomsLus();
  // Tests for exactly one reading, so a false answer means zero or several.
  const auto Lu = [&](const char* N) { return std::count(Lus.begin(), Lus.end(), N) == 1; };
  EXPECT_TRUE(Lu("KRT_PRECISION.DBF"));
  EXPECT_TRUE(Lu("KRT_RELATIONRESSOURCE.DBF"));
  EXPECT_TRUE(Lu("KRT_LIEU.DBF"));
  EXPECT_TRUE(Lu("KRT_RESPONSABLESELEVE.DBF"));
  // This file is in the export and still goes unread: at this version the guardians come from
  // KRT_RESPONSABLESELEVE.DBF instead.
  EXPECT_FALSE(Lu("KRT_RELATIONELEVERESPONSABLE.DBF"));
  EXPECT_FALSE(Lu("KRT_ANNULATIONCOURS.DBF"));  // the older courses have no cancellations
  EXPECT_FALSE(Declare(I_KRT_Tout, u"KRT_DEPARTEMENT.DBF"));
}

TEST_F(ListesFichiersKrT, ProfesseursEtCoursLisentDeuxFoisLesProfesseurs) {
  // Both data need the teachers. Each declares its own entry for them, which is why the same file
  // comes up twice in the walk.
  Importer(cGenreImportRecuperationKRT, {I_KRT_MAJProfesseur, I_KRT_Cours}, CKrT2012, COrdreConstructionKrT);
  EXPECT_TRUE(Declare(I_KRT_MAJProfesseur, u"Professeurs"));
  EXPECT_TRUE(Declare(I_KRT_Cours, u"Professeurs"));
  std::vector<TypeDonneeImportKRT> Lectures;
  for (const TItemLu& I : FichiersLus())
    if (I.Nom == "KRT_PROFESSEUR.DBF") Lectures.push_back(I.Type);
  // The order counts as well: the teachers' update is read before the courses.
  EXPECT_EQ(Lectures, (std::vector<TypeDonneeImportKRT>{I_KRT_MAJProfesseur, I_KRT_Cours}));
}

TEST_F(ListesFichiersKrT, LesElevesDuBlocDesCoursSeulementSansLesEleves) {
  struct Cas {
    TypeSetDonneeImportKRT Donnees;
    bool EleveDansCours, EleveDansEleves;
  } const Table[] = {
      {{I_KRT_Cours}, true, false},
      {{I_KRT_Cours, I_KRT_Eleve}, false, true},
      {{I_KRT_Cours, I_KRT_MAJEleve}, false, true},
  };
  // Importer runs once per row in the same test, so the lists have to be rebuilt at each search.
  // An entry left from the first row would make the students appear under the courses in the
  // second, where false is expected.
  for (const Cas& C : Table) {
    Importer(cGenreImportRecuperationKRT, C.Donnees, CKrT2012, COrdreConstructionKrT);
    EXPECT_EQ(Declare(I_KRT_Cours, u"KRT_ELEVE.DBF"), C.EleveDansCours);
    EXPECT_EQ(Declare(I_KRT_Eleve, u"KRT_ELEVE.DBF"), C.EleveDansEleves);
  }
}

TEST_F(ListesFichiersKrT, UneMiseAJourDuProduitDePlanificationSansPrecisionsNiPeriodesNiNiveaux) {
  // The same selection for the four kinds, so the differences come from the product and its
  // version.
  const TypeSetDonneeImportKRT Donnees = {I_KRT_Cours, I_KRT_Eleve, I_KRT_MAJProfesseur};
  struct Cas {
    Byte Genre;
    TypeVersion Version;
    bool Complet;  // precisions, periods, levels, regimes and MEFs declared
  } const Table[] = {
      {cGenreImportRecuperationZQ, CZQ2011, false},
      {cGenreImportMAJAutoCoursZQ, CZQ2011, false},
      {cGenreImportRecuperationKRT, CKrT2012, true},
      {cGenreImportMAJAutoCoursKRT, CKrT2012, true},
  };
  // The planning product gives its resource relations as a file.
  std::vector<std::string> Fichiers = COrdreConstructionKrT;
  // Added to all four exports, although a build past 2008 does not declare it.
  Fichiers.push_back("KRT_RELATIONRESSOURCE.DBF");
  for (const Cas& C : Table) {
    Importer(C.Genre, Donnees, C.Version, Fichiers);
    // A Byte would print as a character in the failure messages, hence the int.
    const int G = C.Genre;
    // The names without extension are those of data and the .DBF ones those of files; Declare
    // looks both up in the same list.
    EXPECT_EQ(Declare(I_KRT_Cours, u"Précisions"), C.Complet) << G;
    EXPECT_EQ(Declare(I_KRT_Cours, u"KRT_PERIODE.DBF"), C.Complet) << G;
    for (const char16_t* N : {u"Niveaux", u"Régimes", u"Mefs", u"Relations classe / mef", u"KRT_MEF.DBF"})
      EXPECT_EQ(Declare(I_KRT_Eleve, N), C.Complet) << G << " " << StringVersUtf8(N);
    EXPECT_EQ(Declare(I_KRT_MAJProfesseur, u"KRT_DISCIPLINE.DBF"), C.Complet) << G;
    // The rest of the blocks is there in both products.
    EXPECT_TRUE(Declare(I_KRT_Cours, u"KRT_COURS.DBF")) << G;
    EXPECT_TRUE(Declare(I_KRT_Eleve, u"Elèves")) << G;
    const std::vector<std::string> Lus = NomsLus();
    // One reading exactly, even though the courses' block differs between the two products.
    EXPECT_EQ(std::count(Lus.begin(), Lus.end(), "KRT_COURS.DBF"), 1) << G;
  }
}

TEST_F(ListesFichiersKrT, LesAutresGenresNeDeclarentRienEtLEtatDuCalendrierRepart) {
  for (const Byte Genre : {cGenreImportAucun, cGenreImportConstructionGEP, cGenreImportAbsencesDBase}) {
    // Values other than the defaults are set before each kind, so the checks below can tell a
    // reset from a state that was not touched.
    EtatCalendrierKrT.DecalageSemainesKrT = 5;
    EtatCalendrierKrT.DebutSemaineKrT = 100;
    EtatCalendrierKrT.PremiereSemaineImportKrT = 6;
    EtatCalendrierKrT.NombreSemainesImportKrT = 40;
    EtatCalendrierKrT.RangPlaceLibelleKrT = 3;
    Importer(Genre, CTout, CKrT2012, COrdreConstructionKrT);
    TypeFichierOuDonneeKrTDBase I;
    // No record 1 means an empty list, since the numbering starts there.
    EXPECT_FALSE(LireFichierOuDonnee(1, I)) << int(Genre);
    EXPECT_EQ(EtatCalendrierKrT.DecalageSemainesKrT, 0);
    EXPECT_EQ(EtatCalendrierKrT.DebutSemaineKrT, 0);
    // The reset does not put everything to 0: the first week goes back to 1 and the number of
    // weeks to 52, which is the whole year.
    EXPECT_EQ(EtatCalendrierKrT.PremiereSemaineImportKrT, 1);
    EXPECT_EQ(EtatCalendrierKrT.NombreSemainesImportKrT, 52);
    EXPECT_EQ(EtatCalendrierKrT.RangPlaceLibelleKrT, 0);
  }
}

// ---- the run ----

class ImportDonneesKrT : public ImportKrTEssai {
 protected:
  // Puts the same import globals back as the fixture above, before the parent takes the base down.
  void TearDown() override {
    GenreImportEnCours = cGenreImportAucun;
    DonneesImportSelectionnees = {};
    V::InitialiserVersionImport(false, true);
    EtatCalendrierKrT.RAZ();
    InitialiserTableFichiers();
    InitialiserTableLiaisons();
    ImportKrTEssai::TearDown();
  }
  // A build from an export of a civility and a subject whose COULEUR is of the given type (or,
  // with AOctetsMatiere, a subject table of those bytes).
  bool Construire(const std::string& AChampCouleur, const std::string& ACouleur,
                  const std::string& AOctetsMatiere = {}, Byte AGenre = cGenreImportConstructionKRT,
                  TypeSetDonneeImportKRT ADonnees = CTout) {
    // Kind, data and version have to be in place before the search for files and the creation of
    // the context further down.
    GenreImportEnCours = AGenre;
    DonneesImportSelectionnees = ADonnees;
    V::SetVersionLue(CKrT2012);
    TRef<ICollectionFluxImportExport> C = Creer<TCollectionFluxImportExport>();
    // The civilities come before the subjects in the reading order, so this record is already
    // written when a faulty subject stops the run. Its presence in the base tells whether the run
    // was kept or undone.
    C->Ajouter(TTableDBaseEssai(u"KRT_CIVILITE.DBF", "IDENT:N6 NOM:C20", {{"1", "Docteur"}}).FFlux);
    // Given bytes replace the whole subject table, and the two COULEUR arguments are then not
    // used.
    if (!AOctetsMatiere.empty()) {
      auto* M = new TMemoryStream;
      M->WriteBuffer(AOctetsMatiere.data(), static_cast<Int64>(AOctetsMatiere.size()));
      C->Ajouter(Creer<TFluxImportExport>(u"KRT_MATIERE.DBF", M, true, 0, String()));
    } else {
      C->Ajouter(
          TTableDBaseEssai(u"KRT_MATIERE.DBF", "IDENT:N6 COULEUR:" + AChampCouleur + " CODE:C10 LIBELLE:C20",
                           {{"1", ACouleur, "MATH", "Maths"}})
              .FFlux);
    }
    ChercherFichiersKrTDBase(C.get());
    // A new context for each run, so no state passes from one call of Construire to the next.
    FContexte = std::make_unique<TContexteImportKrT>(FTables);
    FContexte->AfficherMessage = [this](const String& M) { FMessages.push_back(StringVersUtf8(M)); };
    if (FInterrompre) FContexte->InterruptionDemandee = [] { return true; };
    // Set after the constant interruption, so FLoquet wins when both are given.
    if (FLoquet) FContexte->InterruptionDemandee = FLoquet;
    // The answer is true when the run failed or was interrupted and false when it went through,
    // hence the EXPECT_FALSE of the successful build.
    return ImporterDonneesKrT(C.get(), nullptr, *FContexte);
  }
  // Walks the table record by record and stops at the first civility with that name.
  bool CiviliteEnBase(const String& ANom) {
    TXiCivilite& T = *FBase->Table<TXiCivilite>();
    TypeParcoursXi P;
    T.InitialiserParcours(P);
    TypeCivilite R;
    while (T.SuivantEtLire(P, R))
      if (R.Nom == ANom) return true;
    return false;
  }
  std::vector<std::string> FMessages;
  bool FInterrompre = false;
  std::function<bool()> FLoquet;
};

TEST_F(ImportDonneesKrT, UneConstructionReussieEstValidee) {
  // The message list is tested before front() because the run may fail without having said
  // anything.
  EXPECT_FALSE(Construire("N6", "255")) << (FMessages.empty() ? "" : FMessages.front());
  EXPECT_TRUE(CiviliteEnBase(u"Docteur"));
  EXPECT_EQ(ImportConseilsDeClasseEnCours, nullptr);
}

TEST_F(ImportDonneesKrT, UnChampDUnAutreTypeEchoueEtAnnuleTouteLaLecture) {
  // COULEUR is a text column here instead of a numeric one, so the fault appears when the
  // subject's value is read, after the civility has been.
  EXPECT_TRUE(Construire("C10", "rouge"));
  // The civility read before the faulty subject is not kept either.
  EXPECT_FALSE(CiviliteEnBase(u"Docteur"));
  // One fault gives one message, which has to name the file, the field and the record for the user
  // to find it.
  ASSERT_EQ(FMessages.size(), 1u);
  for (const char* Morceau : {"KRT_MATIERE.DBF", "COULEUR", "1"})
    EXPECT_NE(FMessages.front().find(Morceau), std::string::npos) << FMessages.front();
}

TEST_F(ImportDonneesKrT, UneInterruptionEntreDeuxEnregistrementsAnnule) {
  // The request is true from the first time it is asked, so the run stops without any fault in the
  // data. It answers true and undoes everything, as a failure does.
  FInterrompre = true;
  EXPECT_TRUE(Construire("N6", "255"));
  EXPECT_FALSE(CiviliteEnBase(u"Docteur"));
}

TEST_F(ImportDonneesKrT, UneTableQueLaCoucheDBaseRefuseEchoueEnNommantLeFichier) {
  // The length is given explicitly: 4 bytes and the 13 characters of the text make 17. The two
  // empty arguments are ignored, since the bytes are not empty.
  EXPECT_TRUE(Construire({}, {}, std::string("\x03\x7e\x01\x01pas une table", 17)));
  EXPECT_FALSE(CiviliteEnBase(u"Docteur"));
  // The refusal comes from the table layer, before any field is read, so the message is checked
  // for the file's name alone.
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_NE(FMessages.front().find("KRT_MATIERE.DBF"), std::string::npos) << FMessages.front();
}

TEST_F(ImportDonneesKrT, UneMiseAJourEchoueeEstInscriteApresLAnnulation) {
  // An update and not a build, on the same faulty subject.
  EXPECT_TRUE(Construire("C10", "rouge", {}, cGenreImportRecuperationKRT, {I_KRT_Cours}));
  // The journal's entry is written after the rollback, so it stays.
  TXiInformationBase& T = *FBase->Table<TXiInformationBase>();
  TypeParcoursXi P;
  T.InitialiserParcours(P);
  TypeInformationBase R;
  // Overwritten by each import entry met, so the last one decides. It also stays false when the
  // journal has no such entry, and the check then fails.
  bool Echec = false;
  while (T.SuivantEtLire(P, R))
    if (R.Operation == IBO_ImportKRT) Echec = R.ResultatOperation == IBR_Echec;
  EXPECT_TRUE(Echec);
}

TEST_F(ImportDonneesKrT, LesElevesDUneMiseAJourSontLusSelonLesDonneesChoisies) {
  // The last day of the year is passed before the first one: the year here runs from 1 September
  // 2026 to 3 July 2027.
  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 3),
                                                                    EncodeDate(2026, 9, 1));
  V::SetVersionLue(CKrT2012);
  struct Cas {
    TypeSetDonneeImportKRT Donnees;
    bool Cree;  // the student missing from the base is created
  } const Table[] = {
      {{I_KRT_Cours}, false},  // the courses alone only tie the relations
      {{I_KRT_Eleve}, true},
      {{I_KRT_Cours, I_KRT_Eleve}, true},
  };
  int Rang = 0;
  for (const Cas& C : Table) {
    // A different name for each row (NOIR1, NOIR2, NOIR3), so a student created by one row cannot
    // be found by the next.
    const String Nom = u"NOIR" + IntToStr(++Rang);
    FContexte->Genre = cGenreImportRecuperationKRT;
    FContexte->Donnees = C.Donnees;
    // Declared before the file is walked and alive until the end of the iteration: the action
    // below is obtained by file name alone and is not given the context.
    TLectureKrTEnCours Lecture(*FContexte);
    TTableDBaseEssai T(u"KRT_ELEVE.DBF", "IDENT:N6 NOM:C30 PRENOM:C30 DATEN:D8",
                       {{"10", StringVersUtf8(Nom), "Léo", "20100101"}});
    // The stream has just been written, so it is put back at its start before the reader takes it.
    T.FFlux->GetFlux()->SetPosition(0);
    TFichierDBase Fichier(T.FNom, *T.FFlux->GetFlux());
    Fichier.Parcourir(ActionFichierKrT(u"KRT_ELEVE.DBF", true));
    // The search gives 0 when no student matches the name, first name and birth date, so the
    // comparison says whether the record was created.
    EXPECT_EQ(FBase->Table<TXiEleve>()->ChercherParNomPrenomNaissance(Nom, u"Léo", EncodeDate(2010, 1, 1)) != 0,
              C.Cree)
        << Rang;
  }
}

TEST_F(ImportDonneesKrT, UneExceptionEtrangereAnnuleEtRemonte) {
  // The latch raises at the second record, once the civility has been written.
  int Appels = 0;
  // The first call lets the run go on and the second raises, so the exception comes in the middle
  // of the transaction and not before it.
  FLoquet = [&Appels]() -> bool {
    if (++Appels == 2) throw std::runtime_error("loquet");
    return false;
  };
  // An error of the import itself becomes a message and the answer true. This one is of another
  // type, so it has to reach the caller, with the base rolled back all the same.
  EXPECT_THROW(Construire("N6", "255"), std::runtime_error);
  EXPECT_FALSE(CiviliteEnBase(u"Docteur"));
  // Both are global pointers to helpers of the run in progress. They have to be cleared on the
  // exception's way out too, or the next run would find them still set.
  EXPECT_EQ(ImportConseilsDeClasseEnCours, nullptr);
  EXPECT_EQ(UtilitaireCorrespondanceEleveEnCours, nullptr);
}

// The run goes by what the reading of the export settled, taken once its files are read: the
// course import's weeks and start (the export's IMPDATE, Monday 4 January 2027, the 19th week of
// a year from Monday 31 August 2026 to Friday 2 July 2027, whose last week is the 44th), the
// newer handling and the product's calendar; never by what the context or the version state held
// before (an earlier run's weeks and date here).
TEST_F(ImportDonneesKrT, UneMiseAJourSuitLeDebutEtLeCalendrierQueLaLectureAFixes) {
  // The grid's weeks begin on Monday.
  GetServiceParametresGrille(Liste())->ModifierPremierJourSemaine(2, true);
  // Again the last day first: 2 July 2027, then 31 August 2026.
  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 2), EncodeDate(2026, 8, 31));
  GenreImportEnCours = cGenreImportRecuperationKRT;
  DonneesImportSelectionnees = {I_KRT_Cours};
  TRef<ICollectionFluxImportExport> C = Creer<TCollectionFluxImportExport>();
  // The columns the checks depend on are IMPDATE (the start of the import), PREMDATE and DERDATE
  // (the year), PREJOURSEM (2, as set in the grid) and PLACEPARJ (8 places a day).
  C->Ajouter(TTableDBaseEssai(u"KRT_CONSTANTE.DBF",
                              "VERPROD:C10 VERVERS:N4 VERSOUS:N4 VERREAL:N4 VERSSREA:N4 PREJOURSEM:N1 PREMDATE:D8 "
                              "DERDATE:D8 IMPDATE:D8 DIMANCHE:N1 LUNDI:N1 MARDI:N1 MERCREDI:N1 JEUDI:N1 VENDREDI:N1 "
                              "SAMEDI:N1 PLACEPARH:N2 PLACEPARJ:N3 FINPENSION:N3 DUREESEQ:N4",
                              {{"KRT", "22", "0", "0", "0", "2", "20260831", "20270702", "20270104", "0", "1", "1", "1",
                                "1", "1", "0", "1", "8", "4", "60"}})
                 .FFlux);
  C->Ajouter(TTableDBaseEssai(u"KRT_LIBELLEHEURE.DBF",
                              "AFFICHSEQ:N1 STRHEURDEB:C5 ECRANDEB:N1 IMPRDEB:N1 STRHEURFIN:C5 ECRANFIN:N1 IMPRFIN:N1",
                              {{"0", "08h00", "1", "1", "09h00", "1", "1"}})
                 .FFlux);
  // Reads the version from the export instead of having it set by hand, and has to come before the
  // search for files, which depends on it. A message at this stage fails the test.
  V::RechercheDeLaVersionEtDeLaDateDebutImport(C.get(), true, String(), [](const String& M) { FAIL() << StringVersUtf8(M); });
  ChercherFichiersKrTDBase(C.get());
  FContexte = std::make_unique<TContexteImportKrT>(FTables);
  // Weeks 1 to 52 and the start of the year play the part of an earlier run's values. They differ
  // from the expected results, so a run that kept them would fail the checks.
  TypeDomaine Toutes;
  Toutes.InclureIntervalle(1, 52);
  FContexte->DomaineImportCours = Toutes;
  FContexte->DateDebutImportCours = EncodeDate(2026, 8, 31);
  V::SetDomaineImport(Toutes);
  bool Lu = false;
  // Called before the transaction ends. It records that the run got that far, which matters
  // because the answer of ImporterDonneesKrT is not looked at here.
  FContexte->AvantFinTransaction = [&](bool) { Lu = true; };
  ImporterDonneesKrT(C.get(), nullptr, *FContexte);
  ASSERT_TRUE(Lu);
  TypeDomaine Attendu;
  // 4 January 2027 comes 126 days after 31 August 2026, which is 18 whole weeks, so the import
  // starts in the 19th. 2 July 2027 comes 305 days after it: 43 weeks and 4 days, so the last week
  // is the 44th.
  Attendu.InclureIntervalle(19, 44);
  EXPECT_EQ(StringVersUtf8(FContexte->DomaineImportCours.VersChaine()), StringVersUtf8(Attendu.VersChaine()));
  EXPECT_EQ(FContexte->DateDebutImportCours, EncodeDate(2027, 1, 4));
  // 126 days after the first week's Monday, eight places a day.
  EXPECT_EQ(FContexte->PremierePlaceDebutImport, 126 * 8);
  // The import starts on 4 January, not on the year's first date of 31 August, so the flag is
  // false.
  EXPECT_FALSE(FContexte->DebutImportEstPremiereDate);
  EXPECT_TRUE(FContexte->NouvelleGestionKRTDImportDesCours);
  // This date and the ones below come from the export's constants. The export's first date is
  // itself a Monday, so its first week starts on that very day.
  EXPECT_EQ(FContexte->DebutPremiereSemaineKrT, EncodeDate(2026, 8, 31));
  EXPECT_EQ(FContexte->PremierJourSemaineKrT, 2);
  EXPECT_EQ(FContexte->PremiereDateKrT, EncodeDate(2026, 8, 31));
  EXPECT_EQ(FContexte->DerniereDateKrT, EncodeDate(2027, 7, 2));
}

}  // namespace
}  // namespace test
}  // namespace qv
