// The absence import from VLT_*.DBF files written here by hand: the summary text, a base with
// another grid importing nothing, absences merged and left open then closed, boarding absences
// widened over the old one with its follow-ups, the meal kinds, exemptions imported twice, and a
// fault midway rolling the whole import back.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "core/base/DateHeure.h"
#include "core/systeme/DBase.h"
#include "imports/bases/viescolaire/VltExportAbsences.h"
#include "imports/bases/viescolaire/VltImportAbsencesDBF.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/services/communication/ServiceLettreType.h"
#include "school/services/life/ServiceAbsenceEleve.h"
#include "school/services/life/ServiceSMSType.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "tests/support/school/tables/core/AideConfigurationFichiersExternes.h"
#include "school/services/life/ServiceAbsenceInternat.h"
#include "school/services/life/ServiceAbsenceRepas.h"
#include "school/services/life/ServiceDispense.h"
#include "school/services/life/ServiceRetard.h"
#include "school/services/life/ServiceSuiviAbsenceRetard.h"
#include "school/services/life/ServicesMotifs.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {
namespace {

using Valeur = std::variant<String, Double>;  // a text, or a number (a date is its day number)
// One column of a hand-written table. Genre decides which alternative of Valeur the cells of that
// column must hold: a String for 'C', a Double for 'N' and 'D'. Nom is a plain pointer that owns
// nothing, which suits the literals passed here.
struct Champ {
  const char16_t* Nom;
  char Genre;  // 'C', 'N' or 'D'
  Byte Largeur;
};

// Shared ground for the import tests: one base with the services created on it, one pupil, one
// reference day, and a temporary folder that receives the DBF files. GoogleTest builds a fresh
// fixture per test, so neither the base records nor the files carry over. SetUp leaves a matching
// constants file in the folder; a test that wants a refusal rewrites or removes it. The helpers
// count places from 1 within FJour, both when writing files and when reading absences back.
class VltImportAbsencesDBF : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    // The hour labels start at 8:00, the same hour that Constantes writes as "08h00"; change the
    // two together.
    FBase->Parametres<TParametresLibelle>()->CalculerLibellesHoraires(EncodeTime(8, 0, 0, 0));
    Creer<TServiceAbsenceEleve>(Liste(), FBase);
    Creer<TServiceAbsenceInternat>(Liste(), FBase);
    Creer<TServiceAbsenceRepas>(Liste(), FBase);
    Creer<TServiceRetard>(Liste(), FBase);
    Creer<TServiceDispense>(Liste(), FBase);
    Creer<TServiceSuiviAbsenceRetard>(Liste(), FBase);
    Creer<TServiceMotifAbsenceEleve>(Liste(), FBase);
    Creer<TServiceMotifRetard>(Liste(), FBase);
    FAlice = Eleve(u"ALICE");
    // The files name a pupil by name, first name and birth date, so the record must carry the very
    // date that Alice() returns. The first name is read from the record rather than written out,
    // which keeps the files right whatever the Eleve helper put there.
    TypeEleve E = FBase->Table<TXiEleve>()->Lire(FAlice);
    E.InfoNaissance.Date = EncodeDate(2012, 5, 6);
    FBase->Table<TXiEleve>()->ModifierArticleSansControle(FAlice, E);
    FPrenom = E.Prenom;
    FJour = EncodeDate(2026, 9, 15);  // a Tuesday
    // Number of the first place of FJour in the year's grid. Place p of that day, counted from 1,
    // is FPremiere + p - 1.
    FPremiere = Cardinal(FBase->Requetes<TRequetesPlaces>()->PremierePlaceDeDate(FJour));
    // Two places per hour over ten hours make 20 places a day, which is where the 20 expected for
    // a closed absence comes from.
    Constantes(2);
  }
  String Dossier() { return Utf8VersString(FDossier.Chemin().string()); }
  // Writes one DBF table into the test folder, with the cells of a row matched to the columns by
  // position. Calling it again with the same name replaces the table, which the tests use to
  // change a file between two imports.
  void Ecrire(const char16_t* ANom, const std::vector<Champ>& AChamps, const std::vector<std::vector<Valeur>>& ALignes) {
    TRef<IExportTable> T = CreerExportDBase(ANom);
    // Three arrays run parallel to AChamps, and for a given column just one of them gets a
    // reference. The row loop below finds a column's type by looking for the slot that is set.
    std::vector<TRef<IChampExportChaine>> C(AChamps.size());
    std::vector<TRef<IChampExportNum>> N(AChamps.size());
    std::vector<TRef<IChampExportDate>> D(AChamps.size());
    for (size_t I = 0; I < AChamps.size(); ++I) {
      const Champ& K = AChamps[I];
      if (K.Genre == 'C') T->AjouterChampChaine(K.Nom, K.Largeur, u"", C[I]);
      else if (K.Genre == 'N') T->AjouterChampNumerique(K.Nom, K.Largeur, 0, u"", N[I]);
      else T->AjouterChampDate(K.Nom, K.Largeur, u"", D[I]);
    }
    // The columns have to be declared before the header is written, since a DBF header describes
    // the fields and fixes the record length.
    T->EcrireEntete();
    for (const auto& L : ALignes) {
      T->NouvelEnregistrement();
      // A row shorter than the column list leaves its last columns unset instead of reading past
      // the end.
      for (size_t I = 0; I < AChamps.size() && I < L.size(); ++I) {
        // std::get throws std::bad_variant_access if a cell holds the other alternative, so an
        // integer or text put in the wrong column stops the test here rather than writing a wrong
        // file.
        if (C[I]) C[I]->SetValeur(std::get<String>(L[I]), true);
        else if (N[I]) N[I]->SetValeur(std::get<Double>(L[I]));
        else D[I]->SetDate(std::get<Double>(L[I]));
      }
      T->EcrireEnregistrement();
    }
    // The finished table comes back as a stream, and it reaches the folder only once that stream
    // is saved.
    TRef<IFluxImportExport> Flux;
    T->Terminer(Flux);
    EnregistrerFlux(Flux.get(), Dossier());
  }
  // The constants of this base's grid (Monday to Friday but Wednesday afternoon, 10 hours from
  // 8:00), with its places per hour given.
  void Constantes(Double APlacesParHeure) {
    std::vector<Champ> Champs{{u"PREMDATE", 'D', 8}, {u"HEUREPJ", 'N', 2}, {u"PLACEPH", 'N', 2},
                              {u"PREMHEURE", 'C', 5}, {u"PLMIJOUR", 'N', 2}};
    // These five values follow the order of the five columns above. The half-day place is taken
    // from the base's own grid, so that it agrees without being written out here.
    std::vector<Valeur> L{EncodeDate(2026, 9, 1), 10.0, APlacesParHeure, String(u"08h00"),
                          Double(FBase->Parametres<TParametresGrille>()->GetPlaceDemiJourneeAbsence())};
    // Three runs of seven names, days 0 to 6 in each: open days, then mornings, then afternoons.
    // The index arithmetic below relies on this order.
    static const char16_t* Noms[21] = {u"JOUROUV0", u"JOUROUV1", u"JOUROUV2", u"JOUROUV3", u"JOUROUV4", u"JOUROUV5",
                                       u"JOUROUV6", u"DEMIJ0M",  u"DEMIJ1M",  u"DEMIJ2M",  u"DEMIJ3M",  u"DEMIJ4M",
                                       u"DEMIJ5M",  u"DEMIJ6M",  u"DEMIJ0AM", u"DEMIJ1AM", u"DEMIJ2AM", u"DEMIJ3AM",
                                       u"DEMIJ4AM", u"DEMIJ5AM", u"DEMIJ6AM"};
    // I % 7 is the day, with 0 for Monday, so 5 and 6 give the closed weekend in all three runs. I
    // = 16 is 14 + 2, the third name of the afternoon run, DEMIJ2AM: Wednesday afternoon.
    for (int I = 0; I < 21; ++I) {
      Champs.push_back({Noms[I], 'N', 2});
      // Wednesday afternoon is free, as in the French grid.
      L.push_back(Double(I % 7 < 5 && I != 16 ? 1 : 0));
    }
    Ecrire(u"VLT_CONSTANTE.DBF", Champs, {L});
  }
  // The identifying cells in the order NOMEL, PRENOMEL, DATENAIS. Callers splice them into their
  // rows, so those three columns must stay side by side and in this order in the tables they
  // declare.
  std::vector<Valeur> Alice() { return {String(u"ALICE"), FPrenom, EncodeDate(2012, 5, 6)}; }
  // Absences of Alice: start and end places of the day counted from 1 (end 0: open), motive.
  void Absences(const std::vector<std::tuple<Double, Double, String>>& AAbsences) {
    std::vector<std::vector<Valeur>> L;
    for (const auto& [Debut, Fin, Motif] : AAbsences) {
      // Turns day places into grid places: start 3 becomes FPremiere + 2, while 0 is written as a
      // plain 0. Debut is a Double, so the sum is made in floating point and a huge start such as
      // 5e9 reaches the file unwrapped, in a column ten digits wide.
      std::vector<Valeur> V{Debut == 0 ? 0.0 : FPremiere + Debut - 1, Fin == 0 ? 0.0 : FPremiere + Fin - 1};
      for (const Valeur& X : Alice()) V.push_back(X);
      V.push_back(Motif);
      L.push_back(V);
    }
    Ecrire(u"VLT_ABSENCE.DBF",
           {{u"PLACEDEB", 'N', 10}, {u"PLACEFIN", 'N', 10}, {u"NOMEL", 'C', 25}, {u"PRENOMEL", 'C', 25},
            {u"DATENAIS", 'D', 8}, {u"LIBMOTIF", 'C', 28}},
           L);
  }
  // Writes the motive table. All the labels share the code "MA", so within these files a motive
  // can be told apart by its label alone.
  void Motifs(const std::vector<String>& ALibelles) {
    std::vector<std::vector<Valeur>> L;
    for (const String& M : ALibelles) L.push_back({M, String(u"MA")});
    Ecrire(u"VLT_MOTIFABS.DBF", {{u"LIBELLE", 'C', 28}, {u"CODE", 'C', 2}}, L);
  }
  // The inverse of Absences: reads the pupil's absences from the base as day places counted from
  // 1, with 0 for an open end. A pair given to Absences can therefore be compared directly with
  // the pair found after the import.
  std::vector<std::pair<Cardinal, Cardinal>> AbsencesAlice() {
    std::vector<std::pair<Cardinal, Cardinal>> R;
    TXiAbsenceEleve& T = *FBase->Table<TXiAbsenceEleve>();
    for (Cardinal N : T.GetListeAbsencesDEleve(FAlice))
      R.emplace_back(T.Lire(N).PlaceDebut - FPremiere + 1,
                     T.Lire(N).PlaceFin == TXiAbsenceEleve::cPlaceFinOuverte ? 0 : T.Lire(N).PlaceFin - FPremiere + 1);
    return R;
  }
  // Receives the files of one test; the import reads from it and the export test writes to it.
  DossierTemporaire FDossier;
  Cardinal FAlice = 0, FPremiere = 0;
  String FPrenom;
  TDateTime FJour = 0;
};

