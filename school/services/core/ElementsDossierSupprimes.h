// The deletion of records that dossier elements may name, for the communication services' stand-in
// (below the follow-up folder, whose services delete their elements through the dossier elements'
// service).
#pragma once

#include "core/base/Types.h"
#include "core/serial/Resultat.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/core/TypesGenresVlt.h"

namespace qv {

class TBaseXi;

// The dossier elements that link a dossier to the record ANumero of that kind go, each through
// the table's checked deletion.
void SupprimerElementsDossierDe(TBaseXi* ABase, Cardinal ANumero, TypeGenreElementDossier AGenre);

// Each record of TTable deleted in a transaction level of its own after ACascade (which deletes
// what names it), the partial result by the option.
template <class TTable, class TCascade>
TRef<IResultat> SupprimerAvecCascade(TServicesBaseTransactionnel* AService, TBaseXi* ABase,
                                     const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                     TCascade&& ACascade) {
  TXiClientServeur_* Table = TableDeBase<TTable>(ABase);
  return SupprimerTableauArticles(AService, Table, ANumeros, AOption, [&](Cardinal N) {
    SupprimerArticleAvecCascade(AService, Table, N, false, [&] { ACascade(N); });
  });
}

}  // namespace qv
