#include "school/stored/people/NetTableDor_Etablissement.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_Etablissement.h"
#include "school/tables/core/TableDor_GenreEtablissement.h"
#include "school/tables/core/TableDor_Zone.h"

namespace qv {

namespace {

template <class S>
void Transferer(S ASens, TypeNetEtablissement& N, TypeEtablissement& X) {
  ASens.Champ(N.Ident, X.Ident);
  ASens.Champ(N.Nom, X.Nom);
  ASens.Champ(N.Abreviation, X.Abreviation);
  ASens.Champ(N.Sigle, X.Sigle);
  ASens.template Reference<TXiCoordonnees>(N.IdentCoordonnees, X.NumeroCoordonnees, false);
  ASens.template Reference<TXiGenreEtablissement>(N.IdentGenreEtablissement, X.NumeroGenreEtablissement, false);
  ASens.Champ(N.NumeroRNE, X.NumeroRNE);
  ASens.Champ(N.Academie, X.Academie);
  ASens.template Reference<TXiZone>(N.IdentZone, X.NumeroZone, false);
}

}  // namespace

void TNetEtablissement::ConvertirNetEnXi(const TypeNetEtablissement& ANet, TypeEtablissement& AXi, TRef<IErreur>& AErreur,
                                         Integer) {
  Transferer(TSensConversionNet{true, this, &AErreur}, const_cast<TypeNetEtablissement&>(ANet), AXi);
  AXi.Utilisation = EnsembleStocke<TypeUtilisationEtablissement>(ANet.Utilisation, AErreur);
  AXi.Statut = EnumerationStockee<TypeStatutEtablissement>(ANet.Statut, AErreur);
}

void TNetEtablissement::ConvertirXiEnNet(const TypeEtablissement& AXi, TypeNetEtablissement& ANet, TRef<IErreur>& AErreur,
                                         Cardinal, Integer) {
  Transferer(TSensConversionNet{false, this, &AErreur}, ANet, const_cast<TypeEtablissement&>(AXi));
  ANet.Utilisation = OctetEnsemble(AXi.Utilisation);
  ANet.Statut = static_cast<Cardinal>(AXi.Statut);
}

QV_INSTANCIATEUR_NET_DOR(ETABLISSEMENT, &TInstanciateurEtablissement::Instancier)

}  // namespace qv