TEST(MessageBilanImportAbsences, UneLigneParGenre) {
  // The counters run in the order absences, latenesses, exemptions, boarding absences, meal
  // absences. The cases cover none, one and several for the wording, and the whole text is
  // compared, so letter case, spacing and the \r\n line ends count too.
  const struct {
    TCompteursAbsences Apres;
    const char16_t* Attendu;
  } Cas[] = {
      {{3, 1, 0, 0, 0},
       u"L'import est terminé\r\n  3 absences ont été récupérées dans la base.\r\n  1 retard importé\r\n  Aucune "
       u"dispense importée\r\n  aucune absence internat n'a été importée dans la base.\r\n  aucune absence repas n'a "
       u"été importée dans la base."},
      {{1, 2, 1, 1, 1},
       u"L'import est terminé\r\n  1 absence a été récupérée dans la base.\r\n  2 retards importés\r\n  1 dispense "
       u"importée\r\n  1 absence internat a été importée dans la base.\r\n  1 absence repas a été importée dans la "
       u"base."},
      // A count that went down reads as none.
      {{-1, 0, 4, 5, 6},
       u"L'import est terminé\r\n  Aucune absence récupérée\r\n  Aucun retard importé\r\n  4 dispenses "
       u"importées\r\n  5 absences internat ont été importées dans la base.\r\n  6 absences repas ont été importées "
       u"dans la base."},
  };
  // The counts before the import are all zero here, so the counts after it are also the
  // differences that the message reports: 3 - 0 gives "3 absences", and -1 - 0 gives "Aucune
  // absence récupérée".
  for (const auto& C : Cas) EXPECT_EQ(MessageBilanImportAbsences({}, C.Apres), String(C.Attendu));
}

