// quorvale-admin import-automatique: the automatic import's settings of a stopped server's base,
// set as the settings screen sets them (imports/timetable/ImportAutoKrT.h), the operator acting
// as the supervisor:
//   quorvale-admin import-automatique <base> krt|zq (--aucun | --quotidien HH:MM | --toutes-les N
//                                                   | --permanent) [--dossier DOSSIER] [--remplacer]
// The folder must exist (stored trimmed); N is 1 to 12; with the other product's import active the
// command is refused unless --remplacer. The base is written as the other commands write it
// (program/BaseHorsLigne.h); the settings and the next import are printed.
#pragma once

#include <functional>
#include <optional>

#include "core/base/Types.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {

struct TOptionsImportAutomatique {
  TypeImportAutomatique Produit = TI_KRT;
  // 0 off, 1 daily at Heure, 2 every Intervalle hours, 3 permanent.
  Integer Frequence = 0;
  TDateTime Heure = 0;
  Integer Intervalle = 1;
  std::optional<String> Dossier;
  bool Remplacer = false;
};

// Reads the options after "<base>" (AParametres: "krt" or "zq" first); false on any fault.
bool LireOptionsImportAutomatique(const std::vector<String>& AParametres, TOptionsImportAutomatique& AOptions);

// 0 when the settings are stored; raises with the message of a refusal (the base unchanged).
int ReglerImportAutomatiqueHorsLigne(const String& AFichier, const TOptionsImportAutomatique& AOptions,
                                     const std::function<void(const String&)>& ADire);

}  // namespace qv
