#include "school/stored/life/NetTableDor_ElementDossier.h"

#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/stored/life/ConversionsDiscipline.h"
#include "school/tables/assessment/TableDor_ElementDossier.h"

namespace qv {

namespace {

// The element's reference by its genre, read or written; a genre outside the six leaves AValeur.
Cardinal ElementDeGenre(TNetXiDor& ATable, TypeGenreElementDossier AGenre, Cardinal AValeur, bool ALire,
                        TRef<IErreur>& AErreur) {
  if (AGenre > GE_Communication) return AValeur;
  return ConvertirReferenceDeGenre<TypeGenreElementDossier>(ATable, AGenre, GE_Absence, GE_Communication, AValeur,
                                                            ALire, String(), AErreur);
}

template <class TLayout, class TNet>
void LireElement(TLayout& T, const TNet& N, TypeElementDossier& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  X.GenreElement = N.GenreElement;
  X.NumeroElement = ElementDeGenre(T, X.GenreElement, N.IdentElement, true, E);
}

// This product's older elements: converted as the current ones, then dropped when their dossier,
// sanction or communication went with a student to the history.
template <class TLayout, class TNet>
void ConvertirElementAncien(TLayout& T, const TNet& N, TypeElementDossier& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  LireElement(T, N, X, E);
  AbandonnerElementSiHistorique(T, N.IdentDossier, N.IdentElement, X, E);
}

}  // namespace

QV_CONVERSIONS_ElementDossier

void TNetElementDossier::ConvertirNetEnXi(const TypeNetElementDossier& N, TypeElementDossier& X, TRef<IErreur>& E,
                                          Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  LireElement(*this, N, X, E);
}

void TNetElementDossier::ConvertirXiEnNet(const TypeElementDossier& X, TypeNetElementDossier& N, TRef<IErreur>& E,
                                          Cardinal, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    N.Ident = X.Ident;
    return;
  }
  CopierChampsXiEnNet(*this, X, N, E);
  N.GenreElement = X.GenreElement;
  N.IdentElement = ElementDeGenre(*this, X.GenreElement, X.NumeroElement, false, E);
}

QV_INSTANCIATEUR_NET_DOR(ELEMENTDOSSIER, &TInstanciateurElementDossier::Instancier)

}  // namespace qv
