// The twelve VLT_*.DBF files of the absence export read back by another dBASE reader (Debian's
// python3-dbfread): an open absence without end place, a closed one with it; a meal absence only
// planned left out, one validated for both meals once with GENREP 0; a motive only a boarding
// absence uses left out of the motives while its label stays on the absence; a follow-up with
// neither medium nor letter left out, a lateness's with ABS 0 and the lateness's place, each
// naming its student; a follow-up whose element is gone left out and counted; an existing
// VLT_SMS.DBF kept as VLT_SMS.BAK; a file that cannot be written stops the export and is named.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/base/DateHeure.h"
#include "imports/bases/viescolaire/VltExportAbsences.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Debian's module is the system interpreter's, which another python3 on the path may hide.
std::string PythonAvecDbfread() {
  for (const char* Candidat : {"python3", "/usr/bin/python3"})
    if (std::system((std::string(Candidat) + " -c 'import dbfread' >/dev/null 2>&1").c_str()) == 0) return Candidat;
  return {};
}

// Each record of the file as "FIELD=value|..." for the fields that hold something, one a line.
std::string Relire(const std::string& APython, const fs::path& AFichier) {
  const std::string Commande =
      APython + " -c \"import dbfread,sys\n"
                "for r in dbfread.DBF(sys.argv[1], encoding='cp850'):\n"
                "  print('|'.join(k+'='+str(v) for k,v in r.items() if v not in (None,'')))\" '" +
      AFichier.string() + "' 2>&1";
  FILE* P = popen(Commande.c_str(), "r");
  if (!P) return "popen";
  std::string Sortie;
  char Tampon[512];
  while (size_t N = fread(Tampon, 1, sizeof Tampon, P)) Sortie.append(Tampon, N);
  pclose(P);
  return Sortie;
}

class VltExportAbsences : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    FPython = PythonAvecDbfread();
    FAlice = Eleve(u"ALICE");
    TypeEleve E = FBase->Table<TXiEleve>()->Lire(FAlice);
    E.NumeroNational = u"0123456789A";
    E.InfoNaissance.Date = EncodeDate(2012, 5, 6);
    FBase->Table<TXiEleve>()->ModifierArticleSansControle(FAlice, E);
    FIdentAlice = FBase->Table<TXiEleve>()->IdentDeNumero(FAlice);

    TypeMotifAbsenceEleve M{};
    FBase->Table<TXiMotifAbsenceEleve>()->InitialiserContenu(M);
    M.Ident = 61;
    M.Libelle = u"Maladie";
    const Cardinal Maladie = Creer<TXiMotifAbsenceEleve>(M);
    M.Ident = 62;
    M.Libelle = u"Voyage";
    const Cardinal Voyage = Creer<TXiMotifAbsenceEleve>(M);

    TypeAbsenceEleve A{};
    FBase->Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.NumeroEleve = FAlice;
    A.Ident = 11;
    A.PlaceDebut = 100;
    A.PlaceFin = TXiAbsenceEleve::cPlaceFinOuverte;
    Creer<TXiAbsenceEleve>(A);
    A.Ident = 12;
    A.PlaceDebut = 200;
    A.PlaceFin = 205;
    A.NumeroMotif = Maladie;
    const Cardinal Fermee = Creer<TXiAbsenceEleve>(A);

    TypeAbsenceInternat I{};
    I.Ident = 21;
    I.NumeroEleve = FAlice;
    I.NumeroMotif = Voyage;
    I.DateDebut = EncodeDate(2026, 10, 1);
    I.DateFin = EncodeDate(2026, 10, 3);
    Creer<TXiAbsenceInternat>(I);

    TypeAbsenceRepas R{};
    R.NumeroEleve = FAlice;
    R.Ident = 31;
    R.DateRepas = EncodeDate(2026, 10, 5);
    R.GenreAbsenceRepas[RepasMidi].Inclure(EAR_Prevue);
    Creer<TXiAbsenceRepas>(R);
    R.Ident = 32;
    R.DateRepas = EncodeDate(2026, 10, 6);
    R.GenreAbsenceRepas[RepasMidi] = {EAR_Validee};
    R.GenreAbsenceRepas[RepasSoir] = {EAR_Validee};
    Creer<TXiAbsenceRepas>(R);

    TypeRetard T{};
    FBase->Table<TXiRetard>()->InitialiserContenu(T);
    T.Ident = 41;
    T.NumeroEleve = FAlice;
    T.Place = 300;
    T.Duree = 7;
    const Cardinal Retard = Creer<TXiRetard>(T);

    TypeMedia Me{};
    Me.Ident = 51;
    Me.Code = u"TEL";
    Me.Libelle = u"Téléphone";
    Me.Envoi = true;
    const Cardinal Telephone = Creer<TXiMedia>(Me);
    TypeLettreTypeCP L;
    FBase->Table<TXiLettreType>()->InitialiserContenu(L);
    L.Ident = 71;
    L.Libelle = u"Convocation";
    L._Categorie = 2;
    const Cardinal Lettre = Creer<TXiLettreType>(L);

    Suivi(81, GAR_Absence, Fermee, Telephone, 0);
    Suivi(82, GAR_Retard, Retard, 0, Lettre);
    Suivi(83, GAR_Absence, Fermee, 0, 0);       // neither medium nor letter
    Suivi(84, GAR_Absence, 9999, Telephone, 0);  // its absence is gone
  }
  template <class T, class R>
  Cardinal Creer(const R& AEnregistrement) {
    return FBase->Table<T>()->CreerArticleSansControle(AEnregistrement);
  }
  void Suivi(Cardinal AIdent, TypeGenreAbsenceRetard AGenre, Cardinal AElement, Cardinal AMedia, Cardinal ALettre) {
    TypeSuiviAbsenceRetard S{};
    S.Ident = AIdent;
    S.GenreAbsenceRetard = AGenre;
    S.NumeroElement = AElement;
    S.Envoi.NumeroMedia = AMedia;
    S.NumeroLettreType = ALettre;
    Creer<TXiSuiviAbsenceRetard>(S);
  }
  std::string Fichier(const char* ANom) { return Relire(FPython, FDossier.Chemin() / ANom); }
  String Dossier() { return Utf8VersString(FDossier.Chemin().string()); }
  DossierTemporaire FDossier;
  std::string FPython;
  Cardinal FAlice = 0, FIdentAlice = 0;
};

