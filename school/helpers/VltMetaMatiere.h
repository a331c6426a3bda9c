// The load-time clean-ups of the meta-subjects and of the published meals' foods, run once by the
// corrections after a base is loaded (each change through a service or in a base transaction, so
// that it becomes an ordinary modification command):
//   - a base older than 10.0.0.8 loses its meal-food relations without meal or food, each deletion
//     journalled after a copy of the file as read (ECC_ParcoursTableProduit);
//   - a base from an older version whose meta-subjects' orders repeat (or start at 0) gets them
//     renumbered 1, 2, ... in the order of their labels (ECC_MetaMatieres).
#pragma once

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "store/NetBase.h"

namespace qv {

// IServiceInternetRelationRepasAliment.Supprimer in the current base; false when it raises.
bool SupprimerRelationRepasAliment(Cardinal ANumero);
// Below 10.0.0.8, the relations whose meal or food is 0, in ident order, deleted: the number
// deleted (none when the copy of ANetBase's file as read cannot be made).
Integer NettoyerRelationsRepasAliment(const TypeVersion& AVersion, TNetBase* ANetBase);

// Walking the (Ordre, Libelle) index from the first meta-subject: two equal orders in a row, the
// first compared with 0 (so also a lowest order of 0).
bool OrdresMetaMatieresARenumeroter();
// For a base from an older version (ADepuisVersionAncienne) whose orders need it: each
// meta-subject's order made its rank (from 1) among the labels, in one base transaction. The
// number changed.
Integer TraitementMetaMatieresApresChargement(bool ADepuisVersionAncienne);

// Installs both as the works of their correction steps.
void InstallerTraitementsApresChargementMetaMatieres();

}  // namespace qv
