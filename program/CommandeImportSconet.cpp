/*
 * Updates a base from SCONET export files and reports the outcome to the operator. Parsed options
 * lead to file checks, then to a selection step that must use every given file, and then to a run
 * inside ModifierBaseHorsLigne. The run's result is kept outside that call so its report can be
 * printed whether or not the base was written. Missing files raise an exception, while a refused
 * selection or an unsuccessful run prints its reasons and returns 1.
 */
#include "program/CommandeImportSconet.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "imports/national/sconet/SelectionFichiersSconet.h"
#include "imports/national/transferts/ImportSconetEcole.h"
#include "imports/national/transferts/ServicesSconetEcole.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "program/BaseHorsLigne.h"
#include "program/ReponsesImportHorsLigne.h"
#include "school/services/core/AppelsServicesGardes.h"

namespace qv {

// The final message takes the base first and the kept copy second; Texte fills placeholders in
// that order.
QV_RESOURCESTRING(SImportSconetFichierAbsent, u"Le fichier %s n'existe pas.")
QV_RESOURCESTRING(SImportSconetFichierNonReconnu, u"Le fichier %s n'est pas un fichier de l'export SCONET utilisable.")
QV_RESOURCESTRING(SImportSconetCorrespondancesAbsentes, u"Le fichier de correspondances %s n'existe pas.")
QV_RESOURCESTRING(SImportSconetBaseMiseAJour, u"Base %s mise à jour depuis SCONET ; l'ancienne conservée sous %s")
QV_RESOURCESTRING(SImportSconetArticles, u"Articles lus : %d")
QV_RESOURCESTRING(SImportSconetBaseInchangee, u"L'import depuis SCONET n'a pas abouti : la base %s n'a pas été modifiée.")

bool LireOptionsImportSconet(const std::vector<String>& AParametres, TOptionsCommandeImportSconet& AOptions) {
  // Anything that isn't an option is taken as a file, so files and options may be mixed in any
  // order.
  for (size_t I = 0; I < AParametres.size(); ++I) {
    const String& P = AParametres[I];
    const bool Valeur = I + 1 < AParametres.size();
    if (P == u"--nouveaux-eleves" && Valeur) {
      const String& D = AParametres[++I];
      if (D.size() != 10 || D[4] != u'-' || D[7] != u'-') return false;
      // Checks the digit positions and skips 4 and 7, the dashes. This must precede the
      // conversion, which subtracts the character zero without testing.
      for (size_t C : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (D[C] < u'0' || D[C] > u'9') return false;
      const auto Nombre = [&](size_t ADebut, size_t ALongueur) {
        Word N = 0;
        for (size_t C = ADebut; C < ADebut + ALongueur; ++C) N = static_cast<Word>(N * 10 + (D[C] - u'0'));
        return N;
      };
      // "2024-09-02" gives 2024, 9 and 2; a day that doesn't exist, such as "2024-02-30", is
      // refused here.
      if (!TryEncodeDate(Nombre(0, 4), Nombre(5, 2), Nombre(8, 2), AOptions.DateNouveauxEleves)) return false;
      AOptions.NouveauxEleves = true;
    } else if (P == u"--mise-a-jour") {
      AOptions.MiseAJour = true;
    } else if (P == u"--accepter-correspondances") {
      AOptions.AccepterCorrespondances = true;
    } else if (P == u"--changements-classe") {
      AOptions.ChangementsClasse = true;
    } else if (P == u"--correspondances" && Valeur && !AParametres[I + 1].empty()) {
      // Reached with a non-empty value. An empty or absent one falls to the next branch, which
      // refuses whatever starts with two dashes.
      AOptions.Correspondances = AParametres[++I];
    } else if (P.rfind(u"--", 0) == 0 || P.empty()) {
      return false;
    } else {
      AOptions.Fichiers.push_back(P);
    }
  }
  // At least one file and one kind of import are required; both kinds may be asked together.
  return !AOptions.Fichiers.empty() && (AOptions.NouveauxEleves || AOptions.MiseAJour);
}

int ImporterSconetHorsLigne(const String& ABase, const TOptionsCommandeImportSconet& AOptions,
                            const std::function<void(const String&)>& ADire) {
  const String Base = ExpandFileName(ABase);
  std::vector<String> Fichiers;
  // Paths are made absolute before the selection, since the chosen files are compared with them as
  // text further down.
  for (const String& F : AOptions.Fichiers) {
    Fichiers.push_back(ExpandFileName(F));
    if (!TFile::Exists(Fichiers.back())) throw Exception(Texte(SImportSconetFichierAbsent, {Fichiers.back()}));
  }
  const String Correspondances = AOptions.Correspondances.empty() ? String() : ExpandFileName(AOptions.Correspondances);
  if (!Correspondances.empty() && !TFile::Exists(Correspondances))
    throw Exception(Texte(SImportSconetCorrespondancesAbsentes, {Correspondances}));

  // The files chosen as the screen's validation chooses them; any file left unused, or any
  // message the screen would show, refuses the run.
  TSelectionFichiersSconet Selection(&ExtraireArchiveSconet);
  // Archive messages and the list of incorrect files come back separately, and both are shown
  // before the refusal, so the operator sees all the problems in one go.
  String MessageArchive;
  const String Incorrects = Selection.Valider(Fichiers, MessageArchive);
  bool Refus = false;
  if (!MessageArchive.empty()) {
    ADire(MessageArchive);
    Refus = true;
  }
  if (!Incorrects.empty()) {
    ADire(Incorrects);
    Refus = true;
  }
  const std::vector<std::pair<String, String>> Choisis = Selection.FichiersChoisis();
  for (const String& F : Fichiers) {
    bool Utilise = false;
    // The second member of each chosen pair is the path, and it has to equal the expanded one
    // exactly for the file to count as used.
    for (const auto& C : Choisis) Utilise = Utilise || C.second == F;
    if (!Utilise) {
      ADire(Texte(SImportSconetFichierNonReconnu, {F}));
      Refus = true;
    }
  }
  String Message;
  // Skipped after an earlier refusal, whose messages have already been given.
  if (!Refus && !Selection.ControlerImport(Message)) {
    ADire(Message);
    Refus = true;
  }
  if (Refus || !Selection.ImportPossible(AOptions.NouveauxEleves, AOptions.MiseAJour)) {
    ADire(Texte(SImportSconetBaseInchangee, {Base}));
    return 1;
  }

  TOptionsImportSconet Import;
  Import.Fichiers = Choisis;
  Import.ImporterNouvellesDonnees = AOptions.NouveauxEleves;
  // Without --nouveaux-eleves this is the options' initial value, and the flag above is false.
  Import.DateReferenceEleve = AOptions.DateNouveauxEleves;
  Import.MiseAJour = AOptions.MiseAJour;
  Import.AvecTraces = true;
  // On a terminal (the error output, as the text import's), the articles read so far on one line rewritten as the run goes (the cancel is
  // asked between two articles): the first, then at most five times a second, and the count at
  // the end, the line ended before the report.
  const bool Terminal = ::isatty(STDERR_FILENO) != 0;
  Cardinal Articles = 0;
  auto Dernier = std::chrono::steady_clock::now();
  const auto Afficher = [&] {
    std::fprintf(stderr, "\r\033[K%s", StringVersUtf8(Texte(SImportSconetArticles, {Integer(Articles)})).c_str());
    std::fflush(stderr);
    // Restarting the clock after the display spaces the updates from the end of one to the check
    // for the next.
    Dernier = std::chrono::steady_clock::now();
  };
  // The cancel poll doubles as the article counter, so the number displayed is the number of
  // polls. The counting goes on when there is no terminal.
  Import.Interrompre = [&] {
    ++Articles;
    if (Terminal && (Articles == 1 || std::chrono::steady_clock::now() - Dernier >= std::chrono::milliseconds(200)))
      Afficher();
    return InterruptionHorsLigne();
  };
  // Filled from inside the work and read after it, hence declared out here and captured by
  // reference.
  TResultatRunSconet Resultat;
  String Conservee;
  const TypeIssueBaseHorsLigne Issue = ModifierBaseHorsLigne(
      Base, u"sconet",
      [&](TNetBase&) {
        const TIdentiteSuperviseur Superviseur;
        TBaseXiDor* Xi = BaseXiDorAppelsGardes();
        // Without this base there is nothing to import into; false makes the work unsuccessful and
        // leaves Resultat as initialised.
        if (!Xi) return false;
        TChoixCorrespondanceKrTFichier Fichier(Correspondances, ADire);
        const TChangementsClasseSansAffichage Changements(AOptions.ChangementsClasse, ADire);
        TChoixElevesSconet Eleves;
        Eleves.Correspondances = [&](TUtilitaireCorrespondanceEleve& ACorrespondance) {
          return RepondreCorrespondancesElevesSconet(ACorrespondance, AOptions.AccepterCorrespondances, ADire);
        };
        // The answers object is built even with an empty path, but a null pointer is passed in
        // that case, so it isn't consulted.
        Resultat = ExecuterRunSconet(*Xi, Import, Correspondances.empty() ? nullptr : &Fichier, Eleves);
        // The tests' latch: the run committed in the base, its copy not yet written.
        if (Resultat.Bilan.Reussi) PointArretHorsLigne("sconet");
        // A signal received after the import succeeded still turns the result to false, which
        // keeps the run from being reported as written.
        return Resultat.Bilan.Reussi && !InterruptionHorsLigne();
      },
      Conservee);
  // Shows the exact total, which the 200 ms spacing may have skipped: if the last articles came 50
  // ms after a display, the line was behind. The newline then frees it for the report.
  if (Terminal && Articles > 0) {
    Afficher();
    std::fprintf(stderr, "\n");
  }
  // Printed before the outcome is tested, so a failed run explains itself too.
  for (const String& L : Resultat.Bilan.Rapport) ADire(L);
  if (Issue != TypeIssueBaseHorsLigne::Ecrite) {
    ADire(Texte(SImportSconetBaseInchangee, {Base}));
    return 1;
  }
  if (!Resultat.DonneesImportees.empty()) {
    ADire(Texte(SSconetDonneesImportees));
    for (const String& L : Resultat.DonneesImportees) ADire(L);
  }
  ADire(Texte(SImportSconetBaseMiseAJour, {Base, Conservee}));
  return 0;
}

}  // namespace qv
