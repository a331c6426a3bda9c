// The remote service of the disciplinary poles (services of students and staff):
// IServicePoleDisciplinaire, its operations in wire order (a client sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesPersonnesDor.h"

namespace qv {

#define QV_METHODES_IServicePoleDisciplinaire(M) \
  M(void, CreerSurModele, (Const, TypePoleDisciplinaire, APoleDisciplinaire), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroPoleDisciplinaire), (Const, String, ALibelle)) \
  M(void, ModifierCoordinateur, (Valeur, Cardinal, ANumeroPoleDisciplinaire), \
    (Valeur, Cardinal, ANumeroCoordinateur)) \
  M(TRef<IResultat>, ModifierCoordinateurTableau, (Const, TCardinalDynArray, ATableauPoleDisciplinaires), \
    (Valeur, Cardinal, ANumeroCoordinateur), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPoleDisciplinaire))
QV_INTERFACE_SERVICE(IServicePoleDisciplinaire, "{8DE94C4B-2944-43C4-954E-F186EDB74A1D}")

#define QV_CONVERSIONS_IServicePoleDisciplinaire(D)                      \
  D(Enregistrement, APoleDisciplinaire, TXiPoleDisciplinaire)            \
  D(Numero, ANumeroCree, TXiPoleDisciplinaire)                           \
  D(Numero, ANumeroPoleDisciplinaire, TXiPoleDisciplinaire)              \
  D(Numero, ATableauPoleDisciplinaires.Elements, TXiPoleDisciplinaire)   \
  D(Numero, ANumeroCoordinateur, TXiProfesseur)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServicePoleDisciplinaire> GetServicePoleDisciplinaire(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
