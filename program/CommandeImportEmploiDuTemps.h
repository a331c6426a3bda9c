// quorvale-admin importer-emploi-du-temps: the timetable import of a stopped server's base from
// the exchange folder of the timetabling (or, with --zq, the planning) product, the operator
// acting as the supervisor:
//   quorvale-admin importer-emploi-du-temps <base> <dossier>
//       (--construction [--zq] | --recuperation [--zq] --donnees cours,eleves,nouveaux-eleves,professeurs,
//        nouveaux-professeurs,absences,conseils) [--date-debut AAAA-MM-JJ] [--accepter-fichier-echange]
//       [--creer-services] [--accepter-calendrier] [--correspondances FICHIER] [--cahiers-de-textes FICHIER]
//       [--accepter-correspondances] [--changements-classe]
// The folder is read as the exchange folder (its KRT_VELTRAC.xml, else its loose tables). A build
// makes <base> a new file (refused when one exists), put in place only after a successful run;
// an update writes the base as the other commands do (program/BaseHorsLigne.h). The run is one
// transaction: a refused file, a cancelled screen or SIGINT leaves the base file as it was.
// Every question the run asks is answered no unless its option is given.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Types.h"
#include "imports/bases/ImportEnCours.h"

namespace qv {

struct TOptionsImportEmploiDuTemps {
  bool Construction = false;
  bool ZQ = false;
  TypeSetDonneeImportKRT Donnees;
  // The course import's first day (0: the export's).
  TDateTime DateDebut = 0;
  // A build from an exchange file, which proves nothing of its sender.
  bool AccepterFichierEchange = false;
  // The two questions of the course import: new teaching services, a calendar that differs.
  bool CreerServices = false;
  bool AccepterCalendrier = false;
  // The correspondence screens' choices (empty: the screens are cancelled).
  String Correspondances;
  // The choices of the screen carrying the homework-book entries over to the new courses (empty:
  // the screen is cancelled, the entries left without course listed).
  String CahiersDeTextes;
  bool AccepterCorrespondances = false;
  bool ChangementsClasse = false;
};

// Reads the options after "<base> <dossier>"; false on any fault.
bool LireOptionsImportEmploiDuTemps(const std::vector<String>& AParametres, TOptionsImportEmploiDuTemps& AOptions);

// 0 when the base was written; raises with the message of a refusal or a failure (the base file
// as it was, no new file left behind).
int ImporterEmploiDuTempsHorsLigne(const String& ABase, const String& ADossier, const TOptionsImportEmploiDuTemps& AOptions,
                                   const std::function<void(const String&)>& ADire);

}  // namespace qv