TEST_F(VltExportAbsences, DouzeFichiersRelusParUnAutreLecteur) {
  if (FPython.empty()) GTEST_SKIP() << "python3-dbfread is not installed (scripts/installer-dependances.sh installs it)";
  { std::ofstream(FDossier.Chemin() / "VLT_SMS.DBF", std::ios::binary) << "ancien"; }
  const TResultatExportAbsences R = EcrireFichiersAbsencesDBF(Dossier());
  EXPECT_TRUE(R.Complet());
  EXPECT_EQ(R.SuivisIgnores, 1);
  EXPECT_EQ(MessagesExportAbsences(R),
            (std::vector<String>{u"1 suivis dont l'absence ou le retard n'existe plus ont été ignorés.", u"Export terminé"}));
  for (const String& Nom : FichiersExportAbsences()) EXPECT_TRUE(fs::exists(FDossier.Chemin() / StringVersUtf8(Nom)));
  {
    std::ifstream B(FDossier.Chemin() / "VLT_SMS.BAK", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(B), {}), "ancien");
  }
  const std::string Eleve = "NOMEL=ALICE|PRENOMEL=Léa|DATENAIS=2012-05-06";
  const struct {
    const char* Fichier;
    std::vector<std::string> Lignes;  // each record, as read back, in the writer's order
  } Cas[] = {
      {"VLT_ABSENCE.DBF",
       {"IDENT=11|PLACEDEB=100|" + Eleve + "|DJBUL=0|SANTE=0|RECEV=0|HE=1|REGLEE=0|NATIO=0123456789A|SMSSEL=0|SEL=0",
        "IDENT=12|PLACEDEB=200|PLACEFIN=205|" + Eleve +
            "|LIBMOTIF=Maladie|DJBUL=0|SANTE=0|RECEV=0|HE=1|REGLEE=0|NATIO=0123456789A|SMSSEL=0|SEL=0"}},
      {"VLT_ABSENCE_INTERNAT.DBF",
       {"IDENT=21|DATEDEB=2026-10-01|DATEFIN=2026-10-03|" + Eleve +
        "|LIBMOTIF=Voyage|REGLEE=0|NATIO=0123456789A|SMSDEST=0|SMSSEL=0|SEL=0"}},
      {"VLT_ABSENCE_REPAS.DBF",
       {"IDENT=32|DATEREP=2026-10-06|" + Eleve + "|GENREP=0|REGLEE=0|NATIO=0123456789A|SMSDEST=0|SMSSEL=0|SEL=0"}},
      {"VLT_RETARD.DBF", {"IDENT=41|PLACE=300|" + Eleve + "|REGLE=0|NATIO=0123456789A|SMSSEL=0|SEL=0|DUREE=7"}},
      {"VLT_MOTIFABS.DBF", {"IDENT=61|LIBELLE=Maladie|COULEUR=$00000000|SANTE=0|RECEVABLE=0|HE=0|DISP=0"}},
      {"VLT_MOTIFRET.DBF", {}},
      {"VLT_SUIVIS.DBF",
       {"IDENT=81|IDELE=" + std::to_string(FIdentAlice) + "|PLDEB=200|LIBACT=Téléphone|CODEACT=TEL|ENVOI=1|ABS=1|" +
            Eleve + "|NATIO=0123456789A|ENVOIR=0",
        "IDENT=82|IDELE=" + std::to_string(FIdentAlice) + "|PLDEB=300|ENVOI=0|ABS=0|" + Eleve +
            "|NATIO=0123456789A|LET=Convocation|CATLET=Abs/Ret > Retards|ENVOIR=0"}},
  };
  // The grid of 20 half-hour places a day from Monday to Friday, the year from 1 September, its
  // Wednesday afternoon free (the third open day's).
  ASSERT_TRUE(FBase->Parametres<TParametresGrille>()->GetJoursLibres()[ApresMidi][2]);
  const std::string Constantes = Fichier("VLT_CONSTANTE.DBF");
  EXPECT_EQ(Constantes.rfind("PREMDATE=2026-09-01|HEUREPJ=10|PLACEPH=2|", 0), 0u) << Constantes;
  EXPECT_NE(Constantes.find("JOUROUV0=1|JOUROUV1=1|JOUROUV2=1|JOUROUV3=1|JOUROUV4=1|JOUROUV5=0|JOUROUV6=0|"
                            "DEMIJ0M=1|DEMIJ1M=1|DEMIJ2M=1|DEMIJ3M=1|DEMIJ4M=1|DEMIJ5M=0|DEMIJ6M=0|"
                            "DEMIJ0AM=1|DEMIJ1AM=1|DEMIJ2AM=0|DEMIJ3AM=1|DEMIJ4AM=1|DEMIJ5AM=0|DEMIJ6AM=0\n"),
            std::string::npos)
      << Constantes;
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Fichier);
    std::string Attendu;
    for (const std::string& L : C.Lignes) Attendu += L + "\n";
    EXPECT_EQ(Fichier(C.Fichier), Attendu);
  }
}

