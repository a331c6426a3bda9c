/*
 * Reads the options of the STSWEB import and runs that import on a base file outside the server.
 * The paths are checked first, then build mode creates the new file, and the import runs in a
 * callback given to ModifierBaseHorsLigne, whose outcome decides the message and the exit code.
 * The run's summary and the name of the kept file are locals filled during that call and read
 * after it. In build mode the file exists before the import starts, so both failure paths have to
 * remove it.
 */
#include "program/CommandeImportSts.h"

#include <unistd.h>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "imports/national/transferts/ImportStsWebEcole.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "program/BaseHorsLigne.h"
#include "program/BaseServie.h"
#include "school/services/core/AppelsServicesGardes.h"

namespace qv {

// The arguments are given as lists at the calls, so order matters: SImportStsBaseMiseAJour takes
// the base first, then the kept file.
QV_RESOURCESTRING(SImportStsFichierAbsent, u"Le fichier %s n'existe pas.")
QV_RESOURCESTRING(SImportStsBaseExistante, u"La base %s existe déjà : --construction crée une nouvelle base.")
QV_RESOURCESTRING(SImportStsCorrespondancesAbsentes, u"Le fichier de correspondances %s n'existe pas.")
QV_RESOURCESTRING(SImportStsBaseCreee, u"Base %s créée depuis STSWEB")
QV_RESOURCESTRING(SImportStsBaseNonCreee, u"L'import depuis STSWEB n'a pas abouti : la base %s n'a pas été créée.")
QV_RESOURCESTRING(SImportStsBaseMiseAJour, u"Base %s mise à jour depuis STSWEB ; l'ancienne conservée sous %s")
QV_RESOURCESTRING(SImportStsBaseInchangee, u"L'import depuis STSWEB n'a pas abouti : la base %s n'a pas été modifiée.")

bool LireOptionsImportSts(const std::vector<String>& AParametres, TOptionsCommandeImportSts& AOptions) {
  // Counts mode options rather than distinct modes: the same one given twice makes 2 and is
  // refused, as none at all is.
  Integer Modes = 0;
  for (size_t I = 0; I < AParametres.size(); ++I) {
    const String& P = AParametres[I];
    TOptionsImportStsWeb& O = AOptions.Import;
    if (P == u"--construction") {
      O.ModeMiseAJour = false;
      ++Modes;
    } else if (P == u"--recuperation") {
      O.ModeMiseAJour = true;
      ++Modes;
    } else if (P == u"--sans-mef") {
      O.AvecMEF = false;
    } else if (P == u"--sans-enseignants") {
      O.AvecEnseignants = false;
    } else if (P == u"--sans-classes") {
      O.AvecClasses = false;
    } else if (P == u"--sans-services") {
      O.AvecServices = false;
    } else if (P == u"--sans-groupes") {
      O.AvecGroupes = false;
    } else if (P == u"--correspondances" && I + 1 < AParametres.size() && !AParametres[I + 1].empty()) {
      // The increment consumes the value, so the loop does not read it as an option. With no value
      // after it, or an empty one, the option falls through to the refusal below.
      AOptions.Correspondances = AParametres[++I];
    } else {
      // AOptions keeps what was read before the fault, so a caller must not use it after false.
      return false;
    }
  }
  return Modes == 1;
}

int ImporterStsHorsLigne(const String& ABase, const TOptionsCommandeImportSts& AOptions,
                         const std::function<void(const String&)>& ADire) {
  const String Base = ExpandFileName(ABase);
  // A copy, since the options are const while the path is made absolute and the interrupt test is
  // added.
  TOptionsImportStsWeb Import = AOptions.Import;
  Import.Fichier = ExpandFileName(Import.Fichier);
  if (!TFile::Exists(Import.Fichier)) throw Exception(Texte(SImportStsFichierAbsent, {Import.Fichier}));
  const String Correspondances = AOptions.Correspondances.empty() ? String() : ExpandFileName(AOptions.Correspondances);
  // Checked before the build branch, so that a refusal here leaves no newly created file behind.
  if (!Correspondances.empty() && !TFile::Exists(Correspondances))
    throw Exception(Texte(SImportStsCorrespondancesAbsentes, {Correspondances}));
  Import.Interrompre = [] { return InterruptionHorsLigne(); };
  const Boolean Construction = !Import.ModeMiseAJour;
  if (Construction) {
    if (TFile::Exists(Base)) throw Exception(Texte(SImportStsBaseExistante, {Base}));
    AssurerInstanciateurBases(nullptr);
    // Taken atomically: a file made meanwhile is never written over.
    CreerFichierBaseServie(Base);
  }

  TBilanImportStsWeb Bilan;
  String Conservee;
  TReglesBaseHorsLigne Regles;
  // A new base has no former file worth keeping.
  Regles.ConserverAnciens = !Construction;
  TypeIssueBaseHorsLigne Issue = TypeIssueBaseHorsLigne::NonEcrite;
  try {
    Issue = ModifierBaseHorsLigne(
        Base, u"sts",
        [&](TNetBase&) {
          const TIdentiteSuperviseur Superviseur;
          TBaseXiDor* Xi = BaseXiDorAppelsGardes();
          // Returning false takes the ordinary failure path: no report lines, the new file removed
          // in build mode, and 1 returned.
          if (!Xi) return false;
          TChoixCorrespondanceKrTFichier Fichier(Correspondances, ADire);
          Bilan = ImporterStsWeb(*Xi, Import, Correspondances.empty() ? nullptr : &Fichier);
          // The tests' latch: the run committed in the base, its copy not yet written.
          if (Bilan.Reussi) PointArretHorsLigne("sts");
          // The interrupt is tested again after a successful import, so a Ctrl+C arriving late
          // still keeps the base from being written.
          return Bilan.Reussi && !InterruptionHorsLigne();
        },
        Conservee, Regles);
  } catch (...) {
    // Only build mode created this file; in update mode the same path is the user's existing base
    // and must not be removed.
    if (Construction) ::unlink(StringVersUtf8(Base).c_str());
    throw;
  }
  // The report is printed before the outcome is looked at, so a failed run shows it too.
  for (const String& L : Bilan.Rapport) ADire(L);
  if (Issue != TypeIssueBaseHorsLigne::Ecrite) {
    if (Construction) ::unlink(StringVersUtf8(Base).c_str());
    ADire(Texte(Construction ? SImportStsBaseNonCreee : SImportStsBaseInchangee, {Base}));
    return 1;
  }
  ADire(Construction ? Texte(SImportStsBaseCreee, {Base}) : Texte(SImportStsBaseMiseAJour, {Base, Conservee}));
  return 0;
}

}  // namespace qv
