// quorvale-admin importer-mouvements: the movement file of a gate or canteen system imported into
// a stopped server's base (imports/bases/viescolaire/VltControleAcces.h), the operator acting as
// the supervisor:
//   quorvale-admin importer-mouvements <base> <dossier> --systeme COBA|AES|GEDEP|TURBOSELF|CONTROLABS
// The movements are applied in one level of the base; the movement file marked processed is
// written beside the original first, and when it cannot be nothing is imported and the base file
// is not written. Otherwise the base is written as the other commands write it
// (program/BaseHorsLigne.h) and only then does the marked file replace the original (kept as
// ".BAK"). The summary is printed; on a terminal a progress line too.
//   quorvale-admin exporter-controle-acces <base> <dossier> [--remplacer]
// writes the EXP_*.txt files of the base into the folder (imports/bases/viescolaire/
// VltExportControleAcces.h); files already there are replaced only with --remplacer. The base is
// read, never written.
//   quorvale-admin exporter-absences-dbf <base> <dossier>
// writes the twelve VLT_*.DBF files of the absence export (imports/bases/viescolaire/
// VltExportAbsences.h), the base read only.
//   quorvale-admin importer-absences-dbf <base> <dossier> [--fermer-absences-ouvertes]
// imports those files (imports/bases/viescolaire/VltImportAbsencesDBF.h) in one level of the
// base, which is written only when the import succeeds; with the option the absences imported
// open are closed on the day of VLT_ABSENCE.DBF.
//   quorvale-admin importer-absences-base <base> <autre.vlt> [--fermer-absences-ouvertes]
// imports the absences and lateness of another base file of the product, a copy of this one
// (imports/bases/viescolaire/VltImportAbsencesAutreBase.h), read-only beside it, in one level of
// the base; the base is written when the import ran (a base that is no copy imports nothing and
// is journalled as failed), and left as it was on a fault; with the option the absences imported
// open are closed on the day the other base file was last changed.
#pragma once

#include <functional>

#include "core/base/Types.h"

namespace qv {

// 0 when the movements are imported (or there were none to import), 1 when nothing was.
int ImporterMouvementsHorsLigne(const String& AFichier, const String& ADossier, const String& ASysteme,
                                const std::function<void(const String&)>& ADire,
                                const std::function<void(Cardinal)>& AProgression = {});

// 0 when the files are written, 1 when cancelled or a file could not be written.
// AProgression, when given, is called with each file's rank and name before it is written.
int ExporterControleAccesHorsLigne(const String& AFichier, const String& ADossier, bool ARemplacer,
                                   const std::function<void(const String&)>& ADire,
                                   const std::function<void(Integer, const String&)>& AProgression = {});

// 0 when all twelve files are written, 1 otherwise.
int ExporterAbsencesDBFHorsLigne(const String& AFichier, const String& ADossier,
                                 const std::function<void(const String&)>& ADire,
                                 const std::function<void(Integer, const String&)>& AProgression = {});

// 0 when the absences are imported, 1 when nothing was.
int ImporterAbsencesDBFHorsLigne(const String& AFichier, const String& ADossier, bool AFermerAbsencesOuvertes,
                                 const std::function<void(const String&)>& ADire);

// 0 when the absences are imported, 1 when nothing was.
int ImporterAbsencesBaseHorsLigne(const String& AFichier, const String& AAutre, bool AFermerAbsencesOuvertes,
                                  const std::function<void(const String&)>& ADire);

}  // namespace qv