TEST_F(VltImportAbsencesDBF, AutreGrilleNImporteRien) {
  // Replaces the constants written by SetUp. Four places per hour against the base's two is the
  // one difference; the ten hours per day still agree, hence a single error and a single message
  // below.
  Constantes(4);
  Motifs({u"Maladie"});
  Absences({{1, 2, u"Maladie"}});
  const TResultatImportAbsencesDBF R = ImporterAbsencesRetardsDBase(Dossier());
  EXPECT_FALSE(R.Reussi);
  EXPECT_TRUE(R.Erreurs.Contient(E_PlacesParHeure));
  EXPECT_FALSE(R.Erreurs.Contient(E_HeuresParJour));
  ASSERT_EQ(R.Messages.size(), 1u);
  EXPECT_NE(R.Messages[0].find(u"places par heure"), String::npos);
  // The motive file was valid and "Maladie" was new to the base, so a count of zero shows that the
  // refusal covers the motives as well as the absences.
  EXPECT_EQ(FBase->Table<TXiMotifAbsenceEleve>()->NombreArticles(), 0u);
  EXPECT_TRUE(AbsencesAlice().empty());
}

TEST_F(VltImportAbsencesDBF, AbsencesFusionneesEtOuvertesFermees) {
  Motifs({u"Maladie", u"  "});
  // The second overlaps the first and replaces it; the third starts at 12 and stays open.
  Absences({{1, 4, u"Maladie"}, {3, 6, u""}, {12, 0, u"Inconnu"}});
  TOptionsImportAbsencesDBF O;
  const TResultatImportAbsencesDBF R = ImporterAbsencesRetardsDBase(Dossier(), O);
  // On failure the first message of the import is printed, with a guard because the list may be
  // empty.
  ASSERT_TRUE(R.Reussi) << (R.Messages.empty() ? std::string() : StringVersUtf8(R.Messages[0]));
  // The overlap is settled by replacement, not by union: 1-4 followed by 3-6 leaves 3-6, where a
  // union would give 1-6.
  EXPECT_EQ(AbsencesAlice(), (std::vector<std::pair<Cardinal, Cardinal>>{{3, 6}, {12, 0}}));
  EXPECT_EQ(R.AbsencesOuvertes.size(), 1u);
  // "Maladie" alone is created. The blank label makes no motive, and neither does "Inconnu", which
  // an absence names but the motive file does not list.
  EXPECT_EQ(FBase->Table<TXiMotifAbsenceEleve>()->NombreArticles(), 1u);
  // The summary is the last message. It counts what the table gained, not the records read: three
  // were read and one was replaced, so it says 2.
  EXPECT_EQ(R.Messages.back(),
            String(u"L'import est terminé\r\n  2 absences ont été récupérées dans la base.\r\n  Aucun retard "
                   u"importé\r\n  Aucune dispense importée\r\n  aucune absence internat n'a été importée dans la "
                   u"base.\r\n  aucune absence repas n'a été importée dans la base."));

  // Imported again with the closing: the open one ends at the last place of the files' day, as
  // long as that is not before its start.
  O.FermerAbsencesOuvertes = true;
  // FJour ends at place 20, after the start at 12, so the absence closes as 12-20.
  O.DateFichiers = FJour;
  ASSERT_TRUE(ImporterAbsencesRetardsDBase(Dossier(), O).Reussi);
  EXPECT_EQ(AbsencesAlice(), (std::vector<std::pair<Cardinal, Cardinal>>{{3, 6}, {12, 20}}));
  // The day before ends ahead of place 12, and closing there would put the end before the start,
  // so the absence stays open. It was 12-20 after the previous import, so this also shows that the
  // open record from the file replaces the closed one in the base.
  O.DateFichiers = FJour - 1;
  ASSERT_TRUE(ImporterAbsencesRetardsDBase(Dossier(), O).Reussi);
  EXPECT_EQ(AbsencesAlice(), (std::vector<std::pair<Cardinal, Cardinal>>{{3, 6}, {12, 0}}));
}

