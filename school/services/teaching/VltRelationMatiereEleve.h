// The subjects the students of the current school base follow (options, languages), by school
// year: the links of a subject, the walk over them, the wrappers of their service and the load
// correction that deletes the links of a converted base naming no subject, no student or the
// default subject.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.enregistrement.h"

namespace qv {

class TNetBase;

class TRelationMatiereEleve {
 public:
  TRelationMatiereEleve() = delete;
  // The links of that subject and school year, by student and order.
  static TCardinalDynArray GetTableauArticlesDeGenreAnneeEtMatiere(TypeGenreAnnee AGenreAnnee, Cardinal ANumeroMatiere);
};

using TRappelRelationMatiereEleve = std::function<bool(void* AData)>;
bool ParcourirRelationsMatiereEleve(const TRappelRelationMatiereEleve& ARappel, void* AData);

// AjouterMatiereALEleveVT without election mode, the options reset when the subject comes first
// and they are not kept.
bool AjouterMatiereALEleve(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre, bool AGarderOptions,
                           TypeGenreAnnee AGenreAnnee);
bool SupprimerRelationMatiereEleve(Cardinal ANumero);
// OOT_ContinuerSiErreur; an empty array calls nothing and answers true.
bool SupprimerRelationsMatiereEleve(const TCardinalDynArray& ATableau);

// The links naming no subject, no student or the default subject, deleted one by one through the
// service, each journalled after a copy of ABase's file as read (none deleted without it): the
// number deleted.
Integer NettoyerRelationsMatiereEleve(TNetBase& ABase, const TypeVersion& AVersionLue);
// The same on a converted base only; 0.
Integer NettoyerRelationsMatiereEleveApresConversion(TNetBase& ABase, const TypeVersion& AVersionLue);
// Installs it as the students' subjects' share of the correction step ECC_Eleves.
void InstallerTraitementApresChargementRelationsMatiereEleve();

}  // namespace qv
