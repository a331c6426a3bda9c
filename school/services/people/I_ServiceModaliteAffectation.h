// The remote service of the teachers' assignment modes (services of students and staff):
// IServiceModaliteAffectation, its operations in wire order (a client sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesPersonnesDor.h"

namespace qv {

#define QV_METHODES_IServiceModaliteAffectation(M) \
  M(void, CreerSurModele, (Const, TypeModaliteAffectation, AModaliteAffectation), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroModaliteAffectation), (Const, String, ALibelle)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroModaliteAffectation))
QV_INTERFACE_SERVICE(IServiceModaliteAffectation, "{C490E145-746A-427C-9ED0-6C5414A72562}")

#define QV_CONVERSIONS_IServiceModaliteAffectation(D)          \
  D(Enregistrement, AModaliteAffectation, TXiModaliteAffectation) \
  D(Numero, ANumeroCree, TXiModaliteAffectation)               \
  D(Numero, ANumeroModaliteAffectation, TXiModaliteAffectation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceModaliteAffectation> GetServiceModaliteAffectation(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