TEST_F(VltImportAbsencesDBF, InternatElargiAvecSesSuivisEtRepasParGenre) {
  TypeAbsenceInternat Ancienne{};
  Ancienne.Ident = 7001;
  Ancienne.NumeroEleve = FAlice;
  // The old stay runs from 1 to 5 March and the file's from 3 to 10 March. They overlap, and the
  // result expected is their union, 1 to 10 March, unlike the class absences, where the later
  // record replaces the earlier.
  Ancienne.DateDebut = EncodeDate(2027, 3, 1);
  Ancienne.DateFin = EncodeDate(2027, 3, 5);
  const Cardinal N = FBase->Table<TXiAbsenceInternat>()->CreerArticleSansControle(Ancienne);
  TypeSuiviAbsenceRetard S{};
  S.Ident = 7002;
  S.GenreAbsenceRetard = GAR_AbsenceInternat;
  // A follow-up is tied to its absence by the record number together with the kind. If the import
  // replaces the absence by a new record, the follow-up has to be attached to the new number or it
  // is lost.
  S.NumeroElement = N;
  S.Commentaire = u"appel";
  FBase->Table<TXiSuiviAbsenceRetard>()->CreerArticleSansControle(S);
  std::vector<Valeur> I{EncodeDate(2027, 3, 3), EncodeDate(2027, 3, 10)};
  for (const Valeur& X : Alice()) I.push_back(X);
  Ecrire(u"VLT_ABSENCE_INTERNAT.DBF",
         {{u"DATEDEB", 'D', 8}, {u"DATEFIN", 'D', 8}, {u"NOMEL", 'C', 25}, {u"PRENOMEL", 'C', 25}, {u"DATENAIS", 'D', 8}},
         {I});
  std::vector<std::vector<Valeur>> Repas;
  // Genre -1 stands for the midday meal, 1 for the evening and 0 for both. Adding Genre + 1 to 5
  // October puts them on the 5th, 6th and 7th, so the three records fall on separate days and
  // cannot merge.
  for (Double Genre : {-1.0, 0.0, 1.0}) {
    std::vector<Valeur> L{EncodeDate(2026, 10, 5) + Genre + 1};
    for (const Valeur& X : Alice()) L.push_back(X);
    L.push_back(Genre);
    Repas.push_back(L);
  }
  Ecrire(u"VLT_ABSENCE_REPAS.DBF",
         {{u"DATEREP", 'D', 8}, {u"NOMEL", 'C', 25}, {u"PRENOMEL", 'C', 25}, {u"DATENAIS", 'D', 8}, {u"GENREP", 'N', 4}},
         Repas);
  const TResultatImportAbsencesDBF R = ImporterAbsencesRetardsDBase(Dossier());
  ASSERT_TRUE(R.Reussi) << (R.Messages.empty() ? std::string() : StringVersUtf8(R.Messages[0]));

  const TXiAbsenceInternat& Internat = *FBase->Table<TXiAbsenceInternat>();
  const TCardinalDynArray Liste = Internat.GetListeAbsencesInternatDEleve(FAlice);
  // A single record proves the merge; it also has to hold before Liste[0] is read.
  ASSERT_EQ(Liste.size(), 1u);
  EXPECT_EQ(Internat.Lire(Liste[0]).DateDebut, EncodeDate(2027, 3, 1));
  EXPECT_EQ(Internat.Lire(Liste[0]).DateFin, EncodeDate(2027, 3, 10));
  const TCardinalDynArray Suivis =
      FBase->Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(Liste[0], GAR_AbsenceInternat);
  // The service's own follow-up of a new boarding absence, and the old one's kept.
  std::vector<String> Commentaires;
  for (Cardinal X : Suivis) Commentaires.push_back(FBase->Table<TXiSuiviAbsenceRetard>()->Lire(X).Commentaire);
  // Sorted so that the comparison does not depend on the order in which the table lists the
  // follow-ups. The empty comment then comes first.
  std::sort(Commentaires.begin(), Commentaires.end());
  EXPECT_EQ(Commentaires, (std::vector<String>{u"", u"appel"}));

  const TXiAbsenceRepas& T = *FBase->Table<TXiAbsenceRepas>();
  const struct {
    Double Genre;
    bool Midi, Soir;
  } Cas[] = {{-1, true, false}, {0, true, true}, {1, false, true}};
  for (const auto& C : Cas) {
    // The same date formula as when the file was written, so each kind is looked up on its own
    // day.
    const Cardinal A = T.GetNumeroAbsenceRepas(FAlice, EncodeDate(2026, 10, 5) + C.Genre + 1);
    ASSERT_NE(A, 0u) << C.Genre;
    EXPECT_EQ(T.Lire(A).GenreAbsenceRepas[RepasMidi].Contient(EAR_Validee), C.Midi) << C.Genre;
    EXPECT_EQ(T.Lire(A).GenreAbsenceRepas[RepasSoir].Contient(EAR_Validee), C.Soir) << C.Genre;
  }
}

