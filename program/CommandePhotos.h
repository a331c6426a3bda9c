// The photos of a stopped server's base, the operator acting as the supervisor
// (imports/bases/administration/VltAttributionPhotos.h):
//   quorvale-admin attribuer-photos <base> <dossier|archive> --eleves|--professeurs
//                  [--regle numero|nom-prenoms|prenoms-nom] [--delimiteur C] [--premier-prenom] [--sans-reduction]
// gives every student (teacher) the photo found for him in the folder, or in the photos of the
// product's archive (a previous year's, or the next year's preparation: its own naming rule, the
// options of the rule then ignored), and prints the two lines of the run's message. The rule is
// nom-prenoms by default, the delimiter "."; --premier-prenom (students) looks only for the
// students present today that no other student shares surname and first name with, under their
// first first name; without --sans-reduction a photo over 40 Ko is reduced, with it counted as
// too large. The photos go to the photo folders of the server's data folder; the base file is
// read, never written.
//   quorvale-admin exporter-photos <base> <dossier> --eleves|--professeurs [--regle ...] [--delimiteur C]
// writes the photos into the folder, which must exist, named under the rule with all the first
// names; an existing file of that name is replaced.
#pragma once

#include <functional>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SPhotosDossierAbsent, u"Le dossier %s n'existe pas.")
QV_RESOURCESTRING(SPhotosSourceAbsente, u"Ni dossier ni archive : %s")
QV_RESOURCESTRING(SPhotosProfesseursSansNumero,
                  u"Les professeurs n'ont pas de numéro national : la règle numero ne vaut que pour les élèves.")

// AArguments: what follows the subcommand. 0 done, 1 refused (said through ADire), 2 for a wrong
// command line (the caller shows the usage).
int AttribuerPhotosHorsLigne(const std::vector<String>& AArguments, const std::function<void(const String&)>& ADire);
int ExporterPhotosHorsLigne(const std::vector<String>& AArguments, const std::function<void(const String&)>& ADire);

}  // namespace qv