TEST_F(VltExportAbsences, UnFichierImpossibleArreteLExport) {
  // A folder standing at VLT_LETTRE.DBF's name: the eight files before it stay, none after.
  fs::create_directories(FDossier.Chemin() / "VLT_LETTRE.DBF" / "plein");
  const TResultatExportAbsences R = EcrireFichiersAbsencesDBF(Dossier());
  EXPECT_FALSE(R.Complet());
  EXPECT_EQ(R.NonEcrit, u"VLT_LETTRE.DBF");
  EXPECT_EQ(R.Ecrits.size(), 8u);
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "VLT_SMS.DBF"));
  const std::vector<String> M = MessagesExportAbsences(R);
  ASSERT_FALSE(M.empty());
  EXPECT_EQ(M.back().rfind(u"Export interrompu : le fichier VLT_LETTRE.DBF n'a pu être écrit", 0), 0u)
      << StringVersUtf8(M.back());
}

TEST(TexteCategorieLettreExport, SelonLeDestinataire) {
  const struct {
    Integer Categorie, Destinataire;
    const char16_t* Texte;
  } Cas[] = {{0, 4, u"Absences et retards (MS)"}, {13, 4, u"Stagiaires (MS)"}, {3, 4, u""},
             {0, 1, u"Abs/Ret > Récapitulatif"},  {11, 0, u"Abs/Ret > Repas"},  {14, 2, u"Santé"},
             {20, 1, u"Responsables"},            {12, 1, u""},                 {128 + 9, 1, u"Sanctions"}};
  for (const auto& C : Cas) EXPECT_EQ(TexteCategorieLettreExport(C.Categorie, C.Destinataire), C.Texte) << C.Categorie;
}

}  // namespace
}  // namespace qv