TEST_F(VltImportAbsencesDBF, DispensesDeuxFoisEtRetard) {
  // The subject must be in the base beforehand: the exemption file refers to it by label and code.
  TypeMatiere M{};
  FBase->Table<TXiMatiere>()->InitialiserContenu(M);
  M.Libelle = u"EPS";
  M.Code = u"EPS";
  FBase->Table<TXiMatiere>()->CreerArticleSansControle(M);
  std::vector<Valeur> D{String(u"EPS"), String(u"EPS")};
  for (const Valeur& X : Alice()) D.push_back(X);
  D.push_back(EncodeDate(2026, 9, 10));
  D.push_back(EncodeDate(2026, 9, 30));
  // Copied once the dates are in, so the two rows differ in the label alone: the pupil, the dates
  // and even the code "EPS" are the same. Just one exemption is expected from the pair.
  std::vector<Valeur> Inconnue = D;
  Inconnue[0] = String(u"Dessin");
  Ecrire(u"VLT_DISPENSE.DBF",
         {{u"LIBMAT", 'C', 30}, {u"CODEMAT", 'C', 16}, {u"NOMEL", 'C', 25}, {u"PRENOMEL", 'C', 25},
          {u"DATENAIS", 'D', 8}, {u"DATEDEB", 'D', 8}, {u"DATEFIN", 'D', 8}},
         {D, Inconnue});
  // The third place of FJour, with a duration of 5. The second import meets a lateness already at
  // this place.
  std::vector<Valeur> Rt{Double(FPremiere + 2)};
  for (const Valeur& X : Alice()) Rt.push_back(X);
  Rt.push_back(5.0);
  Ecrire(u"VLT_RETARD.DBF",
         {{u"PLACE", 'N', 8}, {u"NOMEL", 'C', 25}, {u"PRENOMEL", 'C', 25}, {u"DATENAIS", 'D', 8}, {u"DUREE", 'N', 8}},
         {Rt});
  TResultatImportAbsencesDBF R = ImporterAbsencesRetardsDBase(Dossier());
  ASSERT_TRUE(R.Reussi) << (R.Messages.empty() ? std::string() : StringVersUtf8(R.Messages[0]));
  // Apres holds the counts once the import is over. The base had no exemption or lateness before,
  // so they are also what the files brought in.
  EXPECT_EQ(R.Apres.Dispenses, 1);
  EXPECT_EQ(R.Apres.Retards, 1);
  // The same files again: the exemption refused by the table's unique key (student, subject and
  // dates) without stopping the import, the lateness at the same place replaced.
  R = ImporterAbsencesRetardsDBase(Dossier());
  ASSERT_TRUE(R.Reussi);
  EXPECT_EQ(FBase->Table<TXiDispense>()->NombreArticles(), 1u);
  EXPECT_EQ(FBase->Table<TXiRetard>()->NombreArticles(), 1u);
  EXPECT_EQ(FBase->Table<TXiRetard>()->Lire(FBase->Table<TXiRetard>()->ListeNumerosParIdent()[0]).Duree, 5u);
}

TEST_F(VltImportAbsencesDBF, UneFauteAnnuleToutLImport) {
  Motifs({u"Maladie"});
  // The second record's start is past any grid place: the first, already created, goes too.
  Absences({{1, 2, u"Maladie"}, {5e9, 3, u""}});
  const TResultatImportAbsencesDBF R = ImporterAbsencesRetardsDBase(Dossier());
  EXPECT_FALSE(R.Reussi);
  // The failure message stands alone: no summary is added after a rollback.
  EXPECT_EQ(R.Messages, std::vector<String>{u"L'import des absences et retards a échoué."});
  EXPECT_TRUE(AbsencesAlice().empty());
  // The motive was imported in the same run, so it has to be undone together with the absences.
  EXPECT_EQ(FBase->Table<TXiMotifAbsenceEleve>()->NombreArticles(), 0u);
  // A follow-up of an older file, naming its student by his number in the other base only, is
  // skipped and counted.
  Absences({{1, 2, u""}});
  // This layout has no name, first name or birth date columns. IDELE and PLDEB do match Alice and
  // the start of her absence in this base, so the row would be attached if the import trusted the
  // number; it must not, since that number belongs to another base.
  Ecrire(u"VLT_SUIVIS.DBF", {{u"IDELE", 'N', 8}, {u"PLDEB", 'N', 6}, {u"ABS", 'N', 1}, {u"COMM", 'C', 50}},
         {{Double(FBase->Table<TXiEleve>()->IdentDeNumero(FAlice)), Double(FPremiere), 1.0, String(u"appel")}});
  const TResultatImportAbsencesDBF Ancien = ImporterAbsencesRetardsDBase(Dossier());
  ASSERT_TRUE(Ancien.Reussi);
  EXPECT_EQ(Ancien.SuivisSansEleve, 1);
  EXPECT_EQ(Ancien.Messages.front(), u"1 suivis d'un fichier ancien, qui ne nomme pas leur élève, ont été ignorés.");
  // The comments are checked rather than the record count, because the service adds a follow-up of
  // its own to a new absence.
  for (Cardinal N : FBase->Table<TXiSuiviAbsenceRetard>()->ListeNumerosParIdent())
    EXPECT_NE(FBase->Table<TXiSuiviAbsenceRetard>()->Lire(N).Commentaire, u"appel");
  std::filesystem::remove(FDossier.Chemin() / "VLT_SUIVIS.DBF");
  // Without the constants nothing is read either.
  std::filesystem::remove(FDossier.Chemin() / "VLT_CONSTANTE.DBF");
  EXPECT_FALSE(ImporterAbsencesRetardsDBase(Dossier()).Reussi);
}

