/*
 * Converts an establishment both ways between its stored layout and the table's type: the shared
 * copiers carry the common fields, then the set of uses and the status are converted separately,
 * checked when read and simply cast or packed when written.
 */
#include "school/stored/people/NetTableDor_Etablissement.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"
#include "school/tables/lists/TableDor_Zone.h"

namespace qv {

void TNetEtablissement::ConvertirNetEnXi(const TypeNetEtablissement& ANet, TypeEtablissement& AXi, TRef<IErreur>& AErreur,
                                         Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.Utilisation = EnsembleStocke<TypeUtilisationEtablissement>(ANet.Utilisation, AErreur);
  AXi.Statut = EnumerationStockee<TypeStatutEtablissement>(ANet.Statut, AErreur);
}

void TNetEtablissement::ConvertirXiEnNet(const TypeEtablissement& AXi, TypeNetEtablissement& ANet, TRef<IErreur>& AErreur,
                                         Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  // One bit per value: a set holding the values 0 and 2 is stored as 1 + 4 = 5.
  ANet.Utilisation = OctetEnsemble(AXi.Utilisation);
  ANet.Statut = static_cast<Cardinal>(AXi.Statut);
}

QV_INSTANCIATEUR_NET_DOR(ETABLISSEMENT, &TInstanciateurEtablissement::Instancier)

}  // namespace qv