// External file configuration for the letter test: it takes its root folder from the caller, so
// that files are kept under a temporary folder, and registers one kind of file with its folder
// names.
class TConfigurationLettresImport : public TConfigurationFichierExterne {
 public:
  explicit TConfigurationLettresImport(const String& ARacine) {
    FRepertoireRacinePrincipal = ARacine;
    AjouterGenre(2, u"lettres", u"originaux");
  }
};

TEST_F(VltImportAbsencesDBF, LettreSuivantElleMemeEtSMSDejaConnu) {
  // A folder apart from FDossier, so that the external files do not mix with the DBF tables being
  // imported.
  DossierTemporaire Racine;
  // Installed before the services below are created, so that they start with the configuration in
  // place.
  test::TInstanciateurConfigurationEssai::Installer<TConfigurationLettresImport>(*FBase->Table<TXiFichierExterne>(),
                                                                           Utf8VersString(Racine.Chemin().string()));
  Creer<TServiceCPFichierExterne>(Liste(), nullptr, FBase);
  Creer<TServiceLettreType>(Liste(), FBase);
  Creer<TServiceSMSType>(Liste(), FBase);
  // "Relance" follows itself; "Convocation" is followed by "Rappel", made on the way.
  Ecrire(u"VLT_LETTRE.DBF",
         {{u"LIB", 'C', 40}, {u"CAT", 'N', 2}, {u"SUIVL", 'C', 40}, {u"SUIVC", 'N', 2}, {u"DELAI", 'N', 8}},
         {{String(u"Relance"), 1.0, String(u"Relance"), 1.0, 8.0},
          {String(u"Convocation"), 1.0, String(u"Rappel"), 1.0, 3.0}});
  Ecrire(u"VLT_SMS.DBF", {{u"LIB", 'C', 20}, {u"TEXT", 'C', 160}},
         {{String(u"Absence"), String(u"Votre enfant est absent")}, {String(u"Absence"), String(u"autre texte")},
          {String(u"Retard"), String(u"Votre enfant est en retard")}});
  // Two absences sent the letter "Relance" with a due date: without a motive the due date becomes
  // the day value 1.0, with one it stays.
  Motifs({u"Maladie"});
  std::vector<std::vector<Valeur>> Lignes;
  // The absences cover places 1-2 and 5-6. They must not overlap, or the second would replace the
  // first and the two due dates could not be compared.
  for (const auto& [Debut, Motif] : {std::pair<Double, String>{1, u""}, {5, u"Maladie"}}) {
    std::vector<Valeur> L{FPremiere + Debut - 1, FPremiere + Debut};
    for (const Valeur& X : Alice()) L.push_back(X);
    L.push_back(Motif);
    // Six zeros for the six numeric columns from DJBUL to REGLEE, then an empty NATIO, the letter,
    // the SMS and the due date. Cells go by position, so a column added to the table needs its
    // cell at the same rank here.
    for (int I = 0; I < 6; ++I) L.push_back(0.0);  // DJBUL .. REGLEE
    L.push_back(String());
    L.push_back(String(u"Relance"));
    L.push_back(String(u"Absence"));
    L.push_back(EncodeDate(2026, 9, 20));
    Lignes.push_back(L);
  }
  Ecrire(u"VLT_ABSENCE.DBF",
         {{u"PLACEDEB", 'N', 8}, {u"PLACEFIN", 'N', 8}, {u"NOMEL", 'C', 25}, {u"PRENOMEL", 'C', 25},
          {u"DATENAIS", 'D', 8}, {u"LIBMOTIF", 'C', 28}, {u"DJBUL", 'N', 6}, {u"SANTE", 'N', 1}, {u"COURRIER", 'N', 1},
          {u"RECEV", 'N', 1}, {u"HE", 'N', 1}, {u"REGLEE", 'N', 1}, {u"NATIO", 'C', 16}, {u"LETTRE", 'C', 40},
          {u"SMSEnvoye", 'C', 20}, {u"ECH", 'D', 8}},
         Lignes);
  const TResultatImportAbsencesDBF R = ImporterAbsencesRetardsDBase(Dossier());
  ASSERT_TRUE(R.Reussi) << (R.Messages.empty() ? std::string() : StringVersUtf8(R.Messages[0]));
  const TXiAbsenceEleve& Absences = *FBase->Table<TXiAbsenceEleve>();
  const TCardinalDynArray ListeAbsences = Absences.GetListeAbsencesDEleve(FAlice);
  ASSERT_EQ(ListeAbsences.size(), 2u);
  EXPECT_EQ(Absences.Lire(ListeAbsences[0]).DateEcheance, 1.0);
  EXPECT_EQ(Absences.Lire(ListeAbsences[1]).DateEcheance, EncodeDate(2026, 9, 20));
  // Nonzero numbers show that the labels "Relance" and "Absence" from the file were resolved to a
  // letter type and an SMS type of the base, so these two tables are in place by the time the
  // absences are linked.
  EXPECT_NE(Absences.Lire(ListeAbsences[0]).NumeroLettreType, 0u);
  EXPECT_NE(Absences.Lire(ListeAbsences[0]).NumeroSMSType, 0u);

  const TXiLettreType& Lettres = *FBase->Table<TXiLettreType>();
  std::map<String, std::pair<String, Cardinal>> Suivantes;  // label -> next label, delay
  for (Cardinal N : Lettres.ListeNumerosParIdent()) {
    // The next letter is stored as an Ident, not as a record number, so the loop below searches
    // for the record bearing it. An Ident of 0 means no next letter and leaves the label empty.
    const TypeLettreTypeCP& L = Lettres.Lire(N);
    String Suivante;
    for (Cardinal M : Lettres.ListeNumerosParIdent())
      if (L.IdentLettreTypeSuivante != 0 && Lettres.Lire(M).Ident == L.IdentLettreTypeSuivante) Suivante = Lettres.Lire(M).Libelle;
    Suivantes[L.Libelle] = {Suivante, L.DelaiLettreTypeSuivante};
  }
  // "Rappel" has no row in the file. It exists because "Convocation" names it, with no next letter
  // and a delay of 0.
  EXPECT_EQ(Suivantes, (std::map<String, std::pair<String, Cardinal>>{
                           {u"Relance", {u"Relance", 8}}, {u"Convocation", {u"Rappel", 3}}, {u"Rappel", {u"", 0}}}));
  const TXiSMSType& SMS = *FBase->Table<TXiSMSType>();
  std::vector<String> Textes;
  for (Cardinal N : SMS.ListeNumerosParIdent()) Textes.push_back(SMS.Lire(N).Texte);
  std::sort(Textes.begin(), Textes.end());
  // Three rows give two records: the second "Absence" meets a label already known, and the first
  // text is kept.
  EXPECT_EQ(Textes, (std::vector<String>{u"Votre enfant est absent", u"Votre enfant est en retard"}));
}

// The twelve files exported from this base, its school-life records then deleted, and the files
// imported back: the same records again, and the summary of what came back.
TEST_F(VltImportAbsencesDBF, AllerRetourParLesDouzeFichiers) {
  TypeMotifAbsenceEleve M{};
  FBase->Table<TXiMotifAbsenceEleve>()->InitialiserContenu(M);
  M.Ident = 61;
  M.Libelle = u"Maladie";
  const Cardinal Maladie = FBase->Table<TXiMotifAbsenceEleve>()->CreerArticleSansControle(M);
  TXiAbsenceEleve& Absences = *FBase->Table<TXiAbsenceEleve>();
  TypeAbsenceEleve A{};
  Absences.InitialiserContenu(A);
  A.NumeroEleve = FAlice;
  A.Ident = 11;
  // Places 2 to 5 of the day once counted from 1, as AbsencesAlice reports them further down.
  A.PlaceDebut = FPremiere + 1;
  A.PlaceFin = FPremiere + 4;
  A.NumeroMotif = Maladie;
  const Cardinal Fermee = Absences.CreerArticleSansControle(A);
  TypeMedia Me{};
  Me.Ident = 51;
  Me.Code = u"TEL";
  Me.Libelle = u"Téléphone";
  Me.Envoi = true;
  const Cardinal Telephone = FBase->Table<TXiMedia>()->CreerArticleSansControle(Me);
  TypeSuiviAbsenceRetard Su{};
  Su.Ident = 81;
  Su.GenreAbsenceRetard = GAR_Absence;
  // Tied to the closed absence by its record number, which the deletion below makes void. The file
  // has to find the absence by other means when it is read back.
  Su.NumeroElement = Fermee;
  Su.Envoi.NumeroMedia = Telephone;
  Su.Envoi.Interlocuteur = u"la mère";
  Su.Commentaire = u"appel";
  FBase->Table<TXiSuiviAbsenceRetard>()->CreerArticleSansControle(Su);
  // A is reused for the open absence: the Ident, both places and the motive are overwritten, and
  // the rest keeps the values set above.
  A.Ident = 12;
  A.PlaceDebut = FPremiere + 11;
  A.PlaceFin = TXiAbsenceEleve::cPlaceFinOuverte;
  A.NumeroMotif = 0;
  Absences.CreerArticleSansControle(A);
  TypeRetard Rt{};
  FBase->Table<TXiRetard>()->InitialiserContenu(Rt);
  Rt.Ident = 41;
  Rt.NumeroEleve = FAlice;
  // The third place lies inside the closed absence at 2-5, so the round trip also checks that
  // importing one does not remove the other.
  Rt.Place = FPremiere + 2;
  Rt.Duree = 7;
  FBase->Table<TXiRetard>()->CreerArticleSansControle(Rt);
  TypeAbsenceInternat I{};
  I.Ident = 21;
  I.NumeroEleve = FAlice;
  I.DateDebut = EncodeDate(2026, 10, 1);
  I.DateFin = EncodeDate(2026, 10, 2);
  FBase->Table<TXiAbsenceInternat>()->CreerArticleSansControle(I);
  TypeAbsenceRepas Rp{};
  Rp.Ident = 31;
  Rp.NumeroEleve = FAlice;
  Rp.DateRepas = EncodeDate(2026, 10, 6);
  Rp.GenreAbsenceRepas[RepasMidi] = {EAR_Validee};
  Rp.GenreAbsenceRepas[RepasSoir] = {EAR_Validee};
  FBase->Table<TXiAbsenceRepas>()->CreerArticleSansControle(Rp);

  // Removes the constants written by SetUp, so that the import further down can only rely on those
  // the export writes.
  std::filesystem::remove(FDossier.Chemin() / "VLT_CONSTANTE.DBF");
  ASSERT_TRUE(EcrireFichiersAbsencesDBF(Dossier()).Complet());
  // The records go through their services. The pupil, the motive and the medium stay in the base,
  // and the import is expected to find them again rather than create others.
  for (Cardinal N : Absences.ListeNumerosParIdent()) GetServiceAbsenceEleve(Liste())->Supprimer(N);
  for (Cardinal N : FBase->Table<TXiRetard>()->ListeNumerosParIdent()) GetServiceRetard(Liste())->Supprimer(N);
  for (Cardinal N : FBase->Table<TXiAbsenceInternat>()->ListeNumerosParIdent())
    GetServiceAbsenceInternat(Liste())->Supprimer(N);
  for (Cardinal N : FBase->Table<TXiAbsenceRepas>()->ListeNumerosParIdent())
    GetServiceAbsenceRepas(Liste())->Supprimer(N);
  // Without this check, absences left over from before could pass for imported ones.
  ASSERT_TRUE(AbsencesAlice().empty());

  const TResultatImportAbsencesDBF R = ImporterAbsencesRetardsDBase(Dossier());
  ASSERT_TRUE(R.Reussi) << (R.Messages.empty() ? std::string() : StringVersUtf8(R.Messages[0]));
  EXPECT_EQ(R.Messages.back(),
            String(u"L'import est terminé\r\n  2 absences ont été récupérées dans la base.\r\n  1 retard "
                   u"importé\r\n  Aucune dispense importée\r\n  1 absence internat a été importée dans la "
                   u"base.\r\n  1 absence repas a été importée dans la base."));
  EXPECT_EQ(AbsencesAlice(), (std::vector<std::pair<Cardinal, Cardinal>>{{2, 5}, {12, 0}}));
  const TCardinalDynArray Liste = Absences.GetListeAbsencesDEleve(FAlice);
  ASSERT_EQ(Liste.size(), 2u);
  // The same record number as before the export: the motive was matched with the existing one and
  // not duplicated.
  EXPECT_EQ(Absences.Lire(Liste[0]).NumeroMotif, Maladie);
  // Its follow-up found again by the student's name and the absence's start (beside the one the
  // service gives each new absence).
  std::vector<TypeSuiviAbsenceRetard> Appels;
  for (Cardinal N : FBase->Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(Liste[0], GAR_Absence))
    if (FBase->Table<TXiSuiviAbsenceRetard>()->Lire(N).Commentaire == u"appel")
      Appels.push_back(FBase->Table<TXiSuiviAbsenceRetard>()->Lire(N));
  // Exactly one, so the follow-up was neither lost nor imported twice; it also makes Appels[0]
  // below valid.
  ASSERT_EQ(Appels.size(), 1u);
  const TypeSuiviAbsenceRetard& Relu = Appels[0];
  EXPECT_EQ(Relu.Commentaire, u"appel");
  // The medium comes back as the record created above, and the accented name of the contact shows
  // that the text survives being written to DBF and read again.
  EXPECT_EQ(Relu.Envoi.NumeroMedia, Telephone);
  EXPECT_EQ(Relu.Envoi.Interlocuteur, u"la mère");
  const TXiRetard& Retards = *FBase->Table<TXiRetard>();
  ASSERT_EQ(Retards.NombreArticles(), 1u);
  EXPECT_EQ(Retards.Lire(Retards.ListeNumerosParIdent()[0]).Place, FPremiere + 2);
  EXPECT_EQ(Retards.Lire(Retards.ListeNumerosParIdent()[0]).Duree, 7u);
  const Cardinal Repas = FBase->Table<TXiAbsenceRepas>()->GetNumeroAbsenceRepas(FAlice, EncodeDate(2026, 10, 6));
  ASSERT_NE(Repas, 0u);
  EXPECT_TRUE(FBase->Table<TXiAbsenceRepas>()->Lire(Repas).GenreAbsenceRepas[RepasMidi].Contient(EAR_Validee));
}

}  // namespace
}  // namespace qv
